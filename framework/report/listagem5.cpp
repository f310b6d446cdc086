/*
 * Builds a listing report from a grid. Each grid column becomes a bold header label and a data
 * text of the same width, laid out left to right with a gap, with grid pixels converted to
 * millimetres. Alignment depends on both the field's kind and the grid kind. previewGridListing
 * picks the builder for the grid kind, titles the report and shows it in the preview.
 */
#include "framework/report/listagem5.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/report/preview.h"

#include <QHeaderView>

namespace {

// Grid widths are screen pixels; the page takes them at 96 pixels an inch.
constexpr double MillimetresPerPixel = 25.4 / 96;
// 10 pixels, about 2.65 mm between columns.
constexpr double ColumnGap = 10 * MillimetresPerPixel;
// In pixels; about 16.9 mm when no other width is known.
constexpr int DefaultColumnWidth = 64;

bool rightAligned(FieldKind kind, TListingGridKind grid) {
    if (kind == FieldKind::Integer || kind == FieldKind::Float)
        return true;
    // The grid views print their text and date-time columns right-aligned too.
    return grid != TListingGridKind::Plain &&
           (kind == FieldKind::Text || kind == FieldKind::DateTime);
}

int screenWidth(const TDBGrid& grid, int column) {
    // The on-screen section size wins. A hidden or zero-width column falls back to its configured
    // width, then to 64 pixels; the plain and table views do not skip hidden columns, so those
    // columns reach here.
    if (!grid.isColumnHidden(column) && grid.horizontalHeader()->sectionSize(column) > 0)
        return grid.horizontalHeader()->sectionSize(column);
    const int configured = column < grid.gridColumnCount() ? grid.gridColumn(column).width : -1;
    return configured > 0 ? configured : DefaultColumnWidth;
}

} // namespace

TF_Listagem5::TF_Listagem5()
    : ColumnHeaderBand1(QuickRep.columnHeader)
    , DetailBand1(QuickRep.detail) {
    ColumnHeaderBand1.name = "ColumnHeaderBand1";
    // 20 pixels is about 5.29 mm; the detail band's 17 pixels make about 4.50 mm.
    ColumnHeaderBand1.height = 20 * MillimetresPerPixel;
    ColumnHeaderBand1.background = QColor(0xc0, 0xc0, 0xc0);
    DetailBand1.name = "DetailBand1";
    DetailBand1.height = 17 * MillimetresPerPixel;
    DetailBand1.background = Qt::white;
    QRShape2.visible = false;
    ShapeRodape.visible = false;
    for (TReportElement* e : {&QRLabel4, &QRLabel5, &QRSysData1, &QRLabel6, &QRSysData2})
        e->font.pointSize = 10;
}

void TF_Listagem5::CriaRelatorio(TDBGrid* grid) {
    build(grid, TListingGridKind::Plain);
}

void TF_Listagem5::CriaRelatorio_2(TDBGrid* grid) {
    build(grid, TListingGridKind::TableView);
}

void TF_Listagem5::CriaRelatorio_3(TDBGrid* grid) {
    build(grid, TListingGridKind::BandedView);
}

void TF_Listagem5::build(TDBGrid* grid, TListingGridKind kind) {
    TDataSet* dataSet = grid ? grid->dataSet() : nullptr;
    // Set before the null check, so a grid without a data set leaves the report with no data set
    // and no columns.
    QuickRep.dataSet = dataSet;
    if (!dataSet)
        return;
    const int columns = grid->model() ? grid->model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c) {
        const bool configured = c < grid->gridColumnCount();
        if (kind == TListingGridKind::BandedView &&
            (grid->isColumnHidden(c) || (configured && !grid->gridColumn(c).visible)))
            continue;
        const QString fieldName = grid->fieldNameAt(c);
        QString caption = configured ? grid->gridColumn(c).caption : QString();
        if (caption.isEmpty())
            caption = grid->model()->headerData(c, Qt::Horizontal).toString();
        // Fields are looked up only on an open data set; a field that is not found counts as Other
        // and is left-aligned.
        const TField* field = dataSet->isActive() ? dataSet->findField(fieldName) : nullptr;
        const FieldKind fieldKind = field ? field->kind() : FieldKind::Other;
        const Qt::Alignment alignment =
            (rightAligned(fieldKind, kind) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        addColumn(caption, fieldName, screenWidth(*grid, c), alignment);
    }
}

void TF_Listagem5::addColumn(const QString& caption, const QString& fieldName, int widthPixels,
                             Qt::Alignment alignment) {
    const double left =
        ColumnHeaderBand1.elementCount() == 0 ? 0 : ColumnHeaderBand1.contentRight() + ColumnGap;
    const double width = widthPixels * MillimetresPerPixel;
    TReportElement& label = ColumnHeaderBand1.addLabel(
        "QRLabel_" + fieldName, QRectF(left, 0, width, ColumnHeaderBand1.height), caption);
    label.font.bold = true;
    label.alignment = alignment;
    TReportElement& text = DetailBand1.addDBText(
        "QRDBText_" + fieldName, QRectF(left, 0, width, DetailBand1.height), fieldName);
    text.alignment = alignment;
    const double right = left + width;
    // Only a portrait page is turned, so landscape is taken at most once. The second test then
    // uses the new printable width and drops a column that still overflows from both bands.
    if (right > QuickRep.printableWidth() && QuickRep.orientation == QPageLayout::Portrait)
        setOrientation(QPageLayout::Landscape);
    if (right > QuickRep.printableWidth()) {
        ColumnHeaderBand1.remove(label);
        DetailBand1.remove(text);
    }
}

void previewGridListing(TDBGrid* grid, TListingGridKind kind, const QString& title) {
    TF_Listagem5 listing;
    switch (kind) {
    case TListingGridKind::Plain:
        listing.CriaRelatorio(grid);
        break;
    case TListingGridKind::TableView:
        listing.CriaRelatorio_2(grid);
        break;
    case TListingGridKind::BandedView:
        listing.CriaRelatorio_3(grid);
        break;
    }
    listing.setTitle(title);
    // The preview is parented to the grid's window, or to no widget for a null grid.
    TF_Preview preview(grid ? grid->window() : nullptr);
    preview.Execute(listing.QuickRep);
}

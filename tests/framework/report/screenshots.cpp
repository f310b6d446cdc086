// Pictures of the report layer for looking at them (not a test):
//   QT_QPA_PLATFORM=offscreen report_screenshots <folder>
// The preview of a list screen's listing at page width and at 100 %, and one
// landscape listing page drawn at 150 dpi.

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/report/listagem5.h"
#include "framework/report/preview.h"
#include "framework/report/reportdocument.h"
#include "framework/report/reportservices.h"
#include "framework/ui/entrygrid5.h"
#include "modalhelper.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QToolButton>

namespace {

// One listing column: the data set field, the grid caption, the field kind used to define the
// local data set, and the grid width.
struct Coluna {
    const char* field;
    const char* caption;
    FieldKind kind;
    int width;
};

// The same table builds both the field definitions and the grid columns, so the two stay in the
// same order.
const Coluna Colunas[] = {{"ID", "ID", FieldKind::Integer, 50},
                          {"NUMERO", "Fatura", FieldKind::Text, 80},
                          {"TOMADOR", "Tomador", FieldKind::Text, 260},
                          {"VENCIMENTO", "Vencimento", FieldKind::Date, 90},
                          {"EMISSAO", "Emissão", FieldKind::Date, 90},
                          {"VALOR", "Valor", FieldKind::Float, 100},
                          {"SITUACAO", "Situação", FieldKind::Text, 90},
                          {"USUARIO", "Usuário Criação", FieldKind::Text, 120}};

// A list screen over a local data set filled with 140 made-up invoices, wide enough that the
// listing has many columns.
class Lista : public TF_EntryGrid5 {
public:
    Lista() {
        setWindowTitle("Faturas");
        std::vector<TFieldDef> defs;
        for (const Coluna& c : Colunas)
            defs.push_back({c.field, c.kind});
        MainTable->openLocal(defs);
        const char* clientes[] = {"Transportes Águia Ltda", "Cerealista Vale Verde S/A",
                                  "Cooperativa Agroindustrial do Oeste", "Moinho Santa Clara"};
        // Each row is derived from r. For r = 5: NUMERO is "001005/25" and TOMADOR is the second
        // client. VENCIMENTO is r days after the first date, and EMISSAO advances every third row.
        // VALOR is 1530.75 × 6 = 9184.50, and SITUACAO is "Fechada" because 5 % 5 is 0.
        for (int r = 0; r < 140; ++r) {
            MainTable->append();
            MainTable->fieldByName("ID").setValue(1000 + r);
            MainTable->fieldByName("NUMERO").setValue(
                QString("%1/25").arg(1000 + r, 6, 10, QChar('0')));
            MainTable->fieldByName("TOMADOR").setValue(QString(clientes[r % 4]));
            MainTable->fieldByName("VENCIMENTO").setValue(QDate(2025, 4, 1).addDays(r));
            MainTable->fieldByName("EMISSAO").setValue(QDate(2025, 3, 1).addDays(r / 3));
            MainTable->fieldByName("VALOR").setValue(1530.75 * (r % 17 + 1));
            MainTable->fieldByName("SITUACAO").setValue(QString(r % 5 ? "Aberta" : "Fechada"));
            MainTable->fieldByName("USUARIO").setValue(QString("faturamento"));
            MainTable->post();
        }
        // The format only changes how VALOR is shown, so it can be set after the rows are posted.
        MainTable->fieldByName("VALOR").setDisplayFormat("##,###,##0.00");
        // Moves the cursor back to the first row after the appends, so the grid and the listing
        // start from the top.
        MainTable->first();
        grid = new TDBGrid;
        grid->setDataSet(MainTable);
        for (const Coluna& c : Colunas) {
            TGridColumn column;
            column.fieldName = c.field;
            column.caption = c.caption;
            column.width = c.width;
            grid->addColumn(column);
        }
        // Stored in the base class's Grid as well as in grid, which the listing below reads.
        Grid = grid;
        setClientWidget(grid);
        resize(1100, 500);
    }
    TDBGrid* grid;
};

// A logo drawn in code, 360×120 on a transparent background, so that no image file is needed.
QImage logo() {
    QImage image(360, 120, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 70, 140));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 10, 100, 100), 18, 18);
    p.setPen(Qt::white);
    p.setFont(QFont("Liberation Sans", 54, QFont::Bold));
    p.drawText(QRectF(0, 10, 100, 100), Qt::AlignCenter, "K");
    p.setPen(QColor(0, 70, 140));
    p.setFont(QFont("Liberation Sans", 40, QFont::Bold));
    p.drawText(QRectF(115, 10, 245, 100), Qt::AlignVCenter | Qt::AlignLeft, "KORVA");
    return image;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Pictures go to the folder given as the first argument, or to the current folder.
    const QDir out(argc > 1 ? argv[1] : ".");
    // Installed before any report is built, so every header draws this logo.
    setCompanyLogoProvider(&logo);

    Lista lista;
    lista.show();
    // Armed before the click that opens the preview. Each processEvents after the resize and the
    // zoom change lets the layout settle before grab() takes the picture.
    onNextModal([&](QWidget* modal) {
        auto* preview = qobject_cast<TF_Preview*>(modal);
        preview->resize(1280, 860);
        QApplication::processEvents();
        preview->grab().save(out.filePath("preview_page_width.png"));
        preview->findChild<QComboBox*>("AdrockComboBox1")->setCurrentIndex(TF_Preview::Zoom100);
        QApplication::processEvents();
        preview->grab().save(out.filePath("preview_100.png"));
        preview->close();
    });
    // The click shows the preview modally. It returns only after the callback above closes the
    // preview.
    lista.findChild<QToolButton*>("B_Print")->click();

    TF_Listagem5 listing;
    listing.CriaRelatorio(lista.grid);
    listing.setTitle("Listagem Faturas");
    const TReportDocument document = generateReport(listing.QuickRep);
    // The page size in millimetres becomes pixels at 150 dpi. For example, 297 mm / 25.4 × 150 ≈
    // 1754 px.
    const QSizeF mm = document.pageLayout.fullRect(QPageLayout::Millimeter).size();
    QImage page(qRound(mm.width() / 25.4 * 150), qRound(mm.height() / 25.4 * 150),
                QImage::Format_RGB32);
    // 150 / 0.0254 ≈ 5906 dots per metre, so the saved image itself records 150 dpi.
    page.setDotsPerMeterX(qRound(150 / 0.0254));
    page.setDotsPerMeterY(qRound(150 / 0.0254));
    page.fill(Qt::white);
    QPainter painter(&page);
    // Paints only page 0 of the generated document.
    document.paintPageOn(painter, page, 0);
    painter.end();
    page.save(out.filePath("listing_landscape.png"));
    return 0;
}

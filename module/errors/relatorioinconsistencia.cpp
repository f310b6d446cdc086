/*
 * Lays out the inconsistency report in code: an A4 page header with title, company and period rows
 * and column headings, a detail band and a footer. Heading and detail positions come from one
 * Columns table, so a column moved there moves in both bands. The two italic info labels are kept
 * as references so the owning window can fill them before printing.
 */
#include "module/errors/relatorioinconsistencia.h"

#include <QCoreApplication>

namespace {

// Band width: 210 less the left and right margins of 10 set below, so rules drawn with it span the
// printable width.
constexpr double Width = 190;

void line(TReportBand& band, double top) {
    TReportElement e;
    e.kind = TElementKind::Line;
    e.geometry = QRectF(0, top, Width, 0);
    band.add(std::move(e));
}

TReportElement& label(TReportBand& band, const QString& name, const QRectF& at, const QString& text,
                      double points, bool bold = false) {
    TReportElement& e = band.addLabel(name, at, text);
    e.font.pointSize = points;
    e.font.bold = bold;
    return e;
}

// Left edges leave small gaps between columns, and the last column ends at 122 + 68 = 190, the
// band width. Right marks numeric columns aligned right in both heading and detail.
struct Column {
    const char* field;
    double left;
    double width;
    bool right;
};

// Heading and detail share the columns; the description takes the rest.
const Column Columns[] = {{"CODIGO_EMPRESA", 0, 14, true}, {"DATA", 17, 20, false},
                          {"CHAVE", 38, 18, true},         {"ESPECIE", 59, 30, false},
                          {"DOCUMENTO", 90, 30, false},    {"DESCRICAO_ERRO", 122, 68, false}};

// Shows "-" until the window's BeforePrint hook sets the text. x 18 starts where the 18-wide bold
// captions at the same heights end.
TReportElement& infoLabel(TReportBand& band, const QString& name, double top) {
    TReportElement& e = label(band, name, {18, top, 150, 5}, "-", 9);
    e.font.italic = true;
    return e;
}

} // namespace

TRelatorioInconsistencia::TRelatorioInconsistencia(TDataSet* Q_Relatorio)
    : pplbEmpresa(infoLabel(Relatorio.pageHeader, "pplbEmpresa", 11))
    , pplbPeriodo(infoLabel(Relatorio.pageHeader, "pplbPeriodo", 16)) {
    Relatorio.name = "Relatorio";
    Relatorio.paper = TPaper::A4;
    Relatorio.margins = QMarginsF(10, 10, 10, 10);
    Relatorio.dataSet = Q_Relatorio;

    TReportBand& header = Relatorio.pageHeader;
    // 30 fits the stack: title 0 to 8, rule at 9, info rows at 11 and 16, rule at 23, headings
    // 23.5 to 29, rule at 29.5.
    header.height = 30;
    label(header, "ppTitulo", {0, 0, Width, 8}, tr("Relação Inconsistências Contabilização"), 14,
          true)
        .alignment = Qt::AlignRight | Qt::AlignVCenter;
    line(header, 9);
    label(header, "ppLblEmpresa", {0, 11, 18, 5}, tr("Empresa:"), 9, true);
    label(header, "ppLblPeriodo", {0, 16, 18, 5}, tr("Período:"), 9, true);
    line(header, 23);
    const QString headings[] = {tr("Empresa"), tr("Data"),      tr("Chave"),
                                tr("Espécie"), tr("Documento"), tr("Descrição")};
    // headings is indexed in step with Columns, so both arrays must keep six entries in the same
    // order.
    for (int c = 0; c < int(std::size(Columns)); ++c) {
        const Column& col = Columns[c];
        TReportElement& h = label(header, QString("ppHead") + col.field,
                                  {col.left, 23.5, col.width, 5.5}, headings[c], 8, true);
        if (col.right)
            h.alignment = Qt::AlignRight | Qt::AlignVCenter;
    }
    line(header, 29.5);

    TReportBand& detail = Relatorio.detail;
    // Each field sits 0.5 below the band top and is 4 high, filling the 4.5 band. Only the
    // description is a stretching memo; the others are DBText fields.
    detail.height = 4.5;
    for (const Column& col : Columns) {
        TReportElement e;
        e.kind = QLatin1String(col.field) == "DESCRICAO_ERRO" ? TElementKind::Memo
                                                              : TElementKind::DBText;
        e.name = QString("ppDB") + col.field;
        e.fieldName = col.field;
        e.geometry = QRectF(col.left, 0.5, col.width, 4);
        e.font.pointSize = 8;
        e.alignment = (col.right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        e.stretch = e.kind == TElementKind::Memo;
        if (QLatin1String(col.field) == "DATA")
            e.displayFormat = "dd/MM/yyyy";
        detail.add(std::move(e));
    }

    TReportBand& footer = Relatorio.pageFooter;
    // Footer layout across 0 to 190: fixed text up to 100, "Emissão:" at 110, print date 126 to
    // 151, "Pag.:" at 160, page number right-aligned from 172 to 190.
    footer.height = 7;
    line(footer, 0.5);
    label(footer, "ppRodape", {0, 1.5, 100, 5}, tr("Korva - Sistemas Corporativos - RB"), 9);
    label(footer, "ppLblEmissao", {110, 1.5, 16, 5}, tr("Emissão:"), 9);
    TReportElement date;
    date.kind = TElementKind::SystemData;
    date.name = "ppEmissao";
    date.systemData = TSystemData::PrintDate;
    date.geometry = QRectF(126, 1.5, 25, 5);
    date.font.pointSize = 9;
    footer.add(date);
    label(footer, "ppLblPagina", {160, 1.5, 12, 5}, tr("Pag.:"), 9);
    TReportElement page;
    page.kind = TElementKind::SystemData;
    page.name = "ppPagina";
    page.systemData = TSystemData::PageNumber;
    page.geometry = QRectF(172, 1.5, 18, 5);
    page.font.pointSize = 9;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    footer.add(page);
}

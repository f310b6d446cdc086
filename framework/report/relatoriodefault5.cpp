/*
 * Builds a standard report page layout in code. Small helpers create line, system-data and image
 * elements and add them to a band, returning references that the class keeps as named members. The
 * constructor sets the page, the band sizes and element formats, and installs a page-header hook
 * that loads the logo once. setOrientation moves the right-hand elements when the printable width
 * changes. Geometry is in millimetres, the same unit as the margins and printableWidth.
 */
#include "framework/report/relatoriodefault5.h"

#include "framework/report/reportservices.h"

#include <QCoreApplication>

namespace {

// The class is not a QObject, so texts are translated with its name as the context.
QString tr(const char* text) {
    return QCoreApplication::translate("TF_Relatorio_Default5", text);
}

TReportElement& line(TReportBand& band, const QString& name, double top, double width) {
    TReportElement e;
    e.kind = TElementKind::Line;
    e.name = name;
    // A zero-height rectangle: a horizontal line from x 0 to width at height top.
    e.geometry = QRectF(0, top, width, 0);
    e.penWidth = 0.3;
    return band.add(std::move(e));
}

TReportElement& systemData(TReportBand& band, const QString& name, const QRectF& geometry,
                           TSystemData data) {
    TReportElement e;
    e.kind = TElementKind::SystemData;
    e.name = name;
    e.geometry = geometry;
    e.systemData = data;
    return band.add(std::move(e));
}

TReportElement& image(TReportBand& band, const QString& name, const QRectF& geometry) {
    TReportElement e;
    e.kind = TElementKind::Image;
    e.name = name;
    e.geometry = geometry;
    return band.add(std::move(e));
}

} // namespace

// QuickRep is declared before the reference members, so its bands exist when these initializers
// add elements. The references stay valid because each band stores its elements through
// unique_ptr.
TF_Relatorio_Default5::TF_Relatorio_Default5()
    : QRImage1(image(QuickRep.pageHeader, "QRImage1", {0, 0, 45, 16}))
    , QRLabel1(QuickRep.pageHeader.addLabel("QRLabel1", {50, 4, 140, 8}, tr("Título do Relatório")))
    , QRShape2(line(QuickRep.pageHeader, "QRShape2", 17.5, 190))
    , QRLabel4(QuickRep.pageFooter.addLabel("QRLabel4", {0, 1, 90, 5},
                                            tr(" KORVA - Sistemas Corporativos")))
    , QRLabel5(QuickRep.pageFooter.addLabel("QRLabel5", {98, 1, 17, 5}, tr("Emissão:")))
    , QRSysData1(systemData(QuickRep.pageFooter, "QRSysData1", {115, 1, 42, 5},
                            TSystemData::PrintDateTime))
    , QRLabel6(QuickRep.pageFooter.addLabel("QRLabel6", {160, 1, 16, 5}, tr("Página:")))
    , QRSysData2(
          systemData(QuickRep.pageFooter, "QRSysData2", {176, 1, 14, 5}, TSystemData::PageNumber))
    , ShapeRodape(line(QuickRep.pageFooter, "ShapeRodape", 0.5, 190)) {
    QuickRep.name = "QuickRep";
    QuickRep.paper = TPaper::A4;
    QuickRep.orientation = QPageLayout::Portrait;
    QuickRep.margins = QMarginsF(10, 10, 10, 10);
    QuickRep.pageHeader.name = "QRBand2";
    QuickRep.pageHeader.height = 20;
    QuickRep.pageFooter.name = "QRBand4";
    QuickRep.pageFooter.height = 7;

    QRImage1.alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QRLabel1.font.pointSize = 14;
    QRLabel1.alignment = Qt::AlignRight | Qt::AlignVCenter;
    QRSysData1.displayFormat = "dd/MM/yyyy hh:mm:ss";
    QRSysData2.alignment = Qt::AlignRight | Qt::AlignVCenter;

    // The company logo is read once, when the first page header is laid out.
    QuickRep.pageHeader.BeforePrint = [this](TReportBand&) {
        // Hidden images skip loading. The flag is set before loading, so a missing logo is not
        // looked up again on later pages.
        if (!QRImage1.visible || m_logoLoaded)
            return;
        m_logoLoaded = true;
        const QImage logo = companyLogo();
        // A null logo leaves the image unchanged.
        if (!logo.isNull())
            QRImage1.image = logo;
    };
}

void TF_Relatorio_Default5::setOrientation(QPageLayout::Orientation orientation) {
    // The shift is the change in printable width. On A4 with 10 mm margins, portrait gives 190 and
    // landscape 277, so turning to landscape moves elements 87 right, and turning back moves them
    // 87 left.
    const double before = QuickRep.printableWidth();
    QuickRep.orientation = orientation;
    const double shift = QuickRep.printableWidth() - before;
    // The footer's right-hand texts and the title follow the page's right edge.
    for (TReportElement* e : {&QRLabel5, &QRSysData1, &QRLabel6, &QRSysData2, &QRLabel1})
        e->geometry.translate(shift, 0);
    for (TReportElement* e : {&QRShape2, &ShapeRodape})
        e->geometry.setWidth(e->geometry.width() + shift);
}

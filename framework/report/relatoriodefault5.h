#pragma once

#include "framework/report/report.h"

// The module's standard report page: A4 portrait, 10 mm margins; a page
// header with the company logo (loaded once, at the first page header) at the
// left, the title right-aligned (14 pt) and a line under them; a page footer
// with the product line, "Emissão:" with the date and time of printing and
// "Página:" with the page number, over a line. It prints even when empty.
class TF_Relatorio_Default5 {
public:
    TF_Relatorio_Default5();
    virtual ~TF_Relatorio_Default5() = default;

    TReport QuickRep;

    // Elements by their names, for derived reports.
    TReportElement& QRImage1;
    TReportElement& QRLabel1; // the title
    TReportElement& QRShape2;
    TReportElement& QRLabel4;
    TReportElement& QRLabel5;
    TReportElement& QRSysData1;
    TReportElement& QRLabel6;
    TReportElement& QRSysData2;
    TReportElement& ShapeRodape;

    void setTitle(const QString& title) { QRLabel1.text = title; }
    // Turns the page; the footer's right-hand texts, the title and the lines
    // follow the new right edge.
    void setOrientation(QPageLayout::Orientation orientation);

private:
    bool m_logoLoaded = false;
};

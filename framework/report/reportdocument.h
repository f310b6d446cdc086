#pragma once

#include "framework/report/report.h"

#include <QDateTime>
#include <QPageLayout>

#include <vector>

class QPainter;
class QPaintDevice;

// One element as placed on a page: where, what it says and how. Texts are
// final except those of system data, which depend on the page drawn.
struct TPlacedItem {
    TElementKind kind = TElementKind::Label;
    QRectF rect; // page coordinates inside the margins, millimetres
    QString text;
    TReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QColor color = Qt::black;
    QColor background;
    bool wordWrap = false;
    bool richText = false;
    double penWidth = 0.2;
    QImage image;
    TSystemData systemData = TSystemData::PageNumber;
    QString displayFormat; // system data: the date format
};

struct TReportPage {
    std::vector<TPlacedItem> items;
};

// The laid-out pages of one generation of a report. Every output (preview,
// printer, PDF) draws from it, so they all show the same pages.
class TReportDocument {
public:
    QPageLayout pageLayout;
    QDateTime printedAt;
    std::vector<TReportPage> pages;

    int pageCount() const { return int(pages.size()); }

    // Draws page `index` (0-based) with the painter set up in millimetres whose
    // origin is the page's top-left corner (see paintPageOn for a device).
    void paintPage(QPainter& painter, int index) const;

    // Draws page `index` on a device whose full area is the paper (a printer
    // with full-page painting, a PDF writer, an image), scaled to the device.
    void paintPageOn(QPainter& painter, QPaintDevice& device, int index) const;

    // The text a system-data item shows on page `index`.
    QString systemText(const TPlacedItem& item, int index) const;
};

// Lays the report out: runs BeforePrint, walks the data set from its first
// row (putting it back on the row it stood on), breaks pages, grows memos,
// resets sums by group. Errors of events and fields propagate.
TReportDocument generateReport(TReport& report);

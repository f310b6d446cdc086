/*
 * Draws laid-out report pages with a QPainter. paintPage moves the origin to the top-left corner
 * inside the margins and scales millimetres to the unit fonts were measured in. It then walks the
 * page's placed items in order, so later items paint over earlier ones, and a band background,
 * placed first, lies under its elements. Text goes through drawText and pictures through
 * drawImage; lines and frames use a pen whose millimetre width is converted the same way. System
 * data is formatted per page by systemText, because page numbers and counts exist only after
 * layout. paintPageOn puts a device-DPI-to-millimetre scale in front of paintPage.
 */
#include "framework/report/reportdocument.h"

#include "framework/report/reporttext.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>

namespace {

constexpr double U = ReportText::UnitsPerMillimetre;

// Placed items stay in millimetres, so every rect is converted to painter units at draw time.
QRectF units(const QRectF& mm) {
    return QRectF(mm.x() * U, mm.y() * U, mm.width() * U, mm.height() * U);
}

QPen penOf(const TPlacedItem& item) {
    QPen pen(item.color);
    pen.setWidthF(item.penWidth * U);
    return pen;
}

// Rich text is laid out by a QTextDocument at the rect's width, with no document margin so it
// starts at the rect's corner, and is clipped to the rect, so text taller than the rect is cut;
// plain text uses QPainter::drawText with flags built from the alignment and the wrap setting.
void drawText(QPainter& painter, const TPlacedItem& item, const QString& text) {
    const QRectF rect = units(item.rect);
    painter.setFont(ReportText::fontOf(item.font));
    if (item.richText) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(ReportText::fontOf(item.font));
        document.setHtml(text);
        document.setTextWidth(rect.width());
        painter.save();
        painter.translate(rect.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, 0, rect.width(), rect.height());
        context.palette.setColor(QPalette::Text, item.color);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        return;
    }
    painter.setPen(item.color);
    painter.drawText(rect, ReportText::flagsOf(item.alignment, item.wordWrap), text);
}

void drawImage(QPainter& painter, const TPlacedItem& item) {
    if (item.image.isNull())
        return;
    const QRectF box = units(item.rect);
    // Example: a 200×100 image in a 50×50 box scales to 50×25; with vertical centring it starts
    // 12.5 units below the box top.
    QSizeF size = QSizeF(item.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    // Horizontal placement defaults to the left edge and vertical placement to the centre, which
    // matches the element's default AlignVCenter.
    double x = box.left();
    if (item.alignment & Qt::AlignRight)
        x = box.right() - size.width();
    else if (item.alignment & Qt::AlignHCenter)
        x = box.center().x() - size.width() / 2;
    double y = box.center().y() - size.height() / 2;
    if (item.alignment & Qt::AlignTop)
        y = box.top();
    else if (item.alignment & Qt::AlignBottom)
        y = box.bottom() - size.height();
    painter.drawImage(QRectF(QPointF(x, y), size), item.image);
}

} // namespace

QString TReportDocument::systemText(const TPlacedItem& item, int index) const {
    QString value;
    switch (item.systemData) {
    // Dates use the item's displayFormat when it is set, else a day/month/year default; in every
    // case the item's text is prepended as a prefix.
    case TSystemData::PrintDate:
        value =
            printedAt.toString(item.displayFormat.isEmpty() ? "dd/MM/yyyy" : item.displayFormat);
        break;
    case TSystemData::PrintDateTime:
        value = printedAt.toString(item.displayFormat.isEmpty() ? "dd/MM/yyyy hh:mm:ss"
                                                                : item.displayFormat);
        break;
    case TSystemData::PageNumber:
        // Pages are 0-based here and shown 1-based: index 2 prints 3.
        value = QString::number(index + 1);
        break;
    case TSystemData::PageCount:
        value = QString::number(pageCount());
        break;
    case TSystemData::PageNofM:
        value = QCoreApplication::translate("TReport", "Página %1 de %2")
                    .arg(index + 1)
                    .arg(pageCount());
        break;
    }
    return item.text + value;
}

void TReportDocument::paintPage(QPainter& painter, int index) const {
    painter.save();
    const QMarginsF margins = pageLayout.margins(QPageLayout::Millimeter);
    painter.translate(margins.left(), margins.top());
    // Everything below is in 1/720 inch, the unit fonts were measured in.
    painter.scale(1 / U, 1 / U);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    for (const TPlacedItem& item : pages.at(index).items) {
        switch (item.kind) {
        case TElementKind::Label:
        case TElementKind::DBText:
        case TElementKind::Memo:
        case TElementKind::Sum:
            if (item.background.isValid())
                painter.fillRect(units(item.rect), item.background);
            drawText(painter, item, item.text);
            break;
        case TElementKind::SystemData:
            drawText(painter, item, systemText(item, index));
            break;
        case TElementKind::Line: {
            const QRectF r = units(item.rect);
            painter.setPen(penOf(item));
            // A zero-width rect draws a vertical line down its left edge; otherwise a horizontal
            // line runs along its top edge, whatever the height.
            painter.drawLine(r.topLeft(), r.width() > 0 ? r.topRight() : r.bottomLeft());
            break;
        }
        case TElementKind::Frame:
            if (item.background.isValid())
                painter.fillRect(units(item.rect), item.background);
            // A frame with pen width 0 only fills, which is how band backgrounds are drawn.
            if (item.penWidth > 0) {
                painter.setPen(penOf(item));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(units(item.rect));
            }
            break;
        case TElementKind::Image:
            drawImage(painter, item);
            break;
        }
    }
    painter.restore();
}

void TReportDocument::paintPageOn(QPainter& painter, QPaintDevice& device, int index) const {
    painter.save();
    // Example: at 300 logical dpi one millimetre becomes 300/25.4 ≈ 11.81 device pixels;
    // save/restore stops the scale piling up when one painter draws several pages.
    painter.scale(device.logicalDpiX() / 25.4, device.logicalDpiY() / 25.4);
    paintPage(painter, index);
    painter.restore();
}

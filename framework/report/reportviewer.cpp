/*
 * Displays one page of a TReportDocument inside a scroll area. The zoom setting gives
 * pixelsPerMillimetre, and the page's pixel size, the scroll ranges and the painter's scale all
 * come from that value. For this reason, each change of document, zoom or viewport size recomputes
 * the scroll bars and repaints. Page moves keep m_page within 1..pageCount and send the view back
 * to the top of the page. The status text is rebuilt and signalled only when its wording changes.
 */
#include "framework/report/reportviewer.h"

#include "framework/report/reportdocument.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

TReportViewer::TReportViewer(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setObjectName("ppViewer1");
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Background in the button-shadow colour, pages in the base colour. The
    // scroll area fills its viewport with the role named here (its own
    // default is the white of the pages).
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    updateStatus();
}

void TReportViewer::setDocument(const TReportDocument* document) {
    m_document = document;
    // An empty or missing document leaves page 0, which paintEvent treats as nothing to draw.
    m_page = pageCount() > 0 ? 1 : 0;
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
    updateStatus();
    emit pageChanged();
}

int TReportViewer::pageCount() const {
    return m_document ? m_document->pageCount() : 0;
}

void TReportViewer::gotoPage(int page) {
    if (pageCount() == 0)
        return;
    // For example, nextPage on page 5 of 5 asks for 6 and stays on 5. The view still scrolls to
    // the top, but no signal fires.
    page = std::clamp(page, 1, pageCount());
    const bool changed = page != m_page;
    m_page = page;
    verticalScrollBar()->setValue(0);
    viewport()->update();
    if (changed) {
        updateStatus();
        emit pageChanged();
    }
}

void TReportViewer::setZoomSetting(ZoomSetting setting) {
    m_zoomSetting = setting;
    updateScrollBars();
    viewport()->update();
}

void TReportViewer::setZoomPercentage(int percentage) {
    // Values below 1 become 1, so the scale is always positive.
    m_zoomPercentage = std::max(1, percentage);
    m_zoomSetting = ZoomSetting::Percentage;
    updateScrollBars();
    viewport()->update();
}

QSizeF TReportViewer::pageSizeMm() const {
    if (!m_document)
        return QSizeF(210, 297);
    return m_document->pageLayout.fullRect(QPageLayout::Millimeter).size();
}

double TReportViewer::pixelsPerMillimetre() const {
    const QSizeF page = pageSizeMm();
    // maximumViewportSize excludes the scroll bars, so the fit does not depend on whether they are
    // showing at that moment.
    const QSize area = maximumViewportSize();
    const double room = 2.0 * m_deadSpace;
    switch (m_zoomSetting) {
    case ZoomSetting::PageWidth: {
        // The page is taller than wide at that zoom, so the vertical bar shows.
        const double width = area.width() - verticalScrollBar()->sizeHint().width() - room;
        // The 0.05 floor keeps the scale positive when the viewport is narrower than the dead
        // space.
        return std::max(0.05, width / page.width());
    }
    case ZoomSetting::WholePage:
        // The smaller of the two fits wins. For example, with an 800x600 area and A4 paper,
        // (800-60)/210 = 3.52 and (600-60)/297 = 1.82, so the scale is 1.82.
        return std::max(0.05, std::min((area.width() - room) / page.width(),
                                       (area.height() - room) / page.height()));
    case ZoomSetting::Percentage:
        break;
    }
    // At 100% a millimetre is the screen's logical DPI divided by 25.4; at 96 dpi that gives about
    // 3.78 pixels.
    return m_zoomPercentage / 100.0 * logicalDpiX() / 25.4;
}

QSize TReportViewer::pageSizePixels() const {
    const double scale = pixelsPerMillimetre();
    const QSizeF page = pageSizeMm();
    return QSize(qRound(page.width() * scale), qRound(page.height() * scale));
}

void TReportViewer::updateScrollBars() {
    const QSize page = pageSizePixels();
    // Dead space lies on every side of the page. Each range is how far the content overhangs the
    // viewport, and it is zero when the content fits.
    const QSize content(page.width() + 2 * m_deadSpace, page.height() + 2 * m_deadSpace);
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
}

void TReportViewer::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TReportViewer::paintEvent(QPaintEvent*) {
    if (!m_document || m_page < 1)
        return;
    QPainter painter(viewport());
    const QSize page = pageSizePixels();
    const int contentWidth = page.width() + 2 * m_deadSpace;
    int x = m_deadSpace - horizontalScrollBar()->value();
    // When the page and its dead space fit across the viewport, the page is centred and the
    // horizontal scroll value is ignored.
    if (contentWidth < viewport()->width())
        x = (viewport()->width() - page.width()) / 2;
    const int y = m_deadSpace - verticalScrollBar()->value();
    const QRect paper(x, y, page.width(), page.height());
    // The shadow is drawn first, offset by 3 px, so the paper covers all of it except a strip
    // along the right and bottom edges.
    painter.fillRect(paper.translated(3, 3), palette().color(QPalette::Shadow));
    painter.fillRect(paper, palette().color(QPalette::Base));
    painter.translate(paper.topLeft());
    const double scale = pixelsPerMillimetre();
    // After the translation and scaling, the document paints in millimetres measured from the
    // paper's corner. paintPage takes a 0-based page index.
    painter.scale(scale, scale);
    m_document->paintPage(painter, m_page - 1);
}

void TReportViewer::changeEvent(QEvent* event) {
    // The status was worded in the language active at the last page change.
    if (event->type() == QEvent::LanguageChange)
        updateStatus();
    QAbstractScrollArea::changeEvent(event);
}

void TReportViewer::updateStatus() {
    // With no pages the status is just "...".
    const QString status = pageCount() == 0
                               ? QStringLiteral("...")
                               : QCoreApplication::translate("TReport", "Página %1 de %2")
                                     .arg(m_page)
                                     .arg(pageCount());
    // An unchanged wording sends no statusChanged signal, for example when the document is reset
    // to another report of the same length.
    if (status == m_status)
        return;
    m_status = status;
    emit statusChanged();
}

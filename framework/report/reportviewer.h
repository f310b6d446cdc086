#pragma once

#include <QAbstractScrollArea>

class TReportDocument;

// Shows one page of a laid-out report at a time, zoomed to the page width, the
// whole page or a percentage, on a grey background with a margin of dead space.
// The scroll bars move within the current page only.
class TReportViewer : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ZoomSetting { PageWidth, WholePage, Percentage };

    explicit TReportViewer(QWidget* parent = nullptr);

    // Not owned; nullptr shows nothing.
    void setDocument(const TReportDocument* document);
    const TReportDocument* document() const { return m_document; }

    int pageCount() const;
    // 1-based absolute page number; 0 while there is no page.
    int absolutePageNo() const { return m_page; }
    // Goes to a page, clamped to the report's pages.
    void gotoPage(int page);
    void firstPage() { gotoPage(1); }
    void priorPage() { gotoPage(m_page - 1); }
    void nextPage() { gotoPage(m_page + 1); }
    void lastPage() { gotoPage(pageCount()); }

    ZoomSetting zoomSetting() const { return m_zoomSetting; }
    int zoomPercentage() const { return m_zoomPercentage; }
    void setZoomSetting(ZoomSetting setting);
    void setZoomPercentage(int percentage);
    // The scale in use: screen pixels per millimetre of paper.
    double pixelsPerMillimetre() const;

    // Pixels of background around the page.
    int deadSpace() const { return m_deadSpace; }

    // "Página 2 de 5" and the like.
    QString statusText() const { return m_status; }

signals:
    void pageChanged();
    void statusChanged();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QSizeF pageSizeMm() const;
    QSize pageSizePixels() const;
    void updateScrollBars();
    void updateStatus();

    const TReportDocument* m_document = nullptr;
    int m_page = 0;
    ZoomSetting m_zoomSetting = ZoomSetting::PageWidth;
    int m_zoomPercentage = 100;
    int m_deadSpace = 30;
    QString m_status;
};

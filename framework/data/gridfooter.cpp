/*
 * Draws one text per grid summary in the column it names, placed by the header's section
 * positions, so the texts follow column widths and horizontal scrolling.
 */
#include "framework/data/gridfooter.h"

#include "framework/data/dbgrid.h"

#include <QHeaderView>
#include <QPainter>

TGridFooter::TGridFooter(TDBGrid* grid)
    : QWidget(grid)
    , m_grid(grid) {
    setObjectName(QStringLiteral("footer"));
}

void TGridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const TGridStyle& style = m_grid->gridStyle();
    // Invalid style colours fall back to the widget palette's window colours.
    painter.fillRect(rect(), style.footer.isValid() ? style.footer : palette().window().color());
    painter.setPen(style.footerText.isValid() ? style.footerText : palette().windowText().color());
    const QHeaderView* header = m_grid->horizontalHeader();
    for (int i = 0; i < m_grid->summaryCount(); ++i) {
        const int column = m_grid->findColumn(m_grid->summary(i).fieldName);
        // Summaries naming no column or a hidden one are skipped. Sums are aligned right and other
        // kinds left, with 3 pixels of padding.
        if (column < 0 || m_grid->isColumnHidden(column))
            continue;
        const QRect cell(header->sectionViewportPosition(column), 0, header->sectionSize(column),
                         height());
        const Qt::Alignment align =
            m_grid->summary(i).kind == TGridSummary::Kind::Sum ? Qt::AlignRight : Qt::AlignLeft;
        painter.drawText(cell.adjusted(3, 0, -3, 0), int(align | Qt::AlignVCenter),
                         m_grid->summaryText(i));
    }
}

/*
 * Paints each grid cell with the colours that the grid's cellStyle gives for that cell and its
 * selection state. Check-box columns are drawn as a centred indicator in place of the text.
 */
#include "framework/data/griddelegate.h"

#include "framework/data/dbgrid.h"

#include <QApplication>
#include <QPainter>

TGridDelegate::TGridDelegate(TDBGrid* grid)
    : QStyledItemDelegate(grid)
    , m_grid(grid) {}

void TGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    const TGridCellStyle style = m_grid->cellStyle(index, selected);
    if (style.background.isValid()) {
        painter->fillRect(opt.rect, style.background);
        opt.backgroundBrush = style.background;
        // The fill above is the selection colour too.
        opt.state &= ~QStyle::State_Selected;
    }
    // The colour is set for both Text and HighlightedText, so a selected cell keeps it.
    if (style.textColor.isValid()) {
        opt.palette.setColor(QPalette::Text, style.textColor);
        opt.palette.setColor(QPalette::HighlightedText, style.textColor);
    }
    const int column = index.column();
    // Columns at or past gridColumnCount are drawn as plain items. Check-box cells show only an
    // enabled indicator, in the state isChecked reports.
    if (column < m_grid->gridColumnCount() && m_grid->gridColumn(column).checkBox) {
        QStyleOptionButton box;
        box.state = QStyle::State_Enabled |
                    (m_grid->isChecked(index) ? QStyle::State_On : QStyle::State_Off);
        const QSize size =
            QApplication::style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box).size();
        // The indicator's size comes from the application style, and the rectangle is centred on
        // the cell.
        box.rect = QRect(opt.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
        QApplication::style()->drawControl(QStyle::CE_CheckBox, &box, painter);
        return;
    }
    QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

#pragma once

#include <QStyledItemDelegate>

class TDBGrid;

// Paints a grid's cells with its style (banded rows, selection), the
// screen's custom colours and check boxes.
class TGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TGridDelegate(TDBGrid* grid);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    TDBGrid* m_grid;
};

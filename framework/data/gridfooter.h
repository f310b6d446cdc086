#pragma once

#include <QWidget>

class TDBGrid;

// The strip under a grid's rows with its counts and sums, each under its
// column, following the columns' widths and the horizontal scroll.
class TGridFooter : public QWidget {
    Q_OBJECT
public:
    explicit TGridFooter(TDBGrid* grid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TDBGrid* m_grid;
};

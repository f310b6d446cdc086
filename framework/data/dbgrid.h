#pragma once

#include "framework/data/dataset.h"
#include "framework/data/gridstyle.h"

#include <QPointer>
#include <QTableView>
#include <QVariant>

#include <functional>

class TDataSetModel;
class TGridFooter;

// One column of a grid: the field it shows and how.
struct TGridColumn {
    enum class Sort { None, Ascending, Descending };

    QString name; // the column's component name, to find it by
    QString fieldName;
    QString caption;
    int width = -1; // -1: the grid's default
    bool visible = true;
    // A check box instead of text; a click writes the other value into the
    // field and posts the row at once.
    bool checkBox = false;
    QVariant checkedValue = 1;
    QVariant uncheckedValue = 0;
    Qt::Alignment headerAlignment = Qt::AlignCenter;
    Sort sort = Sort::None;
};

// A count or sum shown in the footer under a column.
struct TGridSummary {
    enum class Kind { Count, Sum };
    QString fieldName;
    Kind kind = Kind::Sum;
    QString format; // FormatFloat picture for sums, e.g. "###,###,###,##0.00"
};

// What a custom colour handler is told about the cell being painted.
struct TGridCell {
    int row = -1;
    int column = -1;
    const TGridColumn* gridColumn = nullptr;
    bool selected = false;
    QVariant value;
    QString text;
};

// What it may change; invalid colours keep the grid's style.
struct TGridCellStyle {
    QColor textColor;
    QColor background;
};

// A table view over a data set: configured columns with captions and widths,
// check-box columns that post at once, a hook for custom cell colours,
// title clicks for ordering (the screen re-reads its query), and a footer
// with counts and sums. The grid's current row is the data set's current row.
// Cells are read-only; every hook runs through the guard.
class TDBGrid : public QTableView {
    Q_OBJECT
public:
    explicit TDBGrid(QWidget* parent = nullptr);
    ~TDBGrid() override;

    void setDataSet(TDataSet* dataSet);
    TDataSet* dataSet() const { return m_dataSet; }

    int addColumn(const TGridColumn& column);
    int gridColumnCount() const { return int(m_columns.size()); }
    const TGridColumn& gridColumn(int index) const { return m_columns.at(index); }
    // By component name or, failing that, by field name; -1 when none.
    int findColumn(const QString& name) const;
    void setColumnVisible(int index, bool visible);
    void setColumnCaption(int index, const QString& caption);

    // Shows the ordering arrow on one column (none on the others).
    void setColumnSort(int index, TGridColumn::Sort sort);

    // The field behind a column (configured or, without configured columns,
    // every field of the data set in order).
    QString fieldNameAt(int column) const;

    // What a cell shows (display text; "1"/"0"-style values for check boxes).
    QString displayText(int row, int column) const;
    QVariant cellValue(int row, int column) const;

    // Cells of the current row: the Enter rule moves one column right,
    // wrapping from the last visible column to the first.
    int selectedColumn() const;
    void setSelectedColumn(int index);
    void moveToNextColumn();

    // No check box can be changed.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }

    void addSummary(const TGridSummary& summary);
    int summaryCount() const { return int(m_summaries.size()); }
    const TGridSummary& summary(int index) const { return m_summaries.at(index); }
    double summaryValue(int index) const;
    QString summaryText(int index) const;

    void setGridStyle(const TGridStyle& style);
    const TGridStyle& gridStyle() const { return m_style; }

    std::function<void(const TGridCell& cell, TGridCellStyle& style)> OnCustomDrawCell;
    std::function<void(TDBGrid* grid, int column)> OnTitleClick;
    std::function<void(TDBGrid* grid)> OnDblClick;

    // For the painting delegate: the colours of one cell, custom hook applied.
    TGridCellStyle cellStyle(const QModelIndex& index, bool selected) const;
    bool isChecked(const QModelIndex& index) const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void rebuildModel();
    void applyColumnLayout();
    void applyColumnWidth(int index);
    void toggleCheckBox(const QModelIndex& index);
    void followDataSetRow(int row);
    void onCurrentChanged(const QModelIndex& current);
    void invalidateSummaries();

    QPointer<TDataSet> m_dataSet;
    TDataSetModel* m_model = nullptr;
    QList<TGridColumn> m_columns;
    QList<TGridSummary> m_summaries;
    TGridStyle m_style;
    TGridFooter* m_footer = nullptr;
    bool m_readOnly = false;
    bool m_syncing = false;
    mutable bool m_summariesDirty = true;
    mutable std::vector<double> m_summaryValues;
};

/*
 * Shows a data set in a read-only table view and keeps the view's current row and the data set's
 * current row in step both ways, with m_syncing stopping one side's move from echoing back.
 * setDataSet and addColumn rebuild the TDataSetModel, after which column visibility and widths are
 * reapplied. The data set's row signals only mark the footer summaries dirty, and summaryValue
 * recomputes them when the footer paints. Check-box cells toggle on a left click or Space and post
 * at once. Title clicks and double clicks run through runGuarded, and the custom-draw hook is
 * dropped after its first exception.
 */
#include "framework/data/dbgrid.h"

#include "framework/data/dataset.h"
#include "framework/data/datasetmodel.h"
#include "framework/data/fieldvalue.h"
#include "framework/data/formatfloat.h"
#include "framework/data/griddelegate.h"
#include "framework/data/gridfooter.h"
#include "framework/ui/guard.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

TDBGrid::TDBGrid(QWidget* parent)
    : QTableView(parent)
    , m_footer(new TGridFooter(this)) {
    setItemDelegate(new TGridDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; check boxes are toggled by mouseReleaseEvent and
    // keyPressEvent instead.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->hide();
    // Row height is the font height plus 6 px; setGridStyle recomputes it after a font change.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    m_footer->hide();
    // A title click only reports the section; any ordering is up to the handler, and setColumnSort
    // just draws the arrow.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (OnTitleClick)
            runGuarded(this, [&] { OnTitleClick(this, section); });
    });
    // The footer repaints when a column is resized, so its sums stay under their columns.
    connect(horizontalHeader(), &QHeaderView::sectionResized, m_footer,
            qOverload<>(&QWidget::update));
    connect(this, &QAbstractItemView::doubleClicked, this, [this] {
        if (OnDblClick)
            runGuarded(this, [this] { OnDblClick(this); });
    });
}

TDBGrid::~TDBGrid() = default;

void TDBGrid::setDataSet(TDataSet* dataSet) {
    // Drops every connection from the old data set to this grid, so it can no longer move the grid
    // or dirty the sums.
    if (m_dataSet)
        disconnect(m_dataSet, nullptr, this, nullptr);
    m_dataSet = dataSet;
    if (dataSet) {
        connect(dataSet, &TDataSet::currentRowChanged, this, &TDBGrid::followDataSetRow);
        connect(dataSet, &TDataSet::reset, this, &TDBGrid::invalidateSummaries);
        connect(dataSet, &TDataSet::rowInserted, this, &TDBGrid::invalidateSummaries);
        connect(dataSet, &TDataSet::rowRemoved, this, &TDBGrid::invalidateSummaries);
        connect(dataSet, &TDataSet::rowsFetched, this, &TDBGrid::invalidateSummaries);
        connect(dataSet, &TDataSet::rowChanged, this, &TDBGrid::invalidateSummaries);
    }
    rebuildModel();
}

void TDBGrid::rebuildModel() {
    // The old model is deleted only after setModel has switched the view to the new one, so the
    // view never holds a deleted model.
    TDataSetModel* old = m_model;
    m_model = nullptr;
    if (m_dataSet) {
        m_model = new TDataSetModel(m_dataSet, this);
        QStringList fields;
        QStringList captions;
        for (const TGridColumn& c : m_columns) {
            fields << c.fieldName;
            captions << (c.caption.isNull() ? QStringLiteral("")
                                            : c.caption); // no caption: an empty title
        }
        // With no configured columns the model keeps its own column set.
        if (!m_columns.isEmpty())
            m_model->setColumns(fields, captions);
        // A model reset (for example after the query is re-read) can change the columns, so hidden
        // flags and widths are applied again.
        connect(m_model, &QAbstractItemModel::modelReset, this, &TDBGrid::applyColumnLayout);
    }
    setModel(m_model);
    delete old;
    // setModel gives the view a new selection model, so this connection must be made again on
    // every rebuild.
    if (selectionModel())
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                &TDBGrid::onCurrentChanged);
    applyColumnLayout();
    invalidateSummaries();
    // The view starts on the data set's current row.
    if (m_dataSet)
        followDataSetRow(m_dataSet->recNo());
}

void TDBGrid::applyColumnLayout() {
    // Configured column i is model column i; with no configured columns there is nothing to apply.
    for (int i = 0; i < m_columns.size(); ++i) {
        setColumnHidden(i, !m_columns.at(i).visible);
        applyColumnWidth(i);
    }
}

// A column's width, never narrower than its title in the user's language.
void TDBGrid::applyColumnWidth(int index) {
    const TGridColumn& c = m_columns.at(index);
    // A width of -1 leaves the header's default width.
    if (c.width < 0)
        return;
    // Only a column with a non-empty title is widened to fit it. For example, width 40 with a
    // title hint of 65 gives 65.
    const bool titled = m_model && !m_model->headerData(index, Qt::Horizontal).toString().isEmpty();
    const int title = titled ? horizontalHeader()->sectionSizeHint(index) : 0;
    setColumnWidth(index, std::max(c.width, title));
}

int TDBGrid::addColumn(const TGridColumn& column) {
    m_columns.append(column);
    rebuildModel();
    // Every added column rebuilds the model; the return value is the new column's index.
    return int(m_columns.size()) - 1;
}

// A match on component name wins over any field-name match, which ignores case.
int TDBGrid::findColumn(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).name == name)
            return i;
    }
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns.at(i).fieldName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void TDBGrid::setColumnVisible(int index, bool visible) {
    // The index must be a valid column index; the header and the view are updated together.
    m_columns[index].visible = visible;
    setColumnHidden(index, !visible);
}

void TDBGrid::setColumnCaption(int index, const QString& caption) {
    m_columns[index].caption = caption;
    if (m_model)
        m_model->setCaption(index, caption);
    applyColumnWidth(index);
}

void TDBGrid::setColumnSort(int index, TGridColumn::Sort sort) {
    // Setting one column's order clears it on all the others; None hides the arrow entirely.
    for (int i = 0; i < m_columns.size(); ++i)
        m_columns[i].sort = (i == index) ? sort : TGridColumn::Sort::None;
    QHeaderView* header = horizontalHeader();
    header->setSortIndicatorShown(sort != TGridColumn::Sort::None);
    if (sort != TGridColumn::Sort::None)
        header->setSortIndicator(index, sort == TGridColumn::Sort::Ascending ? Qt::AscendingOrder
                                                                             : Qt::DescendingOrder);
}

QString TDBGrid::fieldNameAt(int column) const {
    return m_model ? m_model->fieldNameAt(column) : QString();
}

QVariant TDBGrid::cellValue(int row, int column) const {
    // The raw stored value, not the display text.
    return m_model ? m_model->index(row, column).data(TDataSetModel::RawValueRole) : QVariant();
}

QString TDBGrid::displayText(int row, int column) const {
    if (!m_model)
        return QString();
    // Check-box columns have no display text of their own, so their raw value is converted to a
    // string.
    if (column < m_columns.size() && m_columns.at(column).checkBox)
        return valueAsString(cellValue(row, column));
    return m_model->index(row, column).data().toString();
}

bool TDBGrid::isChecked(const QModelIndex& index) const {
    const int column = index.column();
    // Columns past the configured ones are never checked, and any value other than checkedValue,
    // null included, reads as unchecked.
    return column < m_columns.size() &&
           sameValue(index.data(TDataSetModel::RawValueRole), m_columns.at(column).checkedValue);
}

int TDBGrid::selectedColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : -1;
}

void TDBGrid::setSelectedColumn(int index) {
    if (!m_model || m_model->rowCount() == 0)
        return;
    // Without a current cell the first row is used.
    const int row = currentIndex().isValid() ? currentIndex().row() : 0;
    setCurrentIndex(m_model->index(row, index));
}

void TDBGrid::moveToNextColumn() {
    if (!m_model || m_model->columnCount() == 0)
        return;
    const int columns = m_model->columnCount();
    int column = selectedColumn();
    // At most one full turn. For example, with 4 columns, current column 3 and column 0 hidden,
    // the steps go 0 (hidden) and then 1. With no current column (-1), the first step lands on 0.
    for (int step = 0; step < columns; ++step) {
        column = (column + 1) % columns;
        if (!isColumnHidden(column))
            break;
    }
    setSelectedColumn(column);
}

void TDBGrid::followDataSetRow(int row) {
    // m_syncing blocks the currentChanged that this method causes from moving the data set again.
    if (m_syncing || !m_model || !selectionModel())
        return;
    m_syncing = true;
    // A row outside the model, such as -1 on an empty data set, leaves the grid without a current
    // cell.
    if (row < 0 || row >= m_model->rowCount()) {
        selectionModel()->clearCurrentIndex();
    } else {
        // Keeps the current column; with none (-1), column 0 is used.
        const int column = std::max(0, currentIndex().column());
        const QModelIndex index = m_model->index(row, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
        scrollTo(index);
    }
    m_syncing = false;
}

void TDBGrid::onCurrentChanged(const QModelIndex& current) {
    // A current row that already equals recNo needs no move.
    if (m_syncing || !m_dataSet || !current.isValid() || current.row() == m_dataSet->recNo())
        return;
    m_syncing = true;
    // Moving the record can post a pending edit; runGuarded reports any error.
    runGuarded(this, [&] { m_dataSet->setRecNo(current.row()); });
    m_syncing = false;
    // A refused move (a post that failed) leaves the grid where the data set is.
    if (m_dataSet && m_dataSet->recNo() != current.row())
        QTimer::singleShot(0, this, [this] {
            // The data set may be gone by the time the timer fires.
            if (m_dataSet)
                followDataSetRow(m_dataSet->recNo());
        });
}

void TDBGrid::toggleCheckBox(const QModelIndex& index) {
    if (m_readOnly || !m_dataSet || !index.isValid())
        return;
    const TGridColumn& column = m_columns.at(index.column());
    // Anything not equal to checkedValue, null included, toggles to checked.
    const QVariant next = isChecked(index) ? column.uncheckedValue : column.checkedValue;
    // All four steps share one guard, so if edit, setValue or post throws, the remaining steps are
    // skipped and the error is reported.
    runGuarded(this, [&] {
        m_dataSet->setRecNo(index.row());
        m_dataSet->edit();
        m_dataSet->fieldByName(column.fieldName).setValue(next);
        m_dataSet->post();
    });
}

void TDBGrid::mouseReleaseEvent(QMouseEvent* event) {
    // The base class runs first, so the click also makes the cell current.
    QTableView::mouseReleaseEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index.isValid() && index.column() < m_columns.size() &&
        m_columns.at(index.column()).checkBox) {
        toggleCheckBox(index);
    }
}

void TDBGrid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex index = currentIndex();
    // Space on a check-box cell toggles it and is not passed on; every other key gets the base
    // handling.
    if (event->key() == Qt::Key_Space && index.isValid() && index.column() < m_columns.size() &&
        m_columns.at(index.column()).checkBox) {
        toggleCheckBox(index);
        return;
    }
    QTableView::keyPressEvent(event);
}

void TDBGrid::addSummary(const TGridSummary& summary) {
    m_summaries.append(summary);
    invalidateSummaries();
    // The first summary gives the footer a height, so the margins must be laid out again.
    updateGeometries();
}

void TDBGrid::invalidateSummaries() {
    // Nothing is computed here; many signals in a row cost only one recomputation, at the next
    // footer paint.
    m_summariesDirty = true;
    m_footer->update();
}

double TDBGrid::summaryValue(int index) const {
    if (m_summariesDirty) {
        // One pass per batch of changes: the footer asks when it paints.
        m_summaryValues.assign(size_t(m_summaries.size()), 0.0);
        if (m_dataSet && m_dataSet->isActive()) {
            // Rows not fetched yet count as the database holds them.
            QStringList sumFields;
            for (const TGridSummary& s : m_summaries) {
                // Only Sum summaries whose field exists are asked about; their order in sumFields
                // is the index into unfetched.sums.
                if (s.kind == TGridSummary::Kind::Sum && m_dataSet->findField(s.fieldName))
                    sumFields << s.fieldName;
            }
            TDataSet::UnfetchedTotals unfetched;
            // If the query fails, the error is reported and unfetched keeps its default value.
            runGuarded(m_dataSet, [&] { unfetched = m_dataSet->unfetchedTotals(sumFields); });
            for (int i = 0; i < m_summaries.size(); ++i) {
                const TGridSummary& s = m_summaries.at(i);
                if (s.kind == TGridSummary::Kind::Count) {
                    // Fetched rows plus rows still in the database. For example, 50 fetched and
                    // 150 remaining gives 200.
                    m_summaryValues[size_t(i)] = double(m_dataSet->recordCount() + unfetched.count);
                    continue;
                }
                const TField* f = m_dataSet->findField(s.fieldName);
                if (!f)
                    continue;
                double sum = 0;
                for (int row = 0; row < m_dataSet->recordCount(); ++row)
                    sum += valueAsFloat(m_dataSet->valueAt(row, f->index()));
                const qsizetype at = sumFields.indexOf(s.fieldName);
                // The unfetched part is added only when its index is within the returned sums. For
                // example, fetched rows 10.5 and 4.5 with an unfetched sum of 85 give 100.
                if (at >= 0 && size_t(at) < unfetched.sums.size())
                    sum += unfetched.sums[size_t(at)];
                m_summaryValues[size_t(i)] = sum;
            }
        }
        m_summariesDirty = false;
    }
    // The index must be in range; std::vector::at throws otherwise.
    return m_summaryValues.at(size_t(index));
}

QString TDBGrid::summaryText(int index) const {
    const TGridSummary& s = m_summaries.at(index);
    const double value = summaryValue(index);
    if (s.kind == TGridSummary::Kind::Count)
        return QString::number(qint64(value));
    return s.format.isEmpty() ? valueAsString(value) : FormatFloat(s.format, value);
}

void TDBGrid::setGridStyle(const TGridStyle& style) {
    m_style = style;
    // A default-constructed font keeps the grid's current font.
    if (style.contentFont != QFont())
        setFont(style.contentFont);
    if (style.header.isValid()) {
        // The border is drawn in a darker shade of the header colour.
        horizontalHeader()->setStyleSheet(
            QStringLiteral("QHeaderView::section { background-color: %1; border: 1px solid %2; "
                           "padding: 2px; }")
                .arg(style.header.name(), style.header.darker(130).name()));
    }
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    applyColumnLayout();
    viewport()->update();
    m_footer->update();
}

TGridCellStyle TDBGrid::cellStyle(const QModelIndex& index, bool selected) const {
    TGridCellStyle style;
    if (selected) {
        style.textColor = m_style.selectionText;
        style.background = m_style.selection;
    } else {
        style.textColor = m_style.contentText;
        // Row 0 uses evenRow, and rows then alternate.
        style.background = (index.row() % 2 == 0) ? m_style.evenRow : m_style.oddRow;
    }
    if (!OnCustomDrawCell)
        return style;
    TGridCell cell;
    cell.row = index.row();
    cell.column = index.column();
    // Null for model columns past the configured ones.
    cell.gridColumn = index.column() < m_columns.size() ? &m_columns.at(index.column()) : nullptr;
    cell.selected = selected;
    cell.value = index.data(TDataSetModel::RawValueRole);
    cell.text = index.data().toString();
    try {
        OnCustomDrawCell(cell, style);
    } catch (...) {
        // Reported once, after painting; the hook is dropped so that the
        // next paint does not raise the same error again.
        auto* self = const_cast<TDBGrid*>(this);
        self->OnCustomDrawCell = nullptr;
        // The caught exception is captured, so it can be reported later from the timer, outside
        // the paint.
        QTimer::singleShot(
            0, self, [self, error = std::current_exception()] { reportException(self, error); });
    }
    // If the hook throws, the style keeps whatever it had already changed before the throw.
    return style;
}

void TDBGrid::updateGeometries() {
    // The view sets the margins its headers need; the footer takes the bottom one.
    QTableView::updateGeometries();
    // The footer is the font height plus 8 px tall, and zero without summaries.
    const int footerHeight = m_summaries.isEmpty() ? 0 : fontMetrics().height() + 8;
    const QMargins margins = viewportMargins();
    // The margin is set only when it differs, so an unchanged footer does not cause a new layout.
    if (margins.bottom() != footerHeight)
        setViewportMargins(margins.left(), margins.top(), margins.right(), footerHeight);
    m_footer->setVisible(footerHeight > 0);
    const QRect vp = viewport()->geometry();
    // QRect::bottom() is inclusive, so +1 puts the footer just below the viewport.
    m_footer->setGeometry(vp.left(), vp.bottom() + 1, vp.width(), footerHeight);
}

void TDBGrid::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    // Only a horizontal scroll shifts the columns under the footer's sums.
    if (dx != 0)
        m_footer->update();
}

/*
 * Mirrors a TDataSet as a table model. The constructor ties each data-set signal to the matching
 * begin/end call of QAbstractTableModel, so views see resets, single-row inserts and removals, and
 * fetched packets in the order the data set emits them. m_fieldIndex maps each model column to a
 * field index in the open data set and is rebuilt by mapColumns on every reset and on setColumns,
 * because field indexes are only known once the data set is open. Cells are read with valueAt, so
 * drawing a grid never moves the current row.
 */
#include "framework/data/datasetmodel.h"

#include "framework/data/dataset.h"
#include "framework/data/fieldvalue.h"
#include "framework/ui/guard.h"

TDataSetModel::TDataSetModel(TDataSet* dataSet, QObject* parent)
    : QAbstractTableModel(parent)
    , m_dataSet(dataSet) {
    connect(dataSet, &TDataSet::aboutToReset, this, [this] { beginResetModel(); });
    // mapColumns must run before endResetModel: a reopen can bring other fields, and columnCount
    // reads m_fieldIndex as soon as the reset ends.
    connect(dataSet, &TDataSet::reset, this, [this] {
        mapColumns();
        endResetModel();
    });
    connect(dataSet, &TDataSet::rowAboutToBeInserted, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(dataSet, &TDataSet::rowInserted, this, [this] { endInsertRows(); });
    connect(dataSet, &TDataSet::rowAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(dataSet, &TDataSet::rowRemoved, this, [this] { endRemoveRows(); });
    connect(dataSet, &TDataSet::rowsAboutToBeFetched, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(dataSet, &TDataSet::rowsFetched, this, [this] { endInsertRows(); });
    connect(dataSet, &TDataSet::rowChanged, this, &TDataSetModel::onRowChanged);
    // Maps the columns at once, for a data set that is already open when the model is made.
    mapColumns();
}

// Wrapped in a reset because the number of columns and their fields may change.
void TDataSetModel::setColumns(const QStringList& fieldNames, const QStringList& captions) {
    beginResetModel();
    m_columns = fieldNames;
    m_captions = captions;
    mapColumns();
    endResetModel();
}

void TDataSetModel::mapColumns() {
    m_fieldIndex.clear();
    // With no chosen columns each field is a column in its own order; three fields give
    // m_fieldIndex [0, 1, 2].
    if (m_columns.isEmpty()) {
        for (int i = 0; i < m_dataSet->fieldCount(); ++i)
            m_fieldIndex.push_back(i);
        return;
    }
    for (const QString& name : m_columns) {
        const TField* f = m_dataSet->findField(name);
        // A name the open data set lacks keeps its column with index -1, which data() shows as
        // empty; columns "A", "X" with A at index 2 give [2, -1].
        m_fieldIndex.push_back(f ? f->index() : -1);
    }
}

void TDataSetModel::setCaption(int column, const QString& caption) {
    // Pads with null strings, which headerData treats as no caption, so padded columns fall back
    // to the display label.
    while (m_captions.size() <= column)
        m_captions.append(QString());
    m_captions[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

QString TDataSetModel::fieldNameAt(int column) const {
    // QStringList::value gives an empty name for a column out of range.
    if (!m_columns.isEmpty())
        return m_columns.value(column);
    const TField* f = m_dataSet->field(column);
    return f ? f->fieldName() : QString();
}

int TDataSetModel::fieldIndexAt(int column) const {
    if (column < 0 || column >= int(m_fieldIndex.size()))
        return -1;
    return m_fieldIndex[size_t(column)];
}

int TDataSetModel::rowCount(const QModelIndex& parent) const {
    // Counts only the rows fetched so far; canFetchMore lets the view ask for the rest.
    return parent.isValid() ? 0 : m_dataSet->recordCount();
}

int TDataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_fieldIndex.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const {
    const int fieldIndex = fieldIndexAt(index.column());
    if (!index.isValid() || fieldIndex < 0)
        return QVariant();
    const TField* f = m_dataSet->field(fieldIndex);
    switch (role) {
    case Qt::DisplayRole:
        // Formats the value of the cell's own row with the field's display rules, not the current
        // row's value.
        return f->displayText(m_dataSet->valueAt(index.row(), fieldIndex));
    case Qt::EditRole:
    case RawValueRole:
        return m_dataSet->valueAt(index.row(), fieldIndex);
    case Qt::TextAlignmentRole:
        if (f->kind() == FieldKind::Float || f->kind() == FieldKind::Integer)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return QVariant();
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A caption given here wins over the data set's display label; an empty but non-null caption
    // still wins and shows no title.
    if (section < m_captions.size() && !m_captions.at(section).isNull())
        return m_captions.at(section);
    return m_dataSet->displayLabel(fieldNameAt(section));
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // No ItemIsEditable: edits go through the data set and its controls, never through the grid.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

bool TDataSetModel::canFetchMore(const QModelIndex& parent) const {
    // After a failed fetch the view stops asking until the next open.
    return !parent.isValid() && m_dataSet->isActive() && !m_dataSet->allFetched() &&
           !m_dataSet->fetchFailed();
}

void TDataSetModel::fetchMore(const QModelIndex& parent) {
    // Checked again because a view may call fetchMore without asking canFetchMore first.
    if (canFetchMore(parent))
        runGuarded(m_dataSet, [this] { m_dataSet->fetchMore(); });
}

void TDataSetModel::onRowChanged(int row) {
    const int columns = columnCount();
    // With no rows or columns, index(rowCount() - 1, ...) would be invalid, so nothing is emitted.
    if (columns == 0 || rowCount() == 0)
        return;
    // Row -1 means every row: with 10 rows and 4 columns the range is (0,0) to (9,3). A row past
    // rowCount is ignored.
    if (row < 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
    else if (row < rowCount())
        emit dataChanged(index(row, 0), index(row, columns - 1));
}

#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class TDataSet;

// The table-model face of a data set: one row per data-set row, one column per
// chosen field. Display text follows the field's display format; the raw
// value is under EditRole and RawValueRole, so sorting, sums and tests use
// values, not text. Follows the data set's changes; never changes it.
class TDataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Roles { RawValueRole = Qt::UserRole + 1 };

    explicit TDataSetModel(TDataSet* dataSet, QObject* parent = nullptr);

    TDataSet* dataSet() const { return m_dataSet; }

    // The columns by field name, with their header captions (the field name
    // where no caption is given). With no columns set, every field of the
    // open data set is a column.
    void setColumns(const QStringList& fieldNames, const QStringList& captions = {});
    void setCaption(int column, const QString& caption);
    QString fieldNameAt(int column) const;
    // Index of the field behind a column in the open data set, or -1.
    int fieldIndexAt(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Rows fetched on demand: the view asks for the next packet when it
    // scrolls to the last fetched row. A failure is reported, not thrown.
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    void mapColumns();
    void onRowChanged(int row);

    TDataSet* m_dataSet;
    QStringList m_columns;
    QStringList m_captions;
    std::vector<int> m_fieldIndex;
};

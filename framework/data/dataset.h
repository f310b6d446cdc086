#pragma once

#include "framework/data/dataseterrors.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class PgPacket;
class QSqlRecord;
class TDataSet;
class TDataSetModel;

enum class DataSetState { Inactive, Browse, Edit, Insert };

// What a cached row holds compared with the database.
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

// The class of a field's values, as the database reports the column.
enum class FieldKind { Text, Integer, Float, Date, DateTime, Time, Boolean, Blob, Other };

// A field definition for data sets that live only in memory (openLocal).
struct TFieldDef {
    QString name;
    FieldKind kind = FieldKind::Text;
};

// One column of a data set, seen through its current row. A TField is owned
// by its data set and lives from open to close; keep names, not pointers,
// across a close.
class TField {
public:
    TField(TDataSet* dataSet, int index, QString name, FieldKind kind);

    const QString& fieldName() const { return m_name; }
    FieldKind kind() const { return m_kind; }
    int index() const { return m_index; }
    TDataSet* dataSet() const { return m_dataSet; }

    // Current value of the current row (the edited value while editing);
    // a null QVariant when the column is null or the data set is empty.
    QVariant value() const;
    // The value as fetched or last committed (cached updates: the database's
    // value), null for an inserted row.
    QVariant oldValue() const;
    bool isNull() const;

    // Needs the Edit or Insert state. Text is converted to the field's kind
    // ("" gives null); a text that is not a valid number or date throws.
    void setValue(const QVariant& value);
    void clear() { setValue(QVariant()); }
    void setAsString(const QString& text) { setValue(text); }

    QString asString() const;
    double asFloat() const;
    int asInteger() const;
    QDateTime asDateTime() const;

    // The text shown to the user: numbers through the display format
    // (FormatFloat rules, e.g. "##,###,##0.00") with the locale's separators,
    // dates as dd/MM/yyyy, date-times with the time when it is not midnight.
    QString displayText() const;
    // The same rules applied to any value of this field (another row's).
    QString displayText(const QVariant& value) const;
    const QString& displayFormat() const { return m_displayFormat; }
    void setDisplayFormat(const QString& format);

    // Large-object fields: set when the value was written in the current edit.
    bool isModified() const;

    // The name the user knows the field by (TDataSet::displayLabel).
    QString displayLabel() const;

private:
    TDataSet* m_dataSet;
    int m_index;
    QString m_name;
    FieldKind m_kind;
    QString m_displayFormat;
};

// The insert, modify and delete statements that write a data set's cached
// changes. In each statement :FIELD is the row's new value and :OLD_FIELD its
// old value (names case-insensitive). An empty statement writes nothing for
// that kind of change.
struct TUpdateSQL {
    QStringList insertSQL;
    QStringList modifySQL;
    QStringList deleteSQL;
};

// A query with its rows in memory: SQL held as lines, named parameters,
// current row and navigation, editing states, cached updates written by an
// update object, and events as plain callbacks. Every value reaches the
// database as a bound parameter.
class TDataSet : public QObject {
    Q_OBJECT
public:
    using Event = std::function<void(TDataSet&)>;

    explicit TDataSet(QObject* parent = nullptr);
    ~TDataSet() override;

    // The connection used by open, execSql and applyUpdates; by default the
    // default connection (DefaultConnection::get()).
    void setDatabase(const QSqlDatabase& database);
    QSqlDatabase database() const;

    // SQL as lines. Setting it closes the data set and parses the parameters
    // again; a parameter that keeps its name keeps its value.
    const QStringList& sql() const { return m_sql; }
    void setSql(const QStringList& lines);
    void setSql(const QString& text);

    // Parameters ":NAME" (letters, digits, "_"; not inside quotes or
    // comments; "::" is a cast). Names are case-insensitive. A parameter
    // never set is bound as null.
    QStringList paramNames() const;
    bool hasParam(const QString& name) const;
    QVariant param(const QString& name) const;
    void setParam(const QString& name, const QVariant& value);

    // The name the user knows a field by: its caption in the screen's
    // language, shown in messages, grid titles, filter and lookup lists. The
    // field's own name when none was given. Labels outlive close and open;
    // setDisplayLabels replaces them all.
    QString displayLabel(const QString& fieldName) const;
    void setDisplayLabel(const QString& fieldName, const QString& label);
    void setDisplayLabels(const QHash<QString, QString>& labels);

    // Open runs BeforeOpen, the statement, fetches every row (the first
    // packet when fetching on demand), AfterOpen, AfterScroll. Close drops
    // rows, cache and fields.
    void open();
    void close();
    void refresh() {
        close();
        open();
    }
    bool isActive() const { return m_state != DataSetState::Inactive; }
    // Opens with the given fields and no rows, without the database: a table
    // that lives only in memory.
    void openLocal(const std::vector<TFieldDef>& fields);

    // Runs the SQL as a statement returning no rows (parameters bound).
    void execSql();

    // Fetching on demand. With `packetRecords` > 0, open() reads the first
    // packet of rows and the next ones come as the grid scrolls or as an
    // operation needs them (next() past the last fetched row, last(),
    // locate(), fetchAll()); recordCount() counts the rows fetched so far.
    // A packet continues after the last fetched row by `keyFields`, which
    // must be the statement's ORDER BY, ascending, never null and unique
    // together, so that rows other users add or remove meanwhile never make
    // a row appear twice or go missing. 0 (the default) reads every row at
    // open. Takes effect at the next open.
    void setFetchOnDemand(int packetRecords, const QStringList& keyFields);
    int packetRecords() const { return m_packetRecords; }
    // Every row of the statement is in memory (also when closed).
    bool allFetched() const { return m_allFetched; }
    // The next packet; nothing when every row is fetched.
    void fetchMore();
    void fetchAll();
    // A fetch on demand failed (and was reported): views stop asking for
    // more until the next open; fetchMore() and fetchAll() try again.
    bool fetchFailed() const { return m_fetchFailed; }

    // The values of a field over every row of the data set in row order;
    // those of rows not fetched yet come from the database as they would be
    // fetched, without fetching the rows.
    QVariantList columnValues(const QString& fieldName);
    // Count and sums of the rows not fetched yet, from the database (none
    // when every row is fetched); kept until the next fetch or open.
    struct UnfetchedTotals {
        qint64 count = 0;
        std::vector<double> sums;
    };
    UnfetchedTotals unfetchedTotals(const QStringList& sumFields);

    // Writes a value that the data set keeps for itself (a selection mark)
    // into any row without editing it: the row's update status stays as it
    // is and no update statement sees the change.
    void setValueAt(int row, int fieldIndex, const QVariant& value);
    // Called for every row as it is fetched, before any view sees it; it may
    // fill such values with setValueAt.
    std::function<void(TDataSet&, int row)> OnFetchRow;

    DataSetState state() const { return m_state; }

    // Fields of the open data set, in column order.
    int fieldCount() const;
    TField* field(int index) const;
    TField* findField(const QString& name) const;
    TField& fieldByName(const QString& name) const;
    QStringList fieldNames() const;

    // Rows and the current row (0-based). Moving away from a row in Edit or
    // Insert posts it when it was changed and cancels it otherwise.
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    int recNo() const { return m_recNo; }
    void setRecNo(int row);
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void last();
    void next();
    void prior();
    // Moves to the first row whose field equals the value (numbers compare
    // as numbers, everything else as text); false and no move when none.
    bool locate(const QString& fieldName, const QVariant& value);

    // Value of a field in any row without moving the current row.
    QVariant valueAt(int row, int fieldIndex) const;

    // Editing. insert() adds the new row before the current one, append()
    // at the end; both run OnNewRecord and AfterInsert, and an exception from
    // either abandons the new row. post() writes the edit into the cache,
    // cancel() drops it, remove() deletes the current row into the cache.
    void insert();
    void append();
    void edit();
    void post();
    void cancel();
    void remove();
    // Whether the current edit changed any field since edit()/insert().
    bool isModified() const { return m_modified; }

    // Cached updates.
    void setUpdateObject(const TUpdateSQL& updateObject) { m_update = updateObject; }
    const TUpdateSQL& updateObject() const { return m_update; }
    bool updatesPending() const;
    UpdateStatus updateStatus() const;
    // Writes every cached change with the update object on the data set's
    // connection, in row order, deletions first. The cache stays as it is
    // (also on error), so the caller may roll back and keep the changes.
    void applyUpdates();
    // The database now holds the cached changes: old values become the
    // current ones and deleted rows are forgotten.
    void commitUpdates();
    // Every cached change is undone: changed rows get their old values back,
    // inserted rows go, deleted rows come back where they were.
    void cancelUpdates();

    // While controls are disabled, grids and data-aware controls are not
    // refreshed row by row; enabling them again refreshes them once.
    void disableControls();
    void enableControls();
    bool controlsDisabled() const { return m_disabledControls > 0; }

    // The table-model face shared by every grid on this data set.
    TDataSetModel* model();

    // Data-aware controls register here to write a pending text into their
    // field before the record is posted (also when the post comes from a
    // shortcut while the control still has the focus). A writer may throw
    // (text that is no number), which stops the post. Removed with `owner`.
    void addRecordWriter(QObject* owner, std::function<void()> writer);
    void removeRecordWriter(QObject* owner);
    // Runs every registered writer.
    void updateRecord();

    // Events. An exception thrown by a Before* event stops the operation.
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    Event BeforeInsert, AfterInsert, OnNewRecord;
    Event BeforeEdit, AfterEdit;
    Event BeforePost, AfterPost;
    Event BeforeCancel, AfterCancel;
    Event BeforeDelete, AfterDelete;
    Event BeforeScroll, AfterScroll;

signals:
    // For the model face and the data-aware controls.
    void aboutToReset();
    void reset();
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    // A packet of rows fetched on demand, appended as rows first..last.
    void rowsAboutToBeFetched(int first, int last);
    void rowsFetched(int first, int last);
    // -1: every row (after a display format changed or controls were enabled).
    void rowChanged(int row);
    void currentRowChanged(int row);
    void stateChanged(DataSetState state);
    // One field of the current row was written.
    void fieldChanged(int fieldIndex);
    // The current row's values were restored or are shown differently
    // (cancel, display format): controls read every field again.
    void recordChanged();

private:
    friend class TField;
    struct Row;
    struct DeletedRow;
    struct Parameter;
    struct Fetched;

    Parameter* findParam(const QString& name);
    const Parameter* findParam(const QString& name) const;
    QVariant boundValue(const QString& name) const;
    void activate(const std::vector<TFieldDef>& defs, std::vector<Row> rows);
    // The statement of a packet and the values of its parameters.
    QString packetSql(const QString& columns, bool afterKey, bool limited) const;
    QVariant packetParam(const QString& name) const;
    QSqlQuery runPacket(const QString& columns, bool afterKey, bool limited);
    Fetched fetchRows(const QString& sql, const std::function<QVariant(const QString&)>& valueOf);
    std::vector<Row> readRows(QSqlQuery& query, const QSqlRecord& record);
    std::vector<Row> packetRows(const std::shared_ptr<PgPacket>& packet);
    // The row with its values converted from the fetched packet, which
    // happens on its first read.
    Row& loadedRow(int row) const;
    // A value of a row, leaving a row not yet read in its packet.
    static QVariant storedValue(const Row& row, int fieldIndex);
    void rememberLastKey(const std::vector<Row>& rows);
    void fillFetchedRows(int first);
    void requireActive() const;
    void requireEditing() const;
    void setState(DataSetState state);
    void notifyRowChanged(int row);
    void notifyCurrentRow();
    void notifyRecordChanged();
    void checkBrowseMode();
    void moveTo(int row, bool toBof, bool toEof);
    void beginNewRow(bool atEnd);
    void dropInsertedRow();
    void storeFieldValue(int fieldIndex, QVariant value);
    const std::vector<QVariant>* originalValues(int row) const;
    std::vector<int> fieldsNamedIn(const QStringList& statement) const;
    bool changesAnyOf(const Row& row, const std::vector<int>& fields) const;
    void applyRow(const QStringList& statement, const Row& row);

    QSqlDatabase m_database;
    bool m_databaseSet = false;
    QStringList m_sql;
    std::vector<Parameter> m_params;
    QHash<QString, QString> m_displayLabels;

    DataSetState m_state = DataSetState::Inactive;
    std::vector<std::unique_ptr<TField>> m_fields;
    // Mutable: rows are converted from their fetched packet when first read.
    mutable std::vector<Row> m_rows;
    std::vector<DeletedRow> m_deleted;
    int m_recNo = -1;
    int m_nextSequence = 0;

    // Fetching on demand: the key fields as asked, their indexes in the open
    // data set, and the key of the last fetched row.
    int m_packetRecords = 0;
    QStringList m_keyFieldNames;
    std::vector<int> m_keyIndexes;
    std::vector<QVariant> m_lastKey;
    bool m_allFetched = true;
    bool m_fetchFailed = false;
    bool m_fillingFetchedRows = false;
    struct TotalsCache {
        QStringList fields;
        UnfetchedTotals totals;
    };
    std::unique_ptr<TotalsCache> m_totalsCache;
    bool m_bof = true;
    bool m_eof = true;

    // Edit bookkeeping: values of the current row before edit()/insert().
    std::vector<QVariant> m_editBackup;
    std::vector<bool> m_blobModified;
    bool m_modified = false;
    bool m_removingRow = false;

    TUpdateSQL m_update;
    std::vector<std::pair<QObject*, std::function<void()>>> m_recordWriters;
    int m_disabledControls = 0;
    TDataSetModel* m_model = nullptr;
};

// Keeps a data set's controls disabled for a scope (also on error).
class ControlsDisabled {
public:
    explicit ControlsDisabled(TDataSet& dataSet)
        : m_dataSet(dataSet) {
        m_dataSet.disableControls();
    }
    ~ControlsDisabled() { m_dataSet.enableControls(); }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    TDataSet& m_dataSet;
};

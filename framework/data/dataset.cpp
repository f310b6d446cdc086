/*
 * Keeps the rows of a query in memory behind a cursor, with browse, edit and insert states and a
 * log of cached changes that is later written back through the update statements. Rows come either
 * all at once or in packets ordered by key fields, each later packet starting after the last key
 * read. Fetched rows may stay inside their shared PgPacket until loadedRow copies them out. TField
 * reads and writes the current row through the data set. open or openLocal must come first; edit
 * or insert is followed by post or cancel; applyUpdates writes deletes, inserts and modifies, and
 * commitUpdates or cancelUpdates then settles the log.
 */
#include "framework/data/dataset.h"

#include "framework/data/boundstatement.h"
#include "framework/data/datasetmodel.h"
#include "framework/data/defaultconnection.h"
#include "framework/data/fieldvalue.h"
#include "framework/data/packetsql.h"
#include "framework/data/pgdirect.h"
#include "framework/data/pgrowreader.h"
#include "framework/data/sqlparams.h"

#include <QScopedValueRollback>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlRecord>

#include <algorithm>

// A row is either still in a packet (packet set, values empty) or loaded (values sized to the
// field count); storedValue reads both forms and loadedRow turns the first into the second.
struct TDataSet::Row {
    // Empty while the row is still in its fetched packet (see loadedRow).
    std::vector<QVariant> values;
    // Shared, so all rows of one fetch point to the same packet; the pointer is dropped once the
    // row's values are copied out.
    std::shared_ptr<PgPacket> packet;
    int packetRow = -1;
    // Values as the database holds them, kept from the first cached change.
    std::unique_ptr<std::vector<QVariant>> original;
    // Inserted rows stay Inserted across later posts; Unmodified becomes Modified only when an
    // edit that changed something is posted.
    UpdateStatus status = UpdateStatus::Unmodified;
    // Position among the rows as fetched (or as of the last commitUpdates);
    // -1 for an inserted row. Brings deleted rows back to their place.
    int sequence = -1;
};

// A removed row kept until applyUpdates runs the delete statement for it or cancelUpdates puts it
// back.
struct TDataSet::DeletedRow {
    Row row;
};

// Names are matched case-insensitively everywhere; value stays null until setParam.
struct TDataSet::Parameter {
    QString name;
    QVariant value;
};

struct TDataSet::Fetched {
    std::vector<TFieldDef> defs;
    std::vector<Row> rows;
};

namespace {

// Events are optional; one that is not set is skipped.
void fire(const TDataSet::Event& event, TDataSet& dataSet) {
    if (event)
        event(dataSet);
}

// Unsigned and 64-bit integers also map to Integer; any type not listed (e.g. a numeric kept as
// text by the driver) falls to Other.
FieldKind kindOf(QMetaType type) {
    switch (type.id()) {
    case QMetaType::QString:
    case QMetaType::QChar:
        return FieldKind::Text;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return FieldKind::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldKind::Float;
    case QMetaType::QDate:
        return FieldKind::Date;
    case QMetaType::QDateTime:
        return FieldKind::DateTime;
    case QMetaType::QTime:
        return FieldKind::Time;
    case QMetaType::Bool:
        return FieldKind::Boolean;
    case QMetaType::QByteArray:
        return FieldKind::Blob;
    default:
        return FieldKind::Other;
    }
}

} // namespace

// ---------------------------------------------------------------- TField

TField::TField(TDataSet* dataSet, int index, QString name, FieldKind kind)
    : m_dataSet(dataSet)
    , m_index(index)
    , m_name(std::move(name))
    , m_kind(kind) {}

// With no current row (recNo -1) the value is null, not an error.
QVariant TField::value() const {
    const int row = m_dataSet->recNo();
    if (row < 0)
        return QVariant();
    return m_dataSet->valueAt(row, m_index);
}

// Chooses in this order: null for a row being inserted, the values kept from the first posted
// change, the backup taken by edit, and last the current value (a row never changed).
QVariant TField::oldValue() const {
    const int row = m_dataSet->recNo();
    if (row < 0)
        return QVariant();
    if (m_dataSet->state() == DataSetState::Insert)
        return QVariant();
    if (const auto* original = m_dataSet->originalValues(row))
        return original->at(m_index);
    if (m_dataSet->state() == DataSetState::Edit)
        return m_dataSet->m_editBackup.at(m_index);
    return value();
}

bool TField::isNull() const {
    return isNullValue(value());
}

// Only allowed in Edit or Insert; the value is converted to the field's kind before it is stored,
// with the display label passed along to the conversion.
void TField::setValue(const QVariant& value) {
    m_dataSet->requireEditing();
    m_dataSet->storeFieldValue(m_index, convertToKind(value, m_kind, displayLabel()));
}

QString TField::asString() const {
    return valueAsString(value());
}

double TField::asFloat() const {
    return valueAsFloat(value());
}

// Goes through the float value and rounds, so a stored 2.6 gives 3.
int TField::asInteger() const {
    return qRound(valueAsFloat(value()));
}

QDateTime TField::asDateTime() const {
    return valueAsDateTime(value());
}

QString TField::displayText() const {
    return displayText(value());
}

QString TField::displayText(const QVariant& value) const {
    return displayTextOf(value, m_kind, m_displayFormat);
}

// Row -1 asks views to redraw every row, as the format applies to the whole column.
void TField::setDisplayFormat(const QString& format) {
    m_displayFormat = format;
    m_dataSet->notifyRowChanged(-1);
    m_dataSet->notifyRecordChanged();
}

// The flags are set only for Blob fields written since edit or insert began, so this is false for
// other kinds and outside editing.
bool TField::isModified() const {
    const auto& flags = m_dataSet->m_blobModified;
    return m_dataSet->state() != DataSetState::Browse &&
           m_dataSet->state() != DataSetState::Inactive && m_index < int(flags.size()) &&
           flags[m_index];
}

QString TField::displayLabel() const {
    return m_dataSet->displayLabel(m_name);
}

// ---------------------------------------------------------------- TDataSet

TDataSet::TDataSet(QObject* parent)
    : QObject(parent) {}

TDataSet::~TDataSet() = default;

// Once set, database() stops falling back to the default connection.
void TDataSet::setDatabase(const QSqlDatabase& database) {
    m_database = database;
    m_databaseSet = true;
}

QSqlDatabase TDataSet::database() const {
    if (m_databaseSet)
        return m_database;
    return DefaultConnection::get();
}

// Closes first, then rebuilds the parameter list from the ":NAME" parameters of the new text,
// keeping the value of any parameter whose name was already there (case-insensitively); names no
// longer used lose their values.
void TDataSet::setSql(const QStringList& lines) {
    close();
    m_sql = lines;
    std::vector<Parameter> params;
    for (const QString& name : sqlParamNames(m_sql.join(u'\n'))) {
        Parameter p{name, QVariant()};
        for (const Parameter& old : m_params) {
            if (old.name.compare(name, Qt::CaseInsensitive) == 0)
                p.value = old.value;
        }
        params.push_back(std::move(p));
    }
    m_params = std::move(params);
}

void TDataSet::setSql(const QString& text) {
    QString t = text;
    // Windows line ends are turned into "\n" so the text splits into the same lines on any
    // platform.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setSql(t.split(u'\n'));
}

QStringList TDataSet::paramNames() const {
    QStringList names;
    for (const Parameter& p : m_params)
        names.append(p.name);
    return names;
}

// Labels are keyed by the lowercase field name; a field without a label shows its own name.
QString TDataSet::displayLabel(const QString& fieldName) const {
    return m_displayLabels.value(fieldName.toLower(), fieldName);
}

void TDataSet::setDisplayLabel(const QString& fieldName, const QString& label) {
    m_displayLabels.insert(fieldName.toLower(), label);
}

// Replaces every label, not merges.
void TDataSet::setDisplayLabels(const QHash<QString, QString>& labels) {
    m_displayLabels.clear();
    for (auto l = labels.cbegin(); l != labels.cend(); ++l)
        setDisplayLabel(l.key(), l.value());
}

// Returns the first match; callers get a pointer into m_params that stays valid only until setSql
// rebuilds it.
TDataSet::Parameter* TDataSet::findParam(const QString& name) {
    for (Parameter& p : m_params) {
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    }
    return nullptr;
}

// Shares the lookup with the non-const overload; nothing is changed through the cast.
const TDataSet::Parameter* TDataSet::findParam(const QString& name) const {
    return const_cast<TDataSet*>(this)->findParam(name);
}

bool TDataSet::hasParam(const QString& name) const {
    return findParam(name) != nullptr;
}

// Unlike boundValue, an unknown name throws here.
QVariant TDataSet::param(const QString& name) const {
    const Parameter* p = findParam(name);
    if (!p)
        throw EDataSetError(tr("Parâmetro '%1' não encontrado.").arg(name));
    return p->value;
}

void TDataSet::setParam(const QString& name, const QVariant& value) {
    Parameter* p = findParam(name);
    if (!p)
        throw EDataSetError(tr("Parâmetro '%1' não encontrado.").arg(name));
    p->value = value;
}

// Used while binding, so a parameter the list does not know binds as NULL instead of failing.
QVariant TDataSet::boundValue(const QString& name) const {
    const Parameter* p = findParam(name);
    return p ? p->value : QVariant();
}

// Does nothing when already open. The packet state is cleared before fetching so packetParam sees
// no last key. With packets the first statement asks for all columns, not after a key and limited
// to a packet; key fields are resolved only after this fetch, since their indexes come from the
// result's columns.
void TDataSet::open() {
    if (isActive())
        return;
    fire(BeforeOpen, *this);
    m_nextSequence = 0;
    m_lastKey.clear();
    m_keyIndexes.clear();
    m_totalsCache.reset();
    m_fetchFailed = false;
    const bool onDemand = m_packetRecords > 0;
    Fetched fetched = onDemand
                          ? fetchRows(packetSql(QStringLiteral("*"), false, true),
                                      [this](const QString& name) { return packetParam(name); })
                          : fetchRows(m_sql.join(u'\n'),
                                      [this](const QString& name) { return boundValue(name); });
    const std::vector<TFieldDef>& defs = fetched.defs;
    std::vector<Row>& rows = fetched.rows;
    if (onDemand) {
        for (const QString& key : m_keyFieldNames) {
            const auto def = std::find_if(defs.begin(), defs.end(), [&key](const TFieldDef& d) {
                return d.name.compare(key, Qt::CaseInsensitive) == 0;
            });
            if (def == defs.end())
                throw EDataSetError(tr("%1: campo '%2' não encontrado.").arg(objectName(), key));
            m_keyIndexes.push_back(int(def - defs.begin()));
        }
        rememberLastKey(rows);
    }
    // A short packet means the end was reached: with 50 per packet, 37 rows leave nothing to
    // fetch, while exactly 50 leave m_allFetched false and a later fetchMore may bring an empty
    // packet.
    m_allFetched = !onDemand || int(rows.size()) < m_packetRecords;
    activate(defs, std::move(rows));
}

// Negative sizes count as 0, which means reading every row at once; the setting takes effect on
// the next open.
void TDataSet::setFetchOnDemand(int packetRecords, const QStringList& keyFields) {
    m_packetRecords = std::max(0, packetRecords);
    m_keyFieldNames = keyFields;
}

// Key column names are quoted by the driver; a statement that continues after a key needs at least
// one key column, else it throws.
QString TDataSet::packetSql(const QString& columns, bool afterKey, bool limited) const {
    QStringList keyColumns;
    const QSqlDatabase db = database();
    for (int index : m_keyIndexes)
        keyColumns << db.driver()->escapeIdentifier(m_fields[size_t(index)]->fieldName(),
                                                    QSqlDriver::FieldName);
    if (afterKey && keyColumns.isEmpty())
        throw EDataSetError(
            tr("%1: campo '%2' não encontrado.").arg(objectName(), m_keyFieldNames.join(u',')));
    return PacketSql::statement(m_sql.join(u'\n'), columns, keyColumns, afterKey, limited);
}

// Supplies the packet size for the rows parameter and the last key values for the key parameters
// by position; every other name falls through to the data set's own parameters.
QVariant TDataSet::packetParam(const QString& name) const {
    if (name.compare(QLatin1String(PacketSql::kRowsParam), Qt::CaseInsensitive) == 0)
        return m_packetRecords;
    for (size_t i = 0; i < m_lastKey.size(); ++i) {
        if (name.compare(PacketSql::keyParam(int(i)), Qt::CaseInsensitive) == 0)
            return m_lastKey[i];
    }
    return boundValue(name);
}

// Runs the packet statement as scrollable (forwardOnly false), with the same parameter values as
// the packet fetches.
QSqlQuery TDataSet::runPacket(const QString& columns, bool afterKey, bool limited) {
    return runBoundStatement(
        database(), packetSql(columns, afterKey, limited),
        [this](const QString& name) { return packetParam(name); }, false);
}

// Through libpq directly where the reader reads every column, else through
// the driver.
TDataSet::Fetched TDataSet::fetchRows(const QString& sql,
                                      const std::function<QVariant(const QString&)>& valueOf) {
    // When runQueryDirectly gives no packet, the same statement runs again through
    // runBoundStatement and the Qt driver.
    Fetched fetched;
    if (std::shared_ptr<PgPacket> packet = runQueryDirectly(database(), sql, valueOf)) {
        for (int c = 0; c < packet->columnCount(); ++c)
            fetched.defs.push_back({packet->columnName(c), kindOf(packet->columnType(c))});
        fetched.rows = packetRows(packet);
        return fetched;
    }
    QSqlQuery query = runBoundStatement(database(), sql, valueOf, false);
    const QSqlRecord record = query.record();
    for (int c = 0; c < record.count(); ++c)
        fetched.defs.push_back({record.fieldName(c), kindOf(record.field(c).metaType())});
    fetched.rows = readRows(query, record);
    return fetched;
}

// Each row only points into the shared packet; sequences continue from m_nextSequence, so rows of
// a later packet number after those already held.
std::vector<TDataSet::Row> TDataSet::packetRows(const std::shared_ptr<PgPacket>& packet) {
    std::vector<Row> rows(size_t(packet->rowCount()));
    for (int r = 0; r < packet->rowCount(); ++r) {
        Row& row = rows[size_t(r)];
        row.packet = packet;
        row.packetRow = r;
        row.sequence = m_nextSequence++;
    }
    return rows;
}

// query.size() is -1 when the driver cannot tell, so reserving is skipped. If PgPacket::take
// yields a packet, the rows stay in it; otherwise each row is copied, with SQL NULL left as an
// invalid QVariant.
std::vector<TDataSet::Row> TDataSet::readRows(QSqlQuery& query, const QSqlRecord& record) {
    std::vector<Row> rows;
    if (query.size() > 0)
        rows.reserve(size_t(query.size()));
    if (std::shared_ptr<PgPacket> packet = PgPacket::take(query, record))
        return packetRows(packet);
    const int columns = record.count();
    while (query.next()) {
        Row row;
        row.values.resize(size_t(columns));
        for (int c = 0; c < columns; ++c) {
            if (!query.isNull(c))
                row.values[size_t(c)] = query.value(c);
        }
        row.sequence = m_nextSequence++;
        rows.push_back(std::move(row));
    }
    return rows;
}

// Copies a packet row's values out on first use and drops the packet reference; from then on
// values is the row's only source. A const method changing m_rows, so m_rows must be mutable.
TDataSet::Row& TDataSet::loadedRow(int row) const {
    Row& r = m_rows[size_t(row)];
    if (r.packet) {
        r.values = r.packet->rowValues(r.packetRow);
        r.packet.reset();
    }
    return r;
}

// Reads without copying the row out, so scans over many rows (locate, columnValues, the last key)
// do not load every row.
QVariant TDataSet::storedValue(const Row& row, int fieldIndex) {
    if (row.packet)
        return row.packet->value(row.packetRow, fieldIndex);
    return row.values[size_t(fieldIndex)];
}

// An empty packet keeps the previous key. The key is taken from the last row because the next
// packet starts after it; a null key value cannot be compared against, so it throws, naming the
// key field at that position.
void TDataSet::rememberLastKey(const std::vector<Row>& rows) {
    if (rows.empty())
        return;
    m_lastKey.clear();
    for (int index : m_keyIndexes) {
        const QVariant value = storedValue(rows.back(), index);
        if (isNullValue(value))
            throw EDataSetError(
                tr("%1: o campo '%2' da ordem de leitura está vazio.")
                    .arg(objectName(), m_keyFieldNames.value(int(m_lastKey.size()))));
        m_lastKey.push_back(value);
    }
}

// The flag makes setValueAt store without signals while OnFetchRow fills computed values; the
// rollback restores it even if a handler throws.
void TDataSet::fillFetchedRows(int first) {
    if (!OnFetchRow)
        return;
    const QScopedValueRollback filling(m_fillingFetchedRows, true);
    for (int row = first; row < recordCount(); ++row)
        OnFetchRow(*this, row);
}

// A failed fetch is marked in m_fetchFailed and rethrown, leaving the loaded rows unchanged. After
// a success the totals cache is dropped, since fewer rows are left unfetched; the new rows are
// appended between the two signals, and eof is cleared because rows now follow the cursor.
void TDataSet::fetchMore() {
    requireActive();
    if (m_allFetched)
        return;
    std::vector<Row> rows;
    try {
        rows = fetchRows(packetSql(QStringLiteral("*"), true, true), [this](const QString& name) {
                   return packetParam(name);
               }).rows;
        rememberLastKey(rows);
    } catch (...) {
        m_fetchFailed = true;
        throw;
    }
    m_fetchFailed = false;
    m_totalsCache.reset();
    m_allFetched = int(rows.size()) < m_packetRecords;
    if (rows.empty())
        return;
    const int first = recordCount();
    const int last = first + int(rows.size()) - 1;
    emit rowsAboutToBeFetched(first, last);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    fillFetchedRows(first);
    m_eof = false;
    emit rowsFetched(first, last);
}

// Also stops if a handler closes the data set while fetching.
void TDataSet::fetchAll() {
    while (isActive() && !m_allFetched)
        fetchMore();
}

// Returns the loaded rows' values followed by those of every unfetched row, read straight from the
// database in one unlimited query for this column after the last key; the unfetched rows are not
// added to the data set.
QVariantList TDataSet::columnValues(const QString& fieldName) {
    requireActive();
    const int index = fieldByName(fieldName).index();
    QVariantList values;
    values.reserve(recordCount());
    for (const Row& row : m_rows)
        values.append(storedValue(row, index));
    if (m_allFetched)
        return values;
    const QString column = database().driver()->escapeIdentifier(
        m_fields[size_t(index)]->fieldName(), QSqlDriver::FieldName);
    QSqlQuery query = runPacket(column, true, false);
    while (query.next())
        values.append(query.isNull(0) ? QVariant() : query.value(0));
    return values;
}

// Counts and sums the rows not yet fetched. The result is cached for the same list of fields until
// open, close or fetchMore drops it; when everything is fetched it is zero without a query.
TDataSet::UnfetchedTotals TDataSet::unfetchedTotals(const QStringList& sumFields) {
    requireActive();
    if (m_allFetched)
        return {0, std::vector<double>(size_t(sumFields.size()), 0.0)};
    if (m_totalsCache && m_totalsCache->fields == sumFields)
        return m_totalsCache->totals;
    const QSqlDatabase db = database();
    QStringList columns{QStringLiteral("count(*)")};
    for (const QString& name : sumFields)
        columns << QStringLiteral("sum(korva_pacote.%1)")
                       .arg(db.driver()->escapeIdentifier(fieldByName(name).fieldName(),
                                                          QSqlDriver::FieldName));
    QSqlQuery query = runPacket(columns.join(QStringLiteral(", ")), true, false);
    UnfetchedTotals totals;
    // If the query returns no row, count stays 0 and sums stays empty rather than one zero per
    // field.
    if (query.next()) {
        totals.count = query.value(0).toLongLong();
        for (int i = 0; i < sumFields.size(); ++i)
            totals.sums.push_back(query.value(i + 1).toDouble());
    }
    m_totalsCache = std::make_unique<TotalsCache>(TotalsCache{sumFields, totals});
    return totals;
}

// Writes without edit state and also overwrites the kept original and the edit backup, so the
// value is neither seen as a change by applyUpdates nor undone by cancel. Out-of-range indexes are
// ignored; while OnFetchRow fills rows no signal is sent.
void TDataSet::setValueAt(int row, int fieldIndex, const QVariant& value) {
    if (row < 0 || row >= recordCount() || fieldIndex < 0 || fieldIndex >= fieldCount())
        return;
    Row& r = loadedRow(row);
    r.values[size_t(fieldIndex)] = value;
    if (r.original)
        (*r.original)[size_t(fieldIndex)] = value;
    if (row == m_recNo && m_state == DataSetState::Edit)
        m_editBackup[size_t(fieldIndex)] = value;
    if (m_fillingFetchedRows)
        return;
    notifyRowChanged(row);
    if (row == m_recNo && !controlsDisabled())
        emit fieldChanged(fieldIndex);
}

// Opens with the given fields and no rows, without any query.
void TDataSet::openLocal(const std::vector<TFieldDef>& fields) {
    if (isActive())
        return;
    fire(BeforeOpen, *this);
    activate(fields, {});
}

// Field indexes equal their position in defs. OnFetchRow runs for the initial rows before any view
// hears of the reset; the cursor lands on the first row, or -1 when there are none.
void TDataSet::activate(const std::vector<TFieldDef>& defs, std::vector<Row> rows) {
    emit aboutToReset();
    m_fields.clear();
    for (const TFieldDef& def : defs)
        m_fields.push_back(
            std::make_unique<TField>(this, int(m_fields.size()), def.name, def.kind));
    m_rows = std::move(rows);
    fillFetchedRows(0);
    m_deleted.clear();
    m_recNo = m_rows.empty() ? -1 : 0;
    m_bof = true;
    m_eof = m_rows.empty();
    m_state = DataSetState::Browse;
    emit reset();
    emit stateChanged(m_state);
    emit currentRowChanged(m_recNo);
    fire(AfterOpen, *this);
    fire(AfterScroll, *this);
}

// m_allFetched is set so fetch calls on a closed set do nothing; the field objects are destroyed,
// so TField pointers taken before must not be used.
void TDataSet::close() {
    if (!isActive())
        return;
    fire(BeforeClose, *this);
    emit aboutToReset();
    m_fields.clear();
    m_rows.clear();
    m_deleted.clear();
    m_editBackup.clear();
    m_blobModified.clear();
    m_modified = false;
    m_recNo = -1;
    m_bof = m_eof = true;
    m_allFetched = true;
    m_lastKey.clear();
    m_totalsCache.reset();
    m_state = DataSetState::Inactive;
    emit reset();
    emit stateChanged(m_state);
    emit currentRowChanged(m_recNo);
    fire(AfterClose, *this);
}

// Runs the SQL text with the current parameters and keeps no result; the data set's state is not
// touched.
void TDataSet::execSql() {
    runBoundStatement(database(), m_sql.join(u'\n'),
                      [this](const QString& name) { return boundValue(name); });
}

int TDataSet::fieldCount() const {
    return int(m_fields.size());
}

TField* TDataSet::field(int index) const {
    if (index < 0 || index >= fieldCount())
        return nullptr;
    return m_fields[size_t(index)].get();
}

TField* TDataSet::findField(const QString& name) const {
    for (const auto& f : m_fields) {
        if (f->fieldName().compare(name, Qt::CaseInsensitive) == 0)
            return f.get();
    }
    return nullptr;
}

TField& TDataSet::fieldByName(const QString& name) const {
    TField* f = findField(name);
    if (!f)
        throw EDataSetError(tr("%1: campo '%2' não encontrado.").arg(objectName(), name));
    return *f;
}

QStringList TDataSet::fieldNames() const {
    QStringList names;
    for (const auto& f : m_fields)
        names.append(f->fieldName());
    return names;
}

int TDataSet::recordCount() const {
    return int(m_rows.size());
}

// Out of range gives null; a packet row is copied out on first read.
QVariant TDataSet::valueAt(int row, int fieldIndex) const {
    if (row < 0 || row >= recordCount() || fieldIndex < 0 || fieldIndex >= fieldCount())
        return QVariant();
    return loadedRow(row).values[size_t(fieldIndex)];
}

// Null when the row has no posted change, or the index is out of range.
const std::vector<QVariant>* TDataSet::originalValues(int row) const {
    if (row < 0 || row >= recordCount())
        return nullptr;
    return m_rows[size_t(row)].original.get();
}

void TDataSet::requireActive() const {
    if (!isActive())
        throw EDataSetError(
            tr("%1: operação não permitida com o conjunto de dados fechado.").arg(objectName()));
}

void TDataSet::requireEditing() const {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        throw EDataSetError(tr("%1: o conjunto de dados não está em modo de edição ou inclusão.")
                                .arg(objectName()));
}

void TDataSet::setState(DataSetState state) {
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void TDataSet::notifyRowChanged(int row) {
    if (!controlsDisabled())
        emit rowChanged(row);
}

void TDataSet::notifyRecordChanged() {
    if (!controlsDisabled())
        emit recordChanged();
}

void TDataSet::notifyCurrentRow() {
    if (!controlsDisabled())
        emit currentRowChanged(m_recNo);
}

// Collects pending values from the record writers first, then posts a changed record and cancels
// an unchanged one, which drops a new row that was never filled.
void TDataSet::checkBrowseMode() {
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert) {
        updateRecord();
        if (m_modified)
            post();
        else
            cancel();
    }
}

// The target is clamped, so row 10 with 4 rows goes to 3 and any row goes to -1 when empty.
// isActive is checked again because a post handler may close the set. Scroll events fire only when
// the row really changes; otherwise only the bof and eof flags are set.
void TDataSet::moveTo(int row, bool toBof, bool toEof) {
    requireActive();
    // Views follow a removal by moving their current row; the data set places
    // its cursor itself once the row is gone (and must not post the insert
    // being dropped).
    if (m_removingRow)
        return;
    checkBrowseMode();
    if (!isActive())
        return;
    const int target = m_rows.empty() ? -1 : std::clamp(row, 0, recordCount() - 1);
    if (target != m_recNo) {
        fire(BeforeScroll, *this);
        m_recNo = target;
        m_bof = toBof || m_rows.empty();
        m_eof = toEof || m_rows.empty();
        notifyCurrentRow();
        fire(AfterScroll, *this);
    } else {
        m_bof = toBof || m_rows.empty();
        m_eof = toEof || m_rows.empty();
    }
}

void TDataSet::setRecNo(int row) {
    moveTo(row, false, false);
}

// eof is set only when there are no rows.
void TDataSet::first() {
    moveTo(0, true, m_rows.empty());
}

// Every packet is fetched first so the cursor can reach the true last row.
void TDataSet::last() {
    requireActive();
    checkBrowseMode();
    fetchAll();
    moveTo(recordCount() - 1, m_rows.empty(), true);
}

// At the last loaded row, one more packet is fetched; if still at the end, the cursor stays and
// only eof is set.
void TDataSet::next() {
    requireActive();
    if (m_recNo >= recordCount() - 1 && !m_allFetched) {
        checkBrowseMode();
        fetchMore();
    }
    if (m_recNo >= recordCount() - 1) {
        checkBrowseMode();
        m_eof = true;
        return;
    }
    moveTo(m_recNo + 1, false, false);
}

// At the first row the cursor stays and only bof is set.
void TDataSet::prior() {
    requireActive();
    if (m_recNo <= 0) {
        checkBrowseMode();
        m_bof = true;
        return;
    }
    moveTo(m_recNo - 1, false, false);
}

// Scans rows in order with sameValue on stored values, fetching further packets when the loaded
// rows run out; returns false once every row was checked without a match, leaving the cursor where
// it was.
bool TDataSet::locate(const QString& fieldName, const QVariant& value) {
    requireActive();
    const int column = fieldByName(fieldName).index();
    checkBrowseMode();
    for (int row = 0;; ++row) {
        if (row == recordCount()) {
            if (m_allFetched)
                return false;
            fetchMore();
            if (row == recordCount())
                return false;
        }
        if (sameValue(storedValue(m_rows[size_t(row)], column), value)) {
            setRecNo(row);
            return true;
        }
    }
}

void TDataSet::insert() {
    beginNewRow(false);
}

void TDataSet::append() {
    beginNewRow(true);
}

// insert puts the new row before the current one, append at the end; with no current row both
// append. The row starts with null values and Inserted status, and the edit backup is all null.
void TDataSet::beginNewRow(bool atEnd) {
    requireActive();
    checkBrowseMode();
    fire(BeforeInsert, *this);
    fire(BeforeScroll, *this);
    const int position = (atEnd || m_recNo < 0) ? recordCount() : m_recNo;
    Row row;
    row.values.resize(m_fields.size());
    row.status = UpdateStatus::Inserted;
    emit rowAboutToBeInserted(position);
    m_rows.insert(m_rows.begin() + position, std::move(row));
    emit rowInserted(position);
    m_recNo = position;
    m_bof = m_eof = false;
    m_editBackup.assign(m_fields.size(), QVariant());
    m_blobModified.assign(m_fields.size(), false);
    setState(DataSetState::Insert);
    notifyCurrentRow();
    try {
        fire(OnNewRecord, *this);
        // Values set by OnNewRecord do not count as changes, so leaving the row without touching
        // it cancels it in checkBrowseMode.
        m_modified = false;
        fire(AfterInsert, *this);
        fire(AfterScroll, *this);
    } catch (...) {
        // A new row whose defaults failed is abandoned.
        if (m_state == DataSetState::Insert)
            dropInsertedRow();
        throw;
    }
}

// Editing an empty set starts an insert instead. The backup comes from loaded values, so a packet
// row is copied out here.
void TDataSet::edit() {
    requireActive();
    if (m_state == DataSetState::Edit || m_state == DataSetState::Insert)
        return;
    if (m_rows.empty()) {
        insert();
        return;
    }
    fire(BeforeEdit, *this);
    m_editBackup = loadedRow(m_recNo).values;
    m_blobModified.assign(m_fields.size(), false);
    m_modified = false;
    setState(DataSetState::Edit);
    fire(AfterEdit, *this);
}

// Marks the record changed and, for Blob fields, which field was written; views are told about the
// row and, unless disabled, about the field.
void TDataSet::storeFieldValue(int fieldIndex, QVariant value) {
    Row& row = loadedRow(m_recNo);
    row.values[size_t(fieldIndex)] = std::move(value);
    m_modified = true;
    if (m_fields[size_t(fieldIndex)]->kind() == FieldKind::Blob)
        m_blobModified[size_t(fieldIndex)] = true;
    notifyRowChanged(m_recNo);
    if (!controlsDisabled())
        emit fieldChanged(fieldIndex);
}

// The backup is kept as the original only on the first changed post, so after several edits
// original still holds the database's values that OLD_ parameters need.
void TDataSet::post() {
    requireEditing();
    updateRecord();
    fire(BeforePost, *this);
    Row& row = m_rows[size_t(m_recNo)];
    if (m_state == DataSetState::Edit && m_modified) {
        if (!row.original)
            row.original = std::make_unique<std::vector<QVariant>>(m_editBackup);
        if (row.status == UpdateStatus::Unmodified)
            row.status = UpdateStatus::Modified;
    }
    m_editBackup.clear();
    m_blobModified.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    notifyRowChanged(m_recNo);
    fire(AfterPost, *this);
}

// An Insert drops the new row; an Edit restores the backup. In Browse it does nothing.
void TDataSet::cancel() {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    fire(BeforeCancel, *this);
    if (m_state == DataSetState::Insert) {
        dropInsertedRow();
    } else {
        m_rows[size_t(m_recNo)].values = m_editBackup;
        m_editBackup.clear();
        m_blobModified.clear();
        m_modified = false;
        setState(DataSetState::Browse);
        notifyRowChanged(m_recNo);
        notifyRecordChanged();
    }
    fire(AfterCancel, *this);
}

// m_removingRow makes moveTo ignore the views reacting to the removal; the cursor then goes to the
// row that took this one's place, or to the new last row.
void TDataSet::dropInsertedRow() {
    const int position = m_recNo;
    {
        const QScopedValueRollback removing(m_removingRow, true);
        emit rowAboutToBeRemoved(position);
        m_rows.erase(m_rows.begin() + position);
        emit rowRemoved(position);
    }
    m_recNo = m_rows.empty() ? -1 : std::min(position, recordCount() - 1);
    m_bof = m_eof = m_rows.empty();
    m_editBackup.clear();
    m_blobModified.clear();
    m_modified = false;
    setState(DataSetState::Browse);
    notifyCurrentRow();
}

// In Insert it only cancels the new row. An edit in progress is reverted first, so the row is
// logged with its stored values.
void TDataSet::remove() {
    requireActive();
    if (m_state == DataSetState::Insert) {
        cancel();
        return;
    }
    if (m_rows.empty())
        throw EDataSetError(
            tr("%1: operação não permitida com o conjunto de dados vazio.").arg(objectName()));
    fire(BeforeDelete, *this);
    if (m_state == DataSetState::Edit) {
        m_rows[size_t(m_recNo)].values = m_editBackup;
        m_editBackup.clear();
        m_blobModified.clear();
        m_modified = false;
        setState(DataSetState::Browse);
    }
    fire(BeforeScroll, *this);
    const int position = m_recNo;
    {
        const QScopedValueRollback removing(m_removingRow, true);
        emit rowAboutToBeRemoved(position);
        // Loading before the move keeps the values for the delete statement even when the row was
        // still in a packet.
        Row row = std::move(loadedRow(position));
        m_rows.erase(m_rows.begin() + position);
        // A row inserted and never applied is simply discarded, as the database does not hold it.
        if (row.status != UpdateStatus::Inserted) {
            row.status = UpdateStatus::Deleted;
            m_deleted.push_back(DeletedRow{std::move(row)});
        }
        emit rowRemoved(position);
    }
    m_recNo = m_rows.empty() ? -1 : std::min(position, recordCount() - 1);
    m_bof = m_eof = m_rows.empty();
    notifyCurrentRow();
    fire(AfterDelete, *this);
    fire(AfterScroll, *this);
}

// Any logged deletion counts; otherwise any row whose status is not Unmodified, except the row
// still being inserted.
bool TDataSet::updatesPending() const {
    if (!m_deleted.empty())
        return true;
    // A row still being inserted is not an update until it is posted.
    const Row* unposted = m_state == DataSetState::Insert ? &m_rows[size_t(m_recNo)] : nullptr;
    return std::any_of(m_rows.begin(), m_rows.end(), [unposted](const Row& r) {
        return &r != unposted && r.status != UpdateStatus::Unmodified;
    });
}

UpdateStatus TDataSet::updateStatus() const {
    if (m_recNo < 0)
        return UpdateStatus::Unmodified;
    return m_rows[size_t(m_recNo)].status;
}

// Deletes run first, then inserts and modifies in row order; the first failure throws and stops
// the rest. The log is not cleared here, so a caller runs commitUpdates once the statements
// succeeded.
void TDataSet::applyUpdates() {
    requireActive();
    checkBrowseMode();
    for (const DeletedRow& d : m_deleted)
        applyRow(m_update.deleteSQL, d.row);
    const std::vector<int> written = fieldsNamedIn(m_update.modifySQL);
    for (const Row& row : m_rows) {
        if (row.status == UpdateStatus::Inserted)
            applyRow(m_update.insertSQL, row);
        else if (row.status == UpdateStatus::Modified && changesAnyOf(row, written))
            applyRow(m_update.modifySQL, row);
    }
}

// Parameter names that match no field (OLD_ names, for one) give no index.
std::vector<int> TDataSet::fieldsNamedIn(const QStringList& statement) const {
    std::vector<int> indexes;
    for (const QString& name : sqlParamNames(statement.join(u'\n'))) {
        if (const TField* f = findField(name))
            indexes.push_back(f->index());
    }
    return indexes;
}

// A modify statement runs only when a column it writes changed: a row whose
// only changes are in fields outside the table (a selection mark) would
// otherwise overwrite other users' work with stale values.
bool TDataSet::changesAnyOf(const Row& row, const std::vector<int>& fields) const {
    // Modified rows always hold original, as post sets it before changing the status.
    return std::any_of(fields.begin(), fields.end(), [&row](int i) {
        return !sameValue(row.values[size_t(i)], row.original->at(size_t(i)));
    });
}

// An empty statement is skipped. A field name binds the row's current value; OLD_name binds the
// kept original (or the current value when none), and null for inserted rows; any other name
// throws. A field actually named with the OLD_ prefix wins over the old-value meaning.
void TDataSet::applyRow(const QStringList& statement, const Row& row) {
    const QString sql = statement.join(u'\n').trimmed();
    if (sql.isEmpty())
        return;
    const auto valueOf = [&](const QString& name) -> QVariant {
        if (const TField* f = findField(name))
            return row.values[size_t(f->index())];
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive)) {
            if (const TField* f = findField(name.mid(4))) {
                const std::vector<QVariant>& old = row.original ? *row.original : row.values;
                return row.status == UpdateStatus::Inserted ? QVariant() : old[size_t(f->index())];
            }
        }
        throw EDataSetError(
            tr("%1: o parâmetro '%2' da atualização não corresponde a nenhum campo.")
                .arg(objectName(), name));
    };
    QSqlQuery query = runBoundStatement(database(), sql, valueOf);
    // No affected row is taken as another user having changed or removed the record.
    if (query.numRowsAffected() == 0)
        throw EDatabaseError(tr("O registro foi alterado ou excluído por outro usuário."));
}

// Sequences are renumbered in the current order, so cancelUpdates later restores deletions
// relative to this state.
void TDataSet::commitUpdates() {
    m_deleted.clear();
    int sequence = 0;
    for (Row& row : m_rows) {
        row.status = UpdateStatus::Unmodified;
        row.original.reset();
        row.sequence = sequence++;
    }
    m_nextSequence = sequence;
}

// Inserted rows are dropped and deleted ones merged back by sequence. With rows 0,1,2,3 and rows 1
// and 3 deleted, m_rows holds 0,2 and restored 1,3: 0 is kept, 1 goes in before 2 because 1 < 2,
// then 2, and the leftover 3 at the end. Every kept row then gets its original values back.
void TDataSet::cancelUpdates() {
    if (!isActive())
        return;
    cancel();
    emit aboutToReset();
    std::vector<Row> kept;
    kept.reserve(m_rows.size() + m_deleted.size());
    std::vector<Row> restored;
    for (DeletedRow& d : m_deleted)
        restored.push_back(std::move(d.row));
    m_deleted.clear();
    std::sort(restored.begin(), restored.end(),
              [](const Row& a, const Row& b) { return a.sequence < b.sequence; });
    auto next = restored.begin();
    for (Row& row : m_rows) {
        if (row.status == UpdateStatus::Inserted)
            continue;
        while (next != restored.end() && next->sequence < row.sequence)
            kept.push_back(std::move(*next++));
        kept.push_back(std::move(row));
    }
    while (next != restored.end())
        kept.push_back(std::move(*next++));
    for (Row& row : kept) {
        if (row.original)
            row.values = std::move(*row.original);
        row.original.reset();
        row.status = UpdateStatus::Unmodified;
    }
    m_rows = std::move(kept);
    if (m_rows.empty())
        m_recNo = -1;
    else
        m_recNo = std::clamp(m_recNo, 0, recordCount() - 1);
    m_bof = m_eof = m_rows.empty();
    emit reset();
    notifyCurrentRow();
}

// Calls nest; views get only the signals not routed through the notify helpers until the matching
// number of enableControls.
void TDataSet::disableControls() {
    ++m_disabledControls;
}

// An extra enable is ignored. Reaching zero sends one full refresh of rows and cursor for what was
// skipped.
void TDataSet::enableControls() {
    if (m_disabledControls == 0)
        return;
    if (--m_disabledControls == 0) {
        emit rowChanged(-1);
        emit currentRowChanged(m_recNo);
    }
}

// Each owner has at most one writer, a new one replacing the old; the destroyed connection is made
// only for an owner not yet known, so it is not duplicated.
void TDataSet::addRecordWriter(QObject* owner, std::function<void()> writer) {
    const bool known = std::any_of(m_recordWriters.begin(), m_recordWriters.end(),
                                   [owner](const auto& w) { return w.first == owner; });
    removeRecordWriter(owner);
    m_recordWriters.emplace_back(owner, std::move(writer));
    if (!known)
        connect(owner, &QObject::destroyed, this, [this, owner] { removeRecordWriter(owner); });
}

void TDataSet::removeRecordWriter(QObject* owner) {
    std::erase_if(m_recordWriters, [owner](const auto& w) { return w.first == owner; });
}

// Outside Edit and Insert nothing is collected.
void TDataSet::updateRecord() {
    if (m_state != DataSetState::Edit && m_state != DataSetState::Insert)
        return;
    // A writer may post or scroll; run over a copy.
    const auto writers = m_recordWriters;
    for (const auto& w : writers)
        w.second();
}

// Created on first use with the data set as parent, which owns and destroys it.
TDataSetModel* TDataSet::model() {
    if (!m_model)
        m_model = new TDataSetModel(this, this);
    return m_model;
}

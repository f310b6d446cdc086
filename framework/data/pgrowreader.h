#pragma once

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QStringList>
#include <QVariant>

#include <QtSql/qtsqlglobal.h>
#include <libpq-fe.h>

#include <functional>
#include <memory>
#include <vector>

class QSqlQuery;
class QSqlRecord;

namespace pgrow {
struct Column;
class LocalOffsets;
} // namespace pgrow

// The rows of a PostgreSQL query, taken straight from libpq's result. Numbers,
// dates and booleans are parsed as the packet is taken. Text and timestamps,
// which cost a heap block each once converted, stay as the server sent them
// until a row is read: a data set of many rows pays for the rows somebody
// looks at. Each value has the type and value the driver would give; a null
// is an invalid QVariant.
class PgPacket {
public:
    // The rows of a scrollable query the driver ran; columns of types our
    // parsers do not read are read through the driver while the query is
    // there. Null when the query does not hold a libpq result (another
    // driver, a forward-only query). `record` is the query's (asking the
    // driver for it again costs a catalogue query).
    static std::shared_ptr<PgPacket> take(QSqlQuery& query, const QSqlRecord& record);
    // The rows of a result of our own, every column of a type `reads` takes.
    static std::shared_ptr<PgPacket> take(const PGresult* result,
                                          QSql::NumericalPrecisionPolicy policy);
    // Whether columns of that type are read without the driver.
    static bool reads(Oid type, QSql::NumericalPrecisionPolicy policy);
    ~PgPacket();

    int rowCount() const { return m_rows; }
    int columnCount() const;
    QString columnName(int column) const { return m_names.at(column); }
    // The driver's type for the column's values.
    QMetaType columnType(int column) const;

    // One value, converted now and not kept.
    QVariant value(int row, int column);
    // Every value of a row.
    std::vector<QVariant> rowValues(int row);

    PgPacket(const PgPacket&) = delete;
    PgPacket& operator=(const PgPacket&) = delete;

private:
    // Where the text of a cell converted on reading sits in m_text.
    struct RawCell {
        qsizetype offset = 0;
        // kNull, or kKept when the value was converted as the packet was taken.
        int length = 0;
    };
    static constexpr int kNull = -1;
    static constexpr int kKept = -2;

    PgPacket();
    // `driverValue` reads a cell of a column no parser of ours reads.
    static std::shared_ptr<PgPacket>
    read(const PGresult* result, std::vector<pgrow::Column> columns,
         const std::function<QVariant(int row, int column)>& driverValue);
    QVariant deferredValue(int row, const pgrow::Column& column);

    int m_rows = 0;
    QStringList m_names;
    std::vector<pgrow::Column> m_columns;
    int m_parsedPerRow = 0;
    int m_deferredPerRow = 0;
    std::vector<QVariant> m_parsed;
    std::vector<RawCell> m_raw;
    QByteArray m_text;
    // Deferred cells converted as the packet was taken (kKept), by
    // row * columns + column.
    QHash<qint64, QVariant> m_keptValues;
    std::unique_ptr<pgrow::LocalOffsets> m_offsets;
};

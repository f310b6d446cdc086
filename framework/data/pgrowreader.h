#pragma once

#include <QByteArray>
#include <QHash>
#include <QVariant>

#include <memory>
#include <vector>

class QSqlQuery;
class QSqlRecord;

namespace pgrow {
struct Column;
class LocalOffsets;
} // namespace pgrow

// The rows of an executed, scrollable PostgreSQL query, taken straight from
// libpq's result on the driver's handle so that the query can go at once.
// Numbers, dates and booleans are parsed as the packet is taken. Text and
// timestamps, which cost a heap block each once converted, stay as the server
// sent them until a row is read: a data set of many rows pays for the rows
// somebody looks at. Values our parsers do not read are read through the
// driver while the query is there. Each value has the type and value the
// driver gives; a null is an invalid QVariant.
class PgPacket {
public:
    // Null when the query does not hold a libpq result (another driver, a
    // forward-only query). `record` is the query's (asking the driver for it
    // again costs a catalogue query).
    static std::shared_ptr<PgPacket> take(QSqlQuery& query, const QSqlRecord& record);
    ~PgPacket();

    int rowCount() const { return m_rows; }
    int columnCount() const;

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
        // kNull, or kDriver when the driver's value was kept instead.
        int length = 0;
    };
    static constexpr int kNull = -1;
    static constexpr int kDriver = -2;

    PgPacket();
    QVariant deferredValue(int row, const pgrow::Column& column);

    int m_rows = 0;
    std::vector<pgrow::Column> m_columns;
    int m_parsedPerRow = 0;
    int m_deferredPerRow = 0;
    std::vector<QVariant> m_parsed;
    std::vector<RawCell> m_raw;
    QByteArray m_text;
    // Deferred cells that our parser cannot read, by row * columns + column.
    QHash<qint64, QVariant> m_driverValues;
    std::unique_ptr<pgrow::LocalOffsets> m_offsets;
};

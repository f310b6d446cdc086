#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <QtSql/qtsqlglobal.h>
#include <libpq-fe.h>

#include <memory>
#include <vector>

class QSqlQuery;
class QSqlRecord;

namespace pgrow {
struct Column;
class LocalOffsets;
} // namespace pgrow

struct PgResultFree {
    void operator()(PGresult* result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, PgResultFree>;

// The rows of a PostgreSQL query, kept as libpq's result: each value is
// converted when it is read, so a data set of many rows pays for the rows
// somebody looks at and nothing is copied on the way in. Each value has the
// type and value the driver would give; a null is an invalid QVariant.
class PgPacket {
public:
    // The rows of a scrollable query the driver ran (a copy of its result);
    // columns of types our parsers do not read are read through the driver
    // while the query is there. Null when the query does not hold a libpq
    // result (another driver, a forward-only query). `record` is the query's
    // (asking the driver for it again costs a catalogue query).
    static std::shared_ptr<PgPacket> take(QSqlQuery& query, const QSqlRecord& record);
    // The rows of a result of our own, every column of a type `reads` takes.
    static std::shared_ptr<PgPacket> take(PgResult result, QSql::NumericalPrecisionPolicy policy);
    // Whether columns of that type are read without the driver.
    static bool reads(Oid type, QSql::NumericalPrecisionPolicy policy);
    ~PgPacket();

    int rowCount() const { return PQntuples(m_result.get()); }
    int columnCount() const;
    QString columnName(int column) const;
    // The driver's type for the column's values.
    QMetaType columnType(int column) const;

    // One value, converted now and not kept.
    QVariant value(int row, int column);
    // Every value of a row.
    std::vector<QVariant> rowValues(int row);

    PgPacket(const PgPacket&) = delete;
    PgPacket& operator=(const PgPacket&) = delete;

private:
    PgPacket(PgResult result, std::vector<pgrow::Column> columns);

    PgResult m_result;
    std::vector<pgrow::Column> m_columns;
    // Cells of the columns only the driver reads, by row * m_driverPerRow +
    // the column's slot.
    int m_driverPerRow = 0;
    std::vector<QVariant> m_driverValues;
    std::unique_ptr<pgrow::LocalOffsets> m_offsets;
};

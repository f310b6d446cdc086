#include "framework/data/pgrowreader.h"

#include "framework/data/pgtypes.h"

#include <QDateTime>
#include <QHash>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QTimeZone>

#include <libpq-fe.h>

#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

namespace pgrow {

using namespace pgtype;

enum class Parser { Bool, Int, Int8, Double, Text, Date, Timestamp, Driver };

struct Column {
    QString name;
    // The QMetaType id of the driver's values.
    int driverType = QMetaType::UnknownType;
    Parser parser = Parser::Driver;
    // Position among the row's cells read through the driver.
    int slot = 0;
};

// Our parser for a column, where the driver's own type for it (`driverType`,
// from the record) is the one that parser gives; any other column is read
// through the driver.
Parser parserFor(Oid type, int driverType, QSql::NumericalPrecisionPolicy policy) {
    switch (driverType) {
    case QMetaType::Bool:
        return type == kBool ? Parser::Bool : Parser::Driver;
    case QMetaType::Int:
        return type == kInt2 || type == kInt4 ? Parser::Int : Parser::Driver;
    case QMetaType::LongLong:
        return type == kInt8 ? Parser::Int8 : Parser::Driver;
    case QMetaType::Double:
        if (type == kNumeric)
            return policy == QSql::LowPrecisionDouble ? Parser::Double : Parser::Driver;
        return type == kFloat4 || type == kFloat8 ? Parser::Double : Parser::Driver;
    case QMetaType::QDate:
        return type == kDate ? Parser::Date : Parser::Driver;
    case QMetaType::QDateTime:
        return type == kTimestamp ? Parser::Timestamp : Parser::Driver;
    case QMetaType::QString:
        return Parser::Text;
    default:
        return Parser::Driver;
    }
}

// The driver's type for the values of a column of that type, where one of
// our parsers may read it; UnknownType for the others.
int driverTypeOf(Oid type) {
    switch (type) {
    case kBool:
        return QMetaType::Bool;
    case kInt2:
    case kInt4:
        return QMetaType::Int;
    case kInt8:
        return QMetaType::LongLong;
    case kFloat4:
    case kFloat8:
    case kNumeric:
        return QMetaType::Double;
    case kDate:
        return QMetaType::QDate;
    case kTimestamp:
        return QMetaType::QDateTime;
    case kName:
    case kText:
    case kUnknown:
    case kBpchar:
    case kVarchar:
        return QMetaType::QString;
    default:
        return QMetaType::UnknownType;
    }
}

template <typename T> bool parseWhole(const char* text, int length, T& out) {
    const auto [end, error] = std::from_chars(text, text + length, out);
    return error == std::errc() && end == text + length;
}

bool digits(const char* text, int count, int& out) {
    out = 0;
    for (int i = 0; i < count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

// "YYYY-MM-DD", the ISO form the driver sets for the session.
bool parseDate(const char* text, QDate& date) {
    int y = 0;
    int m = 0;
    int d = 0;
    if (text[4] != '-' || text[7] != '-' || !digits(text, 4, y) || !digits(text + 5, 2, m) ||
        !digits(text + 8, 2, d))
        return false;
    date = QDate(y, m, d);
    return date.isValid();
}

// Local time's offset from UTC, looked up once per calendar day that the rows
// hold (per hour on a day the offset changes) instead of once per cell.
class LocalOffsets {
public:
    // The local offset from UTC at that wall-clock date and time; none in an
    // hour that local time skips or repeats.
    std::optional<int> at(const QDate& date, const QTime& time) {
        const qint64 day = date.toJulianDay();
        if (day != m_lastDay) {
            auto it = m_days.constFind(day);
            if (it == m_days.cend())
                it = m_days.insert(day, offsetOver(date, QTime(0, 0), QTime(23, 59, 59)));
            m_lastDay = day;
            m_lastOffset = *it;
        }
        if (m_lastOffset != kIrregular)
            return m_lastOffset;
        const qint64 hour = day * 24 + time.hour();
        auto it = m_hours.constFind(hour);
        if (it == m_hours.cend())
            it = m_hours.insert(
                hour, offsetOver(date, QTime(time.hour(), 0), QTime(time.hour(), 59, 59)));
        if (*it == kIrregular)
            return std::nullopt;
        return *it;
    }

private:
    static constexpr int kIrregular = 1 << 30;

    // The local offset when it is the same from `from` to `to` on that day.
    int offsetOver(const QDate& date, const QTime& from, const QTime& to) {
        if (!m_zone)
            m_zone = QTimeZone::systemTimeZone();
        const QDateTime first(date, from, *m_zone);
        const QDateTime last(date, to, *m_zone);
        const bool regular = first.isValid() && last.isValid() && first.time() == from &&
                             last.time() == to && first.offsetFromUtc() == last.offsetFromUtc();
        return regular ? first.offsetFromUtc() : kIrregular;
    }

    // The zone's own rules, read once, rather than the C library's, which
    // looks at /etc/localtime again on each conversion while TZ is unset.
    std::optional<QTimeZone> m_zone;
    QHash<qint64, int> m_days;
    QHash<qint64, int> m_hours;
    qint64 m_lastDay = std::numeric_limits<qint64>::min();
    int m_lastOffset = kIrregular;
};

// "YYYY-MM-DD HH:MM:SS" in an hour with one local offset; fractions of a
// second, other forms and the hours local time skips or repeats are left to
// oddCell.
bool readTimestamp(const char* text, int length, LocalOffsets& offsets, QDate& date, QTime& time,
                   int& offset) {
    int h = 0;
    int mi = 0;
    int s = 0;
    if (length != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':' ||
        !parseDate(text, date) || !digits(text + 11, 2, h) || !digits(text + 14, 2, mi) ||
        !digits(text + 17, 2, s))
        return false;
    time = QTime(h, mi, s);
    if (!time.isValid())
        return false;
    const std::optional<int> local = offsets.at(date, time);
    if (!local)
        return false;
    offset = *local;
    return true;
}

// A cell of one of our types that its parser leaves (NaN and the infinities,
// infinite or BC dates, years past 9999, fractions of a second, an hour local
// time skips or repeats), read the way the driver reads it: Qt's ISO forms,
// the server's spelling of the infinities.
QVariant oddCell(Parser parser, const char* text) {
    const QString value = QString::fromLatin1(text);
    switch (parser) {
    case Parser::Double: {
        if (value == QLatin1String("Infinity"))
            return qInf();
        if (value == QLatin1String("-Infinity"))
            return -qInf();
        bool ok = false;
        const double v = value.toDouble(&ok);
        return ok ? QVariant(v) : QVariant();
    }
    case Parser::Date:
        return QDate::fromString(value, Qt::ISODate);
    case Parser::Timestamp:
        return QDateTime::fromString(value, Qt::ISODate);
    default:
        // The server's integers and booleans always parse.
        return QVariant();
    }
}

// One cell by its column's parser, what that parser leaves by oddCell.
QVariant readCell(Parser parser, const char* text, int length, LocalOffsets& offsets) {
    switch (parser) {
    case Parser::Bool:
        return QVariant(text[0] == 't');
    case Parser::Int: {
        int v = 0;
        if (parseWhole(text, length, v))
            return QVariant(v);
        break;
    }
    case Parser::Int8:
        if (text[0] == '-') {
            qlonglong v = 0;
            if (parseWhole(text, length, v))
                return QVariant(v);
        } else {
            qulonglong v = 0;
            if (parseWhole(text, length, v))
                return QVariant(v);
        }
        break;
    case Parser::Double: {
        double v = 0;
        // NaN and the infinities are spelt differently: left to oddCell.
        if (length > 0 && std::isdigit(static_cast<unsigned char>(text[length - 1])) &&
            parseWhole(text, length, v))
            return QVariant(v);
        break;
    }
    case Parser::Date: {
        QDate date;
        if (length == 10 && parseDate(text, date))
            return QVariant(date);
        break;
    }
    case Parser::Text:
        return QString::fromUtf8(text, length);
    case Parser::Timestamp: {
        QDate date;
        QTime time;
        int offset = 0;
        if (readTimestamp(text, length, offsets, date, time, offset))
            return QDateTime(date, time, Qt::OffsetFromUTC, offset);
        break;
    }
    case Parser::Driver:
        break;
    }
    return oddCell(parser, text);
}

const PGresult* libpqResult(QSqlQuery& query) {
    if (query.isForwardOnly() || !query.result())
        return nullptr;
    const QVariant handle = query.result()->handle();
    // The driver registers the handle under libpq's struct name.
    if (qstrcmp(handle.typeName(), "pg_result*") != 0 &&
        qstrcmp(handle.typeName(), "PGresult*") != 0)
        return nullptr;
    const PGresult* result = *static_cast<PGresult* const*>(handle.data());
    return result && PQresultStatus(result) == PGRES_TUPLES_OK ? result : nullptr;
}

} // namespace pgrow

using namespace pgrow;

PgPacket::PgPacket(PgResult result, std::vector<Column> columns)
    : m_result(std::move(result))
    , m_columns(std::move(columns))
    , m_offsets(std::make_unique<LocalOffsets>()) {
    for (Column& column : m_columns) {
        if (column.parser == Parser::Driver)
            column.slot = m_driverPerRow++;
    }
}

PgPacket::~PgPacket() = default;

std::shared_ptr<PgPacket> PgPacket::take(QSqlQuery& query, const QSqlRecord& record) {
    const PGresult* result = libpqResult(query);
    if (!result || PQnfields(result) != record.count())
        return nullptr;
    std::vector<Column> columns;
    for (int c = 0; c < record.count(); ++c) {
        Column column;
        column.name = record.fieldName(c);
        column.driverType = record.field(c).metaType().id();
        column.parser =
            parserFor(PQftype(result, c), column.driverType, query.numericalPrecisionPolicy());
        columns.push_back(column);
    }
    // The query's result goes with the query.
    PgResult copy(PQcopyResult(result, PG_COPYRES_ATTRS | PG_COPYRES_TUPLES));
    if (!copy)
        throw std::bad_alloc();
    std::shared_ptr<PgPacket> packet(new PgPacket(std::move(copy), std::move(columns)));
    PgPacket& p = *packet;
    if (p.m_driverPerRow == 0)
        return packet;
    p.m_driverValues.resize(size_t(p.rowCount()) * size_t(p.m_driverPerRow));
    for (int r = 0; r < p.rowCount(); ++r) {
        query.seek(r);
        for (int c = 0; c < p.columnCount(); ++c) {
            const Column& column = p.m_columns[size_t(c)];
            if (column.parser == Parser::Driver && !PQgetisnull(result, r, c))
                p.m_driverValues[size_t(r) * size_t(p.m_driverPerRow) + size_t(column.slot)] =
                    query.value(c);
        }
    }
    return packet;
}

std::shared_ptr<PgPacket> PgPacket::take(PgResult result, QSql::NumericalPrecisionPolicy policy) {
    std::vector<Column> columns;
    for (int c = 0; c < PQnfields(result.get()); ++c) {
        Column column;
        column.name = QString::fromUtf8(PQfname(result.get(), c));
        column.driverType = driverTypeOf(PQftype(result.get(), c));
        column.parser = parserFor(PQftype(result.get(), c), column.driverType, policy);
        Q_ASSERT(column.parser != Parser::Driver);
        columns.push_back(column);
    }
    return std::shared_ptr<PgPacket>(new PgPacket(std::move(result), std::move(columns)));
}

bool PgPacket::reads(Oid type, QSql::NumericalPrecisionPolicy policy) {
    const int driverType = driverTypeOf(type);
    return driverType != QMetaType::UnknownType &&
           parserFor(type, driverType, policy) != Parser::Driver;
}

int PgPacket::columnCount() const {
    return int(m_columns.size());
}

QString PgPacket::columnName(int column) const {
    return m_columns[size_t(column)].name;
}

QMetaType PgPacket::columnType(int column) const {
    return QMetaType(m_columns[size_t(column)].driverType);
}

QVariant PgPacket::value(int row, int column) {
    const Column& c = m_columns[size_t(column)];
    if (c.parser == Parser::Driver)
        return m_driverValues[size_t(row) * size_t(m_driverPerRow) + size_t(c.slot)];
    const PGresult* result = m_result.get();
    if (PQgetisnull(result, row, column))
        return QVariant();
    return readCell(c.parser, PQgetvalue(result, row, column), PQgetlength(result, row, column),
                    *m_offsets);
}

std::vector<QVariant> PgPacket::rowValues(int row) {
    std::vector<QVariant> values;
    values.reserve(m_columns.size());
    for (int c = 0; c < columnCount(); ++c)
        values.push_back(value(row, c));
    return values;
}

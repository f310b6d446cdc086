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
    int index = 0;
    QString name;
    // The QMetaType id of the driver's values.
    int driverType = QMetaType::UnknownType;
    Parser parser = Parser::Driver;
    // Text and timestamps are converted when a row is read.
    bool deferred = false;
    // Position among the row's parsed or deferred cells.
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

// One cell parsed as the packet is taken; false when oddCell must read it.
bool readCell(Parser parser, const char* text, int length, QVariant& value) {
    switch (parser) {
    case Parser::Bool:
        value = QVariant(text[0] == 't');
        return true;
    case Parser::Int: {
        int v = 0;
        if (!parseWhole(text, length, v))
            return false;
        value = QVariant(v);
        return true;
    }
    case Parser::Int8:
        if (text[0] == '-') {
            qlonglong v = 0;
            if (!parseWhole(text, length, v))
                return false;
            value = QVariant(v);
        } else {
            qulonglong v = 0;
            if (!parseWhole(text, length, v))
                return false;
            value = QVariant(v);
        }
        return true;
    case Parser::Double: {
        double v = 0;
        // NaN and the infinities are spelt differently: left to oddCell.
        if (length == 0 || !std::isdigit(static_cast<unsigned char>(text[length - 1])) ||
            !parseWhole(text, length, v))
            return false;
        value = QVariant(v);
        return true;
    }
    case Parser::Date: {
        QDate date;
        if (length != 10 || !parseDate(text, date))
            return false;
        value = QVariant(date);
        return true;
    }
    case Parser::Text:
    case Parser::Timestamp:
    case Parser::Driver:
        return false;
    }
    return false;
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

PgPacket::PgPacket() = default;
PgPacket::~PgPacket() = default;

std::shared_ptr<PgPacket> PgPacket::take(QSqlQuery& query, const QSqlRecord& record) {
    const PGresult* result = libpqResult(query);
    if (!result || PQnfields(result) != record.count())
        return nullptr;
    std::vector<Column> columns;
    for (int c = 0; c < record.count(); ++c) {
        Column column;
        column.index = c;
        column.name = record.fieldName(c);
        column.driverType = record.field(c).metaType().id();
        column.parser =
            parserFor(PQftype(result, c), column.driverType, query.numericalPrecisionPolicy());
        columns.push_back(column);
    }
    return read(result, std::move(columns), [&query](int row, int column) {
        if (query.at() != row)
            query.seek(row);
        return query.value(column);
    });
}

std::shared_ptr<PgPacket> PgPacket::take(const PGresult* result,
                                         QSql::NumericalPrecisionPolicy policy) {
    std::vector<Column> columns;
    for (int c = 0; c < PQnfields(result); ++c) {
        Column column;
        column.index = c;
        column.name = QString::fromUtf8(PQfname(result, c));
        column.driverType = driverTypeOf(PQftype(result, c));
        column.parser = parserFor(PQftype(result, c), column.driverType, policy);
        Q_ASSERT(column.parser != Parser::Driver);
        columns.push_back(column);
    }
    return read(result, std::move(columns), [](int, int) { return QVariant(); });
}

bool PgPacket::reads(Oid type, QSql::NumericalPrecisionPolicy policy) {
    const int driverType = driverTypeOf(type);
    return driverType != QMetaType::UnknownType &&
           parserFor(type, driverType, policy) != Parser::Driver;
}

std::shared_ptr<PgPacket>
PgPacket::read(const PGresult* result, std::vector<Column> columns,
               const std::function<QVariant(int row, int column)>& driverValue) {
    std::shared_ptr<PgPacket> packet(new PgPacket);
    PgPacket& p = *packet;
    p.m_rows = PQntuples(result);
    p.m_offsets = std::make_unique<LocalOffsets>();
    p.m_columns = std::move(columns);
    for (Column& column : p.m_columns) {
        p.m_names << column.name;
        column.deferred = column.parser == Parser::Text || column.parser == Parser::Timestamp;
        column.slot = column.deferred ? p.m_deferredPerRow++ : p.m_parsedPerRow++;
    }
    p.m_parsed.resize(size_t(p.m_rows) * size_t(p.m_parsedPerRow));
    p.m_raw.resize(size_t(p.m_rows) * size_t(p.m_deferredPerRow));
    qsizetype bytes = 0;
    for (int r = 0; r < p.m_rows; ++r) {
        for (const Column& column : p.m_columns) {
            if (column.deferred)
                bytes += PQgetlength(result, r, column.index);
        }
    }
    p.m_text.reserve(bytes);

    const int columnCount = p.columnCount();
    QDate date;
    QTime time;
    int offset = 0;
    for (int r = 0; r < p.m_rows; ++r) {
        for (const Column& column : p.m_columns) {
            const int c = column.index;
            const bool null = PQgetisnull(result, r, c);
            const char* text = PQgetvalue(result, r, c);
            const int length = PQgetlength(result, r, c);
            if (!column.deferred) {
                if (null)
                    continue;
                QVariant& value =
                    p.m_parsed[size_t(r) * size_t(p.m_parsedPerRow) + size_t(column.slot)];
                if (column.parser == Parser::Driver)
                    value = driverValue(r, c);
                else if (!readCell(column.parser, text, length, value))
                    value = oddCell(column.parser, text);
                continue;
            }
            RawCell& raw = p.m_raw[size_t(r) * size_t(p.m_deferredPerRow) + size_t(column.slot)];
            if (null) {
                raw.length = kNull;
            } else if (column.parser == Parser::Timestamp &&
                       !readTimestamp(text, length, *p.m_offsets, date, time, offset)) {
                raw.length = kKept;
                p.m_keptValues.insert(qint64(r) * columnCount + c, oddCell(column.parser, text));
            } else {
                raw.offset = p.m_text.size();
                raw.length = length;
                p.m_text.append(text, length);
            }
        }
    }
    return packet;
}

int PgPacket::columnCount() const {
    return int(m_columns.size());
}

QMetaType PgPacket::columnType(int column) const {
    return QMetaType(m_columns[size_t(column)].driverType);
}

QVariant PgPacket::deferredValue(int row, const Column& column) {
    const RawCell& raw = m_raw[size_t(row) * size_t(m_deferredPerRow) + size_t(column.slot)];
    if (raw.length == kNull)
        return QVariant();
    if (raw.length == kKept)
        return m_keptValues.value(qint64(row) * columnCount() + column.index);
    const char* text = m_text.constData() + raw.offset;
    if (column.parser == Parser::Text)
        return QString::fromUtf8(text, raw.length);
    QDate date;
    QTime time;
    int offset = 0;
    // Read once already as the packet was taken.
    readTimestamp(text, raw.length, *m_offsets, date, time, offset);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

QVariant PgPacket::value(int row, int column) {
    const Column& c = m_columns[size_t(column)];
    if (c.deferred)
        return deferredValue(row, c);
    return m_parsed[size_t(row) * size_t(m_parsedPerRow) + size_t(c.slot)];
}

std::vector<QVariant> PgPacket::rowValues(int row) {
    std::vector<QVariant> values;
    values.reserve(m_columns.size());
    for (int c = 0; c < columnCount(); ++c)
        values.push_back(value(row, c));
    return values;
}

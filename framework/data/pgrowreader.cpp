#include "framework/data/pgrowreader.h"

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

namespace {

// Type oids of the catalogue (pg_type.dat); stable across server versions.
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kDate = 1082;
constexpr Oid kTimestamp = 1114;
constexpr Oid kNumeric = 1700;

enum class Parser { Bool, Int, Int8, Double, Text, Date, Timestamp, Driver };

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
    // The wall-clock date and time as the driver gives it (local time), as
    // an instant with the local offset of that moment.
    QDateTime at(const QDate& date, const QTime& time) {
        const qint64 day = date.toJulianDay();
        if (day != m_lastDay) {
            auto it = m_days.constFind(day);
            if (it == m_days.cend())
                it = m_days.insert(day, offsetOver(date, QTime(0, 0), QTime(23, 59, 59)));
            m_lastDay = day;
            m_lastOffset = *it;
        }
        if (m_lastOffset != kIrregular)
            return QDateTime(date, time, Qt::OffsetFromUTC, m_lastOffset);
        const qint64 hour = day * 24 + time.hour();
        auto it = m_hours.constFind(hour);
        if (it == m_hours.cend())
            it = m_hours.insert(
                hour, offsetOver(date, QTime(time.hour(), 0), QTime(time.hour(), 59, 59)));
        // An hour that local time skips or repeats keeps the driver's own
        // conversion.
        if (*it == kIrregular)
            return QDateTime(date, time);
        return QDateTime(date, time, Qt::OffsetFromUTC, *it);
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

// "YYYY-MM-DD HH:MM:SS"; fractions of a second and other forms go to the
// driver.
bool parseTimestamp(const char* text, int length, LocalOffsets& offsets, QDateTime& out) {
    if (length != 19 || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return false;
    QDate date;
    int h = 0;
    int mi = 0;
    int s = 0;
    if (!parseDate(text, date) || !digits(text + 11, 2, h) || !digits(text + 14, 2, mi) ||
        !digits(text + 17, 2, s))
        return false;
    const QTime time(h, mi, s);
    if (!time.isValid())
        return false;
    out = offsets.at(date, time);
    return out.isValid();
}

// One cell by its parser; false when it must be read through the driver.
bool readCell(Parser parser, const char* text, int length, LocalOffsets& offsets,
              QVariant& value) {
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
        // NaN and the infinities are spelt differently; the driver reads them.
        if (length == 0 || !std::isdigit(static_cast<unsigned char>(text[length - 1])) ||
            !parseWhole(text, length, v))
            return false;
        value = QVariant(v);
        return true;
    }
    case Parser::Text:
        value = QVariant(QString::fromUtf8(text, length));
        return true;
    case Parser::Date: {
        QDate date;
        if (length != 10 || !parseDate(text, date))
            return false;
        value = QVariant(date);
        return true;
    }
    case Parser::Timestamp: {
        QDateTime stamp;
        if (!parseTimestamp(text, length, offsets, stamp))
            return false;
        value = QVariant(stamp);
        return true;
    }
    case Parser::Driver:
        return false;
    }
    return false;
}

} // namespace

bool readPgRows(QSqlQuery& query, const QSqlRecord& record,
                const std::function<void(std::vector<QVariant>&&)>& row) {
    if (query.isForwardOnly() || !query.result())
        return false;
    const QVariant handle = query.result()->handle();
    // The driver registers the handle under libpq's struct name.
    if (qstrcmp(handle.typeName(), "pg_result*") != 0 &&
        qstrcmp(handle.typeName(), "PGresult*") != 0)
        return false;
    const PGresult* result = *static_cast<PGresult* const*>(handle.data());
    if (!result || PQresultStatus(result) != PGRES_TUPLES_OK)
        return false;

    const int columns = PQnfields(result);
    const int rows = PQntuples(result);
    if (record.count() != columns)
        return false;
    std::vector<Parser> parsers;
    parsers.reserve(size_t(columns));
    for (int c = 0; c < columns; ++c)
        parsers.push_back(parserFor(PQftype(result, c), record.field(c).metaType().id(),
                                    query.numericalPrecisionPolicy()));

    LocalOffsets offsets;
    for (int r = 0; r < rows; ++r) {
        std::vector<QVariant> values(static_cast<size_t>(columns));
        bool positioned = false;
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(result, r, c))
                continue;
            QVariant& value = values[size_t(c)];
            if (readCell(parsers[size_t(c)], PQgetvalue(result, r, c), PQgetlength(result, r, c),
                         offsets, value))
                continue;
            if (!positioned)
                positioned = query.seek(r);
            value = query.value(c);
        }
        row(std::move(values));
    }
    return true;
}

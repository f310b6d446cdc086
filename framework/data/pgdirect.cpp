#include "framework/data/pgdirect.h"

#include "framework/data/boundstatement.h"
#include "framework/data/dataseterrors.h"
#include "framework/data/libpqhandle.h"
#include "framework/data/pgrowreader.h"
#include "framework/data/pgtypes.h"
#include "framework/data/sqlparams.h"

#include <QDate>
#include <QLocale>
#include <QSqlDriver>

#include <cmath>
#include <optional>
#include <vector>

namespace {

// The driver's wording of a refusal: the server's message and its SQLSTATE.
QString refusalText(PGconn* conn, const PGresult* result) {
    QString text = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(conn));
    if (const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr)
        text += QStringLiteral("(%1)").arg(QLatin1String(state));
    return text.trimmed();
}

PgResult expect(PGconn* conn, PGresult* raw, ExecStatusType status) {
    PgResult result(raw);
    if (!result || PQresultStatus(result.get()) != status)
        throw EDatabaseError(refusalText(conn, result.get()));
    return result;
}

bool isInteger(Oid type) {
    return type == pgtype::kInt2 || type == pgtype::kInt4 || type == pgtype::kInt8;
}

// The text of a parameter of that type, such that the server takes the value
// the driver's SQL literal gave it; none for values the driver must bind.
std::optional<QByteArray> parameterText(const QVariant& value, Oid type) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return QByteArray(value.toBool() ? "true" : "false");
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return QByteArray::number(value.toLongLong());
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    case QMetaType::Float:
    case QMetaType::Double: {
        const double v = value.toDouble();
        if (!std::isfinite(v))
            return std::nullopt;
        // The driver writes a number into EXECUTE, which the server rounds,
        // half away from zero, to an integer parameter.
        if (isInteger(type))
            return std::fabs(v) < 9.0e18 ? std::optional(QByteArray::number(std::llround(v)))
                                         : std::nullopt;
        return QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QString:
        return value.toString().toUtf8();
    case QMetaType::QDate:
        if (!value.toDate().isValid())
            return std::nullopt;
        return value.toDate().toString(Qt::ISODate).toLatin1();
    default:
        return std::nullopt;
    }
}

} // namespace

std::shared_ptr<PgPacket> runQueryDirectly(const QSqlDatabase& db, const QString& sql,
                                           const std::function<QVariant(const QString&)>& valueOf) {
    PGconn* conn = libpqConnection(db.driver());
    // A forward-only query of the driver may still be reading its rows; the
    // driver knows how to finish it first.
    if (!conn || PQtransactionStatus(conn) == PQTRANS_ACTIVE)
        return nullptr;
    const ParsedSql parsed = parseSqlParams(sql);
    std::vector<QVariant> values;
    values.reserve(size_t(parsed.occurrences.size()));
    for (const QString& name : parsed.occurrences)
        values.push_back(bindableValue(valueOf(name)));

    const int count = int(values.size());
    expect(conn, PQprepare(conn, "", parsed.text.toUtf8().constData(), count, nullptr),
           PGRES_COMMAND_OK);
    const PgResult description = expect(conn, PQdescribePrepared(conn, ""), PGRES_COMMAND_OK);
    const QSql::NumericalPrecisionPolicy policy = db.driver()->numericalPrecisionPolicy();
    const int columns = PQnfields(description.get());
    if (columns == 0)
        return nullptr;
    for (int c = 0; c < columns; ++c) {
        if (!PgPacket::reads(PQftype(description.get(), c), policy))
            return nullptr;
    }
    std::vector<QByteArray> texts(static_cast<size_t>(count));
    std::vector<const char*> pointers(size_t(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const QVariant& value = values[size_t(i)];
        // The driver binds a null string as NULL too.
        if (!value.isValid() || (value.typeId() == QMetaType::QString && value.toString().isNull()))
            continue;
        std::optional<QByteArray> text = parameterText(value, PQparamtype(description.get(), i));
        if (!text)
            return nullptr;
        texts[size_t(i)] = std::move(*text);
        pointers[size_t(i)] = texts[size_t(i)].constData();
    }
    PgResult rows =
        expect(conn, PQexecPrepared(conn, "", count, pointers.data(), nullptr, nullptr, 0),
               PGRES_TUPLES_OK);
    return PgPacket::take(std::move(rows), policy);
}

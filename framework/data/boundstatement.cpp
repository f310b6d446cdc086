/*
 * Runs one SQL statement with named parameters, binding one value per parameter occurrence in
 * order as positional values. A failed prepare or exec is thrown as EDatabaseError.
 */
#include "framework/data/boundstatement.h"

#include "framework/data/dataseterrors.h"
#include "framework/data/sqlparams.h"
#include "framework/data/transaction.h"

#include <QDateTime>
#include <QSqlError>

// Date-times are wall-clock values (columns without time zone): bound as
// text so that no time-zone conversion happens between client and session.
QVariant bindableValue(const QVariant& value) {
    // Invalid and null values both bind as a null QVariant.
    if (!value.isValid() || value.isNull())
        return QVariant();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    return value;
}

QString databaseErrorText(const QSqlQuery& query) {
    const QSqlError error = query.lastError();
    const QString text = error.databaseText().trimmed();
    // Prefers the server's own message and falls back to the driver's combined text when it is
    // empty.
    return text.isEmpty() ? error.text() : text;
}

QSqlQuery runBoundStatement(const QSqlDatabase& db, const QString& sql,
                            const std::function<QVariant(const QString&)>& valueOf,
                            bool forwardOnly) {
    const ParsedSql parsed = parseSqlParams(sql);
    QSqlQuery query(db);
    query.setForwardOnly(forwardOnly);
    if (!query.prepare(parsed.text))
        throw EDatabaseError(databaseErrorText(query));
    // A name used twice is looked up and bound twice, once for each position.
    for (const QString& name : parsed.occurrences)
        query.addBindValue(bindableValue(valueOf(name)));
    if (!query.exec()) {
        // The text is read before keepFailedStatement receives the query, so the message thrown is
        // the one exec left.
        const QString text = databaseErrorText(query);
        DbTransaction::keepFailedStatement(query);
        throw EDatabaseError(text);
    }
    return query;
}

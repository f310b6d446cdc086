#include "framework/data/databaseerror.h"

#include "framework/data/transaction.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

[[noreturn]] void throwError(const QSqlError& e)
{
    // The server's own message (with its detail) is what the error dialog
    // turns into the user's wording; the driver's prefix adds nothing.
    throw DatabaseError(e.databaseText().isEmpty() ? e.text() : e.databaseText());
}

[[noreturn]] void throwFailure(QSqlQuery& q)
{
    const QSqlError e = q.lastError();
    DbTransaction::keepFailedStatement(q);
    throwError(e);
}

} // namespace

void prepareOrThrow(QSqlQuery& q, const QString& sql)
{
    if (!q.prepare(sql))
        throwError(q.lastError());
}

void execOrThrow(QSqlQuery& q)
{
    if (!q.exec())
        throwFailure(q);
}

void execOrThrow(QSqlQuery& q, const QString& sql)
{
    if (!q.exec(sql))
        throwFailure(q);
}

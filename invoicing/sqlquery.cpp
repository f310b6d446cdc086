/*
 * Prepares a statement on the library's shared connection and reports a failed prepare as
 * DatabaseError, using the server's text when there is one and Qt's otherwise.
 */
#include "invoicing/sqlquery.h"

#include "module/databaseerror.h"
#include "module/datamodule.h"

#include <QSqlError>

QSqlQuery Consulta(const char* sql) {
    QSqlQuery q(DataModule_Library->Database1());
    if (!q.prepare(QString::fromUtf8(sql))) {
        const QSqlError e = q.lastError();
        throw DatabaseError(e.databaseText().isEmpty() ? e.text() : e.databaseText());
    }
    return q;
}

#include "module/databaseerror.h"

#include <QSqlError>
#include <QSqlQuery>

void execOrThrow(QSqlQuery& q)
{
    if (!q.exec()) {
        const QSqlError e = q.lastError();
        // The server's own message (with its detail) is what the error dialog
        // turns into the user's wording; the driver's prefix adds nothing.
        const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        throw DatabaseError(text);
    }
}

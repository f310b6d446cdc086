#include "framework/data/transaction.h"

#include "framework/data/dataseterrors.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>

namespace {

void run(const QSqlDatabase& db, const char* statement) {
    QSqlQuery query(db);
    if (!query.exec(QString::fromLatin1(statement))) {
        const QString text = query.lastError().databaseText().trimmed();
        throw EDatabaseError(text.isEmpty() ? query.lastError().text() : text);
    }
}

} // namespace

namespace DbTransaction {

bool inTransaction(const QSqlDatabase& db) {
    if (!db.isOpen() || !db.driver())
        return false;
    const QVariant handle = db.driver()->handle();
    // The driver registers the handle under libpq's struct name.
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
        return false;
    auto* conn = *static_cast<PGconn* const*>(handle.data());
    if (!conn)
        return false;
    const PGTransactionStatusType status = PQtransactionStatus(conn);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void start(const QSqlDatabase& db) {
    run(db, "BEGIN");
}

void commit(const QSqlDatabase& db) {
    run(db, "COMMIT");
}

void rollback(const QSqlDatabase& db) {
    run(db, "ROLLBACK");
}

} // namespace DbTransaction

#include "framework/data/transaction.h"

#include "framework/data/dataseterrors.h"
#include "framework/data/libpqhandle.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>

#include <algorithm>
#include <vector>

namespace {

bool inFailedTransaction(const QSqlDriver* driver) {
    PGconn* conn = libpqConnection(driver);
    return conn && PQtransactionStatus(conn) == PQTRANS_INERROR;
}

// Per thread, as Qt's connections are: a statement is freed on the thread
// that runs its connection.
std::vector<QSqlQuery>& keptStatements() {
    thread_local std::vector<QSqlQuery> kept;
    return kept;
}

// Frees the kept statements whose session has left the failed transaction
// (or whose connection is gone).
void freeFinishedStatements() {
    auto& kept = keptStatements();
    const auto finished = std::stable_partition(kept.begin(), kept.end(), [](const QSqlQuery& q) {
        return inFailedTransaction(q.driver());
    });
    kept.erase(finished, kept.end());
}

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
    if (!db.isOpen())
        return false;
    PGconn* conn = libpqConnection(db.driver());
    if (!conn)
        return false;
    const PGTransactionStatusType status = PQtransactionStatus(conn);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void start(const QSqlDatabase& db) {
    freeFinishedStatements();
    run(db, "BEGIN");
}

void commit(const QSqlDatabase& db) {
    run(db, "COMMIT");
    freeFinishedStatements();
}

void rollback(const QSqlDatabase& db) {
    run(db, "ROLLBACK");
    freeFinishedStatements();
}

void keepFailedStatement(const QSqlQuery& failed) {
    PGconn* conn = libpqConnection(failed.driver());
    if (!conn)
        return;
    // A statement read row by row leaves the end of its failure unread and the
    // session "active": read it, as the driver does before its next statement.
    if (PQtransactionStatus(conn) == PQTRANS_ACTIVE) {
        while (PGresult* rest = PQgetResult(conn))
            PQclear(rest);
    }
    if (PQtransactionStatus(conn) != PQTRANS_INERROR)
        return;
    freeFinishedStatements();
    // A copy shares the caller's statement, which stays usable (after a
    // rollback to a savepoint) while the copy delays its freeing.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    keptStatements().push_back(failed);
    QT_WARNING_POP
}

} // namespace DbTransaction

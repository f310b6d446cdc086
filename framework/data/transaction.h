#pragma once

#include <QSqlDatabase>

class QSqlQuery;

// Transaction control on a connection that may be shared with the host: the
// server session, not Qt, knows whether a transaction is open, so the state is
// read from libpq. Each call throws EDatabaseError when the server refuses.
namespace DbTransaction {

bool inTransaction(const QSqlDatabase& db);
void start(const QSqlDatabase& db);
void commit(const QSqlDatabase& db);
void rollback(const QSqlDatabase& db);

// Runs `body` inside the caller's transaction, or inside one of its own that
// is committed when `body` returns and rolled back when it throws, so that
// its statements take effect together or not at all.
template <typename Body> void inOneUnit(const QSqlDatabase& db, Body body) {
    const bool own = !inTransaction(db);
    if (own)
        start(db);
    try {
        body();
        if (own)
            commit(db);
    } catch (...) {
        if (own && inTransaction(db))
            rollback(db);
        throw;
    }
}

// Called with a statement that has just failed. When the failure aborted the
// session's transaction, the statement is kept allocated until that
// transaction ends: freeing it sends DEALLOCATE, which the server refuses
// inside an aborted transaction, leaving it allocated on the (shared)
// session. The caller's query stays as it is.
void keepFailedStatement(const QSqlQuery& failed);

} // namespace DbTransaction

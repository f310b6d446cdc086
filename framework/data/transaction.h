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

// Takes over a statement that has just failed. When the failure aborted the
// session's transaction, the statement is kept until that transaction ends:
// freeing it sends DEALLOCATE, which the server refuses inside an aborted
// transaction and so leaves the statement allocated on the (shared) session.
// `failed` is left an empty query of the same connection.
void keepFailedStatement(QSqlQuery& failed);

} // namespace DbTransaction

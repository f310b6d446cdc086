#pragma once

#include <QSqlDatabase>

// Transaction control on a connection that may be shared with the host: the
// server session, not Qt, knows whether a transaction is open, so the state is
// read from libpq. Each call throws EDatabaseError when the server refuses.
namespace DbTransaction {

bool inTransaction(const QSqlDatabase& db);
void start(const QSqlDatabase& db);
void commit(const QSqlDatabase& db);
void rollback(const QSqlDatabase& db);

} // namespace DbTransaction

#pragma once

#include <libpq-fe.h>

class QSqlDriver;

// The libpq session behind an open PostgreSQL driver; null for another
// driver or a closed one.
PGconn* libpqConnection(const QSqlDriver* driver);

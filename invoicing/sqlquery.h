#pragma once

#include <QSqlQuery>

// A query on the module's connection, prepared with `sql`; a statement the
// server refuses to prepare throws DatabaseError with the server's text.
QSqlQuery Consulta(const char* sql);

#pragma once

#include <QString>

class QSqlDatabase;

// Where the module connects when it must open the session by itself (no host
// handed one over). Read from the environment (KORVA_DB_HOST, KORVA_DB_PORT,
// KORVA_DB_NAME, KORVA_DB_USER), else from the per-user file
// ~/.config/korva/conexao.ini ([database] host, port, dbname, user), else
// libpq's own PG* variables. Passwords are never read from here: libpq takes
// them from ~/.pgpass or PGPASSWORD, so no secret lives in our files or logs.
struct ConnectionSettings {
    QString host;
    int port = 0;
    QString dbName;
    QString user;

    static ConnectionSettings load();
    static QString settingsFilePath();
    void applyTo(QSqlDatabase& db) const;
};

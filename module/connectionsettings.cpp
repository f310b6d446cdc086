/*
 * Builds the connection target for when the module connects by itself. Each field comes from its
 * environment variable or, failing that, from the INI file's database group. Only the fields that
 * are set are copied onto a QSqlDatabase.
 */
#include "module/connectionsettings.h"

#include <QDir>
#include <QSettings>
#include <QSqlDatabase>
#include <QStandardPaths>

ConnectionSettings ConnectionSettings::load()
{
    ConnectionSettings s;
    QSettings file(settingsFilePath(), QSettings::IniFormat);
    auto pick = [&file](const char* env, const char* key) {
        const QString v = qEnvironmentVariable(env);
        // An environment variable set to an empty string counts as unset, so the file's value is
        // used. A key missing from the file gives an empty string.
        return v.isEmpty() ? file.value(QStringLiteral("database/") + key).toString() : v;
    };
    s.host = pick("KORVA_DB_HOST", "host");
    // A port that is missing or not a number converts to 0, which applyTo then skips. For example,
    // "abc" gives 0, and libpq's default port applies.
    s.port = pick("KORVA_DB_PORT", "port").toInt();
    s.dbName = pick("KORVA_DB_NAME", "dbname");
    s.user = pick("KORVA_DB_USER", "user");
    return s;
}

QString ConnectionSettings::settingsFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath("korva/conexao.ini");
}

void ConnectionSettings::applyTo(QSqlDatabase& db) const
{
    // Empty fields are left to libpq's defaults (PGHOST, PGPORT, PGDATABASE, PGUSER).
    if (!host.isEmpty())
        db.setHostName(host);
    if (port > 0)
        db.setPort(port);
    if (!dbName.isEmpty())
        db.setDatabaseName(dbName);
    if (!user.isEmpty())
        db.setUserName(user);
}

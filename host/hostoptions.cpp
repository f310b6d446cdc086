/*
 * Turns the host's command line into HostOptions with QCommandLineParser. A failed parse, the help
 * request and bad numbers come back as text in error rather than as exceptions, and the caller
 * decides what to do with it. Options that are not given keep their defaults. The database name
 * falls back to PGDATABASE and then to a fixed name.
 */
#include "hostoptions.h"

#include <QCommandLineParser>

HostOptions HostOptions::parse(const QStringList& arguments, const QString& defaultLibrary)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Stand-in host: opens the \"Fatura CTe\" screen of the module.");
    parser.addHelpOption();
    const QCommandLineOption host("host", "Server name or socket folder (default: PGHOST).", "host");
    const QCommandLineOption port("port", "Server port (default: PGPORT).", "port");
    const QCommandLineOption db("dbname", "Database (default: PGDATABASE or korva).", "name");
    const QCommandLineOption user("user", "Database user (default: PGUSER). The password comes from ~/.pgpass or PGPASSWORD.", "user");
    const QCommandLineOption language("language", "1 Portuguese, 2 Spanish, 3 English.", "n", "1");
    const QCommandLineOption company("company", "Company code made current.", "code", "1");
    const QCommandLineOption nonModal("non-modal", "Open the screen without waiting for it.");
    const QCommandLineOption library("library", "Path of the module library.", "path", defaultLibrary);
    const QCommandLineOption quitAfter("quit-after", "Scripted runs: print the titles of the open windows and close them after this many milliseconds.", "ms");
    parser.addOptions({host, port, db, user, language, company, nonModal, library, quitAfter});

    HostOptions o;
    // On a parse error nothing else is read, so every other field keeps its default.
    if (!parser.parse(arguments)) {
        o.error = parser.errorText();
        return o;
    }
    // The help text travels in error as well, so the caller prints it and stops the same way as
    // for a failure.
    if (parser.isSet("help")) {
        o.error = parser.helpText();
        return o;
    }
    // One flag serves every conversion. When --port is absent it stays true, and each later toInt
    // overwrites it before its own check.
    bool ok = true;
    o.host = parser.value(host);
    if (parser.isSet(port))
        o.port = parser.value(port).toInt(&ok);
    // Later messages replace this one, so only the last bad number is reported: a bad --quit-after
    // hides a bad --port.
    if (!ok)
        o.error = "--port: not a number";
    o.dbName = parser.value(db);
    // An explicitly empty --dbname falls back to the environment too.
    if (o.dbName.isEmpty())
        o.dbName = qEnvironmentVariable("PGDATABASE", "korva");
    o.user = parser.value(user);
    // The language goes to the module as the host got it: the module decides
    // what an unusable value means.
    o.language = parser.value(language);
    // Company always has a value, because its option defaults to "1".
    o.company = parser.value(company).toInt(&ok);
    if (!ok)
        o.error = "--company: not a number";
    // The screen is opened modal unless --non-modal is given.
    o.modal = !parser.isSet(nonModal);
    o.library = parser.value(library);
    if (parser.isSet(quitAfter))
        o.quitAfterMs = parser.value(quitAfter).toInt(&ok);
    if (!ok)
        o.error = "--quit-after: not a number";
    return o;
}

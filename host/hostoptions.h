#pragma once

#include <QString>
#include <QStringList>

// What the stand-in host is told on its command line.
struct HostOptions {
    QString host;     // server or socket folder; empty: libpq's default (PGHOST)
    int port = 0;     // 0: libpq's default (PGPORT)
    QString dbName;   // empty: PGDATABASE, else "korva"
    QString user;     // empty: PGUSER
    QString language = "1"; // 1 Portuguese, 2 Spanish, 3 English; handed over as given
    int company = 1;
    bool modal = true;
    QString library;  // path of the module library
    int quitAfterMs = -1; // scripted runs: list the open windows and close them after this long
    QString error;    // set when the command line is wrong

    static HostOptions parse(const QStringList& arguments, const QString& defaultLibrary);
};

#pragma once

#include "hostoptions.h"

#include <QSqlDatabase>

// The host's own database session, opened and prepared the way the enterprise
// application does before it hands the session to a module.
class HostSession {
public:
    explicit HostSession(const HostOptions& options);
    ~HostSession();

    // Opens the session and runs the after-connect steps; false with error() set.
    bool open();
    // Leaves the connection parameters for the module in korva.korva_session.
    bool writeHandOver();
    QSqlDatabase& database() { return m_db; }
    QString error() const { return m_error; }

private:
    bool run(const QString& sql, const QVariantList& values = {});

    HostOptions m_options;
    QSqlDatabase m_db;
    QString m_error;
};

/*
 * Opens a named PostgreSQL connection through Qt's QPSQL driver from the parsed options, runs the
 * after-connect statements, then writes the connection parameters as rows the module reads. open()
 * must run before writeHandOver(), and both send their statements through run() on m_db. A failing
 * statement stops the chain and leaves its SQL and the driver's error text in m_error.
 */
#include "hostsession.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// Name the connection is registered under in Qt's connection list; the destructor removes it by
// the same name.
const char* const kConnection = "korva_host";
// Prefix put before each hand-over parameter name, so LANGUAGE is stored as "*BDE*LANGUAGE".
const char* const kMarker = "*BDE*";
}

HostSession::HostSession(const HostOptions& options)
    : m_options(options)
{
}

HostSession::~HostSession()
{
    // Valid once open() has called addDatabase, even if opening then failed.
    if (m_db.isValid()) {
        m_db.close();
        // The member is reset first because removeDatabase warns and leaves the connection in
        // place while a QSqlDatabase still refers to it.
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
    }
}

bool HostSession::run(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(m_db);
    // Statements without values run as they are: SET cannot be prepared.
    bool ok = false;
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        q.prepare(sql);
        // Values bind positionally to the ? placeholders, in list order.
        for (const QVariant& v : values)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (ok)
        return true;
    // The SQL is kept with the error so the caller can tell which step failed.
    m_error = sql + ": " + q.lastError().text();
    return false;
}

bool HostSession::open()
{
    m_db = QSqlDatabase::addDatabase("QPSQL", kConnection);
    if (!m_options.host.isEmpty())
        m_db.setHostName(m_options.host);
    if (m_options.port > 0)
        m_db.setPort(m_options.port);
    m_db.setDatabaseName(m_options.dbName);
    if (!m_options.user.isEmpty())
        m_db.setUserName(m_options.user);
    if (!m_db.open()) {
        m_error = m_db.lastError().text();
        return false;
    }
    // Short-circuits in this order: role, NLS parameters, company; the first failure skips the
    // rest. The company is bound as a double.
    return run("SET ROLE korva_user") && run("SELECT korva.set_nls_parameters()")
        && run("SELECT pkg_korva.set_empresa(?)", {double(m_options.company)});
}

bool HostSession::writeHandOver()
{
    // Connection parameters as the enterprise application keeps them; never a password.
    const QList<QPair<QString, QString>> params = {
        {"DATABASE NAME", m_options.dbName},
        {"SERVER NAME", m_options.host},
        {"USER NAME", m_db.userName()},
        {"LANGUAGE", m_options.language},
        {"DEFAULT COMPANY", QString::number(m_options.company)},
    };
    // n_value numbers the rows 1 to 5 in list order. The first insert that fails stops the loop,
    // and rows already inserted are not removed here. USER NAME is read back from m_db, so it is
    // empty when libpq's default user was used.
    int order = 0;
    for (const auto& [name, value] : params) {
        if (!run("INSERT INTO korva.korva_session (name, n_value, c_value) VALUES (?, ?, ?)",
                 {QString(kMarker) + name, ++order, value}))
            return false;
    }
    return true;
}

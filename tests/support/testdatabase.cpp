/*
 * Gives each test a private PostgreSQL database. The constructor copies a template under a random
 * name through an admin connection to the postgres database, then registers a named Qt connection
 * to the copy. The destructor closes every session and drops the copy. Connection failures and SQL
 * errors surface as std::runtime_error.
 */
#include "testdatabase.h"

#include <QProcessEnvironment>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <stdexcept>

namespace {

QString env(const char* name, const QString& fallback = {})
{
    const QString v = qEnvironmentVariable(name);
    // An empty variable counts as unset, so the fallback is used.
    return v.isEmpty() ? fallback : v;
}

QSqlDatabase connectTo(const QString& connection, const QString& dbName)
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", connection);
    db.setHostName(env("PGHOST"));
    db.setPort(env("PGPORT", "5432").toInt());
    db.setUserName(env("PGUSER"));
    db.setDatabaseName(dbName);
    if (!db.open())
        throw std::runtime_error(("cannot connect to the test server (run the tests through "
                                  "scripts/test): " + db.lastError().text())
                                     .toStdString());
    return db;
}

void run(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
}

} // namespace

TestDatabase::TestDatabase()
{
    // Sixteen hex digits of a UUID make the database and connection names unique for each test.
    const QString tag = QUuid::createUuid().toString(QUuid::Id128).left(16);
    m_name = "korva_t_" + tag;
    m_connection = "test_" + tag;
    const QString templ = env("KORVA_TEST_TEMPLATE", "korva_template");
    {
        QSqlDatabase admin = connectTo("admin_" + tag, "postgres");
        // The new database does not exist yet, so the copy is issued from the postgres database.
        run(admin, QString("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(m_name, templ));
        admin.close();
    }
    // The admin handle went out of scope with the block above, so Qt can remove the connection
    // while no handle still uses it.
    QSqlDatabase::removeDatabase("admin_" + tag);
    // The returned handle is dropped; database() later looks the connection up by m_connection.
    connectTo(m_connection, m_name);
}

TestDatabase::~TestDatabase()
{
    for (const QString& c : std::as_const(m_extraSessions)) {
        QSqlDatabase::database(c, false).close();
        QSqlDatabase::removeDatabase(c);
    }
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    const QString admin = m_connection + "_drop";
    try {
        QSqlDatabase db = connectTo(admin, "postgres");
        // FORCE ends any session still attached, so the drop is not blocked.
        run(db, QString("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
        db.close();
    } catch (const std::exception&) {
        // A test database that cannot be dropped goes with the sandbox.
    }
    QSqlDatabase::removeDatabase(admin);
}

QSqlDatabase TestDatabase::database() const { return QSqlDatabase::database(m_connection); }

QSqlDatabase TestDatabase::openSession(const QString& tag)
{
    const QString c = m_connection + "_" + tag;
    // The name is recorded before connecting, so the destructor removes it even if connectTo
    // throws.
    m_extraSessions << c;
    return connectTo(c, m_name);
}

void TestDatabase::exec(const QString& sql) const { run(database(), sql); }

QVariant TestDatabase::scalar(const QString& sql) const
{
    QSqlQuery q(database());
    // A query that returns no row is treated as an error too.
    if (!q.exec(sql) || !q.next())
        throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
    return q.value(0);
}

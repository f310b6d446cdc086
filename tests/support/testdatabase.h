#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

// A database of its own for one test, copied from the template that
// scripts/test builds (schema, routines, fixtures). Dropped on destruction.
// The server comes from the PG* environment; the template name from
// KORVA_TEST_TEMPLATE.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    // The first session on the test database (connection name connectionName()).
    QSqlDatabase database() const;
    QString connectionName() const { return m_connection; }
    QString name() const { return m_name; }

    // Another, independent server session on the same database, for tests of
    // two users working at once. Closed with the TestDatabase.
    QSqlDatabase openSession(const QString& tag);

    // Runs SQL on the first session; fails the test (throws) on error.
    void exec(const QString& sql) const;
    QVariant scalar(const QString& sql) const;

private:
    QSqlDatabase open(const QString& connection) const;

    QString m_name;
    QString m_connection;
    QStringList m_extraSessions;
};

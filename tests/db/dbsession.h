#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <libpq-fe.h>

// A server session driven through libpq without waiting for its statements,
// so a test can let it block on a lock held by another session and then see
// how it ends. Connects to the test database with the PG* environment.
class AsyncSession {
public:
    explicit AsyncSession(const QString& database);
    ~AsyncSession();
    AsyncSession(const AsyncSession&) = delete;
    AsyncSession& operator=(const AsyncSession&) = delete;

    struct Outcome {
        bool ok = false;
        QString error;  // server message when the statement failed
        QVariant value; // first column of the first row, if any
    };

    int pid() const;
    // Runs a statement to its end.
    Outcome run(const QString& sql);
    // Sends a statement and returns at once.
    void send(const QString& sql);
    // True once the sent statement waits for a lock held by another session
    // (asked through the observer session), false after timeoutMs.
    bool waitsForLock(QSqlDatabase observer, int timeoutMs = 10000) const;
    // Waits for the sent statement to end.
    Outcome finish();

private:
    PGconn* m_conn = nullptr;
};

// Runs SQL and fails the current test (throws) on error.
QVariant scalarOf(QSqlDatabase db, const QString& sql);
void execOn(QSqlDatabase db, const QString& sql);
// The error text of a statement that must fail, empty when it succeeded.
QString errorOf(QSqlDatabase db, const QString& sql);

// A fingerprint of every invoice, item, title, settlement and instruction, to
// show that a refused operation changed nothing.
QString invoicingSnapshot(QSqlDatabase db);

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <QList>
#include <QStringList>

#include <libpq-fe.h>

#include <random>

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
    // True while the sent statement has not ended (does not wait).
    bool busy();
    // Whether the backend waits for a lock now (asked through the observer).
    bool waitingForLock(QSqlDatabase observer) const;

private:
    PGconn* m_conn = nullptr;
};

// Two sessions' scripts run in one random interleaving: at every step a
// session that does not wait for a lock sends its next statement, which runs
// until it ends or waits for a lock. Each script should end its transaction,
// so a session waiting on the other always gets to go on.
struct Interleaving {
    QList<AsyncSession::Outcome> first, second; // one outcome per statement
    QString order;                              // e.g. "abba": who sent each step
};
Interleaving interleave(AsyncSession& a, const QStringList& scriptA, AsyncSession& b,
                        const QStringList& scriptB, QSqlDatabase observer, std::mt19937& random);

// Runs SQL and fails the current test (throws) on error.
QVariant scalarOf(QSqlDatabase db, const QString& sql);
void execOn(QSqlDatabase db, const QString& sql);
// The error text of a statement that must fail, empty when it succeeded.
QString errorOf(QSqlDatabase db, const QString& sql);

// A fingerprint of every invoice, item, title, settlement and instruction, to
// show that a refused operation changed nothing.
QString invoicingSnapshot(QSqlDatabase db);

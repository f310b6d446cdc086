/*
 * Implements AsyncSession on libpq's non-blocking query calls: send hands a statement to the
 * server and returns, busy reads whatever has arrived without waiting, and finish blocks until all
 * results are in. A statement must be finished before the next send, since libpq refuses a new
 * query while results are pending. Whether a session is blocked is asked from a separate observer
 * connection through pg_stat_activity, because the busy session cannot answer. interleave builds
 * on these calls to run two scripts in a random order, and the remaining helpers run plain
 * statements through Qt's SQL driver.
 */
#include "dbsession.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <stdexcept>

AsyncSession::AsyncSession(const QString& database) {
    const QByteArray name = database.toUtf8();
    const char* keys[] = {"dbname", nullptr};
    const char* values[] = {name.constData(), nullptr};
    // expand_dbname=1 lets the name also be a full connection string; anything it leaves out falls
    // back to libpq's defaults and the PG* environment variables.
    m_conn = PQconnectdbParams(keys, values, 1);
    if (PQstatus(m_conn) != CONNECTION_OK)
        throw std::runtime_error(std::string("async session: ") + PQerrorMessage(m_conn));
}

AsyncSession::~AsyncSession() {
    PQfinish(m_conn);
}

int AsyncSession::pid() const {
    return PQbackendPID(m_conn);
}

AsyncSession::Outcome AsyncSession::run(const QString& sql) {
    send(sql);
    return finish();
}

void AsyncSession::send(const QString& sql) {
    if (!PQsendQuery(m_conn, sql.toUtf8().constData()))
        throw std::runtime_error(std::string("async session: ") + PQerrorMessage(m_conn));
}

// Polls every 20 ms; a statement that never blocks within timeoutMs yields false.
bool AsyncSession::waitsForLock(QSqlDatabase observer, int timeoutMs) const {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (waitingForLock(observer))
            return true;
        QThread::msleep(20);
    }
    return false;
}

bool AsyncSession::busy() {
    // PQconsumeInput reads what the server has sent so far, so that PQisBusy reflects it; a broken
    // connection throws instead of reporting busy forever.
    if (!PQconsumeInput(m_conn))
        throw std::runtime_error(std::string("async session: ") + PQerrorMessage(m_conn));
    return PQisBusy(m_conn) != 0;
}

bool AsyncSession::waitingForLock(QSqlDatabase observer) const {
    QSqlQuery q(observer);
    q.prepare("SELECT wait_event_type FROM pg_stat_activity WHERE pid = ?");
    q.addBindValue(pid());
    // A failed query or a missing row counts as not waiting.
    return q.exec() && q.next() && q.value(0).toString() == "Lock";
}

AsyncSession::Outcome AsyncSession::finish() {
    Outcome outcome;
    outcome.ok = true;
    // PQgetResult blocks for each result and returns null once the statement is done; draining
    // every result is what frees the connection for the next send.
    while (PGresult* r = PQgetResult(m_conn)) {
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_FATAL_ERROR) {
            outcome.ok = false;
            outcome.error = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
        } else if (status == PGRES_TUPLES_OK && PQntuples(r) > 0 && !outcome.value.isValid()) {
            outcome.value = PQgetisnull(r, 0, 0) ? QVariant()
                                                 : QVariant(QString::fromUtf8(PQgetvalue(r, 0, 0)));
        }
        PQclear(r);
    }
    return outcome;
}

// Per session, sent marks a statement in flight, and the size of its outcome list is the index of
// its next statement. Example: scripts of two and one statements give three steps, with an order
// such as "aba". The loop returns once both lists are full and nothing is in flight.
Interleaving interleave(AsyncSession& a, const QStringList& scriptA, AsyncSession& b,
                        const QStringList& scriptB, QSqlDatabase observer, std::mt19937& random) {
    AsyncSession* sessions[] = {&a, &b};
    const QStringList* scripts[] = {&scriptA, &scriptB};
    Interleaving result;
    QList<AsyncSession::Outcome>* outcomes[] = {&result.first, &result.second};
    bool sent[] = {false, false};

    QElapsedTimer clock;
    clock.start();
    auto collect = [&] {
        for (int s = 0; s < 2; ++s) {
            // Harvests finished statements before choosing, so a session that has just been
            // unblocked becomes ready again.
            if (sent[s] && !sessions[s]->busy()) {
                outcomes[s]->append(sessions[s]->finish());
                sent[s] = false;
            }
        }
    };
    for (;;) {
        // The 60-second limits turn a stuck pair into an exception instead of a hung test.
        if (clock.elapsed() > 60000)
            throw std::runtime_error("interleave: the sessions did not finish in a minute");
        collect();
        QList<int> ready;
        for (int s = 0; s < 2; ++s)
            if (!sent[s] && outcomes[s]->size() < scripts[s]->size())
                ready << s;
        // Both sessions are either done or still have a statement running or blocked; wait for it
        // instead of returning.
        if (ready.isEmpty()) {
            if (!sent[0] && !sent[1])
                return result;
            QThread::msleep(2);
            continue;
        }
        const int s = ready[std::uniform_int_distribution<int>(0, int(ready.size()) - 1)(random)];
        result.order += QChar('a' + s);
        sessions[s]->send(scripts[s]->at(outcomes[s]->size()));
        sent[s] = true;
        // Let it run to its end or to a lock before the other one moves.
        while (sessions[s]->busy() && !sessions[s]->waitingForLock(observer)) {
            if (clock.elapsed() > 60000)
                throw std::runtime_error("interleave: a statement did not end in a minute");
            QThread::msleep(1);
        }
    }
}

QVariant scalarOf(QSqlDatabase db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
    return q.next() ? q.value(0) : QVariant();
}

void execOn(QSqlDatabase db, const QString& sql) {
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw std::runtime_error((sql + ": " + q.lastError().text()).toStdString());
}

QString errorOf(QSqlDatabase db, const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql) ? QString() : q.lastError().text();
}

// Tags each row with its table's letter, sorts the texts and joins them, then hashes the result.
// It therefore depends only on the rows' contents, not on their physical order, and any insert,
// update or delete in these five tables changes it.
QString invoicingSnapshot(QSqlDatabase db) {
    return scalarOf(db, R"(
        SELECT md5(string_agg(x, '|' ORDER BY x)) FROM (
            SELECT 'f' || t::text AS x FROM korva_fis.cte_fatura t
            UNION ALL SELECT 'i' || t::text FROM korva_fis.cte_fatura_item t
            UNION ALL SELECT 't' || t::text FROM korva_fin.titulo_receber t
            UNION ALL SELECT 'b' || t::text FROM korva_fin.titulo_receber_baixa t
            UNION ALL SELECT 'n' || t::text FROM korva_fin.instrucao_titulo t) s)")
        .toString();
}

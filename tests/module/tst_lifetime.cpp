/*
 * Tests the module's lifetime around a host connection: the clock tolerance, reading the LANGUAGE
 * parameter, consuming hand-over rows from korva.korva_session, DBSync adopting the host's open
 * connection, refusals in the user's language once that connection closes, and leaving the host's
 * default locale alone. ModuleLifetime::LibraryLoad creates the global DataModule_Library and
 * LibExit clears it, so DBSync and Database1 are only used between the two. Each slot opens its
 * own TestDatabase, and a slot that clones connections removes them again by name after releasing
 * every handle.
 */
#include "module/clockcheck.h"
#include "module/datamodule.h"
#include "module/lifetime.h"
#include "module/sessionhandover.h"

#include "framework/data/modulelocale.h"

#include "testdatabase.h"

#include <QLocale>
#include <QSqlQuery>
#include <QTest>

#include <functional>

class LifetimeTest : public QObject {
    Q_OBJECT
private slots:
    void clockBoundary_data();
    void clockBoundary();
    void language_data();
    void language();
    void handOverReadsInOrderAndDeletes();
    void handOverFailureReachesCaller();
    void dbSyncAdoptsSessionAndSetsLanguage();
    void dbSyncRefusesAClosedHandle();
    void closedHandleRefusedInUserLanguage_data();
    void closedHandleRefusedInUserLanguage();
    void loadLeavesHostLocale();
};

void LifetimeTest::clockBoundary_data()
{
    // The tolerance is inclusive: exactly three hours in either direction agrees, and one more
    // second does not.
    QTest::addColumn<qint64>("serverAheadSeconds");
    QTest::addColumn<bool>("agree");
    const qint64 threeHours = 3 * 3600;
    QTest::newRow("same time") << qint64(0) << true;
    QTest::newRow("server exactly 3h ahead") << threeHours << true;
    QTest::newRow("server 3h and 1s ahead") << threeHours + 1 << false;
    QTest::newRow("server exactly 3h behind") << -threeHours << true;
    QTest::newRow("server 3h and 1s behind") << -threeHours - 1 << false;
    QTest::newRow("a day apart") << qint64(86400) << false;
}

void LifetimeTest::clockBoundary()
{
    QFETCH(qint64, serverAheadSeconds);
    QFETCH(bool, agree);
    const QDateTime local(QDate(2025, 3, 5), QTime(10, 0));
    // The server time comes first and the local time second.
    QCOMPARE(clocksAgree(local.addSecs(serverAheadSeconds), local), agree);
}

void LifetimeTest::language_data()
{
    QTest::addColumn<QStringList>("params");
    QTest::addColumn<int>("expected");
    // Language 1 is the default when the parameter is absent, empty or not a number, and when
    // there are no parameters; the key is matched without case.
    QTest::newRow("absent") << QStringList{"USER NAME=ana"} << 1;
    QTest::newRow("empty") << QStringList{"LANGUAGE="} << 1;
    QTest::newRow("not a number") << QStringList{"LANGUAGE=ingles"} << 1;
    QTest::newRow("english") << QStringList{"LANGUAGE=3"} << 3;
    QTest::newRow("spanish, other case") << QStringList{"language=2"} << 2;
    QTest::newRow("no parameters") << QStringList{} << 1;
}

void LifetimeTest::language()
{
    QFETCH(QStringList, params);
    QFETCH(int, expected);
    QCOMPARE(languageFromParameters(params), expected);
}

namespace {

// On failure, QVERIFY2 returns from this helper only, so the calling slot carries on after the
// failure is recorded.
void exec(QSqlDatabase db, const QString& sql)
{
    QSqlQuery q(db);
    QVERIFY2(q.exec(sql), qPrintable(sql));
}

int sessionRows(QSqlDatabase db)
{
    QSqlQuery q(db);
    q.exec("SELECT count(*) FROM korva.korva_session");
    q.next();
    return q.value(0).toInt();
}

} // namespace

void LifetimeTest::handOverReadsInOrderAndDeletes()
{
    TestDatabase tdb;
    QSqlDatabase db = tdb.database();
    // Only names beginning with "*BDE*" are hand-over rows, and each "*BDE*" inside a name is
    // removed, so "*BDE*SERVER *BDE*NAME" becomes "SERVER NAME".
    exec(db, "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES "
             "('*BDE*PARAM B', 2, 'b'), ('*BDE*PARAM A', 1, 'a'), ('x*BDE*LATER', 0, 'kept'), "
             "('*BDE*SERVER *BDE*NAME', 3, 'srv')");
    QStringList lines = consumeSessionParameters(db);
    // Lines come out as "name=c_value" ordered by n_value (1, 2, 3), not in insertion order.
    QCOMPARE(lines, (QStringList{"PARAM A=a", "PARAM B=b", "SERVER NAME=srv"}));
    // Consumed rows are deleted, so only 'x*BDE*LATER' is left and a second call returns nothing.
    QCOMPARE(sessionRows(db), 1);
    QCOMPARE(consumeSessionParameters(db), QStringList());
}

void LifetimeTest::handOverFailureReachesCaller()
{
    TestDatabase tdb;
    QSqlDatabase db = tdb.database();
    // Renaming the view makes the read fail; the failure must reach the caller as an exception,
    // not as an empty list.
    exec(db, "ALTER VIEW korva.korva_session RENAME TO korva_session_gone");
    QVERIFY_THROWS_EXCEPTION(std::exception, consumeSessionParameters(db));
}

void LifetimeTest::dbSyncAdoptsSessionAndSetsLanguage()
{
    TestDatabase tdb;
    QSqlDatabase host = tdb.database();
    ModuleLifetime::LibraryLoad();
    QVERIFY(DataModule_Library);

    exec(host, "INSERT INTO korva.korva_session (name, n_value, c_value) VALUES "
               "('*BDE*LANGUAGE', 2, '3'), ('*BDE*DATABASE NAME', 1, 'korva')");
    ModuleLifetime::DBSync(host);
    QCOMPARE(DataModule_Library->language(), 3);
    QCOMPARE(DataModule_Library->params(), (QStringList{"DATABASE NAME=korva", "LANGUAGE=3"}));
    QCOMPARE(sessionRows(host), 0);

    // Same server session as the host's.
    QSqlQuery mine(DataModule_Library->Database1());
    QSqlQuery theirs(host);
    // Equal backend process ids show that the module runs its statements on the host's own server
    // session, not on a new connection.
    QVERIFY(mine.exec("SELECT pg_backend_pid()") && mine.next());
    QVERIFY(theirs.exec("SELECT pg_backend_pid()") && theirs.next());
    QCOMPARE(mine.value(0), theirs.value(0));

    // A second synchronisation starts from scratch: no rows, language 1.
    ModuleLifetime::DBSync(host);
    QCOMPARE(DataModule_Library->language(), 1);
    QVERIFY(DataModule_Library->params().isEmpty());

    ModuleLifetime::LibExit();
    QVERIFY(!DataModule_Library);
    // Released, never closed: the host keeps its session.
    QVERIFY(host.isOpen());
    QVERIFY(theirs.exec("SELECT 1"));
}

// A handle that is not open is refused, and a session adopted and closed since
// is never replaced by one the module opens for itself.
void LifetimeTest::dbSyncRefusesAClosedHandle()
{
    TestDatabase tdb;
    ModuleLifetime::LibraryLoad();
    // A clone starts unopened, so DBSync is given a closed handle and must throw without adopting
    // anything.
    QSqlDatabase closed = QSqlDatabase::cloneDatabase(tdb.database(), "closed-host");
    QVERIFY_THROWS_EXCEPTION(std::exception, ModuleLifetime::DBSync(closed));
    QVERIFY(!DataModule_Library->isAdopted());

    QSqlDatabase host = QSqlDatabase::cloneDatabase(tdb.database(), "host-closed-later");
    QVERIFY(host.open());
    ModuleLifetime::DBSync(host);
    host.close();
    // Once the host closes its handle, Database1 throws instead of opening a session of its own.
    QVERIFY_THROWS_EXCEPTION(std::exception, DataModule_Library->Database1());

    ModuleLifetime::LibExit();
    // Every handle is released before removeDatabase, since Qt warns when a connection is removed
    // while still in use.
    closed = QSqlDatabase();
    host = QSqlDatabase();
    QSqlDatabase::removeDatabase("closed-host");
    QSqlDatabase::removeDatabase("host-closed-later");
}

void LifetimeTest::closedHandleRefusedInUserLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    // Language codes 1, 2 and 3 select the Portuguese, Spanish and English texts.
    QTest::newRow("Portuguese") << "1"
                                << "A conexão recebida do sistema principal não está aberta.";
    QTest::newRow("Spanish") << "2"
                             << "La conexión recibida del sistema principal no está abierta.";
    QTest::newRow("English") << "3"
                             << "The connection received from the main system is not open.";
}

// The host closed the session it handed over: the module's next statement and
// a repeated synchronisation are refused in the language the host asked for.
void LifetimeTest::closedHandleRefusedInUserLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    TestDatabase tdb;
    ModuleLifetime::LibraryLoad();
    QSqlDatabase host = QSqlDatabase::cloneDatabase(tdb.database(), "host-language");
    QVERIFY(host.open());
    exec(host, QString("INSERT INTO korva.korva_session (name, n_value, c_value) VALUES "
                       "('*BDE*LANGUAGE', 1, '%1')")
                   .arg(language));
    ModuleLifetime::DBSync(host);
    host.close();

    // Returns the text of the exception thrown, or an empty string when nothing is thrown, so a
    // missing refusal fails the comparison.
    const auto refusal = [](const std::function<void()>& call) {
        try {
            call();
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return QString();
    };
    QCOMPARE(refusal([] { DataModule_Library->Database1(); }), expected);
    QCOMPARE(refusal([&] { ModuleLifetime::DBSync(host); }), expected);

    ModuleLifetime::LibExit();
    host = QSqlDatabase();
    QSqlDatabase::removeDatabase("host-language");
}

void LifetimeTest::loadLeavesHostLocale()
{
    // The host's own formats (here English) stay the process default; the
    // module formats with its own locale.
    const QLocale host(QLocale::English, QLocale::UnitedStates);
    // LibraryLoad must not replace the process default locale; the module's own locale formats
    // 1234.5 as "1.234,50".
    QLocale::setDefault(host);
    ModuleLifetime::LibraryLoad();
    const QLocale after;
    ModuleLifetime::LibExit();
    QCOMPARE(after.name(), host.name());
    QCOMPARE(after.toString(1234.5, 'f', 2), QString("1,234.50"));
    QCOMPARE(moduleLocale().toString(1234.5, 'f', 2), QString("1.234,50"));
}

QTEST_MAIN(LifetimeTest)
#include "tst_lifetime.moc"

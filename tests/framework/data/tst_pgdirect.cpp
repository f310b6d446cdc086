#include "framework/data/boundstatement.h"
#include "framework/data/dataset.h"
#include "framework/data/dataseterrors.h"
#include "framework/data/pgdirect.h"
#include "framework/data/pgrowreader.h"
#include "module/datamodule.h"

#include "modulesession.h"

#include <QSqlQuery>
#include <QtTest>

// Queries run on libpq directly: the server must see the same parameter
// values and the caller the same refusals as through the driver, and what the
// reader cannot read must still go through the driver.
class TestPgDirect : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void parametersArriveAsTheDriverBindsThem_data();
    void parametersArriveAsTheDriverBindsThem();
    void refusalsReadAsTheDrivers_data();
    void refusalsReadAsTheDrivers();
    void driverRunsWhatTheReaderCannotRead_data();
    void driverRunsWhatTheReaderCannotRead();
    void openWhileTheDriverIsStillReading();

private:
    QSqlDatabase db() { return DataModule_Library->Database1(); }
    std::unique_ptr<ModuleSession> m_session;
};

namespace {

std::function<QVariant(const QString&)> onlyParam(const QVariant& value) {
    return [value](const QString&) { return value; };
}

QString refusal(const std::function<void()>& run) {
    try {
        run();
    } catch (const EDatabaseError& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

void TestPgDirect::initTestCase() {
    m_session = std::make_unique<ModuleSession>();
}

void TestPgDirect::parametersArriveAsTheDriverBindsThem_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("type");
    QTest::newRow("1.5 into int") << QVariant(1.5) << "int";
    QTest::newRow("2.5 into int") << QVariant(2.5) << "int";
    QTest::newRow("-1.5 into int8") << QVariant(-1.5) << "int8";
    QTest::newRow("0.1 into numeric") << QVariant(0.1) << "numeric";
    QTest::newRow("1234567.891 into numeric") << QVariant(1234567.891) << "numeric";
    QTest::newRow("1e-7 into float8") << QVariant(1e-7) << "float8";
    QTest::newRow("int into numeric") << QVariant(42) << "numeric";
    QTest::newRow("big int8") << QVariant(qlonglong(-9000000000000000000)) << "int8";
    QTest::newRow("bool") << QVariant(true) << "bool";
    QTest::newRow("bool into text") << QVariant(false) << "text";
    QTest::newRow("date") << QVariant(QDate(2025, 3, 6)) << "date";
    QTest::newRow("date-time") << QVariant(QDateTime(QDate(2025, 3, 6), QTime(8, 30, 15, 250)))
                               << "timestamp";
    QTest::newRow("quoted text") << QVariant(QString("O'Hara \\ ação")) << "text";
    QTest::newRow("empty text") << QVariant(QString("")) << "varchar";
    QTest::newRow("digits into int") << QVariant(QString("17")) << "int";
    QTest::newRow("null") << QVariant() << "int";
    QTest::newRow("null text") << QVariant(QString()) << "text";
}

void TestPgDirect::parametersArriveAsTheDriverBindsThem() {
    QFETCH(QVariant, value);
    QFETCH(QString, type);
    const QString sql = QString("SELECT CAST(:P AS %1)::text AS V").arg(type);
    const std::shared_ptr<PgPacket> direct = runQueryDirectly(db(), sql, onlyParam(value));
    QVERIFY(direct);
    QSqlQuery driver = runBoundStatement(db(), sql, onlyParam(value));
    QVERIFY(driver.next());
    QCOMPARE(direct->rowCount(), 1);
    QCOMPARE(direct->value(0, 0), driver.isNull(0) ? QVariant() : driver.value(0));
}

// The driver's wording of a refusal with the statement quoted as it was written.
void TestPgDirect::refusalsReadAsTheDrivers_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("unknown column") << "SELECT NO_SUCH_COLUMN, :P::int" << QVariant(1);
    QTest::newRow("syntax") << "SELECT FROM WHERE :P" << QVariant(1);
    QTest::newRow("at execution") << "SELECT 1 / :P::int AS V" << QVariant(0);
    QTest::newRow("bad text for the type") << "SELECT :P::int AS V" << QVariant("x");
}

void TestPgDirect::refusalsReadAsTheDrivers() {
    QFETCH(QString, sql);
    QFETCH(QVariant, value);
    const QString driver = refusal([&] { runBoundStatement(db(), sql, onlyParam(value)); });
    const QString direct = refusal([&] { runQueryDirectly(db(), sql, onlyParam(value)); });
    QVERIFY(!driver.isEmpty());
    // The server's message and code; the lines between quote the statement,
    // which the driver wraps in its own PREPARE or EXECUTE.
    const QStringList driverLines = driver.split(u'\n');
    const QStringList directLines = direct.split(u'\n');
    QCOMPARE(directLines.first(), driverLines.first());
    QCOMPARE(directLines.last(), driverLines.last());
}

void TestPgDirect::driverRunsWhatTheReaderCannotRead_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("bytea column") << "SELECT 1 AS A, :P::bytea AS B" << QVariant(QString("x"));
    QTest::newRow("time column") << "SELECT :P::time AS T" << QVariant(QString("08:30"));
    QTest::newRow("timestamptz column")
        << "SELECT :P::timestamptz AS T" << QVariant(QString("2025-03-06"));
    QTest::newRow("array column") << "SELECT ARRAY[:P::int] AS A" << QVariant(1);
    QTest::newRow("byte array value")
        << "SELECT :P::bytea IS NULL AS N" << QVariant(QByteArray("\x00\xff", 2));
    QTest::newRow("no rows") << "UPDATE PG_CLASS SET RELNAME = RELNAME WHERE :P::int = 0"
                             << QVariant(1);
}

void TestPgDirect::driverRunsWhatTheReaderCannotRead() {
    QFETCH(QString, sql);
    QFETCH(QVariant, value);
    QVERIFY(!runQueryDirectly(db(), sql, onlyParam(value)));
}

// A forward-only query of the driver leaves its rows on the session while
// they are read; a data set opened meanwhile must still open (the driver ends
// the other query first, as it does for any statement of its own).
void TestPgDirect::openWhileTheDriverIsStillReading() {
    QSqlQuery reading(db());
    reading.setForwardOnly(true);
    QVERIFY(reading.exec("SELECT g FROM generate_series(1, 50000) g"));
    QVERIFY(reading.next());
    QCOMPARE(reading.value(0).toInt(), 1);

    TDataSet ds;
    ds.setSql("SELECT :P::int + 1 AS V");
    ds.setParam("P", 41);
    ds.open();
    QCOMPARE(ds.fieldByName("V").asInteger(), 42);
}

QTEST_MAIN(TestPgDirect)
#include "tst_pgdirect.moc"

/*
 * Runs the host program as a separate process against a test database and checks only what it
 * reports: its exit status and code, and the window title it prints to standard output as a line
 * "window: <title>". Each data row starts its own process with the database name, the library
 * path, a quit delay and, unless the row is modal, "--non-modal". The first test varies the
 * language code and expects the matching title. The second varies the quit delay and kills a host
 * that does not exit in time.
 */
#include "testdatabase.h"

#include <QProcess>
#include <QSqlQuery>
#include <QTest>

// The real host program, the real library and a real database: what a user
// starting the screen from the enterprise application goes through.
class HostTest : public QObject {
    Q_OBJECT
private slots:
    void opensScreenInChosenLanguage_data();
    void opensScreenInChosenLanguage();
    void quitsAfterAnyDelay_data();
    void quitsAfterAnyDelay();
};

void HostTest::opensScreenInChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("modal");
    QTest::addColumn<QString>("title");
    QTest::newRow("portuguese, modal") << "1" << true << KORVA_TITLE_PT;
    QTest::newRow("english, non-modal") << "3" << false << KORVA_TITLE_EN;
    QTest::newRow("spanish, modal") << "2" << true << KORVA_TITLE_ES;
    // A language that is not a number is expected to give the Portuguese title, the same as code
    // "1".
    QTest::newRow("not a number is portuguese") << "x" << false << KORVA_TITLE_PT;
}

void HostTest::opensScreenInChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, modal);
    QFETCH(QString, title);
    TestDatabase db;

    QProcess host;
    // A delay of 1500 keeps the screen up long enough to be shown; the host must exit by itself
    // before the 120-second wait runs out.
    QStringList args{"--dbname", db.name(), "--language", language, "--quit-after", "1500",
                     "--library", KORVA_LIBRARY};
    if (!modal)
        args << "--non-modal";
    host.start(KORVA_HOST, args);
    QVERIFY(host.waitForFinished(120000));
    const QString out = QString::fromUtf8(host.readAllStandardOutput());
    const QString err = QString::fromUtf8(host.readAllStandardError());
    // Standard error becomes the failure message, so a crash or a non-zero exit shows the host's
    // own diagnostics.
    QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(err));
    // The whole output is split into lines and one line must equal "window: <title>" exactly; text
    // around the title on the same line would not match.
    QVERIFY2(out.split('\n').contains("window: " + title), qPrintable(out + err));

    // The module consumed the hand-over rows of the host's session.
    QCOMPARE(db.scalar("SELECT count(*) FROM korva.korva_session_dados WHERE name LIKE '*BDE*%'").toInt(), 0);
}

// The screen builds up without running the event loop, so the quit timer finds
// it shown whatever its delay.
void HostTest::quitsAfterAnyDelay_data()
{
    QTest::addColumn<QString>("delay");
    QTest::addColumn<bool>("modal");
    QTest::newRow("0, modal") << "0" << true;
    QTest::newRow("1, modal") << "1" << true;
    QTest::newRow("0, non-modal") << "0" << false;
}

void HostTest::quitsAfterAnyDelay()
{
    QFETCH(QString, delay);
    QFETCH(bool, modal);
    TestDatabase db;

    QProcess host;
    QStringList args{"--dbname", db.name(), "--quit-after", delay, "--library", KORVA_LIBRARY};
    if (!modal)
        args << "--non-modal";
    host.start(KORVA_HOST, args);
    const bool finished = host.waitForFinished(60000);
    // The kill has to come before the check: QVERIFY2 returns from the test on failure, and a hung
    // host would otherwise outlive the test run.
    if (!finished)
        host.kill();
    QVERIFY2(finished, "the host did not quit");
    const QString out = QString::fromUtf8(host.readAllStandardOutput());
    const QString err = QString::fromUtf8(host.readAllStandardError());
    QVERIFY2(host.exitStatus() == QProcess::NormalExit && host.exitCode() == 0, qPrintable(err));
    QVERIFY2(out.split('\n').contains(QString("window: ") + KORVA_TITLE_PT), qPrintable(out + err));
}

// The test process itself needs no GUI; the window lives in the host process.
QTEST_GUILESS_MAIN(HostTest)
#include "tst_host.moc"

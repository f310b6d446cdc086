// korva_fis.cte.faturavel, which the CT-e selection lists candidates by, must
// follow every change of what makes a CT-e billable, whoever makes it, and
// also when two transactions change one CT-e's conditions at once.

#include "dbsession.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

// Each row of flagFollowsEveryChange reads the stored faturavel flag of one CT-e after at most one
// statement. The concurrent test checks that changes from two overlapping transactions in
// different sessions both end up in the flag.
class TestFaturavel : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Owner session, opened fresh in init. faturavel reads through it, and rows with an empty user
    // run their change on it.
    QSqlDatabase m_admin;

    // Returns the stored column as it is, not a recomputation, so the tests see only what the
    // database keeps. The id is pasted into the query text.
    bool faturavel(int cte) const {
        return scalarOf(m_admin,
                        QString("SELECT faturavel FROM korva_fis.cte WHERE id_cte = %1").arg(cte))
            .toBool();
    }

private slots:
    // QtTest calls init before each test function and each data row, so every row starts from the
    // same freshly built database.
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_admin = m_db->openSession("admin");
    }
    // The session handle is dropped before the database object that opened it is destroyed.
    void cleanup() {
        m_admin = QSqlDatabase();
        m_db.reset();
    }

    void flagFollowsEveryChange_data() {
        QTest::addColumn<QString>("user"); // empty: the database owner
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("cte");
        QTest::addColumn<bool>("expected");

        // Rows with no change check the flag as the seeded data leaves it, one row per condition.
        QTest::newRow("free, title open") << ""
                                          << "" << 5004 << true;
        QTest::newRow("in an open invoice") << ""
                                            << "" << 5001 << false;
        QTest::newRow("in a closed invoice") << ""
                                             << "" << 5012 << false;
        QTest::newRow("its only invoice was cancelled") << ""
                                                        << "" << 5003 << true;
        QTest::newRow("title paid") << ""
                                    << "" << 5007 << false;
        QTest::newRow("cancelled CT-e") << ""
                                        << "" << 5008 << false;
        QTest::newRow("no title") << ""
                                  << "" << 5024 << false;

        // From here on each row makes one change. The rows with a user run it under that login
        // rather than as the owner.
        QTest::newRow("added to an invoice")
            << "korva_maria"
            << "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte) "
               "VALUES (9301, 9001, 5004)"
            << 5004 << false;
        QTest::newRow("removed from its invoice")
            << "korva_maria"
            << "DELETE FROM korva_fis.cte_fatura_item WHERE id_cte = 5001" << 5001 << true;
        QTest::newRow("invoice closed, its CT-e titles settled")
            << "korva_maria"
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '2025-05-20', 0)" << 5001
            << false;
        // Reopening sets the titles open again, but CT-e 5012 is still an item of invoice 9002, so
        // it stays unbillable.
        QTest::newRow("invoice reopened: titles open, still an item")
            << "korva_maria"
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9002, 'A', 1, '2025-04-30', 0)" << 5012
            << false;
        QTest::newRow("title settled")
            << ""
            << "UPDATE korva_fin.titulo_receber SET data_baixa = '2025-04-01' "
               "WHERE sequencial_titulo_receber = 7004"
            << 5004 << false;
        QTest::newRow("title reopened") << ""
                                        << "UPDATE korva_fin.titulo_receber SET data_baixa = NULL "
                                           "WHERE sequencial_titulo_receber = 7007"
                                        << 5007 << true;
        // CT-e 5030 has two titles. Settling 7030 leaves the other open, so the CT-e stays
        // billable.
        QTest::newRow("one of two titles settled")
            << ""
            << "UPDATE korva_fin.titulo_receber SET data_baixa = '2025-04-01' "
               "WHERE sequencial_titulo_receber = 7030"
            << 5030 << true;
        QTest::newRow("open title linked")
            << ""
            << "INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) "
               "VALUES (5024, 7050)"
            << 5024 << true;
        QTest::newRow("title unlinked")
            << ""
            << "DELETE FROM korva_fis.cte_titulo_receber WHERE id_cte = 5004" << 5004 << false;
        QTest::newRow("CT-e cancelled")
            << ""
            << "UPDATE korva_fis.cte SET situacao = 'C' WHERE id_cte = 5004" << 5004 << false;
        // A direct write of the column does not stick: 5007's title is paid, so the flag reads
        // false.
        QTest::newRow("written by hand")
            << ""
            << "UPDATE korva_fis.cte SET faturavel = true WHERE id_cte = 5007" << 5007 << false;
    }
    void flagFollowsEveryChange() {
        QFETCH(QString, user);
        QFETCH(QString, change);
        QFETCH(int, cte);
        QFETCH(bool, expected);
        if (!change.isEmpty()) {
            // A connection separate from m_admin, so SET SESSION AUTHORIZATION changes only that
            // one.
            QSqlDatabase session = user.isEmpty() ? m_admin : m_db->openSession("user");
            if (!user.isEmpty())
                execOn(session, "SET SESSION AUTHORIZATION " + user);
            execOn(session, change);
        }
        // Read back through m_admin after the change has run on its own connection.
        QCOMPARE(faturavel(cte), expected);
    }

    // CT-e 5007 is in invoice 9001 and its title is paid. One session frees it
    // from the invoice while another reopens its title: neither change alone
    // makes it billable, both together do, in whichever order they commit.
    void bothOfTwoConcurrentChangesCount_data() {
        QTest::addColumn<bool>("itemFirst");
        QTest::newRow("item removed first") << true;
        QTest::newRow("title reopened first") << false;
    }
    void bothOfTwoConcurrentChangesCount() {
        QFETCH(bool, itemFirst);
        execOn(m_admin, "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, "
                        "id_cte) VALUES (9301, 9001, 5007)");
        QVERIFY(!faturavel(5007));

        // Two more connections to the same database. Only billing switches to the application
        // login; finance stays the owner.
        AsyncSession billing(m_db->name());
        AsyncSession finance(m_db->name());
        QVERIFY(billing.run("SET SESSION AUTHORIZATION korva_maria").ok);
        const QString removeItem = "DELETE FROM korva_fis.cte_fatura_item WHERE id_cte = 5007";
        const QString reopenTitle = "UPDATE korva_fin.titulo_receber SET data_baixa = NULL "
                                    "WHERE sequencial_titulo_receber = 7007";
        AsyncSession& first = itemFirst ? billing : finance;
        AsyncSession& second = itemFirst ? finance : billing;

        // The first session makes its change inside an open transaction and keeps its locks until
        // the COMMIT below.
        QVERIFY(first.run("BEGIN").ok);
        const AsyncSession::Outcome byFirst = first.run(itemFirst ? removeItem : reopenTitle);
        QVERIFY2(byFirst.ok, qPrintable(byFirst.error));
        second.send(itemFirst ? reopenTitle : removeItem);
        // The second statement must be reported blocked by waitsForLock, checked through m_admin,
        // before the first commits, so the two changes really overlap.
        QVERIFY(second.waitsForLock(m_admin));
        QVERIFY(first.run("COMMIT").ok);
        // finish collects the second statement's result once the commit has released it.
        const AsyncSession::Outcome bySecond = second.finish();
        QVERIFY2(bySecond.ok, qPrintable(bySecond.error));

        // The flag must count both changes, whichever committed first.
        QVERIFY(faturavel(5007));
    }
};

QTEST_GUILESS_MAIN(TestFaturavel)
#include "tst_db_faturavel.moc"

// Session services: current company, the connected user's rights and
// companies, the session conventions, and the tables whose rows belong to one
// database session (key lists, hand-over parameters, work tables).

#include "dbsession.h"
#include "testdatabase.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <memory>

// Two connections to one database, each under its own login, check what belongs to a session: the
// current company, the rights read from the login, date conventions and the rows of session
// tables.
class TestSessao : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Second session, opened under another name. init authorizes it as a login different from
    // user().
    QSqlDatabase m_other;

    // Default connection of the test database, authorized in init as the first login.
    QSqlDatabase user() const { return m_db->database(); }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_other = m_db->openSession("other");
        execOn(user(), "SET SESSION AUTHORIZATION korva_maria");
        execOn(m_other, "SET SESSION AUTHORIZATION korva_ana");
    }
    void cleanup() {
        m_other = QSqlDatabase();
        m_db.reset();
    }

    // The company starts null. Setting it to 2 in one session leaves the other session's company
    // null.
    void currentCompanyBelongsToTheSession() {
        QVERIFY(scalarOf(user(), "SELECT pkg_korva.get_empresa()").isNull());
        execOn(user(), "SELECT pkg_korva.set_empresa(2)");
        QCOMPARE(scalarOf(user(), "SELECT pkg_korva.get_empresa()").toInt(), 2);
        QVERIFY(scalarOf(m_other, "SELECT pkg_korva.get_empresa()").isNull());
    }

    void rightsAndCompaniesOfTheConnectedUser_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("asModuleRole");
        QTest::addColumn<QString>("expected"); // no_insert;no_update;no_delete;companies
        // Each row checks the no_insert, no_update and no_delete flags plus the permitted
        // companies. For example, the first login has no restriction and companies 1, 2 and 3.
        QTest::newRow("full rights") << "korva_maria" << false << "0;0;0;1,2,3";
        QTest::newRow("no delete") << "korva_ana" << false << "0;0;1;1,2";
        QTest::newRow("read only") << "korva_joao" << false << "1;1;1;1";
        // Switching to the shared module role must not change the rights: they follow the login,
        // so this row matches the one above.
        QTest::newRow("read only under the module role") << "korva_joao" << true << "1;1;1;1";
    }
    void rightsAndCompaniesOfTheConnectedUser() {
        QFETCH(QString, login);
        QFETCH(bool, asModuleRole);
        QFETCH(QString, expected);
        // Re-authorizing the same session switches the login for this row.
        execOn(user(), "SET SESSION AUTHORIZATION " + login);
        if (asModuleRole)
            execOn(user(), "SET ROLE korva_user");
        // string_agg ordered by code makes the company list comparable as plain text.
        QCOMPARE(
            scalarOf(user(),
                     R"(SELECT concat_ws(';', pkg_korva.get_no_insert(), pkg_korva.get_no_update(),
                                                      pkg_korva.get_no_delete(),
                                                      (SELECT string_agg(codigo_empresa::text, ',' ORDER BY 1)
                                                         FROM korva_fis.empresa
                                                        WHERE korva.permissao_empresa(codigo_empresa) = 1)))")
                .toString(),
            expected);
    }

    void sessionConventionsReadDatesDayFirst() {
        // With MDY, '05/03' would be read month first. set_nls_parameters must override that so
        // the day comes first, giving day 5 of month 3.
        execOn(user(), "SET datestyle = 'ISO, MDY'");
        execOn(user(), "SELECT korva.set_nls_parameters()");
        QCOMPARE(scalarOf(user(), "SELECT '05/03/2025'::date::text").toString(),
                 QString("2025-03-05"));
    }

    void sessionRowsStayApart_data() {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("insert"); // %1: a value that tells the sessions apart
        QTest::addColumn<QString>("value");  // column that holds it
        QTest::newRow("key list") << "korva.clausula_in"
                                  << "INSERT INTO korva.clausula_in (chave, numero) VALUES (1, %1)"
                                  << "numero";
        QTest::newRow("hand-over parameters") << "korva.korva_session"
                                              << "INSERT INTO korva.korva_session (name, n_value, "
                                                 "c_value) VALUES ('*BDE*LANGUAGE', 1, '%1')"
                                              << "c_value";
        QTest::newRow("accounting refusals")
            << "korva_fis.inconsistencia_contabilizacao"
            << "INSERT INTO korva_fis.inconsistencia_contabilizacao (codigo_empresa, chave, "
               "descricao_erro) "
               "VALUES (1, %1, 'Período fechado')"
            << "chave";
        QTest::newRow("homologation divergences")
            << "korva_fin.divergencia_homologacao_boleto"
            << "INSERT INTO korva_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, "
               "campo_alterado, "
               "valor_novo) VALUES (21, 'Carteira', '%1')"
            << "valor_novo";
    }
    void sessionRowsStayApart() {
        QFETCH(QString, table);
        QFETCH(QString, insert);
        QFETCH(QString, value);
        // Lists the visible values in text order, so the comparison does not depend on insertion
        // or scan order.
        const QString mine = "SELECT string_agg(" + value + "::text, ',' ORDER BY " + value +
                             "::text) FROM " + table;
        // Two rows go into the first session and one into the other, told apart by the value.
        execOn(user(), insert.arg(11));
        execOn(user(), insert.arg(12));
        execOn(m_other, insert.arg(21));

        // Each session sees only its own rows through the same table name.
        QCOMPARE(scalarOf(user(), mine).toString(), QString("11,12"));
        QCOMPARE(scalarOf(m_other, mine).toString(), QString("21"));

        // A DELETE with no WHERE in one session removes only that session's rows.
        execOn(m_other, "DELETE FROM " + table);
        QCOMPARE(scalarOf(m_other, mine).toString(), QString());
        QCOMPARE(scalarOf(user(), mine).toString(), QString("11,12"));

        // The module switches to its role; the session keeps its rows.
        execOn(user(), "SET ROLE korva_user");
        QCOMPARE(scalarOf(user(), mine).toString(), QString("11,12"));
    }

    // Another session's rows must not show through a function of the reader's
    // own, nor through the error of a cast, run before the session filter.
    void sessionRowsDoNotLeakThroughTheirViews_data() { sessionRowsStayApart_data(); }
    void sessionRowsDoNotLeakThroughTheirViews() {
        QFETCH(QString, table);
        QFETCH(QString, insert);
        QFETCH(QString, value);
        execOn(user(), insert.arg(11));
        execOn(m_other, "CREATE TEMP TABLE vistos (v text)");
        // espia records every value it is given into a temp table. Its tiny COST invites the
        // planner to call it before cheaper filters.
        execOn(m_other, "CREATE FUNCTION pg_temp.espia(text) RETURNS boolean LANGUAGE plpgsql "
                        "COST 0.0000001 AS $$ BEGIN INSERT INTO pg_temp.vistos VALUES ($1); "
                        "RETURN true; END $$");

        // The other session owns no rows here. The count must be 0, and espia must have recorded
        // nothing of the first session's row.
        QCOMPARE(scalarOf(m_other, "SELECT count(*) FROM " + table + " WHERE pg_temp.espia(" +
                                       value + "::text)")
                     .toInt(),
                 0);
        QCOMPARE(scalarOf(m_other, "SELECT string_agg(v, ',') FROM pg_temp.vistos").toString(),
                 QString());
        // Casting 'x' followed by the value to integer fails on any row it reaches. An empty error
        // means the first session's row never got that far.
        const QString castError =
            errorOf(m_other, "SELECT count(*) FROM " + table + " WHERE ('x' || " + value +
                                 "::text)::integer = 0");
        QVERIFY2(castError.isEmpty(), qPrintable(castError));
    }

    void rowsOfEndedSessionsAreCleared() {
        QSqlDatabase gone = m_db->openSession("gone");
        execOn(gone, "INSERT INTO korva.clausula_in (chave, numero) VALUES (10, 7001)");
        // Backend pid of the session about to close, polled below in pg_stat_activity.
        const int pid = scalarOf(gone, "SELECT pg_backend_pid()").toInt();
        gone.close();
        QElapsedTimer clock;
        clock.start();
        // Waits, 20 ms at a time and for at most 10 s, until the closed session's backend has left
        // pg_stat_activity.
        while (scalarOf(m_other,
                        QString("SELECT count(*) FROM pg_stat_activity WHERE pid = %1").arg(pid))
                       .toInt() > 0 &&
               clock.elapsed() < 10000)
            QThread::msleep(20);

        // The live session inserts under the same chave 10 and then runs a DELETE. The check below
        // is made after these writes.
        execOn(user(), "INSERT INTO korva.clausula_in (chave, numero) VALUES (10, 7002)");
        execOn(user(), "DELETE FROM korva.clausula_in WHERE chave = 1");

        // Returns to the connection's own user, who may read the underlying table that logins are
        // refused (see the last test).
        execOn(m_other, "RESET SESSION AUTHORIZATION");
        // Only 7002 remains in the underlying table; 7001 belonged to the ended session.
        QCOMPARE(
            scalarOf(m_other, "SELECT string_agg(numero::text, ',') FROM korva.clausula_in_dados")
                .toString(),
            QString("7002"));
    }

    // Logins reach the session rows only through their views, so reading the underlying table must
    // fail with a permission error.
    void sessionRowsAreReachedOnlyThroughTheirViews() {
        QVERIFY(errorOf(user(), "SELECT count(*) FROM korva.clausula_in_dados")
                    .contains("permission denied"));
    }
};

QTEST_GUILESS_MAIN(TestSessao)
#include "tst_db_sessao.moc"

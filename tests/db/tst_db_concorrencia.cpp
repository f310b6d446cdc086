// Two users at once: the second session waits for the first and then either
// succeeds on what the first left or fails cleanly; never do both succeed
// where only one may. Also nosso-número counters under concurrent callers.

#include "dbsession.h"
#include "testdatabase.h"

#include <QSet>
#include <QtTest>

#include <memory>
#include <vector>

// Each test function gets a fresh TestDatabase from init and drops it in cleanup; m_admin is the
// session used for setup and for reading the results afterwards.
class TestConcorrencia : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    QSqlDatabase m_admin;

    // Throws through scalarOf when the statement fails, which ends the test with the SQL and the
    // server error.
    QVariant admin(const QString& sql) const { return scalarOf(m_admin, sql); }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_admin = m_db->openSession("admin");
    }
    void cleanup() {
        // The handle is cleared first, so no copy of the connection outlives the TestDatabase that
        // opened it.
        m_admin = QSqlDatabase();
        m_db.reset();
    }

    // Each row gives an optional setup run by admin and first, run inside a's open transaction. It
    // also gives whether a then commits, and second, sent by b while a still holds its locks. Then
    // come the text b's error must contain (empty when b must succeed) and a query whose single
    // value shows the end state.
    void secondSessionWaitsThenSeesTheFirst_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("firstCommits");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondError"); // empty: the second succeeds
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");

        // Invoice 9150 gives the second session another invoice to put CT-e 5004 into.
        const QString newInvoice =
            "INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento, "
            "data_emissao, "
            "codigo_empresa, id_entidade_tomador, sequencial_conta_corrente, codigo_instrucao, "
            "id_especie_cobranca) "
            "VALUES (9150, '009150/25', '2025-06-30', '2025-06-01', 1, 1001, 22, 1, 42)";
        const QString item =
            "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte) "
            "VALUES (%1, %2, %3)";
        const QString close9001 =
            "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '2025-05-20', 0)";
        const QString liveItemsOf5004 = "SELECT string_agg(id_cte_fatura::text, ',') FROM "
                                        "korva_fis.cte_fatura_item WHERE id_cte = 5004 "
                                        "AND cancelado = 0";
        const QString title9001 =
            "SELECT string_agg(t.valor::text, ',') FROM korva_fin.titulo_receber t "
            "WHERE t.numero_titulo = '009001/25'";

        // When a commits, b's insert fails on the unique index and only invoice 9001 holds 5004.
        // When a rolls back, b's insert goes through and 9150 holds it.
        QTest::newRow("same CT-e into two invoices, first commits")
            << newInvoice << item.arg(9301).arg(9001).arg(5004) << true
            << item.arg(9302).arg(9150).arg(5004) << "cte_fatura_item_cte_ativo_uk"
            << liveItemsOf5004 << "9001";
        QTest::newRow("same CT-e into two invoices, first rolls back")
            << newInvoice << item.arg(9301).arg(9001).arg(5004) << false
            << item.arg(9302).arg(9150).arg(5004) << "" << liveItemsOf5004 << "9150";
        QTest::newRow("add while closing")
            << "" << close9001 << true << item.arg(9301).arg(9001).arg(5004)
            << "A Fatura já foi Fechada" << title9001 << "9849.50";
        QTest::newRow("remove while closing")
            << "" << close9001 << true
            << "DELETE FROM korva_fis.cte_fatura_item WHERE id_cte_fatura_item = 9101"
            << "A Fatura já foi Fechada" << title9001 << "9849.50";
        // Here the item commits before the close, and the title comes out at 12599.50 instead of
        // the 9849.50 of the rows where the close ran first.
        QTest::newRow("close while adding") << "" << item.arg(9301).arg(9001).arg(5004) << true
                                            << close9001 << "" << title9001 << "12599.50";
        // A second close of an already closed invoice succeeds and leaves a single title of the
        // same value.
        QTest::newRow("close twice")
            << "" << close9001 << true << close9001 << "" << title9001 << "9849.50";
        // The delete must be refused because of the item committed just before, which the count of
        // 1 confirms.
        QTest::newRow("delete while adding")
            << "" << item.arg(9301).arg(9004).arg(5022) << true
            << "DELETE FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9004"
            << "Existem Documentos"
            << "SELECT count(*) FROM korva_fis.cte_fatura_item WHERE id_cte_fatura = 9004"
            << "1";
        QTest::newRow("delete while closing")
            << "" << close9001 << true
            << "DELETE FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9001"
            << "esta Fechada" << title9001 << "9849.50";
    }
    void secondSessionWaitsThenSeesTheFirst() {
        QFETCH(QString, setup);
        QFETCH(QString, first);
        QFETCH(bool, firstCommits);
        QFETCH(QString, second);
        QFETCH(QString, secondError);
        QFETCH(QString, check);
        QFETCH(QString, expected);
        if (!setup.isEmpty())
            execOn(m_admin, setup);
        AsyncSession a(m_db->name());
        AsyncSession b(m_db->name());
        // Different roles for the two users; each AsyncSession is its own server connection.
        QVERIFY(a.run("SET SESSION AUTHORIZATION korva_maria").ok);
        QVERIFY(b.run("SET SESSION AUTHORIZATION korva_ana").ok);

        // Only a opens a transaction, so its locks last until COMMIT or ROLLBACK, while b runs in
        // autocommit.
        QVERIFY(a.run("BEGIN").ok);
        const AsyncSession::Outcome byFirst = a.run(first);
        QVERIFY2(byFirst.ok, qPrintable(byFirst.error));
        b.send(second);
        // Proves b really blocked on a; without this the row could pass with the statements simply
        // running one after the other.
        QVERIFY(b.waitsForLock(m_admin));
        // Ending a's transaction is what releases b; finish then collects b's outcome.
        QVERIFY(a.run(firstCommits ? "COMMIT" : "ROLLBACK").ok);
        const AsyncSession::Outcome bySecond = b.finish();

        if (secondError.isEmpty())
            QVERIFY2(bySecond.ok, qPrintable(bySecond.error));
        else
            QVERIFY2(!bySecond.ok && bySecond.error.contains(secondError),
                     qPrintable(bySecond.error));
        // Read through admin after both sessions are done.
        QCOMPARE(admin(check).toString(), expected);
    }

    // Titles 100001.. of bank 237 (one counter for the bank) and of the Sicoob
    // account 24 (a counter of its own at 990, range ending at 1000).
    void nossoNumeroOfConcurrentCallersIsUnique_data() {
        // conta is the account whose titles are numbered, titles how many are created, and
        // numbered how many may receive a number.
        QTest::addColumn<int>("conta");
        QTest::addColumn<int>("titles");
        QTest::addColumn<int>("numbered");
        QTest::newRow("bank counter") << 22 << 40 << 40;
        // From 990 up to the end of the range at 1000 leaves 10 numbers, so 10 of the 14 titles
        // get one and 4 calls are refused.
        QTest::newRow("account counter up to the end of its range") << 24 << 14 << 10;
    }
    void nossoNumeroOfConcurrentCallersIsUnique() {
        QFETCH(int, conta);
        QFETCH(int, titles);
        QFETCH(int, numbered);
        // Creates titles 100001 to 100000+titles for the chosen account, taking company and bank
        // from the account itself; the checks below look only at rows above 100000.
        admin(
            QString(
                R"(INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,
                             empresa_local, codigo_cliente, data_emissao, data_vencimento, valor, codigo_banco,
                             sequencial_conta_corrente, origem)
                         SELECT 100000 + g, 'T-' || g, cc.codigo_empresa, cc.codigo_empresa, 2001, '2025-05-01',
                                '2025-06-01', 100, ag.codigo_banco, cc.sequencial_conta_corrente, 'M'
                           FROM generate_series(1, %2) g, korva_fin.conta_corrente cc
                           JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
                          WHERE cc.sequencial_conta_corrente = %1)")
                .arg(conta)
                .arg(titles));

        // Four separate connections, all as the same user.
        std::vector<std::unique_ptr<AsyncSession>> callers;
        for (int i = 0; i < 4; ++i) {
            callers.push_back(std::make_unique<AsyncSession>(m_db->name()));
            QVERIFY(callers.back()->run("SET SESSION AUTHORIZATION korva_maria").ok);
        }
        // Each caller draws for every fourth title; all four run at once.
        QStringList refusals;
        // Sends a batch of up to four calls before collecting any, so the calls overlap on the
        // server. With 14 titles the batches start at 1, 5, 9 and 13, and the last one holds only
        // titles 100013 and 100014.
        for (int next = 1; next <= titles; next += 4) {
            for (int i = 0; i < 4 && next + i <= titles; ++i)
                callers[i]->send(QString("SELECT pkg_titulo_receber.geranossonumero(%1)")
                                     .arg(100000 + next + i));
            for (int i = 0; i < 4 && next + i <= titles; ++i) {
                const AsyncSession::Outcome o = callers[i]->finish();
                if (!o.ok)
                    refusals << o.error;
            }
        }

        // As many distinct numbers as numbered titles means no two callers received the same
        // number.
        QCOMPARE(
            admin("SELECT count(DISTINCT numero_titulo_banco) FROM korva_fin.titulo_receber "
                  "WHERE sequencial_titulo_receber > 100000 AND numero_titulo_banco IS NOT NULL")
                .toInt(),
            numbered);
        // Every call that got no number must have been refused, and only for the exhausted range.
        QCOMPARE(refusals.size(), titles - numbered);
        for (const QString& refusal : std::as_const(refusals))
            QVERIFY2(refusal.contains("faixa de nosso-número"), qPrintable(refusal));
        const QString counter =
            conta == 24 ? "SELECT numero_boleto FROM korva_fin.conta_corrente "
                          "WHERE sequencial_conta_corrente = 24"
                        : "SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 237";
        // The counter must have advanced once per number: 0 + 40 = 40 for the bank, 990 + 10 =
        // 1000 for account 24.
        const int start = conta == 24 ? 990 : 0;
        QCOMPARE(admin(counter).toInt(), start + numbered);
        // Highest minus lowest plus one equal to the count shows the numbers form one unbroken run
        // with no gaps.
        QCOMPARE(
            admin(
                "SELECT max(numero_titulo_banco::numeric) - min(numero_titulo_banco::numeric) + 1 "
                "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 100000")
                .toInt(),
            numbered);
    }
};

QTEST_GUILESS_MAIN(TestConcorrencia)
#include "tst_db_concorrencia.moc"

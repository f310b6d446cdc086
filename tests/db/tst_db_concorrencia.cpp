// Two users at once: the second session waits for the first and then either
// succeeds on what the first left or fails cleanly; never do both succeed
// where only one may. Also nosso-número counters under concurrent callers, and
// an invoice closing while a receipt is written, in random interleavings.

#include "dbsession.h"
#include "testdatabase.h"

#include <QSet>
#include <QtTest>

#include <memory>
#include <random>
#include <vector>

class TestConcorrencia : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    QSqlDatabase m_admin;

    QVariant admin(const QString& sql) const { return scalarOf(m_admin, sql); }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_admin = m_db->openSession("admin");
    }
    void cleanup() {
        m_admin = QSqlDatabase();
        m_db.reset();
    }

    void secondSessionWaitsThenSeesTheFirst_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("firstCommits");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondError"); // empty: the second succeeds
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("expected");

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
        QTest::newRow("close while adding") << "" << item.arg(9301).arg(9001).arg(5004) << true
                                            << close9001 << "" << title9001 << "12599.50";
        QTest::newRow("close twice")
            << "" << close9001 << true << close9001 << "" << title9001 << "9849.50";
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
        QVERIFY(a.run("SET SESSION AUTHORIZATION korva_maria").ok);
        QVERIFY(b.run("SET SESSION AUTHORIZATION korva_ana").ok);

        QVERIFY(a.run("BEGIN").ok);
        const AsyncSession::Outcome byFirst = a.run(first);
        QVERIFY2(byFirst.ok, qPrintable(byFirst.error));
        b.send(second);
        QVERIFY(b.waitsForLock(m_admin));
        QVERIFY(a.run(firstCommits ? "COMMIT" : "ROLLBACK").ok);
        const AsyncSession::Outcome bySecond = b.finish();

        if (secondError.isEmpty())
            QVERIFY2(bySecond.ok, qPrintable(bySecond.error));
        else
            QVERIFY2(!bySecond.ok && bySecond.error.contains(secondError),
                     qPrintable(bySecond.error));
        QCOMPARE(admin(check).toString(), expected);
    }

    // Titles 100001.. of bank 237 (one counter for the bank) and of the Sicoob
    // account 24 (a counter of its own at 990, range ending at 1000).
    void nossoNumeroOfConcurrentCallersIsUnique_data() {
        QTest::addColumn<int>("conta");
        QTest::addColumn<int>("titles");
        QTest::addColumn<int>("numbered");
        QTest::newRow("bank counter") << 22 << 40 << 40;
        QTest::newRow("account counter up to the end of its range") << 24 << 14 << 10;
    }
    void nossoNumeroOfConcurrentCallersIsUnique() {
        QFETCH(int, conta);
        QFETCH(int, titles);
        QFETCH(int, numbered);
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

        std::vector<std::unique_ptr<AsyncSession>> callers;
        for (int i = 0; i < 4; ++i) {
            callers.push_back(std::make_unique<AsyncSession>(m_db->name()));
            QVERIFY(callers.back()->run("SET SESSION AUTHORIZATION korva_maria").ok);
        }
        // Each caller draws for every fourth title; all four run at once.
        QStringList refusals;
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

        QCOMPARE(
            admin("SELECT count(DISTINCT numero_titulo_banco) FROM korva_fin.titulo_receber "
                  "WHERE sequencial_titulo_receber > 100000 AND numero_titulo_banco IS NOT NULL")
                .toInt(),
            numbered);
        QCOMPARE(refusals.size(), titles - numbered);
        for (const QString& refusal : std::as_const(refusals))
            QVERIFY2(refusal.contains("faixa de nosso-número"), qPrintable(refusal));
        const QString counter =
            conta == 24 ? "SELECT numero_boleto FROM korva_fin.conta_corrente "
                          "WHERE sequencial_conta_corrente = 24"
                        : "SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 237";
        const int start = conta == 24 ? 990 : 0;
        QCOMPARE(admin(counter).toInt(), start + numbered);
        QCOMPARE(
            admin(
                "SELECT max(numero_titulo_banco::numeric) - min(numero_titulo_banco::numeric) + 1 "
                "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber > 100000")
                .toInt(),
            numbered);
    }

    // Accounts 21 and 29 of bank 1 share the agreement prefix 1234567, each
    // with a counter of its own; their titles are numbered all at once.
    void nossoNumeroIsUniqueForAccountsSharingAPrefix() {
        admin(R"(INSERT INTO korva_fin.conta_corrente
                 SELECT (jsonb_populate_record(c, '{"sequencial_conta_corrente": 29, "numero_conta": "54321"}')).*
                   FROM korva_fin.conta_corrente c WHERE c.sequencial_conta_corrente = 21)");
        admin("UPDATE korva_fin.conta_corrente SET numero_boleto = 0 "
              "WHERE sequencial_conta_corrente IN (21, 29)");
        const int titles = 24;
        admin(QString(R"(INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo,
                             codigo_empresa, empresa_local, codigo_cliente, data_emissao, data_vencimento,
                             valor, codigo_banco, sequencial_conta_corrente, origem)
                         SELECT 100000 + g, 'T-' || g, 1, 1, 2001, '2025-05-01', '2025-06-01', 100, 1,
                                CASE WHEN g % 2 = 0 THEN 21 ELSE 29 END, 'M'
                           FROM generate_series(1, %1) g)")
                  .arg(titles));

        std::vector<std::unique_ptr<AsyncSession>> callers;
        for (int i = 0; i < 4; ++i) {
            callers.push_back(std::make_unique<AsyncSession>(m_db->name()));
            QVERIFY(callers.back()->run("SET SESSION AUTHORIZATION korva_maria").ok);
        }
        for (int next = 1; next <= titles; next += 4) {
            for (int i = 0; i < 4; ++i)
                callers[i]->send(QString("SELECT pkg_titulo_receber.geranossonumero(%1)")
                                     .arg(100000 + next + i));
            for (int i = 0; i < 4; ++i) {
                const AsyncSession::Outcome o = callers[i]->finish();
                QVERIFY2(o.ok, qPrintable(o.error));
            }
        }

        QCOMPARE(admin("SELECT count(DISTINCT numero_titulo_banco) FROM korva_fin.titulo_receber "
                       "WHERE sequencial_titulo_receber > 100000 AND numero_titulo_banco LIKE "
                       "'1234567%'")
                     .toInt(),
                 titles);
        // Nor can a number be given twice by hand.
        const QString duplicate = errorOf(
            m_admin, "UPDATE korva_fin.titulo_receber SET numero_titulo_banco = "
                     "(SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                     "WHERE sequencial_titulo_receber = 100001) "
                     "WHERE sequencial_titulo_receber = 100002");
        QVERIFY2(duplicate.contains("titulo_receber_nosso_numero_uk"), qPrintable(duplicate));
    }

    // One session closes an invoice of two fresh CT-e while another writes a
    // receipt (part or all of one CT-e title, committed or rolled back), their
    // statements interleaved at random. Whatever the order, no title is
    // settled beyond its value, and a closed invoice replaced titles that
    // received nothing; otherwise the close was refused with its reason.
    void closingAndAReceiptInAnyOrder() {
        std::random_device device;
        const unsigned seed = device();
        std::mt19937 random(seed);
        const QString seedText = QString("seed %1").arg(seed);
        // New CT-e as copies of CT-e 5004 (customer 1001, company 1).
        execOn(m_admin, R"(CREATE FUNCTION pg_temp.copia_cte(p_id numeric) RETURNS void LANGUAGE plpgsql AS $$
            DECLARE v_colunas text;
            BEGIN
                SELECT string_agg(quote_ident(column_name), ', ') INTO v_colunas
                  FROM information_schema.columns
                 WHERE table_schema = 'korva_fis' AND table_name = 'cte' AND is_generated = 'NEVER'
                   AND column_name NOT IN ('id_cte', 'numero_documento');
                EXECUTE format('INSERT INTO korva_fis.cte (id_cte, numero_documento, %1$s) '
                               'SELECT $1, $1, %1$s FROM korva_fis.cte WHERE id_cte = 5004', v_colunas)
                  USING p_id;
            END $$)");
        for (int round = 0; round < 24; ++round) {
            const int cte = 200000 + round * 2, titulo = 300000 + round * 2,
                      fatura = 400000 + round;
            admin(QString(
                      R"(SELECT pg_temp.copia_cte(%1 + k) FROM generate_series(0, 1) k;
                         INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo,
                                codigo_empresa, empresa_local, codigo_cliente, data_emissao, data_vencimento,
                                valor, id_especie_cobranca, origem)
                         SELECT %2 + k, 'R-' || (%2 + k), 1, 1, 2001, '2025-03-06', '2025-04-05', 1000, 46, 'C'
                           FROM generate_series(0, 1) k;
                         INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber)
                         SELECT %1 + k, %2 + k FROM generate_series(0, 1) k;
                         INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento,
                                data_emissao, codigo_empresa, id_entidade_tomador, sequencial_conta_corrente,
                                codigo_instrucao, id_especie_cobranca)
                         VALUES (%3, 'R%3/25', '2025-06-30', '2025-06-01', 1, 1001, 22, 1, 42);
                         INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte)
                         SELECT %3 * 10 + k, %3, %1 + k FROM generate_series(0, 1) k)")
                      .arg(cte)
                      .arg(titulo)
                      .arg(fatura));

            const int recebido = titulo + int(random() % 2);
            const bool inteiro = random() % 2, confirma = random() % 3 != 0;
            const QStringList fecha = {
                "BEGIN",
                QString("SELECT pkg_cte_fatura.fechar_reabrir_fatura(%1, 'F', 1, '2025-06-30', 0)")
                    .arg(fatura),
                "COMMIT"};
            const QStringList recebe = {
                "BEGIN",
                QString("INSERT INTO korva_fin.titulo_receber_baixa (sequencial_titulo_receber, "
                        "codigo_tipo_baixa, data_baixa, valor_baixa, observacao) "
                        "VALUES (%1, 2, LOCALTIMESTAMP(0), %2, 'Recebimento em caixa')")
                    .arg(recebido)
                    .arg(inteiro ? 1000 : 400),
                QString("UPDATE korva_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0) "
                        "WHERE sequencial_titulo_receber = %1 "
                        "AND pkg_titulo_receber.valor_aberto(%1, LOCALTIMESTAMP(0)) = 0")
                    .arg(recebido),
                confirma ? "COMMIT" : "ROLLBACK"};

            AsyncSession clerk(m_db->name());
            AsyncSession cashier(m_db->name());
            QVERIFY(clerk.run("SET SESSION AUTHORIZATION korva_maria").ok);
            const Interleaving run = interleave(clerk, fecha, cashier, recebe, m_admin, random);
            const QString where = QString("%1, round %2 (%3, receipt of %4 on %5, %6)")
                                      .arg(seedText)
                                      .arg(round)
                                      .arg(run.order)
                                      .arg(inteiro ? "all" : "part")
                                      .arg(recebido)
                                      .arg(confirma ? "committed" : "rolled back");

            const QString titles = QString("sequencial_titulo_receber IN (%1, %2)").arg(titulo).arg(titulo + 1);
            QVERIFY2(admin(QString("SELECT count(*) FROM korva_fin.titulo_receber t WHERE t.%1 AND "
                                   "(SELECT sum(valor_baixa) FROM korva_fin.titulo_receber_baixa b "
                                   "WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber) "
                                   "> t.valor")
                               .arg(titles))
                             .toInt() == 0,
                     qPrintable("settled beyond its value: " + where));
            QVERIFY2(admin(QString("SELECT count(*) FROM korva_fin.titulo_receber t WHERE t.%1 AND "
                                   "(t.data_baixa IS NULL) <> "
                                   "(pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, "
                                   "LOCALTIMESTAMP(0)) > 0)")
                               .arg(titles))
                             .toInt() == 0,
                     qPrintable("settlement date disagrees with the open amount: " + where));
            const int recebimentos =
                admin(QString("SELECT count(*) FROM korva_fin.titulo_receber_baixa b JOIN "
                              "korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = b.codigo_tipo_baixa "
                              "WHERE b.%1 AND tb.tipo = 'R'")
                          .arg(titles))
                    .toInt();
            const QString situacao =
                admin(QString("SELECT situacao FROM korva_fis.cte_fatura WHERE id_cte_fatura = %1")
                          .arg(fatura))
                    .toString();
            if (situacao == "F") {
                QVERIFY2(run.first[1].ok, qPrintable(where));
                QVERIFY2(recebimentos == 0, qPrintable("closed over a receipt: " + where));
                QCOMPARE(admin(QString("SELECT t.valor FROM korva_fin.titulo_receber t JOIN "
                                       "korva_fis.cte_fatura f ON f.sequencial_titulo_convertido = "
                                       "t.sequencial_titulo_receber WHERE f.id_cte_fatura = %1")
                                   .arg(fatura))
                             .toString(),
                         admin(QString("SELECT valor_liquido FROM korva_fis.cte_fatura "
                                       "WHERE id_cte_fatura = %1")
                                   .arg(fatura))
                             .toString());
            } else {
                QCOMPARE(situacao, QString("A"));
                QVERIFY2(recebimentos == 1, qPrintable("refused without a receipt: " + where));
                const QString error = run.first[1].error;
                QVERIFY2(error.contains("recebimento parcial") ||
                             error.contains("não possuem título a receber em aberto"),
                         qPrintable(where + ": " + error));
            }
            if (!run.second[1].ok)
                QVERIFY2(run.second[1].error.contains("excede esse valor"),
                         qPrintable(where + ": " + run.second[1].error));
        }
    }
};

QTEST_GUILESS_MAIN(TestConcorrencia)
#include "tst_db_concorrencia.moc"

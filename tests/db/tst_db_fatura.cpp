// Closing, reopening and cancelling freight invoices in the database, and the
// rules that refuse whatever would corrupt them. Everything runs as an
// ordinary user of the module (korva_maria); a superuser session sets up and
// inspects.

#include "dbsession.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

// Exercises the stored routines that close, reopen and cancel freight invoices, and the rules the
// database enforces on invoice rows. Every test function and every data row runs against a fresh
// TestDatabase. Each case acts through the user() connection, which init switches to an ordinary
// module role, and checks results through the m_admin session, so what it reads does not depend on
// that role's rights. The data-driven refusal tests share one pattern: run optional setup as
// admin, take invoicingSnapshot, make the call, require the error text to contain the expected
// fragment, and require an identical snapshot afterwards. Expected values rest on fixed fixture
// ids such as invoices 9001 to 9005, CT-e 5001 onward and titles 7001 onward.
class TestFatura : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Second session on the same TestDatabase, opened under the name admin; setup statements and
    // result checks go through it.
    QSqlDatabase m_admin;

    // Connection for the calls under test; init sets its session authorization to korva_maria, and
    // routinesRefuseACompanyTheUserMayNotSee switches it to korva_joao.
    QSqlDatabase user() const { return m_db->database(); }
    // Runs sql on the admin session and returns its scalar result through scalarOf; it is also
    // used for UPDATE and INSERT setup, where the returned value is ignored.
    QVariant admin(const QString& sql) const { return scalarOf(m_admin, sql); }

private slots:
    // Qt runs this before every test function and every data row, so each case starts from a fresh
    // database and fixed ids such as item 9300 can be reused across rows.
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_admin = m_db->openSession("admin");
        // The rest of the case acts as korva_maria; the cancellation reason checked in
        // cancellingFreesTheCte carries this name.
        execOn(user(), "SET SESSION AUTHORIZATION korva_maria");
    }
    void cleanup() {
        // Releases the admin handle before the TestDatabase is destroyed, so no copy of its
        // connection is held while the object that opened it goes away.
        m_admin = QSqlDatabase();
        m_db.reset();
    }

    void closingCreatesOneTitleAndSettlesTheCteTitles_data() {
        // Each row sets the invoice's weight-loss flag and gives the title amount closing must
        // produce: 4850.00 + 5120.00 = 9970.00, and with the deduction 9970.00 - 120.50 = 9849.50.
        QTest::addColumn<int>("descontaQuebra");
        QTest::addColumn<QString>("valor");
        // Items 5001 (4850.00, weight loss -120.50) and 5002 (5120.00).
        QTest::newRow("weight loss deducted") << 1 << "9849.50";
        QTest::newRow("weight loss ignored") << 0 << "9970.00";
    }
    void closingCreatesOneTitleAndSettlesTheCteTitles() {
        QFETCH(int, descontaQuebra);
        QFETCH(QString, valor);
        // The flag is written through the admin session before closing; %1 is the row's 0 or 1, so
        // the closing routine reads that value.
        admin(QString("UPDATE korva_fis.cte_fatura SET desconta_quebra_peso = %1 WHERE "
                      "id_cte_fatura = 9001")
                  .arg(descontaQuebra));

        // Closes invoice 9001 with due date 2025-05-20; the same date must come back as the
        // title's data_vencimento below.
        execOn(user(),
               "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '2025-05-20', 0)");

        // Exactly one receivable title numbered 009001/25 must exist after closing.
        QCOMPARE(
            admin("SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo = '009001/25'")
                .toInt(),
            1);
        // Checks every field of the new title in one string, found through
        // sequencial_titulo_convertido: amount, customer 2001, due date, species 42, account 22,
        // bank 237, instruction 1, no settlement date (t) and the invoice now in status F. Because
        // concat_ws skips NULLs, a missing field shortens the string instead of leaving an empty
        // slot.
        QCOMPARE(
            admin(
                R"(SELECT concat_ws(';', t.valor, t.codigo_cliente, t.data_vencimento::date, t.id_especie_cobranca,
                                          t.sequencial_conta_corrente, t.codigo_banco, t.codigo_instrucao_cobranca,
                                          t.data_baixa IS NULL, f.situacao)
                            FROM korva_fis.cte_fatura f
                            JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = f.sequencial_titulo_convertido
                           WHERE f.id_cte_fatura = 9001)")
                .toString(),
            valor + ";2001;2025-05-20;42;22;237;1;t;F");
        // The titles of the two CT-e, 7001 and 7002, must be settled: valor_aberto at the current
        // time is 0.00 and data_baixa is set on each.
        QCOMPARE(admin(R"(SELECT string_agg(sequencial_titulo_receber || '=' ||
                                            pkg_titulo_receber.valor_aberto(sequencial_titulo_receber, LOCALTIMESTAMP)
                                            || (data_baixa IS NOT NULL), ',' ORDER BY 1)
                            FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (7001, 7002))")
                     .toString(),
                 QString("7001=0.00true,7002=0.00true"));
        // Closing registers exactly one collection instruction with code 1 on the new title.
        QCOMPARE(
            admin(R"(SELECT count(*) FROM korva_fin.instrucao_titulo i JOIN korva_fis.cte_fatura f
                               ON f.sequencial_titulo_convertido = i.sequencial_titulo_receber
                           WHERE f.id_cte_fatura = 9001 AND i.codigo_instrucao_cobranca = 1)")
                .toInt(),
            1);

        // Closing a closed invoice again creates nothing more.
        execOn(user(),
               "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '2025-05-20', 0)");
        // Same query as before, so a second title with that number would show as 2.
        QCOMPARE(
            admin("SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo = '009001/25'")
                .toInt(),
            1);
    }

    void recomputingAnOpenInvoiceSumsItsLiveItems() {
        // The module user inserts the item itself, with an id drawn from the sequence, so
        // korva_maria needs insert rights on the item table and use of the sequence.
        execOn(user(),
               "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte) "
               "VALUES (nextval('korva_fis.sq_cte_fatura_item'), 9001, 5004)");
        // Status A on an open invoice keeps it open and only recomputes its totals.
        execOn(user(),
               "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'A', 1, '2025-04-30', 0)");
        // Three items and gross 12720.00, so CT-e 5004 adds 12720.00 - 9970.00 = 2750.00; net is
        // 12720.00 - 120.50 = 12599.50, the weight loss deducted under the fixture's own flag.
        QCOMPARE(admin("SELECT concat_ws(';', quantidade_cte, valor_total, valor_quebra_peso, "
                       "valor_liquido, situacao) "
                       "FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9001")
                     .toString(),
                 QString("3;12720.00;120.50;12599.50;A"));
    }

    void reopeningRemovesTheTitleAndRestoresTheCteTitles() {
        // 9002 was closed into title 8001, replacing the titles of 5012 and 5013.
        execOn(user(),
               "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9002, 'A', 1, '2025-04-30', 0)");

        // Reopening deletes the invoice title 8001 outright instead of settling it.
        QCOMPARE(admin("SELECT count(*) FROM korva_fin.titulo_receber WHERE "
                       "sequencial_titulo_receber = 8001")
                     .toInt(),
                 0);
        // A- means status A and no converted title; coalesce turns the NULL into '-', since
        // concatenating NULL would make the whole value NULL.
        QCOMPARE(admin("SELECT situacao || coalesce(sequencial_titulo_convertido::text, '-') FROM "
                       "korva_fis.cte_fatura "
                       "WHERE id_cte_fatura = 9002")
                     .toString(),
                 QString("A-"));
        // The last column here is data_baixa IS NULL, so true means each CT-e title is open again
        // with its full amount, 2980.00 and 3010.00.
        QCOMPARE(admin(R"(SELECT string_agg(sequencial_titulo_receber || '=' ||
                                            pkg_titulo_receber.valor_aberto(sequencial_titulo_receber, LOCALTIMESTAMP)
                                            || (data_baixa IS NULL), ',' ORDER BY 1)
                            FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber IN (7012, 7013))")
                     .toString(),
                 QString("7012=2980.00true,7013=3010.00true"));

        // And it closes again into a new title of the same amount.
        execOn(user(),
               "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9002, 'F', 1, '2025-04-30', 0)");
        // The new title carries 2980.00 + 3010.00 = 5990.00, the sum of the restored CT-e titles.
        QCOMPARE(
            admin(
                "SELECT t.valor::text FROM korva_fis.cte_fatura f JOIN korva_fin.titulo_receber t "
                "ON t.sequencial_titulo_receber = f.sequencial_titulo_convertido WHERE "
                "f.id_cte_fatura = 9002")
                .toString(),
            QString("5990.00"));
    }

    void reopeningKeepsATitleThatReachedTheBankAsCancelled() {
        // Title 8002 of invoice 9005 is registered at the bank, so reopening cannot delete it.
        execOn(user(),
               "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9005, 'A', 1, '2025-05-10', 0)");
        // Instead 8002 is settled: a settlement date is set, nothing is left open, and exactly one
        // settlement row of type 20 exists.
        QCOMPARE(admin(R"(SELECT concat_ws(';', t.data_baixa IS NOT NULL,
                                          pkg_titulo_receber.valor_aberto(8002, LOCALTIMESTAMP),
                                          (SELECT string_agg(codigo_tipo_baixa::text, ',') FROM korva_fin.titulo_receber_baixa
                                            WHERE sequencial_titulo_receber = 8002))
                            FROM korva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = 8002)")
                     .toString(),
                 QString("t;0.00;20"));
        // The CT-e titles 7017 and 7018 are open again even though the invoice title was kept.
        QCOMPARE(admin("SELECT count(*) FROM korva_fin.titulo_receber WHERE "
                       "sequencial_titulo_receber IN (7017, 7018) "
                       "AND data_baixa IS NULL")
                     .toInt(),
                 2);
    }

    void cancellingFreesTheCte() {
        // Cancelling has the same financial outcome as reopening 9005, and it also marks the
        // invoice itself as cancelled.
        execOn(user(), "SELECT pkg_cte_fatura.cancelar_fatura(9005)");

        // Status C with a cancellation date, while the link to title 8002 is kept for the record.
        QCOMPARE(admin("SELECT concat_ws(';', situacao, cancelamento_data IS NOT NULL, "
                       "sequencial_titulo_convertido) "
                       "FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9005")
                     .toString(),
                 QString("C;t;8002"));
        // Checks only that the reason names the acting role, korva_maria.
        QVERIFY(
            admin("SELECT cancelamento_motivo FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9005")
                .toString()
                .contains("cancelada por korva_maria"));
        // The kept title 8002 has nothing left open.
        QCOMPARE(
            admin("SELECT pkg_titulo_receber.valor_aberto(8002, LOCALTIMESTAMP)::text").toString(),
            QString("0.00"));
        QCOMPARE(admin("SELECT count(*) FROM korva_fin.titulo_receber WHERE "
                       "sequencial_titulo_receber IN (7017, 7018) "
                       "AND data_baixa IS NULL")
                     .toInt(),
                 2);

        // 5017 may now go into another invoice of the same customer.
        execOn(
            user(),
            R"(INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento, data_emissao,
                              codigo_empresa, id_entidade_tomador, sequencial_conta_corrente, codigo_instrucao,
                              id_especie_cobranca)
                          VALUES (9101, '009101/25', '2025-06-30', '2025-06-01', 1, 1003, 22, 1, 42))");
        // Adding 5017 is refused while it belongs to a live invoice (see the CT-e of a live
        // invoice row), so success here shows that cancelling freed it; customer 1003 of the new
        // invoice must also be its payer.
        execOn(user(),
               "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte) "
               "VALUES (9201, 9101, 5017)");
        execOn(user(),
               "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9101, 'F', 1, '2025-06-30', 0)");
        // The new title's 5300.00 is that CT-e's amount, now billed through invoice 9101.
        QCOMPARE(
            admin(
                "SELECT t.valor::text FROM korva_fis.cte_fatura f JOIN korva_fin.titulo_receber t "
                "ON t.sequencial_titulo_receber = f.sequencial_titulo_convertido WHERE "
                "f.id_cte_fatura = 9101")
                .toString(),
            QString("5300.00"));
    }

    void refusalLeavesTheDatabaseUnchanged_data() {
        // setup runs as admin before the snapshot, call runs as the user, and message is a
        // fragment the error text must contain.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("message");
        // Several rows reuse this close of 9001, each with a different setup that makes it fail.
        const QString close9001 =
            "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '2025-05-20', 0)";
        QTest::newRow("close without CT-e")
            << ""
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9004, 'F', 1, '2025-05-15', 0)"
            << "não possui CT-e";
        // Paying title 7002 in full and stamping its settlement date leaves CT-e 1002 with no open
        // title to replace, so closing names it. The setup holds two statements separated by a
        // semicolon.
        QTest::newRow("close with a CT-e title paid meanwhile")
            << "INSERT INTO korva_fin.titulo_receber_baixa (sequencial_titulo_receber, "
               "codigo_tipo_baixa, data_baixa, "
               "valor_baixa) VALUES (7002, 1, LOCALTIMESTAMP(0), 5120); "
               "UPDATE korva_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0) WHERE "
               "sequencial_titulo_receber = 7002"
            << close9001
            << "Os CT-e 1002 da fatura 009001/25 não possuem título a receber em aberto";
        // Clearing codigo_baixa_fatura in the company parameters leaves closing without a
        // settlement type for the CT-e titles.
        QTest::newRow("close without settlement type")
            << "UPDATE korva_fin.parametros SET codigo_baixa_fatura = NULL WHERE codigo_empresa = 1"
            << close9001 << "Tipo de Baixa por Fatura";
        // A closing date far in the future puts every invoice date inside a closed accounting
        // period; the error then carries CTB_ONLINE.
        QTest::newRow("close in a closed accounting period")
            << "INSERT INTO korva_fis.fechamento_contabil (codigo_empresa, data_fechamento) VALUES "
               "(1, '2999-12-31')"
            << close9001 << "CTB_ONLINE";
        // 2025-03-01 falls before the invoice's issue date, so the due date is rejected.
        QTest::newRow("close with due date before issue")
            << ""
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '2025-03-01', 0)"
            << "não pode ser anterior";
        // 9003 is cancelled, so it cannot be closed.
        QTest::newRow("close a cancelled invoice")
            << ""
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9003, 'F', 1, '2025-04-30', 0)"
            << "Cancelada";
        // X is neither F nor A, the two statuses the routine is called with elsewhere.
        QTest::newRow("unknown status")
            << ""
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'X', 1, '2025-04-30', 0)"
            << "inválida";
        // A settlement row of 100 on title 8001, with no settlement date set on the title, still
        // counts as money received and blocks reopening 9002.
        QTest::newRow("reopen a title with money received")
            << "INSERT INTO korva_fin.titulo_receber_baixa (sequencial_titulo_receber, "
               "codigo_tipo_baixa, data_baixa, "
               "valor_baixa) VALUES (8001, 2, LOCALTIMESTAMP(0), 100)"
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9002, 'A', 1, '2025-04-30', 0)"
            << "já possui recebimentos";
        QTest::newRow("reopen in a closed accounting period")
            << "INSERT INTO korva_fis.fechamento_contabil (codigo_empresa, data_fechamento) VALUES "
               "(1, '2999-12-31')"
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9002, 'A', 1, '2025-04-30', 0)"
            << "CTB_ONLINE";
        // 9003 is already cancelled, so a second cancel is refused.
        QTest::newRow("cancel twice") << ""
                                      << "SELECT pkg_cte_fatura.cancelar_fatura(9003)"
                                      << "já está cancelada";
        // Cancelling reads its settlement type from korva_ven.parametros, not the
        // korva_fin.parametros table that closing uses.
        QTest::newRow("cancel without cancellation settlement type")
            << "UPDATE korva_ven.parametros SET codigo_baixa_cancelamento_nota = NULL WHERE "
               "codigo_empresa = 1"
            << "SELECT pkg_cte_fatura.cancelar_fatura(9005)"
            << "Tipo de Baixa de Cancelamento";
        // Even 10 received on title 8002 blocks cancelling 9005.
        QTest::newRow("cancel a title with money received")
            << "INSERT INTO korva_fin.titulo_receber_baixa (sequencial_titulo_receber, "
               "codigo_tipo_baixa, data_baixa, "
               "valor_baixa) VALUES (8002, 1, LOCALTIMESTAMP(0), 10)"
            << "SELECT pkg_cte_fatura.cancelar_fatura(9005)"
            << "já possui recebimentos";
        // An id with no invoice row raises a not-found error instead of doing nothing.
        QTest::newRow("unknown invoice") << ""
                                         << "SELECT pkg_cte_fatura.cancelar_fatura(123456)"
                                         << "não encontrada";
        // CT-e 1020 has R$ 1.000,00 received on its title; the invoice would
        // bill its whole amount again.
        const QString partlyReceived =
            "INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento, "
            "data_emissao, codigo_empresa, id_entidade_tomador, sequencial_conta_corrente, "
            "codigo_instrucao, id_especie_cobranca) "
            "VALUES (9150, '009150/25', '2025-06-30', '2025-06-01', 1, 1003, 22, 1, 42); "
            "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte) "
            "VALUES (9301, 9150, 5020), (9302, 9150, 5021)";
        // Both items belong to customer 1003, and the error must name the CT-e title and the
        // amount already received on it, in Brazilian number format.
        QTest::newRow("close with a partly received CT-e")
            << partlyReceived
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9150, 'F', 1, '2025-06-30', 0)"
            << "recebimento parcial: 1020/1 (R$ 1.000,00 já recebidos)";
        // Uses customer 1006 and CT-e 5030; title 7130 is paid in full for 4600 with its
        // settlement date set, and the error must report that amount as received.
        QTest::newRow("close with a CT-e whose other title was paid")
            << "INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento, "
               "data_emissao, codigo_empresa, id_entidade_tomador, sequencial_conta_corrente, "
               "codigo_instrucao, id_especie_cobranca) "
               "VALUES (9150, '009150/25', '2025-06-30', '2025-06-01', 1, 1006, 22, 1, 42); "
               "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte) "
               "VALUES (9301, 9150, 5030); "
               "INSERT INTO korva_fin.titulo_receber_baixa (sequencial_titulo_receber, "
               "codigo_tipo_baixa, data_baixa, valor_baixa) VALUES (7130, 1, LOCALTIMESTAMP(0), "
               "4600); "
               "UPDATE korva_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0) WHERE "
               "sequencial_titulo_receber = 7130"
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9150, 'F', 1, '2025-06-30', 0)"
            << "1030/1 (R$ 4.600,00 já recebidos)";
        // 'infinity' is a valid PostgreSQL date, so the routine itself must bound the due date to
        // what the boleto barcode can express.
        QTest::newRow("close with an infinite due date")
            << "" << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, 'infinity', 0)"
            << "o último dia que o código de barras do boleto representa";
        // PostgreSQL accepts years beyond 9999, so a six-digit year reaches the routine and must
        // get the same refusal.
        QTest::newRow("close with a due date in year 200000")
            << ""
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '200000-01-01', 0)"
            << "o último dia que o código de barras do boleto representa";
        // Computed from CURRENT_DATE, so the row stays at the edge of the barcode's range
        // whichever day the test runs.
        QTest::newRow("close with a due date one day past the barcode's reach")
            << ""
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, "
               "CURRENT_DATE + 6000, 0)"
            << "o último dia que o código de barras do boleto representa";
        // Invoice 9005's title is registered at Bradesco; its withdrawal is the
        // cancellation instruction 9, which that bank never receives.
        const QString reopen9005 =
            "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9005, 'A', 1, '2025-05-10', 0)";
        // Removes the cancellation instruction from title 8002, so no withdrawal exists at all.
        const QString withoutCancellation =
            "DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_titulo_receber = 8002 AND "
            "codigo_instrucao_cobranca = 9";
        // Marks instruction 9 as one that bank 237 does receive, so the withdrawal would have to
        // be sent, and it has not been.
        const QString bankReceivesCancellation =
            "UPDATE korva_fin.instrucao_banco SET nao_enviar = 0 WHERE codigo_banco = 237 AND "
            "codigo_instrucao_cobranca = 9";
        // Both setups leave title 8002 at the bank with no completed withdrawal; reopening and
        // cancelling must each refuse it.
        QTest::newRow("reopen a title at the bank without cancellation instruction")
            << withoutCancellation << reopen9005 << "não foi retirado de lá";
        QTest::newRow("reopen a title at the bank with the cancellation not yet sent")
            << bankReceivesCancellation << reopen9005 << "não foi retirado de lá";
        QTest::newRow("cancel a title at the bank without cancellation instruction")
            << withoutCancellation << "SELECT pkg_cte_fatura.cancelar_fatura(9005)"
            << "não foi retirado de lá";
    }
    void refusalLeavesTheDatabaseUnchanged() {
        QFETCH(QString, setup);
        QFETCH(QString, call);
        QFETCH(QString, message);
        // Setup runs as admin before the snapshot, so its own changes are part of the baseline.
        if (!setup.isEmpty())
            execOn(m_admin, setup);
        // invoicingSnapshot serialises the invoicing state seen by admin; an equal string
        // afterwards shows that the refused call left nothing behind.
        const QString before = invoicingSnapshot(m_admin);

        // errorOf runs the call on the user connection and returns the error text; an empty text
        // means it succeeded.
        const QString error = errorOf(user(), call);

        // On a mismatch the full error is printed, which makes a changed message easy to spot.
        QVERIFY2(error.contains(message), qPrintable(error));
        QCOMPARE(invoicingSnapshot(m_admin), before);
    }

    void accountingRefusalIsRecordedForItsSessionOnly() {
        // A closed accounting period makes the close of 9001 fail; the rest checks where the
        // record of that failure goes.
        admin("INSERT INTO korva_fis.fechamento_contabil (codigo_empresa, data_fechamento) VALUES "
              "(1, '2999-12-31')");
        // The failing call runs inside an explicit transaction that is then rolled back, so the
        // row written next must come from state the rollback did not undo.
        QVERIFY(user().transaction());
        const QString error = errorOf(
            user(), "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '2025-05-20', 0)");
        QVERIFY(user().rollback());
        QVERIFY2(error.contains("CTB_ONLINE"), qPrintable(error));

        // grava_inconsistencia on the same session writes one row for invoice 9001: company 1, key
        // 9001, kind FATURA CT-E and document 009001/25.
        execOn(user(), "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
        QCOMPARE(
            scalarOf(
                user(),
                "SELECT concat_ws(';', count(*), min(codigo_empresa), min(chave), min(especie), "
                "min(documento)) FROM korva_fis.inconsistencia_contabilizacao")
                .toString(),
            QString("1;1;9001;FATURA CT-E;009001/25"));
        // The description carries the closed date in dd/mm/yyyy form.
        QVERIFY(
            scalarOf(user(), "SELECT descricao_erro FROM korva_fis.inconsistencia_contabilizacao")
                .toString()
                .contains("31/12/2999"));
        // Admin counts zero rows, so the recorded row is visible to the user's session only.
        QCOMPARE(admin("SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao").toInt(), 0);

        // zera_inconsistencia clears what is pending; after the written row is deleted, a second
        // grava_inconsistencia writes nothing.
        execOn(user(), "SELECT pkg_inconsistencia_contabil.zera_inconsistencia()");
        execOn(user(), "DELETE FROM korva_fis.inconsistencia_contabilizacao");
        execOn(user(), "SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
        QCOMPARE(scalarOf(user(), "SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao")
                     .toInt(),
                 0);
    }

    void databaseRefusesWhatWouldCorruptInvoices_data() {
        // statement runs as the user directly against the tables; a non-empty message means the
        // database must refuse it with that text.
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("message"); // empty: allowed
        // One template for adding items; every row reuses item id 9300, which works because each
        // row gets a fresh database.
        const QString item =
            "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte) "
            "VALUES (9300, %1, %2)";
        QTest::newRow("item into a closed invoice")
            << item.arg(9002).arg(5014) << "A Fatura já foi Fechada";
        QTest::newRow("item into a cancelled invoice")
            << item.arg(9003).arg(5004) << "A Fatura está Cancelada";
        // 9103 belongs to a closed invoice, so removing it is refused just as adding one is.
        QTest::newRow("item removed from a closed invoice")
            << "DELETE FROM korva_fis.cte_fatura_item WHERE id_cte_fatura_item = 9103"
            << "A Fatura já foi Fechada";
        // The payer of 5011 is not the customer of 9001.
        QTest::newRow("CT-e paid by another customer")
            << item.arg(9001).arg(5011) << "não é pago pelo tomador";
        // 5010 was issued by company 2, while 9001 belongs to company 1.
        QTest::newRow("CT-e of another company")
            << item.arg(9001).arg(5010) << "foi emitido pela empresa 2";
        // Once an invoice holds CT-e, its company is fixed, and so is its customer (see the
        // customer row below).
        QTest::newRow("company of an invoice with CT-e")
            << "UPDATE korva_fis.cte_fatura SET codigo_empresa = 2 WHERE id_cte_fatura = 9001"
            << "a empresa não pode ser alterada";
        QTest::newRow("cancelled CT-e") << item.arg(9001).arg(5008) << "está cancelado";
        // 5001 is already an item of 9001, so a second item is refused with that invoice's number.
        QTest::newRow("CT-e of a live invoice")
            << item.arg(9001).arg(5001) << "já pertence à fatura 009001/25";
        // These rows are allowed: a CT-e may join whether its payer is the shipper, receiver,
        // addressee or named payer, and 5003 sits only in a cancelled invoice, which does not hold
        // it.
        QTest::newRow("CT-e paid as shipper, only in a cancelled invoice")
            << item.arg(9001).arg(5003) << "";
        QTest::newRow("CT-e paid as receiver") << item.arg(9001).arg(5004) << "";
        QTest::newRow("CT-e paid as addressee") << item.arg(9001).arg(5005) << "";
        QTest::newRow("CT-e paid as named payer") << item.arg(9001).arg(5006) << "";
        // An existing item cannot be pointed at another CT-e, and setting cancelado by hand does
        // not free it either.
        QTest::newRow("item changed")
            << "UPDATE korva_fis.cte_fatura_item SET id_cte = 5004 WHERE id_cte_fatura_item = 9101"
            << "não pode ser alterado";
        QTest::newRow("item freed by hand")
            << "UPDATE korva_fis.cte_fatura_item SET cancelado = 1 WHERE id_cte_fatura_item = 9101"
            << "só ficam livres";
        // Deleting a closed invoice, or any invoice still holding CT-e, even a cancelled one, is
        // refused, while the open empty 9004 can be deleted.
        QTest::newRow("delete a closed invoice")
            << "DELETE FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9002"
            << "esta Fechada";
        QTest::newRow("delete an invoice with CT-e")
            << "DELETE FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9001"
            << "Existem Documentos";
        QTest::newRow("delete a cancelled invoice with CT-e")
            << "DELETE FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9003"
            << "Existem Documentos";
        QTest::newRow("delete an open empty invoice")
            << "DELETE FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9004"
            << "";
        // Writing F on open 9001 is refused, but writing F on 9002, which is already closed, is
        // allowed because nothing changes.
        QTest::newRow("status written by hand")
            << "UPDATE korva_fis.cte_fatura SET situacao = 'F' WHERE id_cte_fatura = 9001"
            << "só muda pelos comandos";
        QTest::newRow("status rewritten unchanged")
            << "UPDATE korva_fis.cte_fatura SET situacao = 'F' WHERE id_cte_fatura = 9002"
            << "";
        QTest::newRow("customer of an invoice with CT-e")
            << "UPDATE korva_fis.cte_fatura SET id_entidade_tomador = 1002 WHERE id_cte_fatura = "
               "9001"
            << "o tomador não pode ser alterado";
        // On a closed invoice the due date, number and account are locked, while observacao stays
        // editable.
        QTest::newRow("due date of a closed invoice")
            << "UPDATE korva_fis.cte_fatura SET data_vencimento = '2025-06-30' WHERE id_cte_fatura "
               "= 9002"
            << "está fechada";
        QTest::newRow("notes of a closed invoice")
            << "UPDATE korva_fis.cte_fatura SET observacao = 'Conferida' WHERE id_cte_fatura = 9002"
            << "";
        QTest::newRow("number of a closed invoice")
            << "UPDATE korva_fis.cte_fatura SET numero_fatura = '777777/25' WHERE id_cte_fatura = "
               "9002"
            << "está fechada";
        QTest::newRow("account of a closed invoice")
            << "UPDATE korva_fis.cte_fatura SET conta_bancaria = '99999' WHERE id_cte_fatura = 9002"
            << "está fechada";
        // Totals, item count and cancellation reason are written only by the routines, and direct
        // writes are refused whether the invoice is closed, open or cancelled.
        QTest::newRow("total of a closed invoice")
            << "UPDATE korva_fis.cte_fatura SET valor_liquido = 1 WHERE id_cte_fatura = 9002"
            << "calculados pelo sistema";
        QTest::newRow("item count of an open invoice")
            << "UPDATE korva_fis.cte_fatura SET quantidade_cte = 9 WHERE id_cte_fatura = 9001"
            << "calculados pelo sistema";
        QTest::newRow("cancellation reason of a cancelled invoice")
            << "UPDATE korva_fis.cte_fatura SET cancelamento_motivo = 'outro' WHERE "
               "id_cte_fatura = 9003"
            << "calculados pelo sistema";
        // A cancelled invoice, unlike a closed one, refuses even a change to its notes.
        QTest::newRow("notes of a cancelled invoice")
            << "UPDATE korva_fis.cte_fatura SET observacao = 'Conferida' WHERE id_cte_fatura = 9003"
            << "está cancelada";
        // The guard trusted a session setting that any connection may set.
        QTest::newRow("closed invoice reopened by hand with the routine's setting")
            << "WITH marca AS (SELECT set_config('korva.rotina_fatura', 'on', false)) "
               "UPDATE korva_fis.cte_fatura SET situacao = 'A', sequencial_titulo_convertido = NULL "
               "WHERE id_cte_fatura = 9002 AND EXISTS (SELECT 1 FROM marca)"
            << "só muda pelos comandos";
        // The module user has no execute right on recalcula_faturavel, so the error comes from
        // privileges, not from a message raised by the routine.
        QTest::newRow("billable flags recomputed by hand")
            << "SELECT korva_fis.recalcula_faturavel(ARRAY(SELECT id_cte FROM korva_fis.cte))"
            << "permission denied";
        // A new invoice must start open, and sequencial_conta_corrente is required; the error
        // names that column.
        QTest::newRow("new invoice created closed")
            << "INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento, "
               "data_emissao, "
               "codigo_empresa, situacao, id_entidade_tomador, sequencial_conta_corrente, "
               "codigo_instrucao, "
               "id_especie_cobranca) VALUES (9102, '009102/25', '2025-06-30', '2025-06-01', 1, "
               "'F', 1001, 22, 1, 42)"
            << "começa aberta";
        QTest::newRow("new invoice without account")
            << "INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento, "
               "data_emissao, "
               "codigo_empresa, id_entidade_tomador, codigo_instrucao, id_especie_cobranca) "
               "VALUES (9102, '009102/25', '2025-06-30', '2025-06-01', 1, 1001, 1, 42)"
            << "sequencial_conta_corrente";
    }
    void databaseRefusesWhatWouldCorruptInvoices() {
        QFETCH(QString, statement);
        QFETCH(QString, message);
        // Taken before the statement, but compared only on refusal, since allowed statements are
        // expected to change data.
        const QString before = invoicingSnapshot(m_admin);

        const QString error = errorOf(user(), statement);

        if (message.isEmpty()) {
            // Allowed rows must run without any error.
            QVERIFY2(error.isEmpty(), qPrintable(error));
        } else {
            QVERIFY2(error.contains(message), qPrintable(error));
            QCOMPARE(invoicingSnapshot(m_admin), before);
        }
    }

    // korva_joao may see company 1 only.
    void routinesRefuseACompanyTheUserMayNotSee_data() {
        // Each row runs as korva_joao; the last two rows show that company 1 stays usable, so the
        // refusals come from the company check.
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("message"); // empty: allowed
        QTest::newRow("cancel an invoice of company 2")
            << "SELECT pkg_cte_fatura.cancelar_fatura(9004)" << "não tem acesso à empresa 2";
        QTest::newRow("recompute an invoice of company 2")
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9004, 'A', 1, '2025-05-15', 0)"
            << "não tem acesso à empresa 2";
        // set_empresa applies the same access check as the invoice routines.
        QTest::newRow("choose company 2") << "SELECT pkg_korva.set_empresa(2)"
                                          << "não tem acesso à empresa 2";
        QTest::newRow("choose company 1") << "SELECT pkg_korva.set_empresa(1)" << "";
        QTest::newRow("recompute an invoice of company 1")
            << "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'A', 1, '2025-04-30', 0)" << "";
    }
    void routinesRefuseACompanyTheUserMayNotSee() {
        QFETCH(QString, call);
        QFETCH(QString, message);
        // Switches this row's user connection from korva_maria to korva_joao; the next row's init
        // starts with a fresh database and session.
        execOn(user(), "SET SESSION AUTHORIZATION korva_joao");
        const QString before = invoicingSnapshot(m_admin);

        const QString error = errorOf(user(), call);

        if (message.isEmpty()) {
            QVERIFY2(error.isEmpty(), qPrintable(error));
        } else {
            QVERIFY2(error.contains(message), qPrintable(error));
            // A refused routine must leave the invoicing state exactly as it was.
            QCOMPARE(invoicingSnapshot(m_admin), before);
        }
    }
};

// Runs the tests without creating a GUI application.
QTEST_GUILESS_MAIN(TestFatura)
#include "tst_db_fatura.moc"

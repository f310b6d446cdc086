// Receivable-title routines: open and updated amounts, the nosso número and
// the small text helpers the slips use.

#include "dbsession.h"
#include "testdatabase.h"

#include <QtTest>

#include <memory>

// Runs the receivable-title functions as an application login and checks their results. For nosso
// número it also checks the counters, read through the owner's connection.
class TestTitulo : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    // Application session. admin() is the owner connection, used for setup and to read results
    // back.
    QSqlDatabase m_user;

    QSqlDatabase admin() const { return m_db->database(); }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_user = m_db->openSession("user");
        execOn(m_user, "SET SESSION AUTHORIZATION korva_maria");
    }
    void cleanup() {
        m_user = QSqlDatabase();
        m_db.reset();
    }

    void openAndUpdatedAmounts_data() {
        QTest::addColumn<int>("titulo");
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("calculoMora");
        QTest::addColumn<QString>("expected"); // open;updated
        // 7050: 1890.00 due 04/04/2025, fine 2 %, daily interest 0.0333.
        QTest::newRow("on the due date") << 7050 << "2025-04-04"
                                         << "METODO_C"
                                         << "1890.00;1890.00";
        // Ten days at 0.0333 % a day: the fine is 2 % of 1890.00 = 37.80 and the interest is
        // 1890.00 × 0.333 % = 6.29, so 1890.00 + 37.80 + 6.29 = 1934.09.
        QTest::newRow("ten days late, percent a day") << 7050 << "2025-04-14"
                                                      << "METODO_C"
                                                      << "1890.00;1934.09";
        // The same ten days at 0.0333 a day as an amount give 0.33 of interest, so 1890.00 + 37.80
        // + 0.33 = 1928.13.
        QTest::newRow("ten days late, amount a day") << 7050 << "2025-04-14"
                                                     << "METODO_A"
                                                     << "1890.00;1928.13";
        // For a partly received title the open and updated amounts agree at 3980.00.
        QTest::newRow("partly received") << 7020 << "2025-06-30"
                                         << "METODO_C"
                                         << "3980.00;3980.00";
        // A settled title has both amounts at 0.00.
        QTest::newRow("paid") << 7007 << "2025-06-30"
                              << "METODO_C"
                              << "0.00;0.00";
    }
    void openAndUpdatedAmounts() {
        QFETCH(int, titulo);
        QFETCH(QString, data);
        QFETCH(QString, calculoMora);
        QFETCH(QString, expected);
        // calculo_mora is a global setting written by the owner with no WHERE, so every config row
        // takes this row's method before the call.
        execOn(admin(), "UPDATE korva.config_korva SET calculo_mora = '" + calculoMora + "'");
        // Both amounts come back as one text joined by ';', so one comparison covers both.
        QCOMPARE(
            scalarOf(m_user, QString("SELECT pkg_titulo_receber.valor_aberto(%1, '%2') || ';' || "
                                     "pkg_titulo_receber.valor_atualizado(%1, '%2')")
                                 .arg(titulo)
                                 .arg(data))
                .toString(),
            expected);
    }

    void nossoNumeroFollowsTheBankRules_data() {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>(
            "titulo"); // bank, account, correspondent bank, correspondent account, number
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>(
            "counters"); // bank 237, bank 341, account 21, account 24 afterwards
        // The result has 17 digits: the seven-digit agreement followed by account 21's counter
        // padded to ten. That counter moves from 0 to 1.
        QTest::newRow("BB, 7-digit agreement as prefix") << ""
                                                         << "1, 21, NULL, NULL, NULL"
                                                         << "12345670000000001"
                                                         << "0;0;1;990";
        // Bank 237 keeps one counter for the bank. It goes from 0 to 1, and the number is padded
        // to 11 digits.
        QTest::newRow("Bradesco, one counter for the bank") << ""
                                                            << "237, 22, NULL, NULL, NULL"
                                                            << "00000000001"
                                                            << "1;0;0;990";
        // Account 28 has no counter of its own, so bank 341's counter moves from 0 to 1. The
        // number is padded to 8 digits.
        QTest::newRow("Itaú, account without own counter") << ""
                                                           << "341, 28, NULL, NULL, NULL"
                                                           << "00000001"
                                                           << "0;1;0;990";
        // Account 24's own counter moves from 990 to 991, and the number is padded to 7 digits.
        QTest::newRow("Sicoob, counter of the account") << ""
                                                        << "756, 24, NULL, NULL, NULL"
                                                        << "0000991"
                                                        << "0;0;0;991";
        // With no account on the title, bank 237's default account gives the same number and
        // counter as the account-22 row.
        QTest::newRow("bank's default account") << ""
                                                << "237, NULL, NULL, NULL, NULL"
                                                << "00000000001"
                                                << "1;0;0;990";
        // With a correspondent bank and account, the number comes from account 24's counter, and
        // bank 237's counter is untouched.
        QTest::newRow("correspondent bank numbers") << ""
                                                    << "237, 22, 756, 24, NULL"
                                                    << "0000991"
                                                    << "0;0;0;991";
        // A counter below nosso_numero_ini jumps to the range start: bank 237's counter becomes
        // 500, and so does the number.
        QTest::newRow("counter below the range start")
            << "UPDATE korva_fin.conta_corrente SET nosso_numero_ini = 500 WHERE "
               "sequencial_conta_corrente = 22"
            << "237, 22, NULL, NULL, NULL"
            << "00000000500"
            << "500;0;0;990";
        // A title that already has a number keeps it, and no counter moves.
        QTest::newRow("already numbered") << ""
                                          << "237, 22, NULL, NULL, '00000000077'"
                                          << "00000000077"
                                          << "0;0;0;990";
        // A counter of 1000 equals the limit. The next number, 1001, is refused, the counter stays
        // at 1000 and the title stays unnumbered.
        QTest::newRow("range exhausted")
            << "UPDATE korva_fin.conta_corrente SET numero_boleto = 1000 WHERE "
               "sequencial_conta_corrente = 24"
            << "756, 24, NULL, NULL, NULL"
            << "ERROR:A faixa de nosso-número da conta corrente 98765-4(Sicoob Santos) acabou!\n"
               "Nosso-Número: \n Atual  -> 1001\n Limite -> 1000\n\n"
               "Entre em contato com o Banco Banco Cooperativo Sicoob S.A., para obter uma nova faixa."
            << "0;0;0;1000";
        // A title with no bank gets an error naming the title, and no counter moves.
        QTest::newRow("no bank") << ""
                                 << "NULL, NULL, NULL, NULL, NULL"
                                 << "ERROR:O título T-1 não está relacionado a nenhum banco."
                                 << "0;0;0;990";
        // Bank 341's counter at 99999999 gives 100000000, nine digits against the bank's eight.
        // Account 23's upper limit is set to NULL for this row.
        QTest::newRow("number wider than the bank's")
            << "UPDATE korva_fin.banco SET numero_boleto = 99999999 WHERE codigo_banco = 341; "
               "UPDATE korva_fin.conta_corrente SET nosso_numero_fim = NULL WHERE "
               "sequencial_conta_corrente = 23"
            << "341, 23, NULL, NULL, NULL"
            << "ERROR:O nosso número 100000000 não cabe nos 8 dígitos"
            << "0;99999999;0;990";
    }
    void nossoNumeroFollowsTheBankRules() {
        QFETCH(QString, setup);
        QFETCH(QString, titulo);
        QFETCH(QString, expected);
        QFETCH(QString, counters);
        if (!setup.isEmpty())
            execOn(admin(), setup);
        // Title 100001 is created by the owner, with its five bank columns taken from the row and
        // pasted in as SQL literals.
        execOn(admin(),
               "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, "
               "codigo_empresa, "
               "empresa_local, codigo_cliente, data_emissao, data_vencimento, valor, codigo_banco, "
               "sequencial_conta_corrente, banco_correspondente, seq_conta_correspondente, "
               "numero_titulo_banco) VALUES (100001, 'T-1', 1, 1, 2001, '2025-05-01', "
               "'2025-06-01', 100, " +
                   titulo + ")");

        const QString call = "SELECT pkg_titulo_receber.geranossonumero(100001)";
        // For an error row, mid(6) drops the 'ERROR:' prefix, and the message must appear as a
        // substring of the call's error.
        if (expected.startsWith("ERROR:")) {
            QVERIFY2(errorOf(m_user, call).contains(expected.mid(6)),
                     qPrintable(errorOf(m_user, call)));
            // A failed call must leave numero_titulo_banco NULL.
            QVERIFY(scalarOf(admin(), "SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                                      "WHERE sequencial_titulo_receber = 100001")
                        .isNull());
        } else {
            // On success the call returns the number and also stores it on the title.
            QCOMPARE(scalarOf(m_user, call).toString(), expected);
            QCOMPARE(scalarOf(admin(), "SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                                       "WHERE sequencial_titulo_receber = 100001")
                         .toString(),
                     expected);
        }
        // The four counters, with NULL read as 0, are joined in the order of the counters column.
        QCOMPARE(scalarOf(admin(), R"(SELECT concat_ws(';',
                     (SELECT coalesce(numero_boleto, 0) FROM korva_fin.banco WHERE codigo_banco = 237),
                     (SELECT coalesce(numero_boleto, 0) FROM korva_fin.banco WHERE codigo_banco = 341),
                     (SELECT coalesce(numero_boleto, 0) FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 21),
                     (SELECT coalesce(numero_boleto, 0) FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 24)))")
                     .toString(),
                 counters);
    }

    void slipTextHelpers_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("expected");
        // The bank 1 code is returned unchanged.
        QTest::newRow("beneficiary code BB")
            << "pkg_remessa.formata_codigo_cedente(1, '00123456-7')"
            << "00123456-7";
        // Bank 237: the blank becomes the hyphen, and the part before it is padded to seven
        // digits.
        QTest::newRow("beneficiary code Bradesco padded")
            << "pkg_remessa.formata_codigo_cedente(237, '12345 1')"
            << "0012345-1";
        // Bank 341: the last digit is split off by a hyphen.
        QTest::newRow("beneficiary code Itaú without hyphen")
            << "pkg_remessa.formata_codigo_cedente(341, '123457')"
            << "12345-7";
        // For other banks the text is returned as given.
        QTest::newRow("beneficiary code other bank")
            << "pkg_remessa.formata_codigo_cedente(422, '98-7')"
            << "98-7";
        // The instalment number comes back as three digits.
        QTest::newRow("instalment") << "korva_fin.parcela(7130)"
                                    << "002";
        QTest::newRow("digits only") << "korva.so_numero('12.345.678/0001-90')"
                                     << "12345678000190";
        // The E'' string makes \t reach SQL as a tab. Spaces and the tab are both removed.
        QTest::newRow("without blanks") << "korva.retira_espacos(E' 0012 345\\t6 ')"
                                        << "00123456";
        QTest::newRow("shipment invoices") << "korva_fis.concatena_nota_embarque(5001)"
                                           << "35001, 45001";
        // With no shipment invoice the function yields NULL, which coalesce shows as '-'.
        QTest::newRow("no shipment invoice")
            << "coalesce(korva_fis.concatena_nota_embarque(5009), '-')"
            << "-";
    }
    void slipTextHelpers() {
        QFETCH(QString, expression);
        QFETCH(QString, expected);
        // Each expression is run as a SELECT in the application session.
        QCOMPARE(scalarOf(m_user, "SELECT " + expression).toString(), expected);
    }
};

QTEST_GUILESS_MAIN(TestTitulo)
#include "tst_db_titulo.moc"

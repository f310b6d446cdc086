// The rows of the printed invoice, read from the real database on the shared
// fixture plus a few CT-e cases: the money of every CT-e under each option,
// the per-invoice sums, which invoices print at all, and the texts a customer
// reads.
#include "invoicing/faturacteimpressao_sql.h"
#include "invoicing/faturaimpressaoopcoes.h"

#include "framework/data/dataset.h"
#include "module/rotinas.h"
#include "modulesession.h"
#include "support/faturaimpressaocasos.h"

#include <QtTest>

#include <memory>

using IdList = QList<qint64>;

// Runs the print query without rendering anything and checks field values row by row. Each slot
// calls imprime to refill clause key 1 and reopen the dataset, then reads fields of the current
// row through valor or numero.
class TestFaturaImpressaoDados : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;
    std::unique_ptr<TDataSet> m_qry;

    // empresa goes to AbreQryFatura as the company filter. faturasDaImpressao passes 2 to show
    // that invoices of company 1 then yield no rows.
    void imprime(const IdList& faturas, double empresa, const QString& opcoes = "PO PD Q S") {
        LimpaClausulaIn(1);
        for (qint64 id : faturas)
            InsereClausulaIn(1, double(id));
        AbreQryFatura(*m_qry, opcoesDe(opcoes), empresa);
    }
    // Keeps SQL NULL distinguishable from zero, unlike numero.
    QVariant valor(const char* campo) const { return m_qry->fieldByName(campo).value(); }
    double numero(const char* campo) const { return m_qry->fieldByName(campo).asFloat(); }

private slots:
    // The cases only read, so one database serves them all.
    void initTestCase() {
        m_session = std::make_unique<ModuleSession>();
        for (const QString& sql : kCasosImpressao)
            m_session->db().exec(sql);
        m_qry = std::make_unique<TDataSet>();
        m_qry->setSql(QString::fromUtf8(FaturaCteImpressaoSql::qryFatura));
    }
    void cleanupTestCase() {
        m_qry.reset();
        m_session.reset();
    }

    // One row per CT-e and option set. peso and unidade are QVariants so a row can demand NULL.
    // The other money columns are plain doubles compared exactly.
    void valoresDoCte_data() {
        QTest::addColumn<QString>("opcoes");
        QTest::addColumn<qint64>("fatura");
        QTest::addColumn<qint64>("cte");
        QTest::addColumn<QVariant>("peso");
        QTest::addColumn<double>("pesoChegada");
        QTest::addColumn<QVariant>("unidade");
        QTest::addColumn<double>("taxa");
        QTest::addColumn<double>("quebra");
        QTest::addColumn<double>("seguro");
        QTest::addColumn<double>("bruto");
        QTest::addColumn<double>("liquido");
        const QString todas = "PO PD Q S";
        // 4850 / 32000 kg * 1000 = 151.5625; weight loss recorded as -120.50;
        // insurance 25.00 + freight-letter 14.55 (not a carrier).
        QTest::newRow("KG, no arrival weight, all options")
            << todas << 9001LL << 5001LL << QVariant(32000.0) << 32000.0 << QVariant("KG") << 151.56
            << 120.50 << 39.55 << 4850.0 << 4689.95;
        // With every option off, PESO reads 0, while the rate is still computed from the real
        // weight. Weight loss and insurance become 0, so net equals gross at 4,850.00.
        QTest::newRow("KG, every option off")
            << "" << 9001LL << 5001LL << QVariant(0.0) << 0.0 << QVariant("KG") << 151.56 << 0.0
            << 0.0 << 4850.0 << 4850.0;
        // Only weight loss is deducted: 4,850.00 − 120.50 = 4,729.50.
        QTest::newRow("weight loss only") << "Q" << 9001LL << 5001LL << QVariant(0.0) << 0.0
                                          << QVariant("KG") << 151.56 << 120.50 << 0.0 << 4850.0
                                          << 4729.50;
        // Only insurance is deducted: 4,850.00 − 39.55 = 4,810.45.
        QTest::newRow("insurance only") << "S" << 9001LL << 5001LL << QVariant(0.0) << 0.0
                                        << QVariant("KG") << 151.56 << 0.0 << 39.55 << 4850.0
                                        << 4810.45;
        // 5120 / 34000 kg * 1000 = 150.588...
        QTest::newRow("KG with arrival weight")
            << todas << 9001LL << 5002LL << QVariant(34000.0) << 33949.0 << QVariant("KG")
            << 150.58 << 0.0 << 0.0 << 5120.0 << 5120.0;
        // For TON the rate is the value over the quantity with no factor: 2,750 / 27.5 = 100.00.
        // The expected rates are cut to two decimals, not rounded: 150.588 is expected as 150.58.
        // The carrier row follows the same rule, 3,600 / 31,000 × 1,000 = 116.129 expected as
        // 116.12.
        QTest::newRow("TON: no per-thousand factor")
            << todas << 9001LL << 5004LL << QVariant(27.5) << 27.459 << QVariant("TON") << 100.0
            << 0.0 << 0.0 << 2750.0 << 2750.0;
        // For UN the rate is 1,980 / 400 = 4.95. In the carrier row the net is 3,600 − 25 = 3,575,
        // and the quantity-0 row gives 3,620 − 50 = 3,570.
        QTest::newRow("UN, no arrival weight") << todas << 9001LL << 5006LL << QVariant(400.0)
                                               << 400.0 << QVariant("UN") << 4.95 << 0.0 << 0.0
                                               << 1980.0 << 1980.0;
        // A carrier pays its insurance expense but no freight-letter insurance (10.80).
        QTest::newRow("carrier customer") << todas << 100001LL << 5033LL << QVariant(31000.0)
                                          << 30953.5 << QVariant("KG") << 116.12 << 0.0 << 25.0
                                          << 3600.0 << 3575.0;
        // Quantity 0 in KG: the whole service value is the rate.
        QTest::newRow("quantity 0, KG") << todas << 100001LL << 5035LL << QVariant(0.0) << 31153.2
                                        << QVariant("KG") << 3620.0 << 50.0 << 0.0 << 3620.0
                                        << 3570.0;
        // Complement without trip data: no weights, no unit, the service value.
        QTest::newRow("no trip data") << todas << 9001LL << 5009LL << QVariant() << 0.0
                                      << QVariant() << 350.0 << 0.0 << 0.0 << 350.0 << 350.0;
    }

    void valoresDoCte() {
        QFETCH(QString, opcoes);
        QFETCH(qint64, fatura);
        QFETCH(qint64, cte);
        QFETCH(QVariant, peso);
        QFETCH(double, pesoChegada);
        QFETCH(QVariant, unidade);
        QFETCH(double, taxa);
        QFETCH(double, quebra);
        QFETCH(double, seguro);
        QFETCH(double, bruto);
        QFETCH(double, liquido);
        // Clause key 1 receives only this invoice. The company is always 1 here, so each row's
        // CT-e must be found among that invoice's rows.
        imprime({fatura}, 1, opcoes);
        // locate moves to the CT-e row. A failed lookup stops the row here, before any field of
        // the wrong record is compared.
        QVERIFY(m_qry->locate("ID_CTE", double(cte)));
        // NULL-ness is checked on its own, because "no trip data" needs a NULL PESO. numero alone
        // would hide that difference.
        QCOMPARE(valor("PESO").isNull(), peso.isNull());
        if (!peso.isNull())
            QCOMPARE(numero("PESO"), peso.toDouble());
        // Compared only as a number. The no-trip-data row expects 0.0 here, while its PESO must be
        // NULL.
        QCOMPARE(numero("PESO_CHEGADA"), pesoChegada);
        QCOMPARE(valor("UNIDADE_MEDIDA").toString(), unidade.toString());
        QCOMPARE(numero("TAXA"), taxa);
        QCOMPARE(numero("QUEBRA"), quebra);
        QCOMPARE(numero("SEGURO"), seguro);
        QCOMPARE(numero("TOTAL_BRUTO"), bruto);
        QCOMPARE(numero("TOTAL_LIQUIDO"), liquido);
    }

    // Several invoices at once: their own rows in order, their own sums, and
    // only invoices of the company with items and an account of that company.
    void faturasDaImpressao() {
        // 9004 and 100002 are requested but must not appear in the rows. Only the three invoices
        // in esperadas come back.
        imprime({9001, 100001, 9003, 9004, 100002}, 1);
        struct Fatura {
            qint64 id;
            IdList ctes;
            QString situacao;
            double bruto, quebra, seguro, liquido;
            qint64 centavos;
        };
        // Sums per invoice: 100001 is 3,600 + 3,620 = 7,220 gross and 7,220 − 50 − 25 = 7,145 net.
        // 9001 is 4,850 + 5,120 + 2,750 + 1,980 + 350 = 15,050. CENTAVOS is net × 100, so
        // 14,889.95 becomes 1,488,995.
        const QList<Fatura> esperadas = {
            {100001, {5033, 5035}, "A", 7220.0, 50.0, 25.0, 7145.0, 714500},
            {9001, {5001, 5002, 5004, 5006, 5009}, "A", 15050.0, 120.50, 39.55, 14889.95, 1488995},
            {9003, {5003}, "C", 3900.0, 80.0, 0.0, 3820.0, 382000},
        };
        // Rows are walked in query order, which puts 100001 ahead of 9001 regardless of the order
        // the ids were passed.
        m_qry->first();
        for (const Fatura& f : esperadas) {
            for (qint64 cte : f.ctes) {
                // Stops with the missing CT-e's id if the query yields fewer rows than expected.
                // Without it, fields of the end position would be compared.
                QVERIFY2(!m_qry->eof(), qPrintable(QString("missing CT-e %1").arg(cte)));
                QCOMPARE(qint64(numero("ID_CTE_FATURA")), f.id);
                QCOMPARE(qint64(numero("ID_CTE")), cte);
                QCOMPARE(valor("SITUACAO").toString(), f.situacao);
                QCOMPARE(numero("SOMA_TOTAL_BRUTO"), f.bruto);
                QCOMPARE(numero("SOMA_QUEBRA"), f.quebra);
                QCOMPARE(numero("SOMA_SEGURO"), f.seguro);
                QCOMPARE(numero("SOMA_TOTAL_LIQUIDO"), f.liquido);
                QCOMPARE(valor("CENTAVOS_LIQUIDO_FATURA").toLongLong(), f.centavos);
                // The grand total is the same on every row and counts the cancelled 9003 too:
                // 7,145.00 + 14,889.95 + 3,820.00 = 25,854.95.
                QCOMPARE(numero("TOTAL_LIQUIDO_GERAL"), 25854.95);
                m_qry->next();
            }
        }
        // No extra rows may follow the last expected CT-e.
        QVERIFY(m_qry->eof());

        // Same invoices under company 2: none belongs to it, so the query must come back empty.
        imprime({9001, 100001, 9004}, 2);
        QVERIFY(m_qry->isEmpty());
    }

    void textosDoDocumento() {
        imprime({9001}, 1);
        // Texts are read from the first CT-e's row. NOTA_EMBARCADA joins that CT-e's shipped
        // invoice numbers with ", ".
        QVERIFY(m_qry->locate("ID_CTE", 5001.0));
        const QList<std::pair<const char*, QString>> textos = {
            {"NUMERO_FATURA", "009001/25"},
            {"NOME_EMITENTE", "Transportadora Rio Verde Ltda"},
            {"ENDERECO_EMITENTE", "Rodovia BR-060, Km 385"},
            {"CIDADE_EMITENTE", "Rio Verde/GO"},
            {"CNPJ_EMITENTE", "12.345.678/0001-90"},
            {"TOMADOR", "Agropecuária Vale do Sol S/A"},
            {"ENDERECO_TOMADOR", "Fazenda Vale do Sol, Rodovia GO-174, Km 12 Zona Rural"},
            {"CPF_CNPJ_TOMADOR", "01.234.567/0001-01"},
            {"ORIGEM_VIAGEM", "Rio Verde/GO"},
            {"DESTINO_VIAGEM", "Santos/SP"},
            {"NOTA_EMBARCADA", "35001, 45001"},
            {"TIPO_CTE", "Normal"},
            {"NOME_BANCO", "237 - Banco Bradesco S.A."},
            {"CODIGO_AGENCIA", "1234 - Rio Verde/GO"},
            {"NUMERO_CONTA", "12345-1"},
        };
        // valor(...).toString() turns a NULL field into an empty string, so a missing text fails
        // the comparison instead of erroring.
        for (const auto& [campo, texto] : textos)
            QCOMPARE(valor(campo).toString(), texto);
    }
};

QTEST_GUILESS_MAIN(TestFaturaImpressaoDados)
#include "tst_faturaimpressaodados.moc"

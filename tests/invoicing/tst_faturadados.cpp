// What the invoicing reads from and writes to the company database, on the
// shared fixture: the candidate CT-e of a customer, the list of invoices,
// new-invoice defaults and the facts of the registered-title rule.
#include "invoicing/faturacte_sql.h"
#include "invoicing/faturactedetalhecte_sql.h"
#include "invoicing/faturaoperacoes.h"
#include "invoicing/titulonobancosql.h"

#include "framework/data/dataset.h"
#include "module/databaseerror.h"
#include "modulesession.h"

#include <QtTest>

#include <memory>

namespace {

using IdList = QList<qint64>;

// Walks the data set from its first row until eof and collects one field as whole numbers,
// truncating the float reading; an empty result gives an empty list. It leaves the cursor past the
// last row.
IdList column(TDataSet& ds, const QString& field) {
    IdList ids;
    for (ds.first(); !ds.eof(); ds.next())
        ids << qint64(ds.fieldByName(field).asFloat());
    return ids;
}

} // namespace

// Opens the invoicing's own SQL with chosen parameters and compares the ids it returns, in order,
// with the fixture's expected rows. Each test function gets a fresh ModuleSession through init and
// cleanup.
class TestFaturaDados : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;

    // The candidates of a company's customer with the dialog's filters.
    IdList candidatos(double empresa, double idTomador, double numero = 0,
                      const QVariant& produto = {}, const QVariant& inicio = {},
                      const QVariant& fim = {}) {
        TDataSet ds;
        ds.setSql(QString::fromUtf8(FaturaCteDetalheCteSql::qrySelecionaCte));
        // The candidate query receives the label used for complements; the "complement" row
        // expects it back as 5009's product.
        ds.setParam("TEXTO_COMPLEMENTAR", "CTe Complementar");
        ds.setParam("CODIGO_EMPRESA", empresa);
        ds.setParam("ID_TOMADOR", idTomador);
        // A number of 0 and null product and dates are the "no filter" values, as the rows without
        // filters pass them.
        ds.setParam("NUMERO_CTE", numero);
        ds.setParam("PRODUTO", produto);
        ds.setParam("DATA_INICIO", inicio);
        ds.setParam("DATA_FINAL", fim);
        ds.open();
        return column(ds, "id_cte");
    }

    // The status letters A, F and C become the S or N flags of the list query; a tomador of 0
    // lists every customer's invoices.
    IdList faturas(double empresa, double tomador, const QString& situacoes, bool periodo = false,
                   const QDate& inicio = {}, const QDate& fim = {}) {
        TDataSet ds;
        ds.setSql(QString::fromUtf8(FaturaCteSql::MainTable));
        ds.setParam("CODIGO_EMPRESA", empresa);
        ds.setParam("TOMADOR", tomador);
        ds.setParam("FILTRA_DATA", periodo ? 1 : 0);
        ds.setParam("DATA_INICIO", inicio);
        ds.setParam("DATA_FINAL", fim);
        ds.setParam("ABERTAS", situacoes.contains('A') ? "S" : "N");
        ds.setParam("FECHADAS", situacoes.contains('F') ? "S" : "N");
        ds.setParam("CANCELADAS", situacoes.contains('C') ? "S" : "N");
        ds.open();
        return column(ds, "id_cte_fatura");
    }

private slots:
    // init and cleanup run around each test function, so no data set or session state carries over
    // from one to the next.
    void init() { m_session = std::make_unique<ModuleSession>(); }
    void cleanup() { m_session.reset(); }

    void candidatosDoTomador_data() {
        QTest::addColumn<double>("empresa");
        QTest::addColumn<double>("tomador");
        QTest::addColumn<double>("numero");
        QTest::addColumn<QVariant>("produto");
        QTest::addColumn<QVariant>("inicio");
        QTest::addColumn<QVariant>("fim");
        QTest::addColumn<IdList>("esperados");
        const QVariant none;
        // 5001/5002 are in open invoice 9001, 5003 only in cancelled 9003,
        // 5007 has its title settled, 5008 is cancelled; 5011's sender is
        // 1001 but its payer is the addressee 1002. 5010 and 5016 were issued
        // by company 2, 5038 to 5040 by company 3.
        QTest::newRow("all of a customer") << 1.0 << 1001.0 << 0.0 << none << none << none
                                           << IdList{5003, 5004, 5005, 5006, 5009};
        // The same customer under company 2 gets only the CT-e issued by company 2.
        QTest::newRow("the customer's CT-e of another company")
            << 2.0 << 1001.0 << 0.0 << none << none << none << IdList{5010};
        // Customer 1002 as payer gets 5011 although 1001 is its sender, so candidates follow the
        // payer, not the sender.
        QTest::newRow("items of a closed invoice are not offered")
            << 1.0 << 1002.0 << 0.0 << none << none << none << IdList{5011, 5014};
        QTest::newRow("items of a closed invoice, company 3")
            << 3.0 << 1002.0 << 0.0 << none << none << none << IdList{5038, 5039, 5040};
        QTest::newRow("product") << 1.0 << 1001.0 << 0.0 << QVariant("MILHO") << none << none
                                 << IdList{5003, 5004};
        // A title that has received only part of its value does not remove its CT-e from the
        // candidates.
        QTest::newRow("partly received title is still open")
            << 1.0 << 1003.0 << 0.0 << none << none << none << IdList{5020, 5021};
        QTest::newRow("document number")
            << 1.0 << 1001.0 << 1004.0 << none << none << none << IdList{5004};
        // A document number does not escape the customer filter: 1011 belongs to another customer,
        // so nothing is returned.
        QTest::newRow("number of another customer")
            << 1.0 << 1001.0 << 1011.0 << none << none << none << IdList{};
        // With the same start and end day the whole day is included, so 5004, issued on that day,
        // is found.
        QTest::newRow("one day, whole day")
            << 1.0 << 1001.0 << 0.0 << none << QVariant(QDate(2025, 3, 6))
            << QVariant(QDate(2025, 3, 6)) << IdList{5004};
        // A start after the end is not swapped; the period is simply empty.
        QTest::newRow("start after end") << 1.0 << 1001.0 << 0.0 << none
                                         << QVariant(QDate(2025, 3, 8))
                                         << QVariant(QDate(2025, 3, 5)) << IdList{};
        // A start without an end takes every later CT-e of the customer.
        QTest::newRow("open end") << 1.0 << 1001.0 << 0.0 << none << QVariant(QDate(2025, 3, 8))
                                  << none << IdList{5006, 5009};
    }
    void candidatosDoTomador() {
        QFETCH(double, empresa);
        QFETCH(double, tomador);
        QFETCH(double, numero);
        QFETCH(QVariant, produto);
        QFETCH(QVariant, inicio);
        QFETCH(QVariant, fim);
        QFETCH(IdList, esperados);
        // QCOMPARE on the lists checks order as well as membership, so the query's ordering is
        // under test too.
        QCOMPARE(candidatos(empresa, tomador, numero, produto, inicio, fim), esperados);
    }

    void colunasDoCandidato_data() {
        QTest::addColumn<qint64>("cte");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<double>("peso");
        QTest::addColumn<double>("taxa");
        QTest::addColumn<double>("seguro");
        QTest::addColumn<double>("bruto");
        QTest::addColumn<double>("liquido");
        QTest::addColumn<QString>("ticket");
        QTest::addColumn<QString>("origem");
        QTest::addColumn<QString>("tomador");
        // 5005: rate per thousand weight units, truncated; a weighing
        // without number reads "0". 5009: a complement without trip data.
        QTest::newRow("rate per weight") << qint64(5005) << "FERTILIZANTE" << 37000.0 << 164.86
                                         << 18.3 << 6100.0 << 6118.3 << "0"
                                         << "Uberlândia/MG"
                                         << "Agropecuária Vale do Sol S/A";
        QTest::newRow("complement") << qint64(5009) << "CTe Complementar" << 0.0 << 350.0 << 0.0
                                    << 350.0 << 350.0 << "25009"
                                    << "Rio Verde/GO"
                                    << "Agropecuária Vale do Sol S/A";
        // In all three rows the net total is the gross plus the insurance: 6100 + 18.3 = 6118.3,
        // 350 + 0 = 350 and 3900 + 0 = 3900; for 5003, 30000 / 1000 × 130 = 3900 gross.
        QTest::newRow("no freight letter")
            << qint64(5003) << "MILHO" << 30000.0 << 130.0 << 0.0 << 3900.0 << 3900.0 << "N/A"
            << "Uberlândia/MG"
            << "Agropecuária Vale do Sol S/A";
    }
    void colunasDoCandidato() {
        QFETCH(qint64, cte);
        QFETCH(QString, produto);
        QFETCH(double, peso);
        QFETCH(double, taxa);
        QFETCH(double, seguro);
        QFETCH(double, bruto);
        QFETCH(double, liquido);
        QFETCH(QString, ticket);
        QFETCH(QString, origem);
        QFETCH(QString, tomador);
        TDataSet ds;
        ds.setSql(QString::fromUtf8(FaturaCteDetalheCteSql::qrySelecionaCte));
        ds.setParam("TEXTO_COMPLEMENTAR", "CTe Complementar");
        ds.setParam("CODIGO_EMPRESA", 1.0);
        ds.setParam("ID_TOMADOR", 1001.0);
        ds.setParam("NUMERO_CTE", 0.0);
        // Only company 1 and customer 1001 are set; the other filters stay unset, and the three
        // CT-e checked are all among that customer's unfiltered candidates.
        ds.open();
        // locate moves the cursor to the CT-e's row; every following read is of that row.
        QVERIFY(ds.locate("id_cte", double(cte)));
        // Candidates come unselected, with sel at 0.
        QCOMPARE(ds.fieldByName("sel").asInteger(), 0);
        QCOMPARE(ds.fieldByName("produto_predominante").asString(), produto);
        QCOMPARE(ds.fieldByName("peso").asFloat(), peso);
        QCOMPARE(ds.fieldByName("taxa").asFloat(), taxa);
        QCOMPARE(ds.fieldByName("seguro").asFloat(), seguro);
        QCOMPARE(ds.fieldByName("total_bruto").asFloat(), bruto);
        QCOMPARE(ds.fieldByName("total_liquido").asFloat(), liquido);
        QCOMPARE(ds.fieldByName("ticket").asString(), ticket);
        QCOMPARE(ds.fieldByName("origem_viagem").asString(), origem);
        QCOMPARE(ds.fieldByName("tomador").asString(), tomador);
    }

    void faturasDaEmpresa_data() {
        QTest::addColumn<double>("empresa");
        QTest::addColumn<double>("tomador");
        QTest::addColumn<QString>("situacoes");
        QTest::addColumn<bool>("periodo");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<IdList>("esperadas");
        const QDate none;
        // With tomador 0 and every status, company 1 lists four invoices; 9004 belongs to company
        // 2.
        QTest::newRow("every status")
            << 1.0 << 0.0 << "AFC" << false << none << none << IdList{9001, 9002, 9003, 9005};
        QTest::newRow("open only") << 1.0 << 0.0 << "A" << false << none << none << IdList{9001};
        // An empty status string sends N for every flag, so no invoice is listed.
        QTest::newRow("no status selects nothing")
            << 1.0 << 0.0 << "" << false << none << none << IdList{};
        QTest::newRow("customer by id_entidade")
            << 1.0 << 1001.0 << "AFC" << false << none << none << IdList{9001, 9003};
        // 501 is the code of the customer whose id_entidade is 1001, as novaFatura shows; the list
        // filters by id_entidade, so the code finds nothing.
        QTest::newRow("customer code is not its key")
            << 1.0 << 501.0 << "AFC" << false << none << none << IdList{};
        QTest::newRow("one-day period") << 1.0 << 0.0 << "AFC" << true << QDate(2025, 4, 1)
                                        << QDate(2025, 4, 1) << IdList{9001, 9002};
        QTest::newRow("other company")
            << 2.0 << 0.0 << "AFC" << false << none << none << IdList{9004};
    }
    void faturasDaEmpresa() {
        QFETCH(double, empresa);
        QFETCH(double, tomador);
        QFETCH(QString, situacoes);
        QFETCH(bool, periodo);
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(IdList, esperadas);
        QCOMPARE(faturas(empresa, tomador, situacoes, periodo, inicio, fim), esperadas);
    }

    // Looks up a customer by code and a billing instruction, then checks the defaults prepared for
    // a new invoice. TomadorPorCodigo(1001) fails because 1001 is an entity id, not a code.
    void novaFatura() {
        using namespace FaturaOperacoes;
        const auto tomador = TomadorPorCodigo(501);
        QVERIFY(tomador);
        QCOMPARE(tomador->idEntidade, 1001.0);
        QVERIFY(!TomadorPorCodigo(1001));

        QVERIFY(!InstrucaoFatura(3));
        const auto instrucao = InstrucaoFatura(1);
        QVERIFY(instrucao);

        const NovaFatura f = PreparaNovaFatura(1, *instrucao, *tomador);
        // Today is read from the database, not from the test machine, so the date fields compare
        // against the same clock the new-invoice defaults use.
        const QDate hoje = m_session->db().scalar("SELECT CURRENT_DATE").toDate();
        QCOMPARE(f.idCteFatura, 9101.0);
        // The number is the new id zero-padded to six digits, a slash and the two-digit year: 9101
        // becomes "009101/" followed by the year.
        QCOMPARE(f.numeroFatura, QString("009101/%1").arg(hoje.toString("yy")));
        QCOMPARE(f.dataEmissao, hoje);
        QCOMPARE(f.dataVencimento, hoje);
        QCOMPARE(f.dataCriacao, hoje);
        QCOMPARE(f.situacao, QString("A"));
        QCOMPARE(f.idEntidadeTomador, 1001.0);
        QCOMPARE(f.tomador, QString("Agropecuária Vale do Sol S/A"));
        QCOMPARE(f.codigoInstrucao, *instrucao);
        QCOMPARE(f.usuarioCriacao, m_session->db().scalar("SELECT session_user").toString());
    }

    // The facts of the registered-title rule on the fixture's invoices.
    void tituloNoBanco() {
        TituloNoBancoSql fonte;
        // Invoice 9002 has no bank registration, while 9005 is registered with title 8002.
        QVERIFY(!fonte.registroNoBanco(9002));
        const auto registro = fonte.registroNoBanco(9005);
        QVERIFY(registro);
        QCOMPARE(registro->sequencialTituloReceber, 8002.0);

        // Company 3 has no parameters, so the cancellation discharge code reads as null; company 1
        // has cancellation instruction 9 and complement type "C".
        const auto semParametros = fonte.parametros(3);
        QVERIFY(semParametros.codigoBaixaCancelamentoNota.isNull());
        const auto p = fonte.parametros(1);
        QCOMPARE(p.codigoInstrucaoCancelamento.toDouble(), 9.0);
        QVERIFY(!p.codigoBaixaCancelamentoNota.isNull());
        QCOMPARE(p.tipoComplemento, QString("C"));

        const auto cancelamento = fonte.instrucaoCancelamento(9, 8002, registro->dataCriacao);
        QVERIFY(cancelamento);
        QVERIFY(!cancelamento->enviadaAoBanco);
        QCOMPARE(cancelamento->codigoBanco, 237.0);
        // The cancellation instruction is found for the title's creation date but not two days
        // later.
        QVERIFY(!fonte.instrucaoCancelamento(9, 8002, registro->dataCriacao.addDays(2)));
        // Bank 237 is expected to report that it does not send instruction 9, and bank 341 not.
        QVERIFY(fonte.bancoNaoEnviaInstrucao(9, 237));
        QVERIFY(!fonte.bancoNaoEnviaInstrucao(9, 341));

        // For registered invoice 9005 of company 1 the rule's decision is to ask about the
        // cancellation.
        const DecisaoCancelamento d = CancelamentoTitulo::avalia(fonte, 9005, 1);
        QCOMPARE(d.tipo, DecisaoCancelamento::Tipo::PerguntaCancelamento);
    }
};

// No widgets are created; only data sets and database calls are used.
QTEST_GUILESS_MAIN(TestFaturaDados)
#include "tst_faturadados.moc"

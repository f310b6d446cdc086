// The printed freight invoice as the customer reads it: the report rendered
// to PDF from the real database and read back with pdftotext.
#include "invoicing/faturacteimpressao_sql.h"
#include "invoicing/relatoriofatura.h"

#include "framework/data/dataset.h"
#include "framework/report/reportoutput.h"
#include "module/rotinas.h"
#include "modulesession.h"
#include "pdftext.h"
#include "support/faturaimpressaocasos.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Fixed print moment handed to prepara. With the Brazilian locale set in initTestCase, the footers
// can be matched exactly as "Impresso em: 02/04/2025 9:05".
const QDateTime kImpressoEm(QDate(2025, 4, 2), QTime(9, 5));

// Whitespace of the page layout reduced to single spaces.
QString corrido(const QString& pagina) { return pagina.simplified(); }

} // namespace

// One session, dataset and report serve every slot. initTestCase runs the fixture SQL, then points
// the dataset at the invoice query, then builds the report on it. Each imprime call reopens that
// same dataset for its own invoice ids.
class TestFaturaImpressao : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;
    // The report receives a raw pointer to this dataset. For that reason cleanupTestCase destroys
    // m_relatorio before m_qry.
    std::unique_ptr<TDataSet> m_qry;
    std::unique_ptr<RelatorioFatura> m_relatorio;
    QTemporaryDir m_dir;

    // The invoices printed together, as PDF page texts.
    QStringList imprime(const QList<qint64>& faturas, const QString& opcoes = "PO PD Q S",
                        const QString& usuario = "korva_maria") {
        // Clause key 1 holds the invoice ids the query prints. Clearing it first keeps ids from an
        // earlier call out of this print.
        LimpaClausulaIn(1);
        for (qint64 id : faturas)
            InsereClausulaIn(1, double(id));
        // The options string is parsed by opcoesDe. The tests use "PO PD Q S" for the normal set,
        // "" for every option off and "I" for ICMS alone.
        const OpcoesImpressaoFatura o = opcoesDe(opcoes);
        // The query must be open before prepara and the render read it. The trailing 1 is the
        // company the invoices must belong to.
        AbreQryFatura(*m_qry, o, 1);
        m_relatorio->prepara(o, QImage(), usuario, kImpressoEm);
        // Every call writes the same file name, so each print overwrites the previous PDF.
        const QString arquivo = m_dir.filePath("fatura.pdf");
        renderReportToPdf(m_relatorio->ppFatura, arquivo);
        return pdfPages(arquivo);
    }

private slots:
    void initTestCase() {
        // Set before any report is built, so amounts and dates render as "15.050,00" and
        // "01/04/2025".
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_session = std::make_unique<ModuleSession>();
        // Fixture statements run once for the whole class. Their results are not checked here, so
        // a failing one shows up only as a wrong page below.
        for (const QString& sql : kCasosImpressao)
            m_session->db().exec(sql);
        m_qry = std::make_unique<TDataSet>();
        m_qry->setSql(QString::fromUtf8(FaturaCteImpressaoSql::qryFatura));
        m_relatorio = std::make_unique<RelatorioFatura>(m_qry.get());
    }
    void cleanupTestCase() {
        m_relatorio.reset();
        m_qry.reset();
        m_session.reset();
    }

    // Each invoice on its own page with its own sums, words and mark.
    void duasFaturasJuntas() {
        // The ids are passed as 9003 then 9001, yet 9001 is expected on the first page. Page order
        // follows the query, not the argument order.
        const QStringList paginas = imprime({9003, 9001});
        QCOMPARE(paginas.size(), 2);
        const QString aberta = corrido(paginas[0]);
        const QString cancelada = corrido(paginas[1]);

        // The expected amounts check out: 15,050.00 freight minus 39.55 insurance minus 120.50
        // weight loss gives the 14,889.95 net, which also appears spelled out in words.
        for (const QString texto :
             {"FATURA", "Transportadora Rio Verde Ltda", "Número Fatura: 009001/25",
              "Data Emissão: 01/04/2025", "Data Vencimento: 30/04/2025",
              "Cliente: Agropecuária Vale do Sol S/A",
              "(catorze mil oitocentos e oitenta e nove reais e noventa e cinco centavos)",
              "Sub Total: 120,50 39,55 15.050,00", "Total Frete (+) 15.050,00",
              "Total Seguro (-) 39,55", "Total Quebras (-) 120,50", "Total Liquido: 14.889,95",
              "Banco: 237 - Banco Bradesco S.A.", "Agencia: 1234 - Rio Verde/GO",
              "Conta: 12345-1", "Fretes de soja da safra 2024/2025.",
              "QUORVANE Software korva_maria Impresso em: 02/04/2025 9:05 Página 1 de 2"})
            QVERIFY2(aberta.contains(texto), qPrintable(texto + " not in:\n" + paginas[0]));
        QVERIFY(!aberta.contains("Cancelado"));
        // A CT-e line: date, series, number, purpose, shipped invoices, route,
        // product, weights, rate, weight loss, insurance, freight.
        QVERIFY2(aberta.contains("03/03/2025 1 1001 Normal 35001, 45001 Rio Verde/GO Santos/SP "
                                 "SOJA EM GRAOS 32.000,000 32.000,000 151,56 120,50 39,55 "
                                 "4.850,00"),
                 qPrintable(paginas[0]));
        // Each page must hold only its own invoice. Another invoice's number on the page would
        // mean the report group did not break between invoices.
        QVERIFY(!aberta.contains("009003/25"));

        for (const QString texto : {"Cancelado", "Número Fatura: 009003/25",
                                     "(três mil oitocentos e vinte reais)",
                                     "Total Liquido: 3.820,00", "Emitida por engano.",
                                     "Página 2 de 2"})
            QVERIFY2(cancelada.contains(texto), qPrintable(texto + " not in:\n" + paginas[1]));
        // Both pages together give the "Página 1 de 2" and "Página 2 de 2" counts, so the page
        // total spans the whole print job, not one invoice.
        QVERIFY(!cancelada.contains("009001/25"));
    }

    // Unticked options hide their columns and subtotals; the four totals stay.
    void opcoesDesligadas() {
        // value(0) returns an empty string if no page was produced, so the contains checks below
        // fail instead of crashing.
        const QString pagina = corrido(imprime({9001}, "").value(0));
        for (const QString titulo : {"Peso Origem", "Peso Destino", "ICMS"})
            QVERIFY2(!pagina.contains(titulo), qPrintable(titulo));
        QString semTotais = pagina;
        // The "Total Seguro (-)" line stays even with options off, so it is removed before the
        // search. "Total Quebras" needs no removal: \bQuebra\b cannot match "Quebras", because the
        // trailing s stops the word boundary.
        semTotais.remove("Total Seguro (-)");
        QVERIFY2(!QRegularExpression("\\bQuebra\\b|\\bSeguro\\b").match(semTotais).hasMatch(),
                 qPrintable(pagina));
        for (const QString texto : {"Sub Total: 15.050,00", "Total Frete (+) 15.050,00",
                                     "Total Seguro (-) 0,00", "Total Quebras (-) 0,00",
                                     "Total Liquido: 15.050,00",
                                     "(quinze mil e cinquenta reais)"})
            QVERIFY2(pagina.contains(texto), qPrintable(texto + " not in:\n" + pagina));

        // "I" alone switches on the ICMS column. 582,00 is the ICMS amount expected for invoice
        // 9001.
        const QString comIcms = corrido(imprime({9001}, "I").value(0));
        QVERIFY(comIcms.contains("ICMS"));
        QVERIFY2(comIcms.contains("582,00"), qPrintable(comIcms));
    }

    void usuarioVazioImprimeTraco() {
        // A user name of blanks only leaves the footer with "-" where the name would be, as in
        // "QUORVANE Software - Impresso em".
        const QString pagina = corrido(imprime({9001}, "PO PD Q S", "  ").value(0));
        QVERIFY2(pagina.contains("QUORVANE Software - Impresso em: 02/04/2025 9:05"),
                 qPrintable(pagina));
    }
};

QTEST_MAIN(TestFaturaImpressao)
#include "tst_faturaimpressao.moc"

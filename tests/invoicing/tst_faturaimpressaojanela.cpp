// The invoice print window driven from the invoice list as a clerk drives it:
// tick invoices, "Imprime" on the list, then preview or print in the window.
#include "support/faturaimpressaocasos.h"
#include "support/faturatela.h"

#include "invoicing/faturacteimpressao.h"

#include "framework/report/preview.h"
#include "framework/report/reportdocument.h"
#include "framework/report/reportoutput.h"
#include "framework/report/reportviewer.h"
#include "pdftext.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Ticks invoices in the list's rows.
void marca(FaturaTela& t, const IdList& faturas) {
    // Each id is made current through posiciona, then SEL is set to 1 with an edit/post pair on
    // the list's dataset, bypassing the grid.
    for (qint64 id : faturas) {
        t.posiciona(id);
        t.lista->MainTable->edit();
        t.lista->MainTable->fieldByName("SEL").setValue(1);
        t.lista->MainTable->post();
    }
}

// Finds the button by object name. A name the window lacks yields null and crashes the test at
// click.
void clicaNaJanela(QWidget* janela, const char* botao) {
    janela->findChild<QToolButton*>(QString::fromLatin1(botao))->click();
}

} // namespace

// Each slot runs with the real print window installed as the list's print action and a printer
// replaced by a PDF writer. init saves both previous values and cleanup puts them back, so other
// tests keep their own hooks.
class TestFaturaImpressaoJanela : public QObject {
    Q_OBJECT

    TF_Fatura_CTe::ImpressaoFatura m_impressaoAnterior;
    ReportPrinter m_impressoraAnterior;
    QTemporaryDir m_dir;
    int m_impressos = 0;
    QString impresso() const { return m_dir.filePath("impresso.pdf"); }

private slots:
    void init() {
        // The list's print button then opens TF_Fatura_Cte_Impressao through Executa. The returned
        // previous action is kept for cleanup.
        m_impressaoAnterior = TF_Fatura_CTe::setImpressaoFatura(&TF_Fatura_Cte_Impressao::Executa);
        m_impressos = 0;
        // Counts printer calls and writes whatever arrives to impresso(). It writes the prepared
        // document when one is given, otherwise it renders the report itself.
        m_impressoraAnterior = setReportPrinter([this](TReport& r, const TReportDocument* d) {
            ++m_impressos;
            if (d)
                writeDocumentToPdf(*d, impresso());
            else
                renderReportToPdf(r, impresso());
        });
    }
    void cleanup() {
        TF_Fatura_CTe::setImpressaoFatura(m_impressaoAnterior);
        setReportPrinter(m_impressoraAnterior);
    }

    // Two ticked invoices: the preview holds both, the printer gets both,
    // each on its own page.
    void duasFaturasDaLista() {
        // Company 1 with the print fixture loaded. pesquisaTodas lists the invoices before any can
        // be ticked.
        FaturaTela t(1, kCasosImpressao);
        t.pesquisaTodas();
        marca(t, {9001, 100001});
        int paginasNaTela = 0;
        bool consultaFechada = false;
        bool consultaAberta = false;
        // Registered before B_Print opens the window, so the checks run inside the window while it
        // is shown.
        naProximaJanela<TF_Fatura_Cte_Impressao>([&](TF_Fatura_Cte_Impressao* janela) {
            QCOMPARE(janela->windowTitle(), QString("Impressão Fatura CTe"));
            const QList<std::pair<const char*, bool>> caixas = {
                {"CB_PesoOrigem", true}, {"CB_PesoDestino", true}, {"CB_Quebra", true},
                {"CB_Seguro", true},     {"CB_ValorICMS", false}};
            for (const auto& [nome, marcada] : caixas)
                QCOMPARE(janela->findChild<QCheckBox*>(nome)->isChecked(), marcada);

            // The preview is modal, so its handler must be queued before Visualiza is clicked. It
            // records the page count and closes the preview.
            onNextModal([&](QWidget* w) {
                auto* preview = qobject_cast<TF_Preview*>(w);
                QVERIFY(preview);
                paginasNaTela = preview->viewer()->pageCount();
                clicaNaJanela(preview, "B_Sair");
            });
            clicaNaJanela(janela, "B_Visualiza");
            // After previewing, the window has closed its query again.
            consultaFechada = !janela->qryFatura->isActive();

            clicaNaJanela(janela, "B_Imprime");
            // After printing, the query is still open. Closing the window with B_Sair follows.
            consultaAberta = janela->qryFatura->isActive();
            clicaNaJanela(janela, "B_Sair");
        });
        t.clica("B_Print");
        QCOMPARE(t.erros, QStringList());
        QCOMPARE(paginasNaTela, 2);
        QVERIFY(consultaFechada);
        QVERIFY(consultaAberta);
        // Both invoices go to the printer in a single call, on two pages.
        QCOMPARE(m_impressos, 1);
        const QStringList paginas = pdfPages(impresso());
        QCOMPARE(paginas.size(), 2);
        // Page order is 100001 first, then 9001, matching the query order seen in the data tests.
        QVERIFY(paginas[0].contains("100001/25") && !paginas[0].contains("009001/25"));
        QVERIFY(paginas[1].contains("009001/25") && !paginas[1].contains("100001/25"));
        QVERIFY(paginas[0].simplified().contains("(sete mil cento e quarenta e cinco reais)"));
    }

    // An invoice whose account is another company's yields no rows: the user
    // is told, and neither preview nor printer is used.
    void nadaAImprimir() {
        FaturaTela t(1, kCasosImpressao);
        t.pesquisaTodas();
        marca(t, {100002});
        naProximaJanela<TF_Fatura_Cte_Impressao>([&](TF_Fatura_Cte_Impressao* janela) {
            clicaNaJanela(janela, "B_Visualiza");
            clicaNaJanela(janela, "B_Imprime");
            QVERIFY(!janela->qryFatura->isActive());
            // Neither button may leave a preview or other modal dialog open besides the print
            // window itself.
            QVERIFY(!QApplication::activeModalWidget() ||
                    QApplication::activeModalWidget() == janela);
            clicaNaJanela(janela, "B_Sair");
        });
        t.clica("B_Print");
        const QString aviso = "Nenhuma das faturas selecionadas tem documentos para imprimir.";
        // The notice is shown once for Visualiza and once for Imprime.
        QCOMPARE(t.caixas.texts(), (QStringList{aviso, aviso}));
        QCOMPARE(m_impressos, 0);
        QCOMPARE(t.erros, QStringList());
    }

    // A database error reaches the error dialog; the window stays usable.
    void erroDoBanco() {
        // Renaming the unit column on the CT-e order table makes the invoice query fail, so the
        // error path runs on a real database error.
        FaturaTela t(1, {"ALTER TABLE korva_fis.cte_pedido RENAME COLUMN codigo_unidade_medida_cte"
                         " TO unidade"});
        t.pesquisaTodas();
        marca(t, {9001});
        bool livre = false;
        naProximaJanela<TF_Fatura_Cte_Impressao>([&](TF_Fatura_Cte_Impressao* janela) {
            clicaNaJanela(janela, "B_Visualiza");
            // After the failed preview, no button is left marked as clicked and the query is
            // closed, so the window can still be used.
            livre = !janela->BotaoClicado && !janela->qryFatura->isActive();
            clicaNaJanela(janela, "B_Sair");
        });
        t.clica("B_Print");
        QCOMPARE(t.erros.size(), 1);
        QVERIFY2(t.erros[0].contains("codigo_unidade_medida_cte"), qPrintable(t.erros[0]));
        QVERIFY(livre);
        QCOMPARE(m_impressos, 0);
    }
};

QTEST_MAIN(TestFaturaImpressaoJanela)
#include "tst_faturaimpressaojanela.moc"

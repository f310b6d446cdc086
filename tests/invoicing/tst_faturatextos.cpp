// The invoicing screens as a clerk reads them in Spanish and English: no
// Portuguese left outside data, no caption cut off; and what the screens say
// when a command cannot run.
#include "support/faturatela.h"

#include "invoicing/faturactedetalhe.h"
#include "invoicing/faturactedetalhecte.h"
#include "invoicing/faturacteimpressao.h"

#include "framework/data/dblookupcombobox.h"
#include "framework/filter/filtroglobal2.h"
#include "framework/report/preview.h"
#include "framework/report/reportviewer.h"
#include "module/datamodule.h"
#include "screentexts.h"

#include <QLabel>
#include <QScopeGuard>

namespace {

// Switches the language on the shared DataModule_Library and delivers the queued LanguageChange
// events at once, so every open widget has retranslated before anything reads its text;
// ScreenTexts::check is given this function to change languages itself.
void idioma(int language) {
    DataModule_Library->setLanguage(language);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// What shows data on these screens: names, codes and amounts of the rows.
const ScreenTexts::Exempt kDados{
    {"dblEmpresa", "lblEmitenteNome", "txtEspCobranca", "L_ContaCorrente", "L_Banco",
     "L_BancoDescricao", "L_Agencia", "L_AgenciaDescricao", "dbtNumeroTitulo", "dbtChaveTitulo",
     "dbtValorTitulo", "dbtValorAberto", "lblTomador", "lblNomeTomador", "L_Status"},
    {"ID", "CNPJ", "CT-e", "OK", "Boleto", "Total", "Ticket", "Manual", "Status"}};

// All faults go into one failure message, one per line, so a single run lists every untranslated
// or cut-off text on the window instead of stopping at the first.
void verifica(QWidget* janela) {
    const ScreenTexts::Faults f = ScreenTexts::check(janela, idioma, kDados);
    QVERIFY2(f.isEmpty(), qPrintable(f.join(QLatin1Char('\n'))));
}

// Every window these tests open is closed through its own B_Sair button rather than by destroying
// it, so the screen's normal exit path runs.
void fecha(QWidget* janela) {
    janela->findChild<QAbstractButton*>(QStringLiteral("B_Sair"))->click();
}

} // namespace

class TestFaturaTextos : public QObject {
    Q_OBJECT
private slots:
    void listaEPesquisas() {
        FaturaTela t;
        t.pesquisaTodas();
        verifica(t.lista);

        // The handler goes in before the F3 press, because the search window appears during that
        // press and must be checked and cancelled from inside it.
        naProximaJanela<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5* p) {
            verifica(p);
            p->findChild<QAbstractButton*>(QStringLiteral("B_Cancela"))->click();
        });
        QTest::keyClick(t.w<QWidget>(QStringLiteral("edtEmitente")), Qt::Key_F3);

        // The filter window is handled the same way and is opened by B_Filtro below.
        naProximaJanela<TF_FiltroGlobal2>([](TF_FiltroGlobal2* f) {
            // Inserting a criterion first puts the row editors on the window, so their captions
            // are checked too, not only the empty grid.
            f->findChild<QAbstractButton*>(QStringLiteral("nbInsert"))->click();
            verifica(f);
            f->findChild<QAbstractButton*>(QStringLiteral("B_Cancela"))->click();
        });
        t.clica(QStringLiteral("B_Filtro"));
        // After the list, the search and the filter, t.erros must still be empty.
        QCOMPARE(t.erros, QStringList());
    }

    void detalheESelecao() {
        FaturaTela t;
        t.pesquisaTodas();
        t.posiciona(9001);
        // B_Altera opens the detail window; inside it B_AdicionaCte opens the selection window,
        // which is checked and closed before the detail window itself closes.
        naProximaJanela<TF_FaturaCTeDetalhe>([](TF_FaturaCTeDetalhe* d) {
            verifica(d);
            naProximaJanela<TF_FaturaCTeDetalheCTe>([](TF_FaturaCTeDetalheCTe* s) {
                verifica(s);
                fecha(s);
            });
            d->findChild<QAbstractButton*>(QStringLiteral("B_AdicionaCte"))->click();
            fecha(d);
        });
        t.clica(QStringLiteral("B_Altera"));
        QCOMPARE(t.erros, QStringList());
    }

    // The invoice print window and the preview it opens.
    void impressaoEVisualizacao() {
        // The print window is installed for this test only; the scope guard puts the previous
        // function back even when a QVERIFY or QCOMPARE leaves the test early.
        const auto anterior = TF_Fatura_CTe::setImpressaoFatura(&TF_Fatura_Cte_Impressao::Executa);
        const auto restaura = qScopeGuard([&] { TF_Fatura_CTe::setImpressaoFatura(anterior); });
        FaturaTela t;
        t.pesquisaTodas();
        t.clica(QStringLiteral("b_SelecionarTodos"));
        // Set inside the nested preview handler and checked only after B_Print returns, when both
        // windows have been closed.
        bool visualizou = false;
        naProximaJanela<TF_Fatura_Cte_Impressao>([&](TF_Fatura_Cte_Impressao* janela) {
            verifica(janela);
            naProximaJanela<TF_Preview>([&](TF_Preview* previa) {
                // A preview with zero pages counts as not previewed.
                visualizou = previa->viewer()->pageCount() > 0;
                verifica(previa);
                fecha(previa);
            });
            janela->findChild<QAbstractButton*>(QStringLiteral("B_Visualiza"))->click();
            fecha(janela);
        });
        // Rows were all selected first, so printing has something to print.
        t.clica(QStringLiteral("B_Print"));
        QVERIFY(visualizou);
        QCOMPARE(t.erros, QStringList());
    }

    // The filter's connectors, operators and the list's fields read in the
    // clerk's language; what is stored stays the program's own.
    void filtroNoIdiomaDoUsuario() {
        FaturaTela t;
        t.pesquisaTodas();
        // The language is changed before the filter opens and set back to 1 after B_Filtro
        // returns, since it lives on the shared DataModule_Library and later tests would otherwise
        // run in it.
        idioma(3);
        QStringList campos;
        QString operador;
        naProximaJanela<TF_FiltroGlobal2>([&](TF_FiltroGlobal2* f) {
            f->findChild<QAbstractButton*>(QStringLiteral("nbInsert"))->click();
            // Every field name offered by the combo is collected here and checked after the
            // language is restored.
            auto* campo = f->findChild<QComboBox*>(QStringLiteral("DBComboBox1"));
            for (int i = 0; i < campo->count(); ++i)
                campos << campo->itemText(i);
            operador = f->findChild<QComboBox*>(QStringLiteral("DBComboBox2"))->currentText();
            // The combo shows a translated operator while the criterion row still stores the
            // program's own word.
            QCOMPARE(f->Q_Criterio->fieldByName(QStringLiteral("OPERADOR")).asString(),
                     QString("IGUAL"));
            f->findChild<QAbstractButton*>(QStringLiteral("B_Cancela"))->click();
        });
        t.clica(QStringLiteral("B_Filtro"));
        idioma(1);
        QVERIFY2(campos.contains("Status") && campos.contains("Charge Type"),
                 qPrintable(campos.join(", ")));
        // A raw column name in the list would mean a field was offered without a caption.
        QVERIFY2(!campos.contains("desc_situacao"), qPrintable(campos.join(", ")));
        QCOMPARE(operador, QString("EQUAL"));
    }

    // Letters in a numeric field: the message names the field as the clerk
    // knows it.
    void mensagemNomeiaOCampo() {
        FaturaTela t;
        t.pesquisaTodas();
        t.posiciona(9001);
        QString erro;
        // The error is raised while setting the value, so the row is put in edit mode first and
        // the exception text is kept.
        TDataSet& faturas = *t.lista->MainTable;
        faturas.edit();
        try {
            faturas.fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))
                .setValue(QStringLiteral("x"));
        } catch (const std::exception& e) {
            erro = QString::fromUtf8(e.what());
        }
        // Cancelled before the checks, so the row never stays in edit mode even when an assertion
        // below fails and leaves the test.
        faturas.cancel();
        QVERIFY2(erro.contains(QStringLiteral("'Espécie Cobrança'")), qPrintable(erro));
        QVERIFY2(!erro.contains(QStringLiteral("id_especie_cobranca")), qPrintable(erro));
    }

    // The customer label follows the code; another company shows its own
    // invoices.
    void estadoDaTela() {
        FaturaTela t;
        t.pesquisaTodas();
        // Code 502 fills the name label; code 0 must leave it empty rather than keep the previous
        // name.
        t.informaTomador(QStringLiteral("502"));
        QCOMPARE(t.w<QLabel>(QStringLiteral("lblEmitenteNome"))->text(),
                 QString("Cerealista Planalto Ltda"));
        t.informaTomador(QStringLiteral("0"));
        QCOMPARE(t.w<QLabel>(QStringLiteral("lblEmitenteNome"))->text(), QString());

        // Company 1's invoices are listed; choosing company 2 lists its own.
        const auto empresasListadas = [&t] {
            // Codes are read as doubles from each row's CODIGO_EMPRESA, so a list of company 1
            // alone gives the set {1}.
            QSet<double> codigos;
            TDataSet& faturas = *t.lista->MainTable;
            const int campo = faturas.fieldByName(QStringLiteral("CODIGO_EMPRESA")).index();
            for (int row = 0; row < faturas.recordCount(); ++row)
                codigos.insert(faturas.valueAt(row, campo).toDouble());
            return codigos;
        };
        QCOMPARE(empresasListadas(), QSet<double>{1});
        // The key is set and dblEmpresaCloseUp is called by hand; after it no row of company 1 may
        // remain.
        t.w<TDBLookupComboBox>(QStringLiteral("dblEmpresa"))->setKeyValue(2);
        t.lista->dblEmpresaCloseUp();
        QVERIFY(!empresasListadas().contains(1));
        // With the customer cleared, B_Localiza must list only company 2's invoices and no error
        // may appear.
        t.informaTomador(QStringLiteral("0"));
        t.clica(QStringLiteral("B_Localiza"));
        QCOMPARE(empresasListadas(), QSet<double>{2});
        QCOMPARE(t.erros, QStringList());
    }

    // Without an installed print window the command says why nothing happens.
    void impressaoSemInstalacao() {
        // An empty function is installed; the one returned is put back at the end.
        const auto impressao = TF_Fatura_CTe::setImpressaoFatura({});
        FaturaTela t;
        t.pesquisaTodas();
        t.clica(QStringLiteral("b_SelecionarTodos"));
        t.clica(QStringLiteral("B_Print"));
        // The message must be the only one shown, and the command must do nothing else.
        QCOMPARE(t.caixas.texts(),
                 QStringList{"A impressão de faturas não está disponível nesta instalação."});
        TF_Fatura_CTe::setImpressaoFatura(impressao);
    }
};

QTEST_MAIN(TestFaturaTextos)
#include "tst_faturatextos.moc"

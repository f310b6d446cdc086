// The invoice list driven as a user drives it, on the shared fixture:
// searching, the customer field, creating, changing and deleting through the
// detail, ticking invoices and handing them to print.
#include "support/faturatela.h"

#include "invoicing/faturactedetalhe.h"

#include "framework/data/dbdateedit.h"
#include "framework/data/dbgrid.h"
#include "framework/data/dblookupcombobox.h"

#include <QTabWidget>

#include "framework/filter/criteriagrid.h"
#include "framework/filter/filtroglobal2.h"
#include "framework/lookup/pesquisaglobal5.h"
#include "module/datamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>
#include <QToolButton>

namespace {

// Ticks an invoice's mark in the grid as a user does (Space on the mark cell).
void marca(FaturaTela& t, qint64 id) {
    // Space on the grid's first column toggles the mark, the same way a user does it. The row
    // comes from the invoice's position in the listed ids.
    auto* grid = t.w<TDBGrid>("cxgFaturaCTe");
    const int row = int(t.faturas().indexOf(id));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QTest::keyClick(grid, Qt::Key_Space);
}

// Reads back the ids that B_Print stored under clause key 1, in ascending order, so the test
// checks exactly what would be printed.
IdList chavesParaImpressao(FaturaTela& t) {
    QSqlQuery q(t.db().database());
    q.exec("SELECT numero FROM korva.clausula_in WHERE chave = 1 ORDER BY numero");
    IdList ids;
    while (q.next())
        ids << q.value(0).toLongLong();
    return ids;
}

} // namespace

// Each slot builds its own FaturaTela and drives the list through its widgets by object name.
// t.caixas collects the message boxes shown, t.erros collects the error dialogs, and t.faturas()
// gives the listed ids.
class TestFaturaLista : public QObject {
    Q_OBJECT

    // Checks the status boxes by the letters given and searches.
    static void situacoes(FaturaTela& t, const QString& letras) {
        // Only sets the three status boxes from the letters A, F and C. Callers click B_Localiza
        // or rely on another action to search.
        t.w<QCheckBox>("cbAbertas")->setChecked(letras.contains('A'));
        t.w<QCheckBox>("cbFechadas")->setChecked(letras.contains('F'));
        t.w<QCheckBox>("cbcanceladas")->setChecked(letras.contains('C'));
    }

private slots:
    // A fresh list shows no invoices, has only "open" ticked, selects company 1, and keeps the
    // period dates off until ckbPeriodo is clicked.
    void abreVaziaComAbertas() {
        FaturaTela t;
        QVERIFY(t.faturas().isEmpty());
        QVERIFY(t.w<QCheckBox>("cbAbertas")->isChecked());
        QCOMPARE(t.w<TDBLookupComboBox>("dblEmpresa")->KeyValue().toInt(), 1);
        QVERIFY(!t.w<TDBDateEdit>("edtDataInicial")->isEnabled());
        QCOMPARE(t.lista->windowTitle(), QString("Fatura CTe"));
    }

    void pesquisa_data() {
        QTest::addColumn<QString>("letras");
        QTest::addColumn<bool>("periodo");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<IdList>("faturas");
        const QString semDatas = "Período inicial e/ou final inválido !";
        // With no message expected, the ids list is the search result. With a message, the list
        // must stay empty.
        QTest::newRow("open") << "A" << false << ""
                              << ""
                              << "" << IdList{9001};
        QTest::newRow("every status") << "AFC" << false << ""
                                      << ""
                                      << "" << IdList{9001, 9002, 9003, 9005};
        QTest::newRow("no status") << "" << false << ""
                                   << ""
                                   << "Selecione pelo menos uma situação!" << IdList{};
        // A one-day period is accepted when start equals end: 9001 and 9002 were issued that day.
        QTest::newRow("one day") << "AFC" << true << "01/04/2025"
                                 << "01/04/2025"
                                 << "" << IdList{9001, 9002};
        QTest::newRow("empty start") << "AFC" << true << ""
                                     << "01/04/2025" << semDatas << IdList{};
        QTest::newRow("end before start")
            << "AFC" << true << "02/04/2025"
            << "01/04/2025"
            << "Período inicial não pode ser maior que o final !" << IdList{};
    }
    void pesquisa() {
        QFETCH(QString, letras);
        QFETCH(bool, periodo);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        QFETCH(IdList, faturas);
        FaturaTela t;
        situacoes(t, letras);
        if (periodo) {
            t.clica("ckbPeriodo");
            t.w<TDBDateEdit>("edtDataInicial")->setText(inicio);
            t.w<TDBDateEdit>("edtDataFinal")->setText(fim);
        }
        t.clica("B_Localiza");
        // Exactly one box when a message is expected, and none otherwise.
        QCOMPARE(t.caixas.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(t.faturas(), faturas);
        if (!mensagem.isEmpty()) {
            // A refused search puts focus on what the user must fix: the first status box when no
            // status is ticked, otherwise the start date.
            const QString foco = letras.isEmpty() ? "cbAbertas" : "edtDataInicial";
            QCOMPARE(QApplication::focusWidget(), t.w<QWidget>(foco));
        }
    }

    // The customer field holds the code users know; the list filters by the
    // customer's key (codes and keys differ in the fixture).
    void tomadorPorCodigo() {
        FaturaTela t;
        situacoes(t, "AFC");
        // Entering the code searches at once without B_Localiza. It also fills the name label from
        // the customer's record.
        t.informaTomador("501");
        QCOMPARE(t.w<QLabel>("lblEmitenteNome")->text(), QString("Agropecuária Vale do Sol S/A"));
        QCOMPARE(t.faturas(), (IdList{9001, 9003}));
        QVERIFY(t.erros.isEmpty());
    }

    void tomadorDesconhecidoNaoPesquisa() {
        FaturaTela t;
        situacoes(t, "AFC");
        t.informaTomador("501");
        // An unknown code only clears the name. The list keeps the previous customer's result
        // instead of searching again.
        t.informaTomador("999");
        QVERIFY(t.w<QLabel>("lblEmitenteNome")->text().isEmpty());
        QCOMPARE(t.faturas(), (IdList{9001, 9003}));
    }

    void tomadorInativo() {
        FaturaTela t;
        // An inactive customer is refused with an error-kind box. No search runs and the list
        // stays empty.
        t.informaTomador("505");
        QCOMPARE(t.caixas.texts(), QStringList{"Atenção! Esse Tomador encontra-se inativado no "
                                               "Sistema. Verificar o Cadastro de Entidades! "});
        QCOMPARE(t.caixas.shown().first().kind, MessageKind::Error);
        // QTRY_COMPARE processes events while waiting, so focus returned after the box closes is
        // still seen.
        QTRY_COMPARE(QApplication::focusWidget(), t.w<QWidget>("edtEmitente"));
        QVERIFY(t.faturas().isEmpty());
    }

    void trocaDeEmpresaPropoeOEmitente() {
        FaturaTela t;
        auto* empresa = t.w<TDBLookupComboBox>("dblEmpresa");
        // setKeyValue alone does not trigger the handler, so the close-up handler is called
        // directly. It proposes the company's own entity, code 602, as the customer without
        // searching.
        empresa->setKeyValue(2);
        t.lista->dblEmpresaCloseUp();
        QCOMPARE(t.w<TNumEdit>("edtEmitente")->Value(), 602.0);
        QCOMPARE(t.w<QLabel>("lblEmitenteNome")->text(), QString("Rio Verde Logística Ltda"));
        QVERIFY(t.faturas().isEmpty());
    }

    void novaRecusada_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no customer") << 1 << ""
                                     << "Atenção! Informe o Tomador!";
        QTest::newRow("unknown customer") << 1 << "999"
                                          << "Atenção! Informe o Tomador!";
        QTest::newRow("no charge instruction")
            << 3 << "503"
            << "Instrução de fatura não parametrizada em:\nParametros de Vendas aba Frete aba CTE!";
    }
    // Each row supplies a company and an optional customer code that must make B_Novo refuse
    // before any invoice is created.
    void novaRecusada() {
        QFETCH(int, empresa);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        FaturaTela t(empresa);
        if (!codigo.isEmpty())
            t.informaTomador(codigo);
        // Drops any box raised while entering the customer, so only B_Novo's message is compared.
        t.caixas.clear();
        // The invoice sequence's last_value must be the same afterwards. An unchanged value proves
        // the refusal happened before an id was drawn.
        const QVariant antes = t.valor("SELECT last_value FROM korva_fis.sq_cte_fatura");
        t.clica("B_Novo");
        QCOMPARE(t.caixas.texts(), QStringList{mensagem});
        QVERIFY(!F_FaturaCTeDetalhe->isVisible());
        QCOMPARE(t.lista->MainTable->state(), DataSetState::Browse);
        QCOMPARE(t.valor("SELECT last_value FROM korva_fis.sq_cte_fatura"), antes);
    }

    void pesquisaDoTomador() {
        FaturaTela t;
        situacoes(t, "AFC");
        // F3 in the customer field opens the global search. The handler types the word and
        // searches, and the single match is taken as the customer.
        naProximaJanela<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5* p) {
            digita(p->findChild<QWidget*>("Word_Search"), "Cerealista");
            p->findChild<QAbstractButton*>("B_Localiza")->click();
        });
        QTest::keyClick(t.w<QWidget>("edtEmitente"), Qt::Key_F3);
        QCOMPARE(t.w<TNumEdit>("edtEmitente")->Value(), 502.0);
        QCOMPARE(t.w<QLabel>("lblEmitenteNome")->text(), QString("Cerealista Planalto Ltda"));
        QCOMPARE(t.faturas(), IdList{9002});
    }

    void alteraEReposiciona() {
        FaturaTela t;
        t.pesquisaTodas();
        t.posiciona(9003);
        naProximaJanela<TF_FaturaCTeDetalhe>(
            [](TF_FaturaCTeDetalhe* d) { d->findChild<QAbstractButton*>("B_Sair")->click(); });
        // Closing the detail without saving still reloads the list. The cursor must come back to
        // 9003, not to the first row.
        t.clica("B_Altera");
        QCOMPARE(t.faturas(), (IdList{9001, 9002, 9003, 9005}));
        QCOMPARE(t.lista->MainTable->fieldByName("ID_CTE_FATURA").asFloat(), 9003.0);
        QCOMPARE(t.caixas.texts(), QStringList());
    }

    // Delete refusals in their order (closed, documents, converted title) and
    // the deletes that go through. Cancelled CT-e are no documents of the
    // invoice any more.
    void exclui_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QStringList>("ajustes");
        QTest::addColumn<qint64>("fatura");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("excluida");
        const QString pergunta = "Deseja excluir registro?";
        // No setup is needed: 9001 has active CT-e, so the documents check refuses.
        QTest::newRow("with documents") << 1 << QStringList{} << qint64(9001) << 0
                                        << "Existem Documentos que compõe essa fatura.\nExclua os "
                                           "documentos antes de excluir a Fatura!"
                                        << false;
        // Cancelling 9002's CT-e removes its documents, so only the closed check can refuse. The
        // next row, with documents kept, gets the same message, so the closed check runs before
        // the documents check.
        QTest::newRow("closed")
            << 1
            << QStringList{"UPDATE korva_fis.cte SET situacao = 'C' WHERE id_cte IN (5012, 5013)"}
            << qint64(9002) << 0 << "A Fatura esta Fechada, por favor reabra para poder excluir."
            << false;
        // Its documents cannot be removed while it is closed: reopening comes first.
        QTest::newRow("closed with documents")
            << 1 << QStringList{} << qint64(9002) << 0
            << "A Fatura esta Fechada, por favor reabra para poder excluir." << false;
        // Cancelling the invoice and then its CT-e leaves the converted-title check as the first
        // one to refuse.
        QTest::newRow("cancelled with its title")
            << 1
            << QStringList{"SELECT pkg_cte_fatura.cancelar_fatura(9005)",
                           "UPDATE korva_fis.cte SET situacao = 'C' WHERE id_cte IN (5017, 5018)"}
            << qint64(9005) << 0
            << "A Fatura existe titulo convertido, por favor reabra para poder excluir." << false;
        // 9004 belongs to company 2 and has no documents, so the confirmation is asked. Answering
        // No must keep the row.
        QTest::newRow("open without documents, no")
            << 2 << QStringList{} << qint64(9004) << int(QMessageBox::No) << pergunta << false;
        QTest::newRow("open without documents, yes")
            << 2 << QStringList{} << qint64(9004) << int(QMessageBox::Yes) << pergunta << true;
        // A cancelled invoice without documents can still be deleted after the Yes answer.
        QTest::newRow("cancelled without documents")
            << 2 << QStringList{"SELECT pkg_cte_fatura.cancelar_fatura(9004)"} << qint64(9004)
            << int(QMessageBox::Yes) << pergunta << true;
    }
    void exclui() {
        QFETCH(int, empresa);
        QFETCH(QStringList, ajustes);
        QFETCH(qint64, fatura);
        QFETCH(int, resposta);
        QFETCH(QString, mensagem);
        QFETCH(bool, excluida);
        FaturaTela t(empresa, ajustes);
        t.pesquisaTodas();
        t.posiciona(fatura);
        // 0 means no answer is queued, because the refusal rows show a plain notice that needs
        // none.
        if (resposta)
            t.caixas.then(QMessageBox::StandardButton(resposta));
        t.clica("B_Exclui");
        QCOMPARE(t.caixas.texts(), QStringList{mensagem});
        QCOMPARE(t.erros, QStringList());
        QCOMPARE(t.faturas().contains(fatura), !excluida);
        // The row count in cte_fatura confirms the delete reached the database, not just the grid.
        QCOMPARE(
            t.valor(QString("SELECT count(*) FROM korva_fis.cte_fatura WHERE id_cte_fatura = %1")
                        .arg(fatura))
                .toInt(),
            excluida ? 0 : 1);
    }

    // A counting action replaces the print window for this test. The clause key shows what B_Print
    // handed over.
    void selecaoParaImpressao() {
        FaturaTela t;
        int impressoes = 0;
        const auto anterior = TF_Fatura_CTe::setImpressaoFatura([&](QWidget*) { ++impressoes; });
        t.pesquisaTodas();

        t.clica("b_SelecionarTodos");
        t.clica("B_Print");
        QCOMPARE(chavesParaImpressao(t), (IdList{9001, 9002, 9003, 9005}));
        QCOMPARE(impressoes, 1);

        t.clica("b_DesmarcarTodos");
        marca(t, 9002);
        marca(t, 9005);
        // Inverting after ticking 9002 and 9005 leaves 9001 and 9003 marked, and B_Print stores
        // exactly those.
        t.clica("b_InverterSelecao");
        t.clica("B_Print");
        QCOMPARE(chavesParaImpressao(t), (IdList{9001, 9003}));
        QCOMPARE(impressoes, 2);

        t.clica("b_DesmarcarTodos");
        // With nothing ticked, B_Print warns, empties the clause key, and does not call the print
        // action.
        t.clica("B_Print");
        QCOMPARE(t.caixas.texts(), QStringList{"Por favor selecione um Fatura para continuar!"});
        QCOMPARE(chavesParaImpressao(t), IdList{});
        QCOMPARE(impressoes, 2);
        TF_Fatura_CTe::setImpressaoFatura(anterior);
    }

    // Ticking invoices for print changes none of them: saving another
    // invoice writes that invoice only, and nothing asks to save.
    void marcasNaoSaoAlteracoes() {
        FaturaTela t;
        t.pesquisaTodas();
        marca(t, 9003);
        marca(t, 9002);
        QVERIFY(!t.lista->MainTable->updatesPending());
        // A second database session changes 9003 behind the list's back. If ticking 9003 had left
        // it as a pending edit, saving 9001 would write 9003's stale observation over this one.
        QSqlQuery outro(t.db().openSession("outro"));
        QVERIFY(outro.exec("UPDATE korva_fis.cte_fatura SET observacao = 'do outro usuário' "
                           "WHERE id_cte_fatura = 9003"));
        t.posiciona(9001);
        naProximaJanela<TF_FaturaCTeDetalhe>([](TF_FaturaCTeDetalhe* d) {
            // The observation memo sits on the detail's second tab, index 1, which is made current
            // before typing.
            d->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
            digita(d->findChild<QWidget*>("memObservacao"), "revisada");
            d->findChild<QAbstractButton*>("B_Grava")->click();
        });
        t.clica("B_Altera");
        QCOMPARE(t.caixas.texts(), QStringList());
        QCOMPARE(t.erros, QStringList());
        // 9003 must still hold the other session's text, so saving wrote only 9001.
        QCOMPARE(t.valor("SELECT observacao FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9003")
                     .toString(),
                 QString("do outro usuário"));
        QVERIFY(t.valor("SELECT observacao FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9001")
                    .toString()
                    .contains("revisada"));
    }

    // Ctrl+F filters the list on any of its columns; a later search keeps
    // the filter.
    void filtro() {
        FaturaTela t;
        t.pesquisaTodas();
        naProximaJanela<TF_FiltroGlobal2>([](TF_FiltroGlobal2* f) {
            f->findChild<QToolButton*>("nbInsert")->click();
            QWidget* linha =
                f->findChild<CriteriaGrid*>("DBCtrlGrid1")->rowPanel(f->Q_Criterio->recNo());
            // By what the entry stands for (the lists show the user's words).
            const auto escolhe = [linha](const char* nome, const QString& texto) {
                auto* box = linha->findChild<QComboBox*>(nome);
                const int i = box->findData(texto);
                QVERIFY2(i >= 0, qPrintable(texto));
                box->setCurrentIndex(i);
                emit box->activated(i);
            };
            // Filters the status description column for equality with "Fechada". This leaves the
            // closed invoices 9002 and 9005.
            escolhe("DBComboBox1", "desc_situacao");
            escolhe("DBComboBox2", "IGUAL");
            digita(linha->findChild<QLineEdit*>("DBEdit1"), "Fechada");
            f->findChild<QAbstractButton*>("B_OK")->click();
        });
        QTest::keySequence(t.lista, QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(t.caixas.texts(), QStringList());
        QCOMPARE(t.faturas(), (IdList{9002, 9005}));
        // A new search must keep the filter set through Ctrl+F instead of listing all invoices
        // again.
        t.clica("B_Localiza");
        QCOMPARE(t.faturas(), (IdList{9002, 9005}));
    }

    void idioma_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QStringList>("textos");
        QTest::newRow("Spanish") << 2
                                 << QStringList{"Factura CTe", "Abiertas", "Situación",
                                                "¡Seleccione por lo menos una situación!",
                                                "Cerrada"};
        QTest::newRow("English") << 3
                                 << QStringList{"CT-e Invoice", "Open", "Status",
                                                "Select at least one status!", "Closed"};
    }
    void idioma() {
        QFETCH(int, idioma);
        QFETCH(QStringList, textos);
        FaturaTela t;
        // Language numbers: 1 is the default Portuguese, restored at the end, 2 is Spanish, and 3
        // is English. Flushing the posted LanguageChange events retranslates the open list before
        // the texts are read.
        DataModule_Library->setLanguage(idioma);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(t.lista->windowTitle(), textos[0]);
        QCOMPARE(t.w<QCheckBox>("cbAbertas")->text(), textos[1]);
        auto* grid = t.w<TDBGrid>("cxgFaturaCTe");
        QCOMPARE(
            grid->model()
                ->headerData(grid->findColumn("cxgFaturaCTeDBTableView1SITUACAO"), Qt::Horizontal)
                .toString(),
            textos[2]);
        // No status ticked, so the search warning appears in the chosen language.
        situacoes(t, "");
        t.clica("B_Localiza");
        QCOMPARE(t.caixas.texts(), QStringList{textos[3]});
        situacoes(t, "F");
        t.clica("B_Localiza");
        t.posiciona(9002);
        // The status description comes from the query, so it is checked in the new language too.
        QCOMPARE(t.lista->MainTable->fieldByName("DESC_SITUACAO").asString(), textos[4]);
        // Restored here, so the next test rows start in Portuguese.
        DataModule_Library->setLanguage(1);
    }
};

QTEST_MAIN(TestFaturaLista)
#include "tst_faturalista.moc"

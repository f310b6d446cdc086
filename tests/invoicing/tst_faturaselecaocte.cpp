// The CT-e selection dialog and the detail's lookups, driven as a user drives
// them on the shared fixture: filters, marks, the Ticket colours, leaving
// without linking, and the charge-type and account lookups.
#include "support/faturatela.h"

#include "invoicing/faturactedetalhe.h"
#include "invoicing/faturactedetalhecte.h"

#include "framework/data/dbdateedit.h"
#include "framework/data/dbgrid.h"
#include "framework/lookup/pesquisaglobal5.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

using Detalhe = TF_FaturaCTeDetalhe;
using Selecao = TF_FaturaCTeDetalheCTe;

// Looks the widget up by object name among all descendants. On a miss it prints the name before
// returning null, so a failed lookup shows which widget was missing.
template <typename T> T* em(QWidget* janela, const char* nome) {
    T* found = janela->findChild<T*>(QString::fromLatin1(nome));
    if (!found)
        qWarning("no widget %s", nome);
    return found;
}

// click() fires the button's signals synchronously, as a user's click would, so a dialog it opens
// runs before this returns.
void clica(QWidget* janela, const char* botao) {
    em<QAbstractButton>(janela, botao)->click();
}

// Every listed CT-e, those not fetched yet included.
IdList candidatos(Selecao* s) {
    // The query loads rows in packets, and idsDe reads only rows already fetched, so every row is
    // fetched first.
    s->qrySelecionaCte->fetchAll();
    return idsDe(*s->qrySelecionaCte, QStringLiteral("ID_CTE"));
}

// The CT-e of the rows fetched so far.
IdList carregados(Selecao* s) {
    // marca needs the grid's row index, which exists only for fetched rows, so this does not fetch
    // more.
    return idsDe(*s->qrySelecionaCte, QStringLiteral("ID_CTE"));
}

// cteMarcados returns the ids as doubles; they are converted so they compare with an IdList.
IdList marcados(Selecao* s) {
    IdList ids;
    for (double id : s->cteMarcados())
        ids << qint64(id);
    return ids;
}

// Marks a CT-e the way a user does: focus the grid, make the CT-e's row current and press Space to
// toggle its mark.
void marca(Selecao* s, qint64 idCte) {
    auto* grid = em<TDBGrid>(s, "cxgSelecionaCTe");
    grid->setFocus();
    // indexOf gives -1 when the CT-e is not fetched yet, which the next check turns into a
    // failure.
    const int linha = int(carregados(s).indexOf(idCte));
    // On failure QVERIFY2 returns only from marca; the failure is still recorded against the
    // running test.
    QVERIFY2(linha >= 0, "the CT-e is not among the fetched rows");
    grid->setCurrentIndex(grid->model()->index(linha, 0));
    QTest::keyClick(grid, Qt::Key_Space);
}

// Forty more billable CT-e of company 1 paid by customer 1001 (the payer of
// invoice 9001), issued in April, each with an open title.
QStringList muitosCte() {
    // The first statement creates CT-e 200001 to 200040, numbered 3001 to 3040, issued an hour
    // apart from April 1 at 09:00. The second creates a title with the same sequence for each,
    // with no settlement date, so each is open. The third links each CT-e to its title.
    return {"INSERT INTO korva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, "
            "data_emissao, tomador_papel, remetente_id_entidade, valor_prestacao_servico_total, "
            "valor_prestacao_serv_receber) SELECT 200000 + g, 1, 3000 + g, '1', "
            "timestamp '2025-04-01 08:00' + g * interval '1 hour', 0, 1001, 100, 100 "
            "FROM generate_series(1, 40) g",
            "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, "
            "codigo_empresa, empresa_local, codigo_cliente, data_emissao, data_vencimento, valor, "
            "origem) SELECT 200000 + g, 'CTE-' || (3000 + g), 1, 1, 2001, '2025-04-01', "
            "'2025-05-01', 100, 'C' FROM generate_series(1, 40) g",
            "INSERT INTO korva_fis.cte_titulo_receber "
            "SELECT 200000 + g, 200000 + g FROM generate_series(1, 40) g"};
}

// The candidates of invoice 9001 with muitosCte(), in issue order.
IdList todosDe9001() {
    // The five fixture candidates are issued in March, so they come before the forty April CT-e in
    // issue order.
    IdList todos{5003, 5004, 5005, 5006, 5009};
    for (qint64 g = 1; g <= 40; ++g)
        todos << 200000 + g;
    return todos;
}

// Runs the query on the fixture's connection and collects its first column as integers. A failing
// query prints its error and yields an empty list.
IdList ids(FaturaTela& t, const QString& sql) {
    IdList lista;
    QSqlQuery q(t.db().database());
    if (!q.exec(sql))
        qWarning("%s", qPrintable(q.lastError().text()));
    while (q.next())
        lista << q.value(0).toLongLong();
    return lista;
}

} // namespace

class TestFaturaSelecaoCte : public QObject {
    Q_OBJECT

    // Opens the selection dialog of an invoice and runs `acao` on it; the
    // action closes the dialog.
    static void selecao(FaturaTela& t, qint64 fatura, std::function<void(Selecao*)> acao) {
        // The list is searched and set on the invoice before B_Altera, so the detail opens on that
        // invoice.
        t.pesquisaTodas();
        t.posiciona(fatura);
        // The handlers are set up before the click that opens each window, nested in the order the
        // windows open: the detail, then the selection from within it.
        naProximaJanela<Detalhe>([acao](Detalhe* d) {
            naProximaJanela<Selecao>(acao);
            clica(d, "B_AdicionaCte");
            // After the selection dialog closes, the detail is left with B_Sair, so control
            // returns to the list.
            clica(d, "B_Sair");
        });
        t.clica("B_Altera");
    }

private slots:
    void semCandidatos() {
        // Settling titles 7022 and 7023 leaves invoice 9004 with no billable CT-e. The dialog
        // still shows the payer's name.
        FaturaTela t(2, {"UPDATE korva_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0) "
                         "WHERE sequencial_titulo_receber IN (7022, 7023)"});
        selecao(t, 9004, [&](Selecao* s) {
            QCOMPARE(candidatos(s), IdList{});
            QCOMPARE(em<QLineEdit>(s, "txtTomador")->text(),
                     QString("Cooperativa Agrícola Campos Gerais"));
            clica(s, "B_Sair");
        });
        // The only message box recorded is the notice that no documents were found.
        QCOMPARE(t.caixas.texts(), QStringList{"Não foi possivél Localizar Documento(s)"});
    }

    void filtros_data() {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("produto");
        QTest::addColumn<bool>("periodo");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<IdList>("esperados");
        // Built in the same dd/MM/yyyy form as the date fields, so the "today" row searches the
        // current day, when no candidate was issued.
        const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
        // 5010 is paid by the same customer but issued by company 2.
        QTest::newRow("none") << ""
                              << "" << false << ""
                              << "" << IdList{5003, 5004, 5005, 5006, 5009};
        QTest::newRow("number") << "1005"
                                << "" << false << ""
                                << "" << IdList{5005};
        QTest::newRow("product") << ""
                                 << "MILHO" << false << ""
                                 << "" << IdList{5003, 5004};
        // A single-day period still finds a CT-e issued during that morning, so the end date
        // covers the whole day.
        QTest::newRow("one day, issued in the morning") << ""
                                                        << "" << true << "06/03/2025"
                                                        << "06/03/2025" << IdList{5004};
        QTest::newRow("today") << ""
                               << "" << true << hoje << hoje << IdList{};
        // A start after the end finds nothing and gets the same empty-period message as an empty
        // day.
        QTest::newRow("start after end") << ""
                                         << "" << true << "08/03/2025"
                                         << "05/03/2025" << IdList{};
    }
    void filtros() {
        QFETCH(QString, numero);
        QFETCH(QString, produto);
        QFETCH(bool, periodo);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(IdList, esperados);
        FaturaTela t;
        selecao(t, 9001, [&](Selecao* s) {
            if (!numero.isEmpty())
                digita(em<QWidget>(s, "edtNumCTE"), numero);
            if (!produto.isEmpty())
                em<QComboBox>(s, "cbxProduto")->setEditText(produto);
            if (periodo) {
                // Ticking the period fills both dates with today; this is checked before the test
                // types its own dates.
                clica(s, "ckbPeriodo");
                const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
                QCOMPARE(em<QLineEdit>(s, "edtDataInicial")->text(), hoje);
                QCOMPARE(em<QLineEdit>(s, "edtDataFinal")->text(), hoje);
                em<TDBDateEdit>(s, "edtDataInicial")->setText(inicio);
                em<TDBDateEdit>(s, "edtDataFinal")->setText(fim);
            }
            // Clears earlier messages so that only those raised by this search are compared.
            t.caixas.clear();
            clica(s, "B_Localizar");
            QCOMPARE(candidatos(s), esperados);
            // An empty result must show the period message and put the focus on the start date.
            if (esperados.isEmpty()) {
                QCOMPARE(
                    t.caixas.texts(),
                    QStringList{"Não foi possivél localizar documento(s) no periodo informado!"});
                QCOMPARE(QApplication::focusWidget(), em<QWidget>(s, "edtDataInicial"));
            } else {
                QCOMPARE(t.caixas.texts(), QStringList());
            }
            clica(s, "B_Sair");
        });
    }

    // Marks go by row, also for two CT-e that share a number (5004 and a
    // second series 1004 here).
    void botoesDeMarca() {
        // Fixture 1 plus CT-e 100001, numbered 1004 like 5004 but in series 2, with its own open
        // title and link.
        FaturaTela t(
            1, {"INSERT INTO korva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, "
                "data_emissao, "
                "tomador_papel, remetente_id_entidade, valor_prestacao_servico_total, "
                "valor_prestacao_serv_receber) VALUES (100001, 1, 1004, '2', '2025-03-20', 0, "
                "1001, 100, 100)",
                "INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, "
                "codigo_empresa, "
                "empresa_local, codigo_cliente, data_emissao, data_vencimento, valor, origem) "
                "VALUES (100001, 'CTE-1004-2', 1, 1, 2001, '2025-03-20', '2025-04-20', 100, 'C')",
                "INSERT INTO korva_fis.cte_titulo_receber VALUES (100001, 100001)"});
        selecao(t, 9001, [&](Selecao* s) {
            const IdList todos{5003, 5004, 5005, 5006, 5009, 100001};
            QCOMPARE(candidatos(s), todos);
            marca(s, 5003);
            QCOMPARE(marcados(s), IdList{5003});
            // Select all must mark both CT-e numbered 1004, so marks cannot be kept by number.
            clica(s, "b_SelecionarTodos");
            QCOMPARE(marcados(s), todos);
            clica(s, "b_DesmarcarTodos");
            QCOMPARE(marcados(s), IdList{});
            marca(s, 5004);
            marca(s, 5009);
            // Inverting after marking 5004 and 5009 leaves the other four candidates marked.
            clica(s, "b_InverterSelecao");
            QCOMPARE(marcados(s), (IdList{5003, 5005, 5006, 100001}));
            clica(s, "B_Sair");
        });
        // The dialog was left with B_Sair, not B_Grava, so the invoice still has only its two
        // earlier items and no marks were linked.
        QCOMPARE(
            t.valor("SELECT count(*) FROM korva_fis.cte_fatura_item WHERE id_cte_fatura = 9001")
                .toInt(),
            2);
        QCOMPARE(t.caixas.texts(), QStringList());
    }

    // More candidates than a packet: the mark buttons act on every listed
    // CT-e, also on those whose rows were not fetched yet.
    void marcasComPacotes() {
        FaturaTela t(1, muitosCte());
        selecao(t, 9001, [&](Selecao* s) {
            // Packets of five give the 45 candidates nine packets; B_Localizar reruns the search
            // so the new size applies.
            s->defineLinhasPorPacote(5);
            clica(s, "B_Localizar");
            clica(s, "b_SelecionarTodos");
            // The mark buttons must not fetch the remaining rows to mark them.
            QVERIFY(!s->qrySelecionaCte->allFetched());
            QCOMPARE(marcados(s), todosDe9001());
            clica(s, "b_DesmarcarTodos");
            QVERIFY(!s->qrySelecionaCte->allFetched());
            QCOMPARE(marcados(s), IdList{});
            marca(s, 5004);
            clica(s, "b_InverterSelecao");
            QVERIFY(!s->qrySelecionaCte->allFetched());
            IdList invertidos = todosDe9001();
            invertidos.removeOne(5004);
            QCOMPARE(marcados(s), invertidos);
            // The rows fetched later show their marks.
            QCOMPARE(candidatos(s), todosDe9001());
            auto* grid = em<TDBGrid>(s, "cxgSelecionaCTe");
            // Column 0 shows the mark as "0" or "1". Row 1 is 5004, cleared by the inversion, and
            // row 44 is 200040, the last, which is marked.
            QCOMPARE(grid->displayText(1, 0), QString("0"));
            QCOMPARE(grid->displayText(44, 0), QString("1"));
            clica(s, "B_Sair");
        });
        QCOMPARE(t.caixas.texts(), QStringList());
    }

    // A new search keeps the marks of the CT-e it lists again; only listed
    // CT-e are linked.
    void marcasSobrevivemAPesquisa() {
        FaturaTela t;
        selecao(t, 9001, [&](Selecao* s) {
            // Both marks are set; the number filter then lists only 5005.
            marca(s, 5005);
            marca(s, 5009);
            digita(em<QWidget>(s, "edtNumCTE"), "1005");
            clica(s, "B_Localizar");
            QCOMPARE(candidatos(s), IdList{5005});
            // Only listed CT-e are reported, so 5009 is missing while it is filtered out.
            QCOMPARE(marcados(s), IdList{5005});
            digita(em<QWidget>(s, "edtNumCTE"), "0");
            clica(s, "B_Localizar");
            // Once the later search lists 5009 again, its earlier mark shows again.
            QCOMPARE(marcados(s), (IdList{5005, 5009}));
            clica(s, "B_Sair");
        });
    }

    // Confirming with nothing marked says so and links nothing; the dialog
    // stays open.
    void gravaSemMarcas() {
        FaturaTela t;
        selecao(t, 9001, [&](Selecao* s) {
            t.caixas.clear();
            // With nothing marked, B_Grava must leave the dialog visible and only show the notice.
            clica(s, "B_Grava");
            QVERIFY(s->isVisible());
            QCOMPARE(t.caixas.texts(),
                     QStringList{"Nenhum CT-e marcado. Marque os documentos a incluir na fatura."});
            clica(s, "B_Sair");
        });
        // The invoice keeps its two items, and the success message never appeared.
        QCOMPARE(
            t.valor("SELECT count(*) FROM korva_fis.cte_fatura_item WHERE id_cte_fatura = 9001")
                .toInt(),
            2);
        QVERIFY(!t.caixas.texts().contains("Operação Realizada com sucesso!"));
    }

    // Every listed CT-e marked, more than a packet, while another clerk
    // settles the title of one whose row was not fetched yet: it is no longer
    // billable, and the others are linked without it.
    void deixouDeSerFaturavelNaoEntra() {
        FaturaTela t(1, muitosCte());
        // A second session acts as the other clerk, so its update is made outside the dialog's
        // connection.
        QSqlDatabase outro = t.db().openSession("outro");
        selecao(t, 9001, [&](Selecao* s) {
            s->defineLinhasPorPacote(5);
            clica(s, "B_Localizar");
            clica(s, "b_SelecionarTodos");
            // The row of 200040 is the last and has not been fetched, yet select all has already
            // marked it.
            QVERIFY(!s->qrySelecionaCte->allFetched());
            QSqlQuery q(outro);
            // The title is settled after the mark was set, so the dialog must check billability
            // again when saving.
            QVERIFY2(q.exec("UPDATE korva_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0) "
                            "WHERE sequencial_titulo_receber = 200040"),
                     qPrintable(q.lastError().text()));
            // Saving links the marked CT-e and closes the dialog, which ends the action.
            clica(s, "B_Grava");
        });
        IdList esperados = todosDe9001();
        esperados.removeOne(200040);
        // Sorted because the query below returns the linked CT-e ordered by id.
        std::sort(esperados.begin(), esperados.end());
        QCOMPARE(ids(t, "SELECT id_cte FROM korva_fis.cte_fatura_item WHERE id_cte_fatura = 9001 "
                        "AND id_cte >= 5003 ORDER BY id_cte"),
                 esperados);
        // No error was recorded while linking the other forty-four.
        QCOMPARE(t.erros, QStringList());
    }

    // Insurance with two decimals like the other amounts; the issue date without its time.
    void formatosDaGrade() {
        FaturaTela t;
        selecao(t, 9001, [&](Selecao* s) {
            auto* grid = em<TDBGrid>(s, "cxgSelecionaCTe");
            // The row of 5005 among all fetched candidates, since displayText reads by row index.
            const int linha = int(candidatos(s).indexOf(5005));
            // The amount is shown with a comma as the decimal mark and two decimals.
            QCOMPARE(grid->displayText(linha, grid->findColumn("cxgSelecionaCTeDBBandedTableView1SEGURO")),
                     QString("18,30"));
            QCOMPARE(grid->displayText(linha,
                                       grid->findColumn("cxgSelecionaCTeDBBandedTableView1DATA_EMISSAO")),
                     QString("07/03/2025"));
            clica(s, "B_Sair");
        });
    }

    void coresDoTicket() {
        FaturaTela t;
        selecao(t, 9001, [&](Selecao* s) {
            auto* grid = em<TDBGrid>(s, "cxgSelecionaCTe");
            const int coluna = grid->findColumn("cxgSelecionaCTeDBBandedTableView1NUMERO_PESAGEM");
            // Looks up the style of a cell by CT-e and column, so each check does not depend on
            // row order.
            const auto estilo = [&](qint64 cte, int col) {
                return grid->cellStyle(grid->model()->index(int(candidatos(s).indexOf(cte)), col),
                                       false);
            };
            const auto ticket = [&](qint64 cte) { return estilo(cte, coluna); };
            // No weighing: painted like the row's other cells.
            QCOMPARE(grid->displayText(int(candidatos(s).indexOf(5003)), coluna), QString("N/A"));
            QCOMPARE(ticket(5003).textColor, estilo(5003, coluna + 1).textColor);
            QCOMPARE(ticket(5003).background, estilo(5003, coluna + 1).background);
            // For 5005 the Ticket cell has red text on a red background.
            QCOMPARE(ticket(5005).background, QColor(Qt::red));
            QCOMPARE(ticket(5005).textColor, QColor(Qt::red));
            QCOMPARE(ticket(5009).textColor, QColor(Qt::white));
            // For 5009 the Ticket cell has white text on green (0, 128, 0).
            QCOMPARE(ticket(5009).background, QColor(0, 128, 0));
            clica(s, "B_Sair");
        });
    }

    void produtosUmaVezCada() {
        FaturaTela t;
        // The dialog is opened twice on the same screen; the product list must be rebuilt rather
        // than added to.
        for (int vez = 0; vez < 2; ++vez) {
            selecao(t, 9001, [&](Selecao* s) {
                auto* produtos = em<QComboBox>(s, "cbxProduto");
                QCOMPARE(produtos->count(), 5);
                QCOMPARE(produtos->itemText(0), QString("<TODOS>"));
                QCOMPARE(produtos->currentText(), QString("<TODOS>"));
                clica(s, "B_Sair");
            });
        }
    }

    void especiePelaPesquisa() {
        FaturaTela t;
        t.pesquisaTodas();
        t.posiciona(9001);
        naProximaJanela<Detalhe>([&](Detalhe* d) {
            naProximaJanela<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5* p) {
                // Typing a partial name and searching selects the charge type; the detail then
                // fills in its name and bank code.
                digita(em<QWidget>(p, "Word_Search"), "Ita");
                clica(p, "B_Localiza");
            });
            // F3 in the code field runs the lookup beside it.
            QTest::keyClick(em<QWidget>(d, "edtEspCobranca"), Qt::Key_F3);
            QCOMPARE(em<QLabel>(d, "txtEspCobranca")->text(), QString("Boleto Itaú"));
            QCOMPARE(d->v_codigo_banco_especie, 341.0);
            // The answer is queued before the click, because leaving a changed detail asks whether
            // to save, and "No" discards the change.
            t.caixas.then(QMessageBox::No);
            clica(d, "B_Sair");
        });
        t.clica("B_Altera");
        // Only the save question was shown, so the lookup raised no other message.
        QCOMPARE(t.caixas.texts(), QStringList{"Dados alterados. Deseja gravar o registro?"});
    }

    // An account number two accounts of the charge type's bank share opens
    // the search on those two; cancelling keeps the account and the next
    // exit asks again.
    void contaAmbigua() {
        FaturaTela t;
        t.pesquisaTodas();
        t.posiciona(9001);
        naProximaJanela<Detalhe>([&](Detalhe* d) {
            // Entering charge type 43 opens the search on accounts 23 and 28; cancelling it is the
            // path under test.
            digita(em<QWidget>(d, "edtEspCobranca"), "43");
            naProximaJanela<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5* p) {
                QCOMPARE(idsDe(*p->Query, "ID"), (IdList{23, 28}));
                clica(p, "B_Cancela");
            });
            digita(em<QWidget>(d, "Edit_Conta"), "12345");
            em<QWidget>(d, "edtDataVencimento")->setFocus();
            // After the cancel, typing the account number and leaving the field keeps the stored
            // account at 22.
            QCOMPARE(t.lista->MainTable->fieldByName("SEQUENCIAL_CONTA_CORRENTE").asFloat(), 22.0);

            naProximaJanela<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5* p) {
                QVERIFY(p->Query->locate("ID", 28.0));
                clica(p, "B_OK");
            });
            // The window is made active and the focus is moved into and out of the account field,
            // so its exit check runs and opens the search again.
            QApplication::setActiveWindow(d);
            em<QWidget>(d, "Edit_Conta")->setFocus();
            em<QWidget>(d, "edtDataVencimento")->setFocus();
            // After choosing account 28 in the search, the label shows that account's name.
            QCOMPARE(em<QLabel>(d, "L_ContaCorrente")->text(), QString("Itaú Rio Verde Movimento"));
            clica(d, "B_Grava");
        });
        t.clica("B_Altera");
        QCOMPARE(t.caixas.texts(), QStringList());
        // The saved charge type and account are joined into one string, so a single comparison
        // covers both.
        QCOMPARE(t.valor("SELECT id_especie_cobranca || '/' || sequencial_conta_corrente FROM "
                         "korva_fis.cte_fatura WHERE id_cte_fatura = 9001")
                     .toString(),
                 QString("43/28"));
    }
};

// QTEST_MAIN creates a full application, which the dialogs and grids under test need.
QTEST_MAIN(TestFaturaSelecaoCte)
#include "tst_faturaselecaocte.moc"

// The invoice detail driven from the list as a user drives it, on the shared
// fixture: creating an invoice, its charge type and account, adding and
// removing CT-e, closing, reopening, cancelling a title withdrawn from the
// bank, the boleto command and the view-only mode.
#include "support/faturatela.h"

#include "invoicing/faturactedetalhe.h"
#include "invoicing/faturactedetalhecte.h"

#include "framework/data/dbdateedit.h"
#include "framework/data/dbedit.h"
#include "framework/data/dbgrid.h"
#include "framework/data/transaction.h"

#include <QLabel>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTabWidget>

namespace {

using Detalhe = TF_FaturaCTeDetalhe;
using Selecao = TF_FaturaCTeDetalheCTe;

// Looks a child widget up by its object name anywhere under the window and casts it to T; on a
// miss it logs the name with qWarning and returns nullptr, so a renamed widget can be traced in
// the test output.
template <typename T> T* em(QWidget* janela, const char* nome) {
    T* found = janela->findChild<T*>(QString::fromLatin1(nome));
    if (!found)
        qWarning("no widget %s", nome);
    return found;
}

// Goes through QAbstractButton::click(), which emits pressed, released and clicked, so the handler
// connected to the button runs as it would for a mouse click.
void clica(QWidget* janela, const char* botao) {
    em<QAbstractButton>(janela, botao)->click();
}

// Ticks the mark of a grid row as a user does (Space on the mark cell).
void marca(TDBGrid* grid, int row) {
    // Focus comes first so that the Space key press below is delivered to the grid and not to
    // whatever widget had focus before.
    grid->setFocus();
    // Column 0 is used for every row, so the current cell becomes the mark cell of that row.
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QTest::keyClick(grid, Qt::Key_Space);
}

// Finds a CT-e's row in the selection query by its ID_CTE, so tests don't depend on the order in
// which the dialog lists candidates; QList::indexOf gives -1 when the id isn't offered.
int linhaDoCte(Selecao* s, qint64 idCte) {
    return int(idsDe(*s->qrySelecionaCte, "ID_CTE").indexOf(idCte));
}

// Success text compared against recorded message boxes in several tests, including those that
// check its position in the sequence of boxes.
const QString kSucesso = "Operação Realizada com sucesso!";

} // namespace

// Each private slot is one QTest case, and each builds its own FaturaTela, so no test sees
// another's changes. A slot named with _data supplies the rows that the slot of the same name
// reads with QFETCH.
class TestFaturaDetalhe : public QObject {
    Q_OBJECT

    // Opens an invoice of the list in the detail and runs `acao` on it; the
    // action closes the window.
    static void altera(FaturaTela& t, qint64 id, std::function<void(Detalhe*)> acao) {
        // Lists every invoice first so that posiciona can place the cursor on `id` whatever the
        // list's current filter is.
        t.pesquisaTodas();
        t.posiciona(id);
        // The action is registered before the click because the detail window opens during the
        // B_Altera click; each test registers a window's action before the click that opens it.
        naProximaJanela<Detalhe>(std::move(acao));
        t.clica("B_Altera");
    }

    // Reads the linked CT-e straight from the table on the screen's own connection. Rows with
    // cancelado other than 0 are skipped, and ORDER BY id_cte lets the result be compared with an
    // IdList written in ascending order.
    static IdList itens(FaturaTela& t, qint64 fatura) {
        QSqlQuery q(t.db().database());
        q.exec(QString("SELECT id_cte FROM korva_fis.cte_fatura_item WHERE id_cte_fatura = %1 "
                       "AND cancelado = 0 ORDER BY id_cte")
                   .arg(fatura));
        IdList ids;
        while (q.next())
            ids << q.value(0).toLongLong();
        return ids;
    }

    // Returns the stored status letter; the tests here expect "A", "F" or "C".
    static QString situacao(FaturaTela& t, qint64 fatura) {
        return t
            .valor(QString("SELECT situacao FROM korva_fis.cte_fatura WHERE id_cte_fatura = %1")
                       .arg(fatura))
            .toString();
    }

private slots:
    void criaFatura() {
        // The taker is set on the list before B_Novo. The message record is cleared so that only
        // boxes raised from here on are counted.
        FaturaTela t;
        t.informaTomador("501");
        t.caixas.clear();
        naProximaJanela<Detalhe>([&](Detalhe* d) {
            // A new invoice: nothing to show yet, everything editable.
            QVERIFY(d->qryCte->isEmpty());
            // With no charge type or account chosen, each descriptive label shows "-".
            QCOMPARE(em<QLabel>(d, "txtEspCobranca")->text(), QString("-"));
            for (const char* l : {"L_ContaCorrente", "L_Banco", "L_BancoDescricao", "L_Agencia",
                                  "L_AgenciaDescricao"})
                QCOMPARE(em<QLabel>(d, l)->text(), QString("-"));
            QVERIFY(!em<QWidget>(d, "pnlTituloConvertido")->isVisible());
            // The combined close/reopen button reads "&Fechar" while the invoice is open.
            QCOMPARE(em<QAbstractButton>(d, "B_Reabrir")->text(), QString("&Fechar"));
            QVERIFY(em<QWidget>(d, "pnlFatura")->isEnabled());
            QVERIFY(em<QWidget>(d, "pnlCteCad")->isEnabled());
            // The proposed number is zero-padded to six digits and followed by "/" and the
            // two-digit current year, e.g. "009101/" followed by those two digits.
            QCOMPARE(em<QLineEdit>(d, "txtNumeroFatura")->text(),
                     QString("009101/%1").arg(QDate::currentDate().toString("yy")));

            // Typing 42 and then 12345 picks a charge type and an account. Focus then moves to the
            // due date, because the labels below are checked only after focus has left the typed
            // fields.
            digita(em<QWidget>(d, "edtEspCobranca"), "42");
            digita(em<QWidget>(d, "Edit_Conta"), "12345");
            em<QWidget>(d, "edtDataVencimento")->setFocus();
            QCOMPARE(em<QLabel>(d, "txtEspCobranca")->text(), QString("Boleto Bradesco"));
            QCOMPARE(em<QLabel>(d, "L_ContaCorrente")->text(), QString("Bradesco Rio Verde"));
            QCOMPARE(em<QLabel>(d, "L_Banco")->text(), QString("237"));
            clica(d, "B_Grava");
        });
        // The detail opens from the list's B_Novo; the lambda above runs inside it.
        t.clica("B_Novo");
        // Saving only the header raises no box at all. novaFaturaComDocumentos, which also links a
        // CT-e, expects one success box.
        QCOMPARE(t.caixas.texts(), QStringList());
        QCOMPARE(t.erros, QStringList());
        QSqlQuery q(t.db().database());
        // The last two columns are comparisons evaluated by the server, so the test needs to know
        // neither today's date nor the session user's name.
        QVERIFY(q.exec(
            "SELECT numero_fatura, id_entidade_tomador, codigo_empresa, situacao, "
            "sequencial_conta_corrente, conta_bancaria, id_especie_cobranca, codigo_instrucao, "
            "desconta_quebra_peso, data_emissao = CURRENT_DATE, usuario_criacao = session_user "
            "FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9101"));
        QVERIFY(q.next());
        // right(3) keeps "/yy", which must match the two-digit current year.
        QCOMPARE(q.value(0).toString().right(3),
                 QString("/%1").arg(QDate::currentDate().toString("yy")));
        // The typed taker code 501 is stored as entity id 1001.
        QCOMPARE(q.value(1).toInt(), 1001);
        QCOMPARE(q.value(2).toInt(), 1);
        QCOMPARE(q.value(3).toString(), QString("A"));
        // The typed account 12345 resolves to sequential 22; the account number itself is kept as
        // text in conta_bancaria.
        QCOMPARE(q.value(4).toInt(), 22);
        QCOMPARE(q.value(5).toString(), QString("12345"));
        QCOMPARE(q.value(6).toInt(), 42);
        // An instruction code of 1 and desconta_quebra_peso of 0 are stored although the test
        // never sets them.
        QCOMPARE(q.value(7).toInt(), 1);
        QCOMPARE(q.value(8).toInt(), 0);
        QVERIFY(q.value(9).toBool());
        QVERIFY(q.value(10).toBool());
    }

    // "Inclui CT-e" on a new invoice saves its header first.
    void novaFaturaComDocumentos() {
        FaturaTela t;
        t.informaTomador("501");
        t.caixas.clear();
        naProximaJanela<Detalhe>([&](Detalhe* d) {
            digita(em<QWidget>(d, "edtEspCobranca"), "42");
            digita(em<QWidget>(d, "Edit_Conta"), "12345");
            em<QWidget>(d, "edtDataVencimento")->setFocus();
            naProximaJanela<Selecao>([&](Selecao* s) {
                // While the selection dialog is open, the invoice row already exists in the
                // database, so the header was saved before the dialog appeared.
                QCOMPARE(
                    t.valor("SELECT count(*) FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9101")
                        .toInt(),
                    1);
                marca(em<TDBGrid>(s, "cxgSelecionaCTe"), linhaDoCte(s, 5003));
                clica(s, "B_Grava");
            });
            clica(d, "B_AdicionaCte");
            // After the dialog is saved, the detail's grid holds just the one marked CT-e.
            QCOMPARE(idsDe(*d->qryCte, "ID_CTE"), IdList{5003});
            clica(d, "B_Grava");
        });
        t.clica("B_Novo");
        // Exactly one box is raised across both dialogs: the success message.
        QCOMPARE(t.caixas.texts(), QStringList{kSucesso});
        QCOMPARE(itens(t, 9101), IdList{5003});
    }

    // Leaving a new invoice nobody touched writes nothing and asks nothing: its
    // defaults are not a change of the clerk's.
    void novaAbandonada() {
        FaturaTela t;
        t.informaTomador("501");
        t.caixas.clear();
        // The flag proves that the window really opened. If it had not, the action would never
        // run, and the empty-record checks below would pass without testing anything.
        bool abriu = false;
        naProximaJanela<Detalhe>([&](Detalhe* d) {
            abriu = true;
            clica(d, "B_Sair");
        });
        t.clica("B_Novo");
        QVERIFY(abriu);
        QCOMPARE(t.caixas.texts(), QStringList());
        QCOMPARE(t.erros, QStringList());
        // The list's table is back in Browse, so the pending insert was discarded rather than left
        // open.
        QCOMPARE(t.lista->MainTable->state(), DataSetState::Browse);
        QVERIFY(!t.faturas().contains(9101));
        // The count stays at 5, the same count checked after the abandoned save in
        // gravaSemEspecieNemConta.
        QCOMPARE(t.valor("SELECT count(*) FROM korva_fis.cte_fatura").toInt(), 5);
    }

    void gravaSemEspecieNemConta() {
        FaturaTela t;
        t.informaTomador("501");
        t.caixas.clear();
        naProximaJanela<Detalhe>([&](Detalhe* d) {
            // With neither field filled in, saving warns about the charge type and keeps the
            // window open. Once 42 is typed, the next save warns about the account, so the charge
            // type is checked first.
            clica(d, "B_Grava");
            QVERIFY(d->isVisible());
            digita(em<QWidget>(d, "edtEspCobranca"), "42");
            em<QWidget>(d, "edtDataVencimento")->setFocus();
            clica(d, "B_Grava");
            QVERIFY(d->isVisible());
            // The No answers the "Dados alterados" question raised on leaving, so the half-filled
            // invoice is not written.
            t.caixas.then(QMessageBox::No);
            clica(d, "B_Sair");
        });
        t.clica("B_Novo");
        QCOMPARE(t.caixas.texts(),
                 (QStringList{
                     "Atenção! É necessário informar a Espécie de Cobrança. Por favor, verifique!",
                     "Atenção! É necessário informar a Conta Corrente. Por favor, verifique!",
                     "Dados alterados. Deseja gravar o registro?"}));
        QCOMPARE(t.valor("SELECT count(*) FROM korva_fis.cte_fatura").toInt(), 5);
    }

    // Each row gives the field to type into, an invalid value, and the warning expected when focus
    // leaves that field.
    void validacoesDoCabecalho_data() {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("unknown charge type") << "edtEspCobranca"
                                             << "99"
                                             << "Espécie de Cobrança inválida ou não cadastrada.";
        QTest::newRow("unknown account") << "Edit_Conta"
                                         << "00000"
                                         << "Conta Corrente Inválida ou não cadastrada!";
        QTest::newRow("inactive account") << "Edit_Conta"
                                          << "77777"
                                          << "Conta Corrente Inválida ou não cadastrada!";
    }
    // Types the row's invalid value into invoice 9001 and then moves focus away to trigger the
    // check.
    void validacoesDoCabecalho() {
        QFETCH(QString, campo);
        QFETCH(QString, texto);
        QFETCH(QString, mensagem);
        FaturaTela t;
        altera(t, 9001, [&](Detalhe* d) {
            QWidget* edit = d->findChild<QWidget*>(campo);
            digita(edit, texto);
            em<QWidget>(d, "edtDataVencimento")->setFocus();
            QCOMPARE(t.caixas.texts(), QStringList{mensagem});
            // The box must be a Warning, not a question or an error.
            QCOMPARE(t.caixas.shown().first().kind, MessageKind::Warning);
            // QTRY_COMPARE retries for a while, since focus may return to the offending field only
            // after the event loop runs.
            QTRY_COMPARE(QApplication::focusWidget(), edit);
            // A valid value is typed back in (42 for the charge type, 12345 for the account) so
            // that the invoice can be left.
            digita(edit, campo == "edtEspCobranca" ? "42" : "12345");
            em<QWidget>(d, "edtDataVencimento")->setFocus();
            clica(d, "B_Sair");
        });
        // The charge type id and account sequential are joined with '/': 42 and 22 give "42/22",
        // the same pair the valid values produced in criaFatura.
        QCOMPARE(t.valor("SELECT id_especie_cobranca::text || '/' || sequencial_conta_corrente "
                         "FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9001")
                     .toString(),
                 QString("42/22"));
    }

    void abreFaturaAberta() {
        FaturaTela t;
        altera(t, 9001, [&](Detalhe* d) {
            // Invoice 9001 opens with CT-e 5001 and 5002.
            QCOMPARE(idsDe(*d->qryCte, "ID_CTE"), (IdList{5001, 5002}));
            auto* grid = em<TDBGrid>(d, "grdCte");
            // The grid footer counts the rows in column 0 and sums column 1; the two CT-e total
            // 9970.0.
            QCOMPARE(grid->summaryText(0), QString("2"));
            QCOMPARE(grid->summaryValue(1), 9970.0);
            QCOMPARE(em<QLabel>(d, "txtEspCobranca")->text(), QString("Boleto Bradesco"));
            QCOMPARE(em<QLabel>(d, "L_AgenciaDescricao")->text().isEmpty(), false);
            QCOMPARE(em<QAbstractButton>(d, "B_Reabrir")->text(), QString("&Fechar"));
            QVERIFY(!em<QWidget>(d, "pnlTituloConvertido")->isVisible());
            clica(d, "B_Sair");
        });
        // Opening and leaving an unchanged open invoice raises no box.
        QCOMPARE(t.caixas.texts(), QStringList());
    }

    // The charge type of an invoice is gone (an old invoice): the opening
    // warns and still shows this invoice's documents, status and title.
    void especieQueNaoExisteMais() {
        // Company 1 with set-up statements. The foreign key is dropped so that a charge type id of
        // 99, which the validation rows show is not registered, can be stored; the trigger is off
        // only around the UPDATE and switched on again after it.
        FaturaTela t(
            1,
            {"ALTER TABLE korva_fis.cte_fatura DROP CONSTRAINT cte_fatura_especie_fk",
             "ALTER TABLE korva_fis.cte_fatura DISABLE TRIGGER cte_fatura_alteracao",
             "UPDATE korva_fis.cte_fatura SET id_especie_cobranca = 99 WHERE id_cte_fatura = 9002",
             "ALTER TABLE korva_fis.cte_fatura ENABLE TRIGGER cte_fatura_alteracao"});
        // Invoice 9001 is opened and left first; at 9002 the record then holds only the warning,
        // so the earlier opening added no box.
        altera(t, 9001, [&](Detalhe* d) { clica(d, "B_Sair"); });
        altera(t, 9002, [&](Detalhe* d) {
            QCOMPARE(t.caixas.texts(),
                     QStringList{"Espécie de Cobrança inválida ou não cadastrada."});
            // Despite the warning, the closed invoice still lists its documents, reads "&Reabrir",
            // locks its header panel and shows the converted title.
            QCOMPARE(idsDe(*d->qryCte, "ID_CTE"), (IdList{5012, 5013}));
            QCOMPARE(em<QAbstractButton>(d, "B_Reabrir")->text(), QString("&Reabrir"));
            QVERIFY(!em<QWidget>(d, "pnlFatura")->isEnabled());
            QVERIFY(em<QWidget>(d, "pnlTituloConvertido")->isVisible());
            // A No is ready for the question that may come on leaving, so nothing is saved.
            t.caixas.then(QMessageBox::No);
            clica(d, "B_Sair");
        });
    }

    void adicionaCte() {
        FaturaTela t;
        altera(t, 9001, [&](Detalhe* d) {
            naProximaJanela<Selecao>([&](Selecao* s) {
                // The candidates offered for invoice 9001, listed in id order.
                QCOMPARE(idsDe(*s->qrySelecionaCte, "ID_CTE"),
                         (IdList{5003, 5004, 5005, 5006, 5009}));
                auto* grid = em<TDBGrid>(s, "cxgSelecionaCTe");
                // 5005 is marked before 5004; the detail still lists the result in id order.
                marca(grid, linhaDoCte(s, 5005));
                marca(grid, linhaDoCte(s, 5004));
                clica(s, "B_Grava");
            });
            clica(d, "B_AdicionaCte");
            QCOMPARE(idsDe(*d->qryCte, "ID_CTE"), (IdList{5001, 5002, 5004, 5005}));
            // The footer sum rises from 9970.0 to 18820.0, so CT-e 5004 and 5005 together add
            // 8850.0.
            QCOMPARE(em<TDBGrid>(d, "grdCte")->summaryValue(1), 18820.0);
            clica(d, "B_Sair");
        });
        // One success box, raised by the selection dialog's save; leaving the detail adds none.
        QCOMPARE(t.caixas.texts(), QStringList{kSucesso});
        QCOMPARE(itens(t, 9001), (IdList{5001, 5002, 5004, 5005}));
        QCOMPARE(situacao(t, 9001), QString("A"));
        // The invoice's quantidade_cte is updated to match its four linked CT-e.
        QCOMPARE(
            t.valor("SELECT quantidade_cte FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9001")
                .toInt(),
            4);
    }

    // Another user linked one of the marked CT-e meanwhile: the database
    // refuses it, nothing of the selection is linked, the dialog stays open.
    void adicionaCteJaFaturadoPorOutro() {
        FaturaTela t;
        // A separate named session, whose statements are applied independently of the screen's
        // connection while the dialog is open.
        QSqlDatabase outro = t.db().openSession("outro");
        altera(t, 9001, [&](Detalhe* d) {
            naProximaJanela<Selecao>([&](Selecao* s) {
                auto* grid = em<TDBGrid>(s, "cxgSelecionaCTe");
                marca(grid, linhaDoCte(s, 5004));
                marca(grid, linhaDoCte(s, 5005));
                QSqlQuery q(outro);
                // Between marking and saving, the other session creates invoice 100001 numbered
                // 'X1' and links CT-e 5004 to it.
                QVERIFY(q.exec(
                    "INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, "
                    "data_vencimento, "
                    "data_emissao, codigo_empresa, id_entidade_tomador, sequencial_conta_corrente, "
                    "codigo_instrucao, id_especie_cobranca) VALUES (100001, 'X1', CURRENT_DATE, "
                    "CURRENT_DATE, 1, 1001, 22, 1, 42)"));
                QVERIFY(q.exec("INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, "
                               "id_cte_fatura, id_cte) "
                               "VALUES (100001, 100001, 5004)"));
                // The refused save leaves the dialog open and records a single error naming the
                // other invoice.
                clica(s, "B_Grava");
                QVERIFY(s->isVisible());
                QCOMPARE(t.erros.size(), 1);
                QVERIFY2(t.erros.first().contains("já pertence à fatura X1"),
                         qPrintable(t.erros.first()));
                clica(s, "B_Sair");
            });
            clica(d, "B_AdicionaCte");
            // CT-e 5005 was marked too but is not linked either, so the whole selection was
            // refused.
            QCOMPARE(idsDe(*d->qryCte, "ID_CTE"), (IdList{5001, 5002}));
            clica(d, "B_Sair");
        });
        QCOMPARE(itens(t, 9001), (IdList{5001, 5002}));
        QVERIFY(!t.caixas.texts().contains(kSucesso));
    }

    void adicionaEmFaturaNovaSemCabecalho() {
        FaturaTela t;
        t.informaTomador("501");
        t.caixas.clear();
        naProximaJanela<Detalhe>([&](Detalhe* d) {
            // On a new invoice with an empty header, the add command runs header validation first,
            // and the selection dialog (the global F_FaturaCTeDetalheCTe) never becomes visible.
            clica(d, "B_AdicionaCte");
            QVERIFY(!F_FaturaCTeDetalheCTe->isVisible());
            t.caixas.then(QMessageBox::No);
            clica(d, "B_Sair");
        });
        t.clica("B_Novo");
        // Only the first box is checked, since leaving raises further boxes after it.
        QCOMPARE(
            t.caixas.texts().first(),
            QString("Atenção! É necessário informar a Espécie de Cobrança. Por favor, verifique!"));
    }

    // A row gives the invoice, the answer to queue (0 when no question is expected), the exact
    // boxes, and the CT-e that must remain.
    void excluiCte_data() {
        QTest::addColumn<qint64>("fatura");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<IdList>("restam");
        QTest::newRow("yes") << qint64(9001) << int(QMessageBox::Yes)
                             << QStringList{"Deseja excluir o CT-e dessa Fatura?"} << IdList{5002};
        QTest::newRow("no") << qint64(9001) << int(QMessageBox::No)
                            << QStringList{"Deseja excluir o CT-e dessa Fatura?"}
                            << IdList{5001, 5002};
        QTest::newRow("closed invoice")
            << qint64(9002) << 0
            << QStringList{"OPERAÇÃO NÃO PERMITIDA! A Fatura já foi Fechada. Por favor verifique."}
            << IdList{5012, 5013};
        QTest::newRow("cancelled invoice")
            << qint64(9003) << 0
            << QStringList{"OPERAÇÃO NÃO PERMITIDA! A Fatura está Cancelada. Por favor verifique."}
            << IdList{5003};
    }
    void excluiCte() {
        QFETCH(qint64, fatura);
        QFETCH(int, resposta);
        QFETCH(QStringList, mensagens);
        QFETCH(IdList, restam);
        FaturaTela t;
        altera(t, fatura, [&](Detalhe* d) {
            // An answer is queued only for rows that expect a question; on closed or cancelled
            // invoices the refusal is a plain message.
            if (resposta)
                t.caixas.then(QMessageBox::StandardButton(resposta));
            if (fatura == 9001) {
                // Ctrl+Del in the documents grid: its menu's Exclui.
                auto* grid = em<TDBGrid>(d, "grdCte");
                grid->setFocus();
                QTest::keyClick(grid, Qt::Key_Delete, Qt::ControlModifier);
            } else {
                // The command is off; the handler refuses as well.
                QVERIFY(!em<QWidget>(d, "B_ExcluiCte")->isEnabled());
                // Calling the handler directly bypasses the disabled button, so this checks that
                // the handler itself refuses as well.
                d->B_ExcluiCteClick();
            }
            QCOMPARE(idsDe(*d->qryCte, "ID_CTE"), restam);
            clica(d, "B_Sair");
        });
        QCOMPARE(t.caixas.texts(), mensagens);
        // Unlike itens, this query has no cancelado filter, so the "yes" row giving "5002"
        // requires the removed CT-e 5001 to be gone from the table, not just flagged. For {5001,
        // 5002} the expected text is "5001,5002".
        const QString sql = QString("SELECT string_agg(id_cte::text, ',' ORDER BY id_cte) FROM "
                                    "korva_fis.cte_fatura_item WHERE id_cte_fatura = %1")
                                .arg(fatura);
        QStringList esperado;
        for (qint64 id : restam)
            esperado << QString::number(id);
        QCOMPARE(t.valor(sql).toString(), esperado.join(','));
    }

    // Another user closed the invoice meanwhile: the database refuses the
    // removal and the user reads why in the database's words.
    void excluiCteRecusadoPeloBanco() {
        FaturaTela t;
        QSqlDatabase outro = t.db().openSession("outro");
        altera(t, 9001, [&](Detalhe* d) {
            QSqlQuery q(outro);
            // The other session closes invoice 9001 while this detail still shows it as open.
            QVERIFY(q.exec(
                "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '2025-04-30', 0)"));
            // Yes confirms the removal question; the database then refuses, and the grid keeps
            // both CT-e.
            t.caixas.then(QMessageBox::Yes);
            d->B_ExcluiCteClick();
            QCOMPARE(idsDe(*d->qryCte, "ID_CTE"), (IdList{5001, 5002}));
            // No answers the question on leaving.
            t.caixas.then(QMessageBox::No);
            clica(d, "B_Sair");
        });
        // The refusal is shown as "Erro em excluir CT-e: " followed by the database's own message.
        // Only the first two boxes are compared, because leaving adds more.
        QCOMPARE(
            t.caixas.texts().mid(0, 2),
            (QStringList{"Deseja excluir o CT-e dessa Fatura?",
                         "Erro em excluir CT-e: OPERAÇÃO NÃO PERMITIDA! A Fatura já foi Fechada. "
                         "Por favor verifique."}));
        QCOMPARE(itens(t, 9001), (IdList{5001, 5002}));
    }

    void fechaEReabre() {
        FaturaTela t;
        altera(t, 9001, [&](Detalhe* d) {
            t.caixas.then(QMessageBox::Yes);
            // Yes confirms closing. The button flips to "&Reabrir", both panels lock, and the
            // converted title 009001/25 appears.
            clica(d, "B_Reabrir");
            QCOMPARE(em<QAbstractButton>(d, "B_Reabrir")->text(), QString("&Reabrir"));
            QVERIFY(!em<QWidget>(d, "pnlFatura")->isEnabled());
            QVERIFY(!em<QWidget>(d, "pnlCteCad")->isEnabled());
            QVERIFY(em<QWidget>(d, "pnlTituloConvertido")->isVisible());
            QCOMPARE(em<QLineEdit>(d, "dbtNumeroTitulo")->text(), QString("009001/25"));
            // The status is already F in the database while the window is still open, so closing
            // is written at once, not on leaving.
            QCOMPARE(situacao(t, 9001), QString("F"));

            t.caixas.then(QMessageBox::Yes);
            clica(d, "B_Reabrir");
            QCOMPARE(em<QAbstractButton>(d, "B_Reabrir")->text(), QString("&Fechar"));
            QVERIFY(em<QWidget>(d, "pnlFatura")->isEnabled());
            QVERIFY(!em<QWidget>(d, "pnlTituloConvertido")->isVisible());
            clica(d, "B_Sair");
        });
        // Each action gives its question, then the success box, in that order.
        QCOMPARE(t.caixas.texts(), (QStringList{"Deseja realmente Fechar a Fatura?", kSucesso,
                                                "Deseja realmente Reabrir a Fatura?", kSucesso}));
        QCOMPARE(t.erros, QStringList());
        QCOMPARE(situacao(t, 9001), QString("A"));
        // Reopening clears the link to the converted title, and no receivable titled 009001/25
        // remains.
        QVERIFY(t.valor("SELECT sequencial_titulo_convertido FROM korva_fis.cte_fatura WHERE "
                        "id_cte_fatura = 9001")
                    .isNull());
        QCOMPARE(
            t.valor(
                 "SELECT count(*) FROM korva_fin.titulo_receber WHERE numero_titulo = '009001/25'")
                .toInt(),
            0);
    }

    // Opening an invoice whose account was deactivated since changes nothing:
    // the labels say "-", the invoice keeps its account, leaving asks nothing.
    void abreFaturaComContaDesativada() {
        // Account sequential 22 is deactivated before the screen opens.
        FaturaTela t(1, {"UPDATE korva_fin.conta_corrente SET ativa = 'N' WHERE "
                         "sequencial_conta_corrente = 22"});
        altera(t, 9001, [&](Detalhe* d) {
            for (const char* l : {"L_ContaCorrente", "L_Banco", "L_BancoDescricao", "L_Agencia",
                                  "L_AgenciaDescricao"})
                QCOMPARE(em<QLabel>(d, l)->text(), QString("-"));
            clica(d, "B_Sair");
        });
        // Neither a box nor an error is raised, and the stored account pair "22;12345" is left
        // untouched.
        QCOMPARE(t.caixas.texts(), QStringList());
        QCOMPARE(t.erros, QStringList());
        QCOMPARE(t.valor("SELECT sequencial_conta_corrente || ';' || conta_bancaria FROM "
                         "korva_fis.cte_fatura WHERE id_cte_fatura = 9001")
                     .toString(),
                 QString("22;12345"));
    }

    // The success box comes after the commit: while it is open the invoice and
    // its CT-e are not locked against other clerks.
    void sucessoSoDepoisDoCommit() {
        FaturaTela t;
        // One entry is recorded for each success box, saying whether the screen's connection was
        // inside a transaction at that moment.
        QList<bool> emTransacao;
        MessageAnswerer anterior;
        // The new answerer wraps the one it replaces. `anterior` is captured by reference and
        // filled from the return value, so the wrapper delegates to the previous answerer and
        // t.caixas keeps answering and recording.
        anterior = setMessageAnswerer([&](const MessageRequest& r) {
            if (r.text == kSucesso)
                emTransacao << DbTransaction::inTransaction(t.db().database());
            return anterior(r);
        });
        altera(t, 9001, [&](Detalhe* d) {
            // Close and then reopen, each confirmed with Yes, so two success boxes are shown.
            t.caixas.then(QMessageBox::Yes);
            clica(d, "B_Reabrir");
            t.caixas.then(QMessageBox::Yes);
            clica(d, "B_Reabrir");
            clica(d, "B_Sair");
        });
        // The previous answerer is put back before the checks.
        setMessageAnswerer(std::move(anterior));
        // Both success boxes appeared with no transaction open.
        QCOMPARE(emTransacao, (QList<bool>{false, false}));
        QCOMPARE(t.erros, QStringList());
    }

    // A row gives the company, the set-up statements, the invoice to close, and a fragment the
    // error must contain.
    void fechaRecusadoPeloBanco_data() {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<qint64>("fatura");
        QTest::addColumn<QString>("motivo");
        // Company 2's invoice 9004 has no CT-e.
        QTest::newRow("sem CT-e") << 2 << QStringList() << qint64(9004) << "não possui CT-e";
        // CT-e 1020's title has R$ 1.000,00 received already.
        QTest::newRow("CT-e com recebimento parcial")
            << 1
            << QStringList{"INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, "
                           "data_vencimento, data_emissao, codigo_empresa, id_entidade_tomador, "
                           "sequencial_conta_corrente, codigo_instrucao, id_especie_cobranca) "
                           "VALUES (9150, '009150/25', '2025-06-30', '2025-06-01', 1, 1003, "
                           "22, 1, 42)",
                           "INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, "
                           "id_cte_fatura, id_cte) VALUES (9301, 9150, 5020), (9302, 9150, 5021)"}
            << qint64(9150) << "recebimento parcial: 1020/1";
    }
    // The refusal reaches the user, nothing stays open, and the refused
    // statement is freed after the rollback: freed inside the aborted
    // transaction, the server refuses to free it ("current transaction is
    // aborted") and it stays allocated on the session.
    void fechaRecusadoPeloBanco() {
        QFETCH(int, empresa);
        QFETCH(QStringList, antes);
        QFETCH(qint64, fatura);
        QFETCH(QString, motivo);
        // Installed before the screen is built, so any matching warning anywhere in the test fails
        // it.
        QTest::failOnWarning(QRegularExpression("current transaction is aborted"));
        FaturaTela t(empresa, antes);
        altera(t, fatura, [&](Detalhe* d) {
            t.caixas.then(QMessageBox::Yes);
            clica(d, "B_Reabrir");
            // After the refusal the invoice is still shown as open, and no converted title
            // appears.
            QCOMPARE(em<QAbstractButton>(d, "B_Reabrir")->text(), QString("&Fechar"));
            QVERIFY(em<QWidget>(d, "pnlFatura")->isEnabled());
            QVERIFY(!em<QWidget>(d, "pnlTituloConvertido")->isVisible());
            // A count of 0 means no statement calling fechar_reabrir_fatura is left prepared on
            // the session this query runs in.
            QCOMPARE(t.valor("SELECT count(*) FROM pg_prepared_statements WHERE statement "
                             "LIKE '%fechar_reabrir_fatura%'")
                         .toInt(),
                     0);
            clica(d, "B_Sair");
        });
        // There is exactly one error, the stored status stays "A", and no transaction is left open
        // on the screen's connection.
        QCOMPARE(t.erros.size(), 1);
        QVERIFY2(t.erros.first().contains(motivo), qPrintable(t.erros.first()));
        QCOMPARE(situacao(t, fatura), QString("A"));
        QVERIFY(!DbTransaction::inTransaction(t.db().database()));
    }

    void naoReabreSemConfirmacao() {
        FaturaTela t;
        altera(t, 9002, [&](Detalhe* d) {
            // No declines the reopen question; the only box is that question, and 9002 stays "F".
            t.caixas.then(QMessageBox::No);
            clica(d, "B_Reabrir");
            clica(d, "B_Sair");
        });
        QCOMPARE(t.caixas.texts(), QStringList{"Deseja realmente Reabrir a Fatura?"});
        QCOMPARE(situacao(t, 9002), QString("F"));
    }

    // Invoice 9005's title went to the bank (registration in a remittance) and
    // a later cancellation instruction waits for a remittance; Bradesco never
    // receives that instruction. Each row changes one fact of that set-up.
    void tituloNoBanco_data() {
        // A row gives the set-up change, the answer to the second question (0 when none is
        // expected), the exact boxes, and the status 9005 must end with.
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("fica");
        // This shared opening of the two "title in the bank" refusals ends in ", \n"; each row
        // appends its own ending.
        const QString primeira =
            "ATENÇÃO. O Titulo foi gerado boleto e enviado a banco. Não é possível "
            "cancelar uma Fatura com Titulo no Banco, \n";
        const QString pergunta =
            "O Titulo Convertido foi Gerado Boleto e o processo de Retirada do Titulo "
            "do Banco foi feito Corretamente. Deseja Cancelar a Fatura Por Completo?";
        const QString reabrir = "Deseja realmente Reabrir a Fatura?";
        // With no change to the set-up, Yes cancels the invoice outright; No reopens it instead,
        // adding a success box.
        QTest::newRow("cancel completely")
            << "" << int(QMessageBox::Yes) << QStringList{reabrir, pergunta} << "C";
        QTest::newRow("decline, reopen")
            << "" << int(QMessageBox::No) << QStringList{reabrir, pergunta, kSucesso} << "A";
        // Giving instruction 9 a remittance sequential still leads to the cancel question.
        QTest::newRow("cancellation already sent")
            << "UPDATE korva_fin.instrucao_titulo SET sequencial_remessa = 56 WHERE "
               "codigo_instrucao_cobranca = 9"
            << int(QMessageBox::Yes) << QStringList{reabrir, pergunta} << "C";
        // Without instruction 9 or with the bank accepting instructions, and likewise when any of
        // the parameters checked by the later rows is missing, the invoice stays "F" with a
        // refusal.
        QTest::newRow("no cancellation after the registration")
            << "DELETE FROM korva_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 9" << 0
            << QStringList{reabrir,
                           primeira +
                               "para efetuar o Cancelamento é necessário fazer a retirada desse "
                               "titulo no banco e gerar uma instrução de Cancelamento no Cadastro "
                               "do Titulo a Receber. Por Favor Verifique!"}
            << "F";
        QTest::newRow("bank receives the cancellation")
            << "UPDATE korva_fin.instrucao_banco SET nao_enviar = 0" << 0
            << QStringList{reabrir,
                           primeira +
                               "para efetuar o Cancelamento é necessário gerar uma remessa para "
                               "banco com a instrução de cancelamento programa Arquivo de Remessa "
                               "Bancária. Por Favor Verifique!"}
            << "F";
        QTest::newRow("no settlement type")
            << "UPDATE korva_ven.parametros SET codigo_baixa_cancelamento_nota = NULL" << 0
            << QStringList{reabrir,
                           "ATENÇÃO: É necessário informar o Tipo de Baixa de Cancelamento nos "
                           "Parametros de Vendas, Abas Faturamento / Cancelamento Nota! Por favor, "
                           "verifique!"}
            << "F";
        QTest::newRow("no cancellation instruction")
            << "UPDATE korva_ven.parametros SET codigo_instrucao_cancelamento = NULL" << 0
            << QStringList{reabrir,
                           "ATENÇÃO: É necessário informar a Instrução de Cancelamento nos "
                           "Parametros "
                           "de Vendas, Abas Faturamento / Cancelamento Nota! Por favor, verifique!"}
            << "F";
        QTest::newRow("instruction not of text type")
            << "UPDATE korva_fin.instrucao_cobranca SET tipo_complemento = 'N' WHERE "
               "codigo_instrucao_cobranca = 9"
            << 0
            << QStringList{reabrir, "ATENÇÃO: A instrução de cancelamento parametrizada dentro do "
                                    "Parâmetro de "
                                    "Vendas tem que ser do tipo Caracter.!"}
            << "F";
    }
    void tituloNoBanco() {
        QFETCH(QString, ajuste);
        QFETCH(int, resposta);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, fica);
        // An empty ajuste means no set-up statements.
        FaturaTela t(1, ajuste.isEmpty() ? QStringList() : QStringList{ajuste});
        altera(t, 9005, [&](Detalhe* d) {
            // The first Yes answers the reopen question that every row expects first. The row's
            // answer, when given, goes to the second question.
            t.caixas.then(QMessageBox::Yes);
            if (resposta)
                t.caixas.then(QMessageBox::StandardButton(resposta));
            clica(d, "B_Reabrir");
            // A cancelled invoice disables both reopen and save. Only a reopened invoice, "A",
            // unlocks its header panel and reads "&Fechar".
            const bool cancelada = fica == "C";
            QCOMPARE(em<QWidget>(d, "B_Reabrir")->isEnabled(), !cancelada);
            QCOMPARE(em<QWidget>(d, "B_Grava")->isEnabled(), !cancelada);
            QCOMPARE(em<QWidget>(d, "pnlFatura")->isEnabled(), fica == "A");
            QCOMPARE(em<QAbstractButton>(d, "B_Reabrir")->text(),
                     QString(fica == "A" ? "&Fechar" : "&Reabrir"));
            // A cancelled invoice keeps its (now cancelled) converted title.
            QCOMPARE(em<QWidget>(d, "pnlTituloConvertido")->isVisible(), fica != "A");
            clica(d, "B_Sair");
        });
        QCOMPARE(t.caixas.texts(), mensagens);
        QCOMPARE(t.erros, QStringList());
        QCOMPARE(situacao(t, 9005), fica);
        // When cancelled, no CT-e with cancelado = 0 remains linked.
        if (fica == "C")
            QCOMPARE(itens(t, 9005), IdList{});
    }

    // A row gives the invoice, the boxes, the title sequential the issuance must receive (0 when
    // it must not be called), a set-up statement, and the expected "already generated" flag.
    void boleto_data() {
        QTest::addColumn<qint64>("fatura");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<qint64>("titulo");
        QTest::addColumn<QString>("ajuste");
        QTest::addColumn<bool>("gerado");
        QTest::newRow("open invoice") << qint64(9001)
                                      << QStringList{"ATENÇÃO: A Fatura está com situação Aberta. "
                                                     "É necessário Fechar a Fatura para "
                                                     "posteriormente gerar o Boleto."}
                                      << qint64(0) << "" << false;
        QTest::newRow("no homologation")
            << qint64(9005)
            << QStringList{"ATENÇÃO: Não está homologada a impressão de boleto para a conta 12345, "
                           "espécie "
                           "de cobrança 00042  e não será possível a emissão do boleto, por favor, "
                           "contacte o "
                           "administrador do sistema!"}
            << qint64(0)
            << "DELETE FROM korva_fin.homologacao_boleto WHERE sequencial_conta_corrente = 22"
            << false;
        // These two rows differ only in a stored boleto row for title 8001, which turns the flag
        // passed to the issuance to true.
        QTest::newRow("homologated, to generate")
            << qint64(9002) << QStringList{} << qint64(8001) << "" << false;
        QTest::newRow("homologated, stored boleto")
            << qint64(9002) << QStringList{} << qint64(8001)
            << "INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, "
               "sequencial_titulo_receber, origem) VALUES (100001, 8001, 'A')"
            << true;
    }
    void boleto() {
        QFETCH(qint64, fatura);
        QFETCH(QStringList, mensagens);
        QFETCH(qint64, titulo);
        QFETCH(QString, ajuste);
        QFETCH(bool, gerado);
        FaturaTela t(1, ajuste.isEmpty() ? QStringList() : QStringList{ajuste});
        double emitido = 0;
        bool jaGerado = false;
        // setEmissaoBoleto returns the hook it replaces, so the original is restored at the end.
        // The hook records the sequential it was given (as a double) and the flag.
        const auto anterior = TF_FaturaCTeDetalhe::setEmissaoBoleto(
            [&](QWidget*, double sequencial, bool boletoGerado) {
                emitido = sequencial;
                jaGerado = boletoGerado;
            });
        altera(t, fatura, [&](Detalhe* d) {
            clica(d, "btnBoleto");
            // For an issued title, key 10 of korva.clausula_in holds that title's number while the
            // window is still open.
            if (titulo)
                QCOMPARE(
                    t.valor("SELECT numero FROM korva.clausula_in WHERE chave = 10").toLongLong(),
                    titulo);
            // No answers the question on leaving.
            t.caixas.then(QMessageBox::No);
            clica(d, "B_Sair");
        });
        TF_FaturaCTeDetalhe::setEmissaoBoleto(anterior);
        QCOMPARE(t.caixas.texts(), mensagens);
        // `emitido` starts at 0 and changes only if the hook runs, so a row expecting 0 also
        // proves the issuance was never called.
        QCOMPARE(qint64(emitido), titulo);
        QCOMPARE(jaGerado, gerado);
    }

    // Without an installed issuance the command says why nothing happens.
    void boletoSemEmissao() {
        FaturaTela t;
        // An empty function is installed, so the command can only explain that issuance is
        // unavailable.
        const auto anterior = TF_FaturaCTeDetalhe::setEmissaoBoleto({});
        altera(t, 9002, [&](Detalhe* d) {
            clica(d, "btnBoleto");
            t.caixas.then(QMessageBox::No);
            clica(d, "B_Sair");
        });
        TF_FaturaCTeDetalhe::setEmissaoBoleto(anterior);
        QCOMPARE(t.caixas.texts(),
                 QStringList{"A emissão de boletos não está disponível nesta instalação."});
    }

    // A user who may not change invoices looks at one: every command but
    // closing is off, nothing is asked on closing, nothing is written.
    void somenteLeitura() {
        // The session is switched to the korva_joao role before the screen is built, so every
        // query the screen runs uses that role's rights.
        FaturaTela t(1, {"SET SESSION AUTHORIZATION korva_joao"});
        altera(t, 9001, [&](Detalhe* d) {
            // Every listed command is disabled; only B_Sair remains available.
            for (const char* b : {"B_Grava", "B_Novo", "B_Reabrir", "btnBoleto", "B_AdicionaCte",
                                  "B_ExcluiCte", "btnEspCobranca", "b_Conta"})
                QVERIFY2(!em<QWidget>(d, b)->isEnabled(), b);
            QVERIFY(em<QWidget>(d, "B_Sair")->isEnabled());
            // Text is typed into the observation field, yet leaving raises no question, and the
            // stored observation keeps its original text.
            digita(em<QWidget>(d, "memObservacao"), "alterado");
            clica(d, "B_Sair");
        });
        QCOMPARE(t.caixas.texts(), QStringList());
        QCOMPARE(t.valor("SELECT observacao FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9001")
                     .toString(),
                 QString("Fretes de soja da safra 2024/2025."));
    }
};

QTEST_MAIN(TestFaturaDetalhe)
#include "tst_faturadetalhe.moc"

/*
 * Checks how the error dialog turns a raw error text into what the user sees. Each test gets a
 * fresh session and dialog from init. It registers a callback with onNextModal before calling
 * Translate, and that callback inspects and closes the window. Results are then read from widgets,
 * the clipboard or the database. A raw text containing the uppercase CTB_ONLINE anywhere takes
 * another route: the accounting inconsistencies window opens instead of the dialog, and a reset is
 * counted in tst_zera. The last test builds the inconsistencies report window directly to check
 * its company and period texts.
 */
#include "module/errors/erro.h"
#include "module/errors/processarcontabilizacaoinconsistencia.h"

#include "framework/data/dataset.h"
#include "framework/ui/guard.h"
#include "messagescript.h"
#include "modalhelper.h"
#include "module/datamodule.h"
#include "modulesession.h"
#include "screenroutines.h"
#include "screentexts.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTableView>
#include <QtTest>

#include <memory>
#include <stdexcept>

// The dialog with the database's routines replaced by small ones whose effect
// the test can see: the wording prefixes the raw text, the recorded
// inconsistencies come from a table the test fills, and every reset is counted.
class TestErro : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;
    std::unique_ptr<TF_Erro> m_dialog;

    TestDatabase& db() { return m_session->db(); }

    // Queues one row for the replacement grava_inconsistencia routine. That routine copies every
    // queued row into the inconsistencies table, using company 1 and document 'DOC ' plus the key,
    // and then empties the queue. A failing QVERIFY here returns only from this helper, so the
    // calling test goes on running.
    void pend(int chave, const QString& especie, const QString& descricao)
    {
        QSqlQuery q(db().database());
        q.prepare("INSERT INTO tst_pendente (chave, especie, descricao) VALUES (?, ?, ?)");
        q.addBindValue(chave);
        q.addBindValue(especie);
        q.addBindValue(descricao);
        QVERIFY(q.exec());
    }

private slots:
    // The session comes first because db() dereferences m_session. client_min_messages = warning
    // keeps the notices from DROP ... IF EXISTS quiet. The replacement zera_inconsistencia only
    // adds a row to tst_zera, so counting that table shows how often the reset ran.
    void init()
    {
        m_session = std::make_unique<ModuleSession>();
        ensureScreenRoutines(db());
        db().exec(R"SQL(
SET client_min_messages = warning;
CREATE TABLE tst_pendente (chave numeric, especie text, descricao text);
CREATE TABLE tst_zera (n integer);
DROP FUNCTION IF EXISTS pkg_erro.mensagem_erro(text);
CREATE FUNCTION pkg_erro.mensagem_erro(p text) RETURNS text LANGUAGE sql AS
    $$ SELECT 'Amigável: ' || p $$;
DROP FUNCTION IF EXISTS pkg_inconsistencia_contabil.grava_inconsistencia();
DROP FUNCTION IF EXISTS pkg_inconsistencia_contabil.zera_inconsistencia();
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
    LANGUAGE sql AS $$
    INSERT INTO korva_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT 1, DATE '2025-03-05', chave, especie, 'DOC ' || chave, descricao FROM tst_pendente;
    DELETE FROM tst_pendente $$;
CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
    LANGUAGE sql AS $$ INSERT INTO tst_zera VALUES (1) $$;
)SQL");
        m_dialog = std::make_unique<TF_Erro>();
    }

    // The handler is cleared first because guardHandsErrorsToTheDialog installs one taken from the
    // dialog that is about to be destroyed. The dialog then goes before the session it ran on.
    void cleanup()
    {
        setErrorHandler({});
        m_dialog.reset();
        m_session.reset();
    }

    // Only the first memo line carries the prefix, because the wording function prefixes the whole
    // text and the later lines simply follow the newlines. The last row shows that a lowercase
    // ctb_online is not taken as the accounting marker.
    void showsTheDatabaseWording_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one line") << "duplicate key" << QStringList{"Amigável: duplicate key"};
        QTest::newRow("several lines")
            << "Fatura fechada\nReabra antes\nde excluir"
            << QStringList{"Amigável: Fatura fechada", "Reabra antes", "de excluir"};
        QTest::newRow("marker in other case") << "ctb_online: x" << QStringList{"Amigável: ctb_online: x"};
    }
    // The memo is read block by block, so each newline in the raw text yields its own entry.
    // SpeedButton1 then ends the modal run. Afterwards the dialog must be hidden, sMensagemTecnica
    // must hold the raw text, and tst_zera must be empty because ordinary errors never reach the
    // reset.
    void showsTheDatabaseWording()
    {
        QFETCH(QString, raw);
        QFETCH(QStringList, lines);
        QStringList shown;
        onNextModal([&](QWidget* w) {
            QCOMPARE(w, m_dialog.get());
            auto* memo = childNamed<QPlainTextEdit>(w, "Memo1");
            QVERIFY(memo);
            for (int i = 0; i < memo->document()->blockCount(); ++i)
                shown << memo->document()->findBlockByNumber(i).text();
            childNamed<QPushButton>(w, "SpeedButton1")->click();
        });
        m_dialog->Translate(nullptr, raw);
        QCOMPARE(shown, lines);
        QCOMPARE(m_dialog->sMensagemTecnica, raw);
        QVERIFY(!m_dialog->isVisible());
        QCOMPARE(db().scalar("SELECT count(*) FROM tst_zera").toInt(), 0);
    }

    // The open dialog in Spanish and English: nothing left Portuguese,
    // nothing cut off.
    void followsTheLanguage()
    {
        // This starts as a fault, so a dialog that never opens fails the test. ScreenTexts::check
        // is given a callback that switches the language.
        ScreenTexts::Faults faults{"the dialog did not open"};
        onNextModal([&](QWidget* w) {
            faults = ScreenTexts::check(w, [](int l) { DataModule_Library->setLanguage(l); });
            childNamed<QPushButton>(w, "SpeedButton1")->click();
        });
        m_dialog->Translate(nullptr, "duplicate key");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void copiesTheTechnicalInformation()
    {
        // The window is closed through the Fechar1 action. The copy action is then triggered on
        // the closed dialog, so the copied text must outlive the modal run.
        onNextModal([](QWidget* w) { w->findChild<QAction*>("Fechar1")->trigger(); });
        m_dialog->Translate(nullptr, "ERRO: valor nulo\nna coluna \"x\"");
        QApplication::clipboard()->clear();
        m_dialog->findChild<QAction*>("Copiarinformaestcnicas1")->trigger();
        // Expected layout: a header for the shown text, the shown text, a blank line, a header for
        // the technical text, then the raw text. Each section ends with a newline.
        QCOMPARE(QApplication::clipboard()->text(),
                 QString("****** Mensagem Exibida ******\n"
                         "Amigável: ERRO: valor nulo\nna coluna \"x\"\n"
                         "\n"
                         "****** Mensagem Técnica ******\n"
                         "ERRO: valor nulo\nna coluna \"x\"\n"));
    }

    void guardHandsErrorsToTheDialog()
    {
        // Once the dialog's handler is installed, an exception escaping runGuarded reaches the
        // dialog as its message text. That text then goes through the wording function like any
        // raw text.
        setErrorHandler(m_dialog->handler());
        QString shown;
        onNextModal([&](QWidget* w) {
            shown = childNamed<QPlainTextEdit>(w, "Memo1")->toPlainText();
            w->close();
        });
        runGuarded(nullptr, [] { throw std::runtime_error("falhou"); });
        QCOMPARE(shown, QString("Amigável: falhou"));
    }

    void failingWordingQueryLeavesTheHandler()
    {
        // Without the wording function its query fails, and the exception must leave Translate
        // before the dialog is shown.
        db().exec("DROP FUNCTION pkg_erro.mensagem_erro(text)");
        QVERIFY_THROWS_EXCEPTION(std::exception, m_dialog->Translate(nullptr, "x"));
        QVERIFY(!m_dialog->isVisible());
    }

    void accountingErrorShowsTheRecordedInconsistencies()
    {
        // "Período fechado. " has 17 characters, so twenty copies make 340. The grid must cut that
        // to the first 250.
        const QString longText = QString("Período fechado. ").repeated(20);
        pend(7, "FATURA CT-E", longText);
        pend(3, "BOLETO", "curta");
        int rows = 0;
        QStringList descricao;
        QString title;
        onNextModal([&](QWidget* w) {
            title = w->windowTitle();
            auto* grid = childNamed<QTableView>(w, "cxGrid1");
            QVERIFY(grid);
            rows = grid->model()->rowCount();
            for (int r = 0; r < rows; ++r)
                descricao << grid->model()->index(r, 5).data().toString();
            QVERIFY(rows > 0);
            w->close();
        });
        // The uppercase marker sends this text to the inconsistencies window instead of the error
        // dialog.
        m_dialog->Translate(nullptr, "ERRO: CTB_ONLINE: período fechado");
        QCOMPARE(title, QString("Inconsistências Contábeis"));
        QCOMPARE(rows, 2);
        // Ordered by date, then kind: BOLETO first.
        QCOMPARE(descricao.at(0), QString("curta"));
        QCOMPARE(descricao.at(1), longText.left(250));
        QVERIFY(longText.size() > 250);
        // The replacement zera routine never touches this table, yet it must be empty afterwards.
        // tst_zera must show exactly one reset.
        QCOMPARE(db().scalar("SELECT count(*) FROM korva_fis.inconsistencia_contabilizacao").toInt(), 0);
        QCOMPARE(db().scalar("SELECT count(*) FROM tst_zera").toInt(), 1);
        // The error dialog itself was not used.
        QVERIFY(m_dialog->sMensagemTecnica.isEmpty());
    }

    // No modal window should open. The timer fires after one second and flags any modal still
    // open, closing it so Translate can return. The marker still counts when embedded in other
    // text, and with nothing queued the reset must still run once.
    void accountingErrorWithoutInconsistenciesShowsNothing()
    {
        bool appeared = false;
        QTimer::singleShot(1000, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                appeared = true;
                w->close();
            }
        });
        m_dialog->Translate(nullptr, "xCTB_ONLINEx");
        QVERIFY(!appeared);
        QCOMPARE(db().scalar("SELECT count(*) FROM tst_zera").toInt(), 1);
        QVERIFY(m_dialog->sMensagemTecnica.isEmpty());
    }

    void failingInconsistencyWindowStillResets()
    {
        // grava_inconsistencia is made to do nothing. The inconsistencies view is rebuilt over
        // tst_inc with a descricao_erro that divides by zero, so reading it fails.
        db().exec(R"SQL(
CREATE TABLE tst_inc (codigo_empresa numeric, data timestamp, chave numeric, especie text,
                      documento text, descricao_erro text);
INSERT INTO tst_inc VALUES (1, LOCALTIMESTAMP, 1, 'X', 'D', 'texto');
CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
    LANGUAGE plpgsql AS $$ BEGIN END $$;
DROP VIEW korva_fis.inconsistencia_contabilizacao;
CREATE VIEW korva_fis.inconsistencia_contabilizacao AS
    SELECT codigo_empresa, data, chave, especie, documento,
           (1 / (chave - chave))::text AS descricao_erro
      FROM tst_inc;
)SQL");
        // Translate must throw, yet the reset has still run once, and tst_inc, the table under the
        // view, must end empty.
        QVERIFY_THROWS_EXCEPTION(std::exception, m_dialog->Translate(nullptr, "CTB_ONLINE"));
        QCOMPARE(db().scalar("SELECT count(*) FROM tst_zera").toInt(), 1);
        QCOMPARE(db().scalar("SELECT count(*) FROM tst_inc").toInt(), 0);
    }

    void inconsistencyReportTexts()
    {
        db().exec("INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (4, 'Transportes Ãguia Ltda')");
        // Today's date is taken from the server clock in DD/MM/YYYY, the form the period text uses
        // for both ends.
        const QString today = db().scalar("SELECT to_char(LOCALTIMESTAMP, 'DD/MM/YYYY')").toString();
        {
            // With no company chosen, the window shows <Todas> and a period from today to today.
            TF_ProcessarContabilizacaoInconsistencia window;
            QCOMPARE(window.sEmpresaContabil, QString("<Todas>"));
            QCOMPARE(window.sPeriodoContabil, today + " a " + today);
        }
        QSqlQuery q(db().database());
        // The current company as the session holds it (choosing it needs rights
        // this test does not set up).
        QVERIFY(q.exec("SELECT set_config('korva.empresa', '4', false)"));
        TF_ProcessarContabilizacaoInconsistencia window;
        // A window built after company 4 is set shows that company's razao_social in upper case.
        QCOMPARE(window.sEmpresaContabil, QString("TRANSPORTES ÃGUIA LTDA"));
    }
};

QTEST_MAIN(TestErro)
#include "tst_erro.moc"

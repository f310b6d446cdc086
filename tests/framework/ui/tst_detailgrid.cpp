/*
 * Exercises the detail screens TF_DetailGrid5 and TF_DetailGrid2 against a PostgreSQL table,
 * through SampleDetail, which builds a screen the way a module would. Each test function gets a
 * new ModuleSession in init. That session holds tst_item with rows 1, 2 and 3, a CHECK that
 * refuses a negative valor, and a trigger that refuses deleting id 2. It also holds a TDataSet
 * with insert, update and delete SQL, and an error handler that collects messages into m_errors. A
 * test first queues what the modal window should do with onNextModal and the answers to any
 * message boxes with MessageScript. Only then does it call NovoRegistro, AlteraRegistro or
 * ConsultaRegistro, which return after the modal window has closed.
 */
#include "framework/data/dataset.h"
#include "framework/data/dbedit.h"
#include "framework/data/dbgrid.h"
#include "framework/data/transaction.h"
#include "framework/ui/detailgrid2.h"
#include "framework/ui/detailgrid5.h"
#include "framework/ui/guard.h"
#include "messagescript.h"
#include "modalhelper.h"
#include "modulesession.h"
#include "screenroutines.h"

#include <QAction>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// What a detail screen puts on itself: a data-aware edit with an exit handler
// that checks it, an item grid with the item menu, and its own show handler.
template <typename Base>
class SampleDetail : public Base {
public:
    // Builds the edit, a plain line edit and an item grid, and attaches the item menu from
    // PopupMenu2 to the grid. Each Adiciona1 trigger, showing and exit of edtNome is counted for
    // the tests to read. The exit handler calls Abort when the text is "proibido", which
    // exitHandlerRunsBeforeSaving uses to get a save refused.
    SampleDetail()
    {
        this->setWindowTitle("Item");
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        edtNome = new TDBEdit;
        edtNome->setObjectName("edtNome");
        other = new QLineEdit;
        other->setObjectName("other");
        items = new TDBGrid;
        items->setObjectName("items");
        layout->addWidget(edtNome);
        layout->addWidget(other);
        layout->addWidget(items);
        this->setClientWidget(content);
        // exitHandlerRunsOnceAndFocusReturns expects focus to be back on this edit after
        // ExecutaOnExit.
        this->FirstTabField = edtNome;
        this->attachItemMenu(items, this->PopupMenu2);
        QObject::connect(this->Adiciona1, &QAction::triggered, [this] { ++adds; });
        // Replacing OnShow means the base FormShow runs only because showRecord calls it first.
        this->OnShow = [this] { showRecord(); };
        edtNome->OnExit = [this](QObject*) {
            ++exits;
            if (edtNome->text() == "proibido")
                Abort();
        };
    }

    void showRecord()
    {
        this->FormShow();
        ++shows;
        // The field is bound after FormShow, on whatever MainTable the screen holds for this
        // showing.
        edtNome->setDataField(this->MainTable, "NOME");
    }

    TDBEdit* edtNome;
    QLineEdit* other;
    TDBGrid* items;
    // shows counts showRecord calls, exits counts runs of the exit handler, and adds counts
    // triggers of Adiciona1.
    int shows = 0;
    int exits = 0;
    int adds = 0;
};

// A selection dialog replaces Grava, as such dialogs do.
class SampleDialog : public SampleDetail<TF_DetailGrid2> {
public:
    // Counts its own saves and then delegates, so the record still reaches the database through
    // the base Grava.
    void Grava() override
    {
        ++ownSaves;
        TF_DetailGrid2::Grava();
    }
    int ownSaves = 0;
};

// qFatal ends the whole run when a named child is missing, so a renamed widget stops the tests
// instead of being dereferenced as null.
template <typename T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(name);
    if (!c)
        qFatal("no child %s", name);
    return c;
}

} // namespace

class TestDetailGrid : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;
    std::unique_ptr<TDataSet> m_list;
    QStringList m_errors;

    TestDatabase& db() { return m_session->db(); }
    TDataSet& list() { return *m_list; }

    // The condition is pasted into the SQL as text; the default "true" counts every row.
    int count(const QString& where = "true")
    {
        return db().scalar("SELECT count(*) FROM tst_item WHERE " + where).toInt();
    }

    static void press(QWidget* w, const char* button) { child<QToolButton>(w, button)->click(); }

    // Selecting all first makes the typed text replace the current value. keyClicks sends real key
    // events, so the screen sees an edit made by the user.
    static void typeName(QWidget* w, const QString& text)
    {
        auto* edit = child<QLineEdit>(w, "edtNome");
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }

private slots:
    // A new session per test function means each test starts from exactly the three rows inserted
    // here.
    void init()
    {
        m_session = std::make_unique<ModuleSession>();
        ensureScreenRoutines(db());
        db().exec(R"SQL(
CREATE TABLE tst_item (id numeric PRIMARY KEY, nome varchar(40) NOT NULL,
                       valor numeric NOT NULL CHECK (valor >= 0));
INSERT INTO tst_item VALUES (1, 'um', 10), (2, 'dois', 20), (3, 'três', 30);
CREATE FUNCTION tst_recusa() RETURNS trigger LANGUAGE plpgsql AS
    $$ BEGIN RAISE EXCEPTION 'Registro % não pode ser excluído', OLD.id; END $$;
CREATE TRIGGER tst_recusa BEFORE DELETE ON tst_item FOR EACH ROW WHEN (OLD.id = 2)
    EXECUTE FUNCTION tst_recusa();
)SQL");
        // All three flags false grants insert, update and delete; later tests pass true for the
        // right they take away.
        setRights(db(), false, false, false);
        m_list = std::make_unique<TDataSet>();
        list().setSql(QStringList{"SELECT id, nome, valor FROM tst_item ORDER BY id"});
        // Update and delete match on :OLD_ID, so the row is found even when its ID was edited.
        list().setUpdateObject(
            {{"INSERT INTO tst_item (id, nome, valor) VALUES (:ID, :NOME, :VALOR)"},
             {"UPDATE tst_item SET nome = :NOME, valor = :VALOR WHERE id = :OLD_ID"},
             {"DELETE FROM tst_item WHERE id = :OLD_ID"}});
        list().open();
        m_errors.clear();
        setErrorHandler([this](QObject*, const QString& m) { m_errors << m; });
    }

    // The error handler is cleared first, then the dataset is destroyed before the session it was
    // opened in.
    void cleanup()
    {
        setErrorHandler({});
        m_list.reset();
        m_session.reset();
    }

    // NovoRegistro must put the dataset into Insert before the modal window appears. The callback
    // sets ID and VALOR directly and NOME through the edit. After B_Grava the window is gone, the
    // row is stored, the dataset is back in Browse with nothing pending, no transaction is open,
    // and the exit handler ran exactly once.
    void newRecordIsSaved()
    {
        SampleDetail<TF_DetailGrid5> screen;
        bool wasInsert = false;
        onNextModal([&](QWidget* w) {
            wasInsert = list().state() == DataSetState::Insert;
            list().fieldByName("ID").setValue(4);
            list().fieldByName("VALOR").setValue(40);
            typeName(w, "quatro");
            press(w, "B_Grava");
        });
        screen.NovoRegistro(list());
        QVERIFY(wasInsert);
        QVERIFY(!screen.isVisible());
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(count("id = 4 AND nome = 'quatro' AND valor = 40"), 1);
        QCOMPARE(list().state(), DataSetState::Browse);
        QVERIFY(!list().updatesPending());
        QVERIFY(!DbTransaction::inTransaction(list().database()));
        QCOMPARE(screen.exits, 1);
    }

    // A valor of -1 breaks the CHECK. The first save must leave the window open, the dataset in
    // Edit, no row written, no transaction open and the typed name kept. Setting valor to 5 and
    // saving again stores the row, giving 4 rows and exactly one reported error.
    void failedSaveKeepsTheRecordEditable()
    {
        SampleDetail<TF_DetailGrid5> screen;
        bool stayedOpen = false;
        DataSetState afterFailure = DataSetState::Inactive;
        onNextModal([&](QWidget* w) {
            list().fieldByName("ID").setValue(5);
            list().fieldByName("VALOR").setValue(-1);
            typeName(w, "cinco");
            press(w, "B_Grava");
            stayedOpen = w->isVisible();
            afterFailure = list().state();
            QCOMPARE(count(), 3);
            QVERIFY(!DbTransaction::inTransaction(list().database()));
            QCOMPARE(list().fieldByName("NOME").asString(), QString("cinco"));
            list().fieldByName("VALOR").setValue(5);
            press(w, "B_Grava");
        });
        screen.NovoRegistro(list());
        QVERIFY(stayedOpen);
        QCOMPARE(afterFailure, DataSetState::Edit);
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().contains("tst_item_valor_check"));
        QCOMPARE(count("id = 5 AND valor = 5"), 1);
        QCOMPARE(count(), 4);
    }

    // The transaction is started on the list's own connection before the screen opens. OnCommit
    // must run while it is still open, with isDelete false for an update. After the save no
    // transaction remains, and a second connection reads the new name, so the change was really
    // committed.
    void saveCommitsAnOpenTransaction()
    {
        QSqlDatabase other = db().openSession("other");
        QSqlDatabase session = list().database();
        DbTransaction::start(session);
        SampleDetail<TF_DetailGrid5> screen;
        bool hookInTransaction = false;
        screen.OnCommit = [&](bool isDelete) {
            QVERIFY(!isDelete);
            hookInTransaction = DbTransaction::inTransaction(session);
        };
        onNextModal([&](QWidget* w) {
            typeName(w, "um alterado");
            press(w, "B_Grava");
        });
        screen.AlteraRegistro(list());
        QVERIFY(hookInTransaction);
        QVERIFY(!DbTransaction::inTransaction(session));
        QSqlQuery q(other);
        QVERIFY(q.exec("SELECT nome FROM tst_item WHERE id = 1") && q.next());
        QCOMPARE(q.value(0).toString(), QString("um alterado"));
    }

    // change says whether a new name is typed, answer is the scripted reply, asked says whether
    // the save prompt is expected, and stored is the NOME expected afterwards in both the table
    // and the dataset.
    void closePrompt_data()
    {
        QTest::addColumn<bool>("change");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("untouched") << false << 0 << false << "um";
        QTest::newRow("yes saves") << true << int(QMessageBox::Yes) << true << "novo";
        QTest::newRow("no discards") << true << int(QMessageBox::No) << true << "um";
        QTest::newRow("cancel stays") << true << int(QMessageBox::Cancel) << true << "um";
    }
    void closePrompt()
    {
        QFETCH(bool, change);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(QString, stored);
        MessageScript boxes;
        // An answer is queued only when a prompt is expected.
        if (asked)
            boxes.then(QMessageBox::StandardButton(answer));
        SampleDetail<TF_DetailGrid5> screen;
        bool openAfterEsc = false;
        QString fieldAfterEsc;
        onNextModal([&](QWidget* w) {
            if (change)
                typeName(w, "novo");
            // When the answer is Cancel the window stays open, still showing "novo". The test then
            // queues No and closes it so the modal call returns; only the first prompt is checked
            // below.
            QTest::keyClick(w, Qt::Key_Escape);
            openAfterEsc = w->isVisible();
            fieldAfterEsc = list().fieldByName("NOME").asString();
            if (openAfterEsc) {
                boxes.then(QMessageBox::No);
                w->close();
            }
        });
        screen.AlteraRegistro(list());
        QCOMPARE(boxes.shown().size() > 0, asked);
        if (asked) {
            QCOMPARE(boxes.shown().first().text,
                     QString("Dados alterados. Deseja gravar o registro?"));
            QCOMPARE(boxes.shown().first().buttons,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        }
        // Only Cancel keeps the window open after Esc; Yes and No both close it, with Yes storing
        // "novo".
        QCOMPARE(openAfterEsc, answer == QMessageBox::Cancel);
        if (answer == QMessageBox::Cancel)
            QCOMPARE(fieldAfterEsc, QString("novo"));
        QVERIFY(!screen.isVisible());
        QCOMPARE(db().scalar("SELECT nome FROM tst_item WHERE id = 1").toString(), stored);
        QCOMPARE(list().fieldByName("NOME").asString(), stored);
        QCOMPARE(list().state(), DataSetState::Browse);
        QVERIFY(!list().updatesPending());
    }

    // A new record filled only with its defaults holds nothing to save: Esc
    // closes without asking; once the user typed, the question comes.
    void newRecordClosePrompt_data()
    {
        QTest::addColumn<bool>("change");
        QTest::newRow("defaults only") << false;
        QTest::newRow("typed") << true;
    }
    void newRecordClosePrompt()
    {
        QFETCH(bool, change);
        // These defaults are set by the dataset itself when the row is appended, so the untyped
        // case counts as unchanged and Esc must close without a prompt. The queued No then stays
        // unused.
        list().AfterInsert = [this](TDataSet& ds) {
            ds.fieldByName("ID").setValue(9);
            ds.fieldByName("VALOR").setValue(0);
        };
        MessageScript boxes;
        boxes.then(QMessageBox::No);
        SampleDetail<TF_DetailGrid5> screen;
        onNextModal([&](QWidget* w) {
            if (change)
                typeName(w, "nove");
            QTest::keyClick(w, Qt::Key_Escape);
        });
        screen.NovoRegistro(list());
        QCOMPARE(boxes.texts(),
                 change ? QStringList{"Dados alterados. Deseja gravar o registro?"} : QStringList());
        QVERIFY(!screen.isVisible());
        QCOMPARE(list().state(), DataSetState::Browse);
        // Whether or not the prompt was shown, the answer No or the untyped close leaves id 9
        // unstored.
        QCOMPARE(count("id = 9"), 0);
    }

    // Without the update right, AlteraRegistro opens view-only. Only B_Sair and Sair1 may be
    // enabled and the grid is read-only. Typing and Esc neither prompt nor write. The same screen
    // is shown twice to check that view-only is applied again on the second showing. A later
    // NovoRegistro on the same screen must give back save and an editable grid.
    void viewOnlyThenNewRecord()
    {
        SampleDetail<TF_DetailGrid5> screen;
        // Rights are set after the screen is built, so they are read when the record is opened,
        // not when the screen is constructed.
        setRights(db(), false, true, false);
        MessageScript boxes;
        QStringList enabled;
        int showsDuringViewOnly = 0;
        for (int showing = 0; showing < 2; ++showing) {
            onNextModal([&](QWidget* w) {
                enabled.clear();
                for (QToolButton* b : w->findChildren<QToolButton*>())
                    if (b->isEnabled())
                        enabled << b->objectName();
                // The screen's menu items (widgets' own actions have no name).
                for (QAction* a : w->findChildren<QAction*>())
                    if (a->isEnabled() && !a->isSeparator() && !a->objectName().isEmpty())
                        enabled << a->objectName();
                QVERIFY(child<TDBGrid>(w, "items")->isReadOnly());
                showsDuringViewOnly = screen.shows;
                typeName(w, "mudado");
                QTest::keyClick(w, Qt::Key_Escape);
            });
            screen.AlteraRegistro(list());
            enabled.sort();
            QCOMPARE(enabled, (QStringList{"B_Sair", "Sair1"}));
            QVERIFY(boxes.shown().isEmpty());
            QCOMPARE(db().scalar("SELECT nome FROM tst_item WHERE id = 1").toString(), QString("um"));
            QCOMPARE(list().state(), DataSetState::Browse);
            // After a view-only showing the screen holds more than one saved object; after the
            // editable NovoRegistro below it must hold none.
            QVERIFY(screen.SavedObjectsCount() > 1);
        }
        QCOMPARE(showsDuringViewOnly, 2);

        bool gravaEnabled = false;
        int showsBefore = screen.shows;
        onNextModal([&](QWidget* w) {
            gravaEnabled = child<QToolButton>(w, "B_Grava")->isEnabled()
                           && child<QAction>(w, "Grava1")->isEnabled();
            QVERIFY(!child<TDBGrid>(w, "items")->isReadOnly());
            w->close();
        });
        screen.NovoRegistro(list());
        QVERIFY(gravaEnabled);
        // showRecord still runs exactly once per showing after view-only was left.
        QCOMPARE(screen.shows, showsBefore + 1);
        QCOMPARE(screen.SavedObjectsCount(), 0);
        // Closing the untouched new record stores nothing, so the dataset keeps 3 rows.
        QCOMPARE(list().recordCount(), 3);
    }

    void noInsertRightDisablesSaveAndInsert()
    {
        // Only the insert right is taken away; the record is opened for editing.
        setRights(db(), true, false, false);
        SampleDetail<TF_DetailGrid5> screen;
        // Starting at true makes the test fail if the callback never ran.
        bool novo = true;
        onNextModal([&](QWidget* w) {
            novo = child<QToolButton>(w, "B_Novo")->isEnabled()
                   || child<QAction>(w, "Novo1")->isEnabled();
            w->close();
        });
        screen.AlteraRegistro(list());
        QVERIFY(!novo);
    }

    // B_Novo during an insert saves row 6 and starts another insert in the same modal window.
    // showRecord runs once more, the dataset is in Insert again, and the saved row makes 4
    // records. The queued No answers any prompt when the second, untouched record is closed.
    void saveAndInsertAnother()
    {
        SampleDetail<TF_DetailGrid5> screen;
        int showsAfter = 0;
        DataSetState state = DataSetState::Inactive;
        onNextModal([&](QWidget* w) {
            list().fieldByName("ID").setValue(6);
            list().fieldByName("VALOR").setValue(60);
            typeName(w, "seis");
            const int before = screen.shows;
            press(w, "B_Novo");
            showsAfter = screen.shows - before;
            state = list().state();
            w->close();
        });
        MessageScript boxes;
        boxes.then(QMessageBox::No);
        screen.NovoRegistro(list());
        QCOMPARE(count("id = 6 AND nome = 'seis'"), 1);
        QCOMPARE(showsAfter, 1);
        QCOMPARE(state, DataSetState::Insert);
        QCOMPARE(list().recordCount(), 4);
    }

    // The first save with "proibido" is stopped by the exit handler: the window stays and nothing
    // is stored. The second save goes through. exits of 2 shows one handler run per save, and
    // m_errors stays empty because the Abort reports no error.
    void exitHandlerRunsBeforeSaving()
    {
        SampleDetail<TF_DetailGrid5> screen;
        bool refused = false;
        bool focusBack = false;
        onNextModal([&](QWidget* w) {
            typeName(w, "proibido");
            press(w, "B_Grava");
            refused = w->isVisible() && count("nome = 'proibido'") == 0;
            typeName(w, "permitido");
            press(w, "B_Grava");
            focusBack = true;
        });
        screen.AlteraRegistro(list());
        QVERIFY(refused);
        QVERIFY(focusBack);
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(screen.exits, 2);
        QCOMPARE(count("id = 1 AND nome = 'permitido'"), 1);
    }

    // ExecutaOnExit runs the handler once and leaves focus on edtNome. Moving focus to the other
    // edit runs it again, for 2 in all.
    void exitHandlerRunsOnceAndFocusReturns()
    {
        SampleDetail<TF_DetailGrid5> screen;
        QWidget* focusedAfter = nullptr;
        int exitsAfter = 0;
        onNextModal([&](QWidget* w) {
            typeName(w, "um");
            screen.ExecutaOnExit();
            focusedAfter = QApplication::focusWidget();
            exitsAfter = screen.exits;
            // Leaving the field by hand runs the handler as well.
            child<QLineEdit>(w, "other")->setFocus();
            w->close();
        });
        screen.AlteraRegistro(list());
        QCOMPARE(exitsAfter, 1);
        QCOMPARE(focusedAfter, screen.edtNome);
        QCOMPARE(screen.exits, 2);
    }

    // When pergunta is false, no box appears and retorno decides (Yes deletes). When it is true,
    // the scripted answer decides, and retorno is set to the opposite to show it is ignored.
    void deleteRecord_data()
    {
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<int>("retorno");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("no question, not yes") << false << int(QMessageBox::No) << 0 << false;
        QTest::newRow("no question, yes") << false << int(QMessageBox::Yes) << 0 << true;
        QTest::newRow("asked, no") << true << int(QMessageBox::Yes) << int(QMessageBox::No) << false;
        QTest::newRow("asked, yes") << true << int(QMessageBox::No) << int(QMessageBox::Yes) << true;
    }
    void deleteRecord()
    {
        QFETCH(bool, pergunta);
        QFETCH(int, retorno);
        QFETCH(int, answer);
        QFETCH(bool, deleted);
        MessageScript boxes;
        if (pergunta)
            boxes.then(QMessageBox::StandardButton(answer));
        SampleDetail<TF_DetailGrid5> screen;
        QList<bool> commits;
        screen.OnCommit = [&](bool isDelete) { commits << isDelete; };
        // Row 3 is used because the trigger refuses only id 2.
        list().locate("ID", 3);
        screen.ExcluiRegistro(list(), pergunta, QMessageBox::StandardButton(retorno));
        QCOMPARE(boxes.texts(), pergunta ? QStringList{"Deseja excluir registro?"} : QStringList{});
        QCOMPARE(count("id = 3"), deleted ? 0 : 1);
        QCOMPARE(list().recordCount(), deleted ? 2 : 3);
        // OnCommit must run exactly once, with true, and only when the row was really deleted.
        QCOMPARE(commits, deleted ? QList<bool>{true} : QList<bool>{});
        QVERIFY(!list().updatesPending());
    }

    // Deleting a row that was appended but never posted only cancels the insert: no commit hook,
    // no database change, three records, and no transaction left open.
    void deletingTheRowBeingInsertedOnlyCancelsIt()
    {
        SampleDetail<TF_DetailGrid5> screen;
        QList<bool> commits;
        screen.OnCommit = [&](bool isDelete) { commits << isDelete; };
        list().append();
        screen.ExcluiRegistro(list(), false, QMessageBox::Yes);
        QCOMPARE(commits, QList<bool>{});
        QCOMPARE(list().state(), DataSetState::Browse);
        QCOMPARE(list().recordCount(), 3);
        QCOMPARE(count("true"), 3);
        QVERIFY(!list().updatesPending());
        QVERIFY(!DbTransaction::inTransaction(list().database()));
    }

    // Row 2 fires the refusing trigger, and ExcluiRegistro must let the failure out as an
    // exception. The row stays in the table and in the dataset, can still be located, nothing is
    // pending and the transaction is gone.
    void refusedDeleteKeepsTheRow()
    {
        SampleDetail<TF_DetailGrid5> screen;
        list().locate("ID", 2);
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 screen.ExcluiRegistro(list(), false, QMessageBox::Yes));
        QCOMPARE(count("id = 2"), 1);
        QCOMPARE(list().recordCount(), 3);
        QVERIFY(list().locate("ID", 2));
        QVERIFY(!list().updatesPending());
        QVERIFY(!DbTransaction::inTransaction(list().database()));
    }

    void consultation_data()
    {
        QTest::addColumn<bool>("grid5");
        QTest::newRow("TF_DetailGrid5") << true;
        QTest::newRow("TF_DetailGrid2") << false;
    }
    // B_Novo is disabled before the call to see what each class gives back. During
    // ConsultaRegistro neither the save nor the new command may be enabled; afterwards B_Grava is
    // enabled in both classes.
    void consultation()
    {
        QFETCH(bool, grid5);
        std::unique_ptr<TDetailScreen> screen;
        if (grid5)
            screen = std::make_unique<SampleDetail<TF_DetailGrid5>>();
        else
            screen = std::make_unique<SampleDialog>();
        child<QToolButton>(screen.get(), "B_Novo")->setEnabled(false);
        QStringList enabledDuring;
        onNextModal([&](QWidget* w) {
            for (const char* name : {"B_Grava", "B_Novo"})
                if (child<QToolButton>(w, name)->isEnabled())
                    enabledDuring << name;
            for (const char* name : {"Grava1", "Novo1"})
                if (child<QAction>(w, name)->isEnabled())
                    enabledDuring << name;
            w->close();
        });
        screen->ConsultaRegistro(list());
        QVERIFY(enabledDuring.isEmpty());
        QVERIFY(child<QToolButton>(screen.get(), "B_Grava")->isEnabled());
        // TF_DetailGrid5 gives back the remembered state, TF_DetailGrid2 enables.
        QCOMPARE(child<QToolButton>(screen.get(), "B_Novo")->isEnabled(), !grid5);
    }

    // When the press returns, the override's save has run once and the exit handler has already
    // run, so the exit check comes before the replaced Grava.
    void replacedSaveOfTheSelectionDialog()
    {
        SampleDialog dialog;
        int exitsBeforeSave = -1;
        onNextModal([&](QWidget* w) {
            list().fieldByName("ID").setValue(7);
            list().fieldByName("VALOR").setValue(70);
            typeName(w, "sete");
            press(w, "B_Grava");
            exitsBeforeSave = dialog.exits;
        });
        dialog.NovoRegistro(list());
        QCOMPARE(dialog.ownSaves, 1);
        QCOMPARE(exitsBeforeSave, 1);
        QCOMPARE(count("id = 7 AND nome = 'sete'"), 1);
    }

    // With the grid focused, Insert must trigger Adiciona1 from the item menu and not append a row
    // to the dataset. inserted starts true so a skipped callback fails too.
    void itemMenuKeysBelongToTheGrid()
    {
        SampleDetail<TF_DetailGrid5> screen;
        int adds = -1;
        bool inserted = true;
        onNextModal([&](QWidget* w) {
            auto* items = child<TDBGrid>(w, "items");
            items->setFocus();
            QTest::keyClick(items, Qt::Key_Insert);
            adds = screen.adds;
            inserted = list().recordCount() == 4;
            w->close();
        });
        screen.AlteraRegistro(list());
        QCOMPARE(adds, 1);
        QVERIFY(!inserted);
    }
};

QTEST_MAIN(TestDetailGrid)
#include "tst_detailgrid.moc"

/*
 * Exercises the list screen TF_EntryGrid5 through SampleList, which supplies only its SQL, a
 * search edit, a memo and a grid bound to MainTable, and counts B_NovoClick instead of opening a
 * detail. Each test function gets a new session with an empty tst_item that has no constraints;
 * fill puts in the rows a test needs before the list is shown. The tests check that commands
 * follow the rights and the rows of the main query, that title clicks rewrite the ORDER BY, and
 * that Enter moves focus. They also cover printing through a replaceable printer, the criteria
 * exchanged with TF_FiltroGlobal2, and errors from rights, ordering and opening reaching the
 * handler.
 */
#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/filter/filtroglobal2.h"
#include "framework/ui/entrygrid5.h"
#include "framework/ui/guard.h"
#include "messagescript.h"
#include "modalhelper.h"
#include "modulesession.h"
#include "screenroutines.h"

#include <QAction>
#include <QLabel>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

// A list screen written the way the module's list screens are: only its SQL,
// its controls and its handlers.
class SampleList : public TF_EntryGrid5 {
public:
    // Columns are added as ID, NOME and VALOR, so column index 1 is NOME and 2 is VALOR in the
    // title-click tests.
    SampleList()
    {
        setWindowTitle("Itens");
        MainTable->setSql(QStringList{"SELECT id, nome, valor FROM tst_item"});
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        edit = new QLineEdit;
        edit->setObjectName("edtPesquisa");
        memo = new QPlainTextEdit;
        memo->setObjectName("memo");
        grid = new TDBGrid;
        grid->setObjectName("grid");
        grid->setDataSet(MainTable);
        for (const char* field : {"ID", "NOME", "VALOR"}) {
            TGridColumn column;
            column.fieldName = field;
            column.caption = field;
            grid->addColumn(column);
        }
        layout->addWidget(edit);
        layout->addWidget(memo);
        layout->addWidget(grid);
        setClientWidget(content);
    }

    // Counting instead of opening a detail lets the menu-item and Insert-key tests see whether the
    // command ran.
    void B_NovoClick() override { ++novoClicks; }

    QLineEdit* edit;
    QPlainTextEdit* memo;
    TDBGrid* grid;
    int novoClicks = 0;
};

class TestEntryGrid5 : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;
    QStringList m_errors;

    TestDatabase& db() { return m_session->db(); }

    // qFatal ends the run on a missing child rather than returning null.
    template <typename T>
    static T* child(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(name);
        if (!c)
            qFatal("no child %s", name);
        return c;
    }

    // Row i gets nome "item " plus the letter 'a' + (7i mod 26) and valor 100 - i. For example, i
    // = 1 gives "item h" and 99, and i = 4 gives "item c" and 96. Names therefore do not follow id
    // order, and valor falls as id rises: fill(4) gives 99, 98, 97, 96.
    void fill(int rows)
    {
        db().exec("DELETE FROM tst_item");
        for (int i = 1; i <= rows; ++i)
            db().exec(QString("INSERT INTO tst_item VALUES (%1, 'item %2', %3)")
                          .arg(i)
                          .arg(QChar('a' + (i * 7) % 26))
                          .arg(100 - i));
    }

private slots:
    // No dataset is opened here; each SampleList opens its own MainTable when shown.
    void init()
    {
        m_session = std::make_unique<ModuleSession>();
        ensureScreenRoutines(db());
        db().exec("CREATE TABLE tst_item (id numeric PRIMARY KEY, nome varchar(40), valor numeric)");
        m_errors.clear();
        setErrorHandler([this](QObject*, const QString& m) { m_errors << m; });
    }

    void cleanup()
    {
        setErrorHandler({});
        m_session.reset();
    }

    // Each row gives the three denied rights, the row count, and the expected enabling of the new,
    // change and delete commands. With all rights and no rows, only new stays on.
    void enabling_data()
    {
        QTest::addColumn<bool>("noInsert");
        QTest::addColumn<bool>("noUpdate");
        QTest::addColumn<bool>("noDelete");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("novo");
        QTest::addColumn<bool>("altera");
        QTest::addColumn<bool>("exclui");

        QTest::newRow("all rights, rows") << false << false << false << 3 << true << true << true;
        QTest::newRow("all rights, empty") << false << false << false << 0 << true << false << false;
        QTest::newRow("no delete, rows") << false << false << true << 3 << true << true << false;
        QTest::newRow("no insert, empty") << true << false << false << 0 << false << false << false;
        QTest::newRow("no insert, rows") << true << false << false << 2 << false << true << true;
        // Without the change right the command stays: the detail opens view-only.
        QTest::newRow("no update, rows") << false << true << false << 2 << true << true << true;
    }
    void enabling()
    {
        QFETCH(bool, noInsert);
        QFETCH(bool, noUpdate);
        QFETCH(bool, noDelete);
        QFETCH(int, rows);
        QFETCH(bool, novo);
        QFETCH(bool, altera);
        QFETCH(bool, exclui);
        // B_Print and Imprime1 follow only the row count. B_Filtro, B_Localiza, B_Sair, Filtro1
        // and Sair1 must be enabled in every row.
        setRights(db(), noInsert, noUpdate, noDelete);
        fill(rows);
        SampleList list;
        list.show();
        QVERIFY(m_errors.isEmpty());
        QCOMPARE(list.NO_Insert, noInsert);
        QCOMPARE(list.NO_Update, noUpdate);
        QCOMPARE(list.NO_Delete, noDelete);
        QCOMPARE(child<QToolButton>(&list, "B_Novo")->isEnabled(), novo);
        QCOMPARE(child<QToolButton>(&list, "B_Altera")->isEnabled(), altera);
        QCOMPARE(child<QToolButton>(&list, "B_Exclui")->isEnabled(), exclui);
        QCOMPARE(child<QToolButton>(&list, "B_Print")->isEnabled(), rows > 0);
        QCOMPARE(child<QAction>(&list, "Novo1")->isEnabled(), novo);
        QCOMPARE(child<QAction>(&list, "Altera1")->isEnabled(), altera);
        QCOMPARE(child<QAction>(&list, "Exclui1")->isEnabled(), exclui);
        QCOMPARE(child<QAction>(&list, "Imprime1")->isEnabled(), rows > 0);
        for (const char* never : {"B_Filtro", "B_Localiza", "B_Sair"})
            QVERIFY(child<QToolButton>(&list, never)->isEnabled());
        for (const char* never : {"Filtro1", "Sair1"})
            QVERIFY(child<QAction>(&list, never)->isEnabled());
    }

    // B_Altera is hidden and disabled before showing and stays disabled. Reopening an empty query
    // after enabling it by hand leaves it enabled, while the visible B_Exclui is disabled for the
    // empty result. So a hidden command keeps the state it was given.
    void hiddenCommandKeepsItsState()
    {
        setRights(db(), false, false, false);
        fill(2);
        SampleList list;
        auto* altera = child<QToolButton>(&list, "B_Altera");
        altera->hide();
        altera->setEnabled(false);
        list.show();
        QVERIFY(!altera->isEnabled());
        list.MainTable->setSql(QStringList{"SELECT id, nome, valor FROM tst_item WHERE false"});
        altera->setEnabled(true);
        list.MainTable->open();
        QVERIFY(altera->isEnabled());
        QVERIFY(!child<QToolButton>(&list, "B_Exclui")->isEnabled());
    }

    // Only a delete statement is given. Removing the single row through MainTable must disable
    // B_Exclui and Altera1 with no other call, so the commands follow changes to the dataset.
    void commandsFollowTheMainQuery()
    {
        setRights(db(), false, false, false);
        fill(1);
        SampleList list;
        list.MainTable->setUpdateObject({{}, {}, {"DELETE FROM tst_item WHERE id = :OLD_ID"}});
        list.show();
        QVERIFY(child<QToolButton>(&list, "B_Exclui")->isEnabled());
        list.MainTable->remove();
        QVERIFY(!child<QToolButton>(&list, "B_Exclui")->isEnabled());
        QVERIFY(!child<QAction>(&list, "Altera1")->isEnabled());
    }

    // Novo1 runs the overridden B_NovoClick, and Sair1 hides the list. After the insert right is
    // taken away, the next show picks up the new rights, so Novo1 is disabled and the count stays
    // at 1.
    void menuItemsClickTheirButtons()
    {
        setRights(db(), false, false, false);
        SampleList list;
        list.show();
        child<QAction>(&list, "Novo1")->trigger();
        QCOMPARE(list.novoClicks, 1);
        QVERIFY(list.isVisible());
        child<QAction>(&list, "Sair1")->trigger();
        QVERIFY(!list.isVisible());
        // A disabled command does nothing from its menu item either.
        setRights(db(), true, false, false);
        list.show();
        child<QAction>(&list, "Novo1")->trigger();
        QCOMPARE(list.novoClicks, 1);
    }

    void insertKeyRunsNew()
    {
        setRights(db(), false, false, false);
        SampleList list;
        list.show();
        // Waiting for the window to become active lets the key click reach a focused grid.
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.grid->setFocus();
        QTest::keyClick(list.grid, Qt::Key_Insert);
        QCOMPARE(list.novoClicks, 1);
    }

    // Clicking column 2 and then column 1 must leave one WHERE marker, one ORDER BY marker and a
    // final ORDER BY on "nome", so the second click replaces the first. With fill(5) the names in
    // id order are h, o, v, c, j, so getting them back sorted shows the query really reordered.
    void titleClicksOrderTheQuery()
    {
        fill(5);
        SampleList list;
        list.show();
        list.CliqueTitulo(list.grid, 2);
        list.CliqueTitulo(list.grid, 1);
        const QStringList sql = list.MainTable->sql();
        QCOMPARE(sql.filter("/* Clausula WHERE */").size(), 1);
        QCOMPARE(sql.filter("/* Clausula ORDER BY */").size(), 1);
        QCOMPARE(sql.last(), QString("ORDER BY \"nome\""));
        QVERIFY(list.MainTable->isActive());
        QStringList names;
        for (list.MainTable->first(); !list.MainTable->eof(); list.MainTable->next())
            names << list.MainTable->fieldByName("NOME").asString();
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(names, sorted);
        QVERIFY(m_errors.isEmpty());
    }

    // With fill(4), valor ascending starts at 96 and descending at 99. Clicking column 0 starts
    // over with ASC, and only two lines mention ORDER BY: the marker comment and the clause
    // itself.
    void headerClicksToggleTheDirection()
    {
        fill(4);
        SampleList list;
        list.show();
        list.CliqueTituloCxGrid(list.grid, 2);
        QCOMPARE(list.MainTable->sql().last(), QString("ORDER BY \"valor\" ASC"));
        QCOMPARE(list.MainTable->fieldByName("VALOR").asFloat(), 96.0);
        list.CliqueTituloCxGrid(list.grid, 2);
        QCOMPARE(list.MainTable->sql().last(), QString("ORDER BY \"valor\" DESC"));
        QCOMPARE(list.MainTable->fieldByName("VALOR").asFloat(), 99.0);
        // Another column starts ascending again.
        list.CliqueTituloCxGrid(list.grid, 0);
        QCOMPARE(list.MainTable->sql().last(), QString("ORDER BY \"id\" ASC"));
        QCOMPARE(list.MainTable->sql().filter("ORDER BY").size(), 2);
    }

    void orderingErrorReachesTheHandler()
    {
        fill(1);
        SampleList list;
        // This SQL already ends with its own ORDER BY and has no markers. The title click must
        // produce exactly one error through runGuarded and leave no override cursor set.
        list.MainTable->setSql(QStringList{"SELECT id, nome, valor FROM tst_item ORDER BY id"});
        list.show();
        runGuarded(&list, [&] { list.CliqueTitulo(list.grid, 1); });
        QCOMPARE(m_errors.size(), 1);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void enterRule()
    {
        fill(2);
        SampleList list;
        // Key preview is switched on so the screen handles Enter before the focused widget does.
        list.setKeyPreview(true);
        list.show();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        // Enter moves on as Tab would, in a memo too (the list keeps no memo rule).
        list.edit->setFocus();
        QTest::keyClick(list.edit, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), list.memo);
        QTest::keyClick(list.memo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), list.grid);
        QVERIFY(list.memo->toPlainText().isEmpty());
        // In the grid Enter moves to the next column and wraps.
        list.grid->setCurrentIndex(list.grid->model()->index(1, 1));
        QTest::keyClick(list.grid, Qt::Key_Return);
        QCOMPARE(list.grid->currentIndex().column(), 2);
        QTest::keyClick(list.grid, Qt::Key_Return);
        QCOMPARE(list.grid->currentIndex().column(), 0);
        QCOMPARE(list.grid->currentIndex().row(), 1);
        QCOMPARE(QApplication::focusWidget(), list.grid);
    }

    void printListing()
    {
        fill(1);
        QStringList titles;
        // setListingPrinter returns the printer it replaces, which is put back at the end so other
        // tests are unaffected.
        const auto previous = TF_EntryGrid5::setListingPrinter(
            [&](TDBGrid*, const QString& title) { titles << title; });
        SampleList list;
        list.show();
        // Without cxGridTV set, printing passes nothing to the printer.
        list.B_PrintClick();
        QVERIFY(titles.isEmpty());
        list.cxGridTV = list.grid;
        child<QToolButton>(&list, "B_Print")->click();
        // The title is "Listagem " followed by the window title set in SampleList.
        QCOMPARE(titles, QStringList{"Listagem Itens"});
        TF_EntryGrid5::setListingPrinter(previous);
    }

    // A posted criterion survives hide and show, but close deactivates the criteria dataset, and
    // the next show starts with none.
    void closingForgetsTheCriteria()
    {
        SampleList list;
        list.show();
        QVERIFY(list.Q_Criterio_Filtro2->isActive());
        list.Q_Criterio_Filtro2->append();
        list.Q_Criterio_Filtro2->fieldByName("CAMPO").setValue("nome");
        list.Q_Criterio_Filtro2->post();
        list.hide();
        list.show();
        QCOMPARE(list.Q_Criterio_Filtro2->recordCount(), 1);
        list.close();
        QVERIFY(!list.Q_Criterio_Filtro2->isActive());
        list.show();
        QCOMPARE(list.Q_Criterio_Filtro2->recordCount(), 0);
    }

    // The criteria go to the dialog and come back only from an applied filter.
    void filterExchange()
    {
        fill(6);
        SampleList list;
        // The SQL ends with ORDER BY id, which must still be its last line after the filter is
        // removed.
        list.MainTable->setSql(
            QStringList{"SELECT * FROM (SELECT id, nome, valor FROM tst_item) t",
                        "/* Clausula ORDER BY */", "ORDER BY id"});
        list.show();
        QCOMPARE(list.MainTable->recordCount(), 6);
        auto* filterState = child<QLabel>(&list, "lblFiltroAtivo");
        QVERIFY(!filterState->isVisible());
        const auto addCriterion = [](TDataSet& criteria, const QString& value) {
            criteria.append();
            criteria.fieldByName("CONECTOR").setValue("E");
            criteria.fieldByName("CAMPO").setValue("valor");
            criteria.fieldByName("OPERADOR").setValue("MENOR");
            criteria.fieldByName("VALOR1").setValue(value);
            criteria.post();
        };

        // Applied: the criteria are kept.
        int rowsOffered = -1;
        // F_FiltroGlobal2 points to the dialog only while it is open and is null after B_OK.
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<TF_FiltroGlobal2*>(w);
            QVERIFY(dialog);
            QCOMPARE(list.F_FiltroGlobal2, dialog);
            rowsOffered = dialog->Q_Criterio->recordCount();
            addCriterion(*dialog->Q_Criterio, "97");
            child<QToolButton>(w, "B_OK")->click();
        });
        child<QToolButton>(&list, "B_Filtro")->click();
        QCOMPARE(rowsOffered, 0);
        QCOMPARE(list.MainTable->recordCount(), 3);
        QCOMPARE(list.Q_Criterio_Filtro2->recordCount(), 1);
        QCOMPARE(list.F_FiltroGlobal2, nullptr);
        // The clerk sees why rows are missing, also after the list is read again.
        QVERIFY(list.filterActive());
        QVERIFY(filterState->isVisible());
        QCOMPARE(filterState->text(), QString("Filtro ativo"));
        // The label must stay visible after the list is read again.
        list.MainTable->refresh();
        QVERIFY(filterState->isVisible());

        // Cancelled: neither the criteria nor the list change.
        QString offered;
        // The stored criterion 97 is offered to the dialog. The extra criterion 96 is dropped on
        // cancel, so the row and criterion counts stay as before.
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<TF_FiltroGlobal2*>(w);
            dialog->Q_Criterio->first();
            offered = dialog->Q_Criterio->fieldByName("VALOR1").asString();
            addCriterion(*dialog->Q_Criterio, "96");
            child<QToolButton>(w, "B_Cancela")->click();
        });
        child<QToolButton>(&list, "B_Filtro")->click();
        QCOMPARE(offered, QString("97"));
        QCOMPARE(list.MainTable->recordCount(), 3);
        QCOMPARE(list.Q_Criterio_Filtro2->recordCount(), 1);

        // All criteria removed: the unfiltered rows come back.
        onNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<TF_FiltroGlobal2*>(w);
            while (!dialog->Q_Criterio->isEmpty())
                dialog->Q_Criterio->remove();
            child<QToolButton>(w, "B_OK")->click();
        });
        child<QToolButton>(&list, "B_Filtro")->click();
        QCOMPARE(list.MainTable->recordCount(), 6);
        QCOMPARE(list.Q_Criterio_Filtro2->recordCount(), 0);
        QCOMPARE(list.MainTable->sql().last(), QString("ORDER BY id"));
        QVERIFY(!list.filterActive());
        QVERIFY(!filterState->isVisible());
        QVERIFY(m_errors.isEmpty());
    }

    // Rights that cannot be read are not granted: every command that needs
    // one is disabled, and the failure reaches the user.
    void unreadableRightsGrantNothing()
    {
        // Renaming the function that reports the delete right makes reading rights fail. One error
        // must be reported, all three NO_ flags must be true, and the new and delete commands must
        // be disabled.
        setRights(db(), false, false, false);
        fill(2);
        db().exec("ALTER FUNCTION pkg_korva.get_no_delete() RENAME TO get_no_delete_fora");
        SampleList list;
        list.show();
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(list.NO_Insert && list.NO_Update && list.NO_Delete);
        for (const char* command : {"B_Novo", "B_Exclui"})
            QVERIFY2(!child<QToolButton>(&list, command)->isEnabled(), command);
        for (const char* item : {"Novo1", "Exclui1"})
            QVERIFY2(!child<QAction>(&list, item)->isEnabled(), item);
    }

    // Opening a missing table must give exactly one error whose text names that table.
    void failingOpenReachesTheHandler()
    {
        SampleList list;
        list.MainTable->setSql(QStringList{"SELECT * FROM tabela_que_nao_existe"});
        list.show();
        QCOMPARE(m_errors.size(), 1);
        QVERIFY(m_errors.first().contains("tabela_que_nao_existe"));
    }
};

QTEST_MAIN(TestEntryGrid5)
#include "tst_entrygrid5.moc"

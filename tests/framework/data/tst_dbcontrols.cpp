/*
 * Exercises the data-aware controls on in-memory TDataSet tables, driving each one with real key
 * clicks and focus moves in a shown window. init opens a six-field table, appends two rows, posts
 * and commits them, and leaves the cursor on the first row. initTestCase routes every reported
 * error into m_errors, so a test can check that a failure is reported exactly once and that a
 * success reports nothing. focusOn shows and activates the window on first use, because the
 * controls write typed text to their field when the focus leaves. Every control and the main data
 * set are children of m_window, so cleanup deletes them all at once.
 */
#include "framework/data/dataset.h"
#include "framework/data/dbcheckbox.h"
#include "framework/data/dbcombobox.h"
#include "framework/data/dbdateedit.h"
#include "framework/data/dbedit.h"
#include "framework/data/dblookupcombobox.h"
#include "framework/data/dbmemo.h"
#include "framework/ui/guard.h"

#include <QVBoxLayout>
#include <QtTest>

// Data-aware controls on an in-memory data set, driven by keys, clicks and
// focus moves in a shown window.
class TestDbControls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editShowsFieldAndWritesOnExit();
    void editKeepsTypingThatStartsAnInsert();
    void editTextRefusedByFieldKeepsFocus();
    void pendingTextIsWrittenBeforePost();
    void controlsFollowRowMovesAndCancel();
    void closedDataSetRefusesTyping();
    void checkBoxWritesAtOnce();
    void dateEditBoundAndUnbound();
    void memoWritesOnExit();
    void comboWritesChoiceAtOnce();
    void lookupComboMovesListAndWritesKey();

private:
    void focusOn(QWidget* w);

    QWidget* m_window = nullptr;
    // A plain line edit that only takes the focus away from the control under test, which starts
    // the control's exit handling.
    QLineEdit* m_elsewhere = nullptr;
    TDataSet* m_ds = nullptr;
    // Messages collected by the error handler; init clears the list, so a count of 1 means exactly
    // one report from the current test.
    QStringList m_errors;
};

void TestDbControls::initTestCase() {
    // Brazilian Portuguese makes comma the decimal separator and point the thousands separator,
    // which every expected text below, such as 1.234,50, depends on.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Errors are collected in m_errors so the tests can check them, instead of being handled in
    // some other way.
    setErrorHandler([this](QObject*, const QString& message) { m_errors << message; });
}

void TestDbControls::init() {
    m_errors.clear();
    m_window = new QWidget;
    new QVBoxLayout(m_window);
    m_elsewhere = new QLineEdit(m_window);
    m_window->layout()->addWidget(m_elsewhere);
    m_ds = new TDataSet(m_window);
    m_ds->setObjectName("MainTable");
    // ATIVO holds the text "1" or "0" for the check box and combo tests, and EMPRESA receives the
    // key written by the lookup combo.
    m_ds->openLocal({{"NOME", FieldKind::Text},
                     {"VALOR", FieldKind::Float},
                     {"ATIVO", FieldKind::Text},
                     {"DATA", FieldKind::DateTime},
                     {"OBS", FieldKind::Text},
                     {"EMPRESA", FieldKind::Integer}});
    for (const auto& [nome, valor] : {std::pair{"Ana", 1234.5}, std::pair{"Bia", 2.0}}) {
        m_ds->append();
        m_ds->fieldByName("NOME").setValue(nome);
        m_ds->fieldByName("VALOR").setValue(valor);
        m_ds->fieldByName("ATIVO").setValue("1");
        m_ds->fieldByName("DATA").setValue(QDateTime(QDate(2025, 1, 2), QTime(10, 0)));
        m_ds->post();
    }
    // Committing makes the two rows the unchanged baseline, so a later edit reports
    // UpdateStatus::Modified and cancel brings back these values.
    m_ds->commitUpdates();
    // Every test starts on Ana, whose VALOR is 1234.5 and whose OBS and EMPRESA are null.
    m_ds->first();
    // With this format an unfocused control shows VALOR as 1.234,50; a focused edit shows the
    // plain number instead.
    m_ds->fieldByName("VALOR").setDisplayFormat("##,###,##0.00");
}

void TestDbControls::cleanup() {
    delete m_window;
}

void TestDbControls::focusOn(QWidget* w) {
    // Only the first call shows the window, and the wait for activation makes sure later focus
    // changes really deliver focus-in and focus-out events.
    if (!m_window->isVisible()) {
        m_window->show();
        QApplication::setActiveWindow(m_window);
        QVERIFY(QTest::qWaitForWindowActive(m_window));
    }
    // TabFocusReason makes the move look like the user tabbing into the widget.
    w->setFocus(Qt::TabFocusReason);
    QVERIFY(w->hasFocus());
}

void TestDbControls::editShowsFieldAndWritesOnExit() {
    auto* edit = new TDBEdit(m_window);
    m_window->layout()->addWidget(edit);
    edit->setDataField(m_ds, "VALOR");
    // Unfocused, the display format applies: 1234.5 with grouping and two decimals gives 1.234,50.
    QCOMPARE(edit->text(), QString("1.234,50"));
    QString seenByExit;
    // The handler reads the field itself, which proves the typed text was written before OnExit
    // runs.
    edit->OnExit = [&](QObject* sender) {
        QCOMPARE(sender, edit);
        seenByExit = m_ds->fieldByName("VALOR").asString();
    };
    focusOn(edit);
    // Focused, the edit drops the format and shows the bare value 1234,5 for typing.
    QCOMPARE(edit->text(), QString("1234,5"));
    edit->selectAll();
    QTest::keyClicks(edit, "99,9");
    // Typing puts the data set in Edit, but the field keeps 1234.5 until the focus leaves the
    // edit.
    QCOMPARE(m_ds->state(), DataSetState::Edit);
    QCOMPARE(m_ds->fieldByName("VALOR").asFloat(), 1234.5);
    focusOn(m_elsewhere);
    // Leaving writes 99,9 as 99.9. OnExit already saw it as the field's string, and the display
    // goes back to the format, giving 99,90.
    QCOMPARE(m_ds->fieldByName("VALOR").asFloat(), 99.9);
    QCOMPARE(seenByExit, QString("99,9"));
    QCOMPARE(edit->text(), QString("99,90"));

    QList<int> keys;
    // A key the edit does not consume, such as F3, still reaches OnKeyDown.
    edit->OnKeyDown = [&](QObject*, QKeyEvent* event) { keys << event->key(); };
    focusOn(edit);
    QTest::keyClick(edit, Qt::Key_F3);
    QCOMPARE(keys, QList<int>{Qt::Key_F3});
    QVERIFY(m_errors.isEmpty());
}

void TestDbControls::editKeepsTypingThatStartsAnInsert() {
    // A data set with no rows: the first key typed has to start an insert before there is a row to
    // write to.
    TDataSet empty;
    empty.openLocal({{"NOME", FieldKind::Text}});
    auto* edit = new TDBEdit(m_window);
    m_window->layout()->addWidget(edit);
    edit->setDataField(&empty, "NOME");
    focusOn(edit);
    // Both characters must survive, including the first one, whose insert changes the row under
    // the edit.
    QTest::keyClicks(edit, "Ze");
    QCOMPARE(empty.state(), DataSetState::Insert);
    QCOMPARE(edit->text(), QString("Ze"));
    empty.post();
    QCOMPARE(empty.fieldByName("NOME").asString(), QString("Ze"));
}

void TestDbControls::editTextRefusedByFieldKeepsFocus() {
    auto* edit = new TDBEdit(m_window);
    m_window->layout()->addWidget(edit);
    edit->setDataField(m_ds, "VALOR");
    bool exitRan = false;
    edit->OnExit = [&](QObject*) { exitRan = true; };
    focusOn(edit);
    edit->selectAll();
    // 12x is not a number for the Float field, so writing it on exit fails.
    QTest::keyClicks(edit, "12x");
    focusOn(m_elsewhere);
    // Lets any queued work, such as giving the focus back, run before the checks.
    QCoreApplication::processEvents();
    // One error naming the refused text. The focus goes back to the edit, OnExit is skipped, and
    // the field keeps 1234.5.
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors.first().contains("12x"), qPrintable(m_errors.first()));
    QVERIFY(edit->hasFocus());
    QVERIFY(!exitRan);
    QCOMPARE(m_ds->fieldByName("VALOR").asFloat(), 1234.5);
    // The refused text still blocks a post: post throws EDataSetError and the row stays in Edit.
    QVERIFY_THROWS_EXCEPTION(EDataSetError, m_ds->post());
    QCOMPARE(m_ds->state(), DataSetState::Edit);
}

void TestDbControls::pendingTextIsWrittenBeforePost() {
    auto* edit = new TDBEdit(m_window);
    m_window->layout()->addWidget(edit);
    edit->setDataField(m_ds, "NOME");
    focusOn(edit);
    edit->selectAll();
    QTest::keyClicks(edit, "Carla");
    // A save shortcut posts while the edit still has the focus.
    m_ds->post();
    // post wrote the focused edit's pending text before saving, so the committed row is now
    // Modified.
    QCOMPARE(m_ds->fieldByName("NOME").asString(), QString("Carla"));
    QCOMPARE(m_ds->updateStatus(), UpdateStatus::Modified);
}

void TestDbControls::controlsFollowRowMovesAndCancel() {
    auto* edit = new TDBEdit(m_window);
    auto* other = new TDBEdit(m_window);
    m_window->layout()->addWidget(edit);
    m_window->layout()->addWidget(other);
    edit->setDataField(m_ds, "NOME");
    other->setDataField(m_ds, "VALOR");
    // Moving to the second row refreshes the bound edit to Bia.
    m_ds->next();
    QCOMPARE(edit->text(), QString("Bia"));
    focusOn(edit);
    edit->selectAll();
    QTest::keyClicks(edit, "Beatriz");
    // Another field written by code leaves the typing alone.
    m_ds->fieldByName("VALOR").setValue(5);
    QCOMPARE(edit->text(), QString("Beatriz"));
    // The unfocused edit follows the new VALOR at once, formatted with two decimals.
    QCOMPARE(other->text(), QString("5,00"));
    // Cancel throws away both the typing and the value set in code, so both edits go back to Bia
    // and 2,00.
    m_ds->cancel();
    QCOMPARE(edit->text(), QString("Bia"));
    QCOMPARE(other->text(), QString("2,00"));
    m_ds->close();
    // Once the data set is closed, the bound edit shows empty text.
    QCOMPARE(edit->text(), QString());
}

void TestDbControls::closedDataSetRefusesTyping() {
    auto* edit = new TDBEdit(m_window);
    m_window->layout()->addWidget(edit);
    edit->setDataField(m_ds, "NOME");
    // With the data set closed, keys are refused silently, and m_errors stays empty.
    m_ds->close();
    focusOn(edit);
    QTest::keyClicks(edit, "x");
    QCOMPARE(edit->text(), QString());
    QVERIFY(m_errors.isEmpty());
}

void TestDbControls::checkBoxWritesAtOnce() {
    auto* box = new TDBCheckBox(m_window);
    m_window->layout()->addWidget(box);
    box->setDataField(m_ds, "ATIVO");
    // Ana's ATIVO is "1", which shows as checked.
    QVERIFY(box->isChecked());
    focusOn(box);
    // Space toggles the box and writes "0" to the field at once, with no focus move needed.
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(m_ds->state(), DataSetState::Edit);
    QCOMPARE(m_ds->fieldByName("ATIVO").asString(), QString("0"));
    m_ds->post();
    // The appended row has no ATIVO value and shows unchecked; one press writes "1" into it.
    m_ds->append();
    QVERIFY(!box->isChecked());
    QTest::keyClick(box, Qt::Key_Space);
    QCOMPARE(m_ds->fieldByName("ATIVO").asString(), QString("1"));
}

void TestDbControls::dateEditBoundAndUnbound() {
    auto* unbound = new TDBDateEdit(m_window);
    m_window->layout()->addWidget(unbound);
    // Without a data field the date edit works on its own: it starts empty and returns an invalid
    // date.
    QVERIFY(unbound->isEmpty());
    QVERIFY(!unbound->date().isValid());
    unbound->setDate(QDate(2025, 12, 31));
    // The date shows as day, month, year, separated by slashes.
    QCOMPARE(unbound->text(), QString("31/12/2025"));
    QCOMPARE(unbound->date(), QDate(2025, 12, 31));
    unbound->clear();
    QVERIFY(unbound->isEmpty());

    auto* edit = new TDBDateEdit(m_window);
    m_window->layout()->addWidget(edit);
    edit->setDataField(m_ds, "DATA");
    QCOMPARE(edit->text(), QString("02/01/2025"));
    focusOn(edit);
    // The eight digits typed from position 0 replace 02/01/2025; the field receives the new date
    // at midnight.
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, "31122025");
    focusOn(m_elsewhere);
    QCOMPARE(m_ds->fieldByName("DATA").asDateTime(), QDateTime(QDate(2025, 12, 31), QTime(0, 0)));

    focusOn(edit);
    edit->selectAll();
    // Selecting all and deleting writes a null date when the focus leaves.
    QTest::keyClick(edit, Qt::Key_Delete);
    focusOn(m_elsewhere);
    QVERIFY(m_ds->fieldByName("DATA").isNull());

    focusOn(edit);
    edit->setCursorPosition(0);
    // 31022025 is not a real date: one error is reported, and the field stays null from the step
    // before.
    QTest::keyClicks(edit, "31022025");
    focusOn(m_elsewhere);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY(m_ds->fieldByName("DATA").isNull());
}

void TestDbControls::memoWritesOnExit() {
    auto* memo = new TDBMemo(m_window);
    m_window->layout()->addWidget(memo);
    memo->setDataField(m_ds, "OBS");
    focusOn(memo);
    // Return becomes a newline in the memo. Typing puts the row in Edit, but OBS stays null until
    // the memo loses the focus.
    QTest::keyClicks(memo, "linha 1");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "linha 2");
    QCOMPARE(m_ds->state(), DataSetState::Edit);
    QVERIFY(m_ds->fieldByName("OBS").isNull());
    focusOn(m_elsewhere);
    QCOMPARE(m_ds->fieldByName("OBS").asString(), QString("linha 1\nlinha 2"));
}

void TestDbControls::comboWritesChoiceAtOnce() {
    auto* combo = new TDBComboBox(m_window);
    m_window->layout()->addWidget(combo);
    // Neither item matches ATIVO's "1", so binding leaves the combo with no choice, index -1.
    combo->addItems({"E", "OU"});
    combo->setDataField(m_ds, "ATIVO");
    QCOMPARE(combo->currentIndex(), -1);
    focusOn(combo);
    // Down selects E, and the combo writes it to the field at once.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(m_ds->state(), DataSetState::Edit);
    QCOMPARE(m_ds->fieldByName("ATIVO").asString(), QString("E"));
    // Cancel brings back "1", which again matches no item.
    m_ds->cancel();
    QCOMPARE(combo->currentIndex(), -1);
}

void TestDbControls::lookupComboMovesListAndWritesKey() {
    TDataSet empresas;
    // The list table holds a code in CODIGO_EMPRESA and the shown name in RAZAO_SOCIAL.
    empresas.openLocal({{"CODIGO_EMPRESA", FieldKind::Float}, {"RAZAO_SOCIAL", FieldKind::Text}});
    for (const auto& [codigo, nome] :
         {std::pair{1.0, "(01) Matriz"}, std::pair{2.0, "(02) Filial"}}) {
        empresas.append();
        empresas.fieldByName("CODIGO_EMPRESA").setValue(codigo);
        empresas.fieldByName("RAZAO_SOCIAL").setValue(nome);
        empresas.post();
    }
    auto* combo = new TDBLookupComboBox(m_window);
    m_window->layout()->addWidget(combo);
    // Items come from RAZAO_SOCIAL and keys from CODIGO_EMPRESA, one item for each of the two
    // rows.
    combo->setListSource(&empresas, "CODIGO_EMPRESA", "RAZAO_SOCIAL");
    QCOMPARE(combo->count(), 2);
    // Key 2 selects (02) Filial and moves the list table to that row, index 1.
    combo->setKeyValue(2);
    QCOMPARE(combo->currentText(), QString("(02) Filial"));
    QCOMPARE(empresas.recNo(), 1);
    // A key that is not in the list gives a null KeyValue.
    combo->setKeyValue(7);
    QVERIFY(combo->KeyValue().isNull());

    // Ana's EMPRESA is null, so once bound the combo still shows no key.
    combo->setDataField(m_ds, "EMPRESA");
    QVERIFY(combo->KeyValue().isNull());
    int closeUps = 0;
    combo->OnCloseUp = [&](QObject*) { ++closeUps; };
    focusOn(combo);
    // Down picks the first item: OnCloseUp runs once, EMPRESA receives key 1, and the list table
    // moves back to row 0.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(closeUps, 1);
    QCOMPARE(m_ds->fieldByName("EMPRESA").asInteger(), 1);
    QCOMPARE(empresas.recNo(), 0);
}

QTEST_MAIN(TestDbControls)
#include "tst_dbcontrols.moc"

/*
 * Tests TNumEdit through real key presses, clipboard shortcuts and focus changes in a shown
 * window, with comma as the decimal separator. init puts the edit above a plain line edit m_other
 * and gives m_other the focus. Each focusEdit is therefore a real entry into the edit, and each
 * move back to m_other is a real exit that formats or range-checks the value. type turns a short
 * key script into key events, and the data-driven tests pair each script with the expected text,
 * value and number of beeped signals. A QSignalSpy on beeped counts every refused key or
 * out-of-range exit.
 */
#include "framework/data/numedit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

// The numeric edit driven by keys and focus moves, with comma as the decimal
// separator and point as the thousands separator.
class TestNumEdit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typing_data();
    void typing();
    void formattedWithoutFocus();
    void rangeKeepsFocus_data();
    void rangeKeepsFocus();
    void clickSelectsAll();
    void clipboardKeysPass();
    void decimalsReformat();
    void digitsLimited_data();
    void digitsLimited();
    void pasteOnlyNumbers_data();
    void pasteOnlyNumbers();
    void focusedWhenShownTypingReplaces();
    void twoBoxesOutOfRangeDoNotFight();

private:
    void focusEdit();
    void type(const QString& keys);

    QWidget* m_window = nullptr;
    // The edit under test, created fresh for each test function and row.
    TNumEdit* m_edit = nullptr;
    // A plain line edit that takes the focus, so that leaving the numeric edit is a real exit.
    QLineEdit* m_other = nullptr;
};

void TestNumEdit::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void TestNumEdit::init() {
    m_window = new QWidget;
    auto* layout = new QVBoxLayout(m_window);
    m_edit = new TNumEdit(m_window);
    m_other = new QLineEdit(m_window);
    layout->addWidget(m_edit);
    layout->addWidget(m_other);
    m_window->show();
    QApplication::setActiveWindow(m_window);
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    // Starting with the focus on m_other makes the first focusEdit a real entry, which selects the
    // whole text.
    m_other->setFocus();
}

void TestNumEdit::cleanup() {
    delete m_window;
}

void TestNumEdit::focusEdit() {
    // The edit is entered by Tab as a user would, so the test sees the same entry handling as
    // typing after a tab.
    m_edit->setFocus(Qt::TabFocusReason);
    QVERIFY(m_edit->hasFocus());
}

// Characters are typed as they are; <BS>, <HOME>, <END>, <LEFT>, <RIGHT> are keys.
void TestNumEdit::type(const QString& keys) {
    static const QHash<QString, Qt::Key> named{{"BS", Qt::Key_Backspace},
                                               {"HOME", Qt::Key_Home},
                                               {"END", Qt::Key_End},
                                               {"LEFT", Qt::Key_Left},
                                               {"RIGHT", Qt::Key_Right}};
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i) == u'<') {
            // The key name runs from after the < to before the matching >, and i jumps to the >;
            // for <END>- this gives close 4 and the name END, then the minus is typed.
            const qsizetype close = keys.indexOf(u'>', i);
            QTest::keyClick(m_edit, named.value(keys.mid(i + 1, close - i - 1)));
            i = close;
        } else if (keys.at(i).unicode() > 127) {
            // A key of another keyboard layout: only its text is known.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(keys.at(i)));
            // The event goes straight to the edit as a key press carrying only text, with no
            // release.
            QApplication::sendEvent(m_edit, &press);
        } else {
            QTest::keyClicks(m_edit, QString(keys.at(i)));
        }
    }
}

void TestNumEdit::typing_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("initial");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("beeps");

    QTest::newRow("typing replaces the selected text") << 2 << 0.0 << "1234,5"
                                                       << "1234,5" << 1234.5 << 0;
    QTest::newRow("point is the decimal separator too") << 2 << 0.0 << "12.5"
                                                        << "12,5" << 12.5 << 0;
    QTest::newRow("no decimals: separator beeps") << 0 << 0.0 << "12,3"
                                                  << "123" << 123.0 << 1;
    QTest::newRow("letters beep") << 2 << 0.0 << "1a2"
                                  << "12" << 12.0 << 1;
    QTest::newRow("other scripts' digits beep")
        << 2 << 0.0 << QString::fromUtf8("1\u0663\uFF132") << "12" << 12.0 << 2;
    QTest::newRow("minus on 15 gives -15") << 0 << 15.0 << "<END>-"
                                           << "-15" << -15.0 << 0;
    QTest::newRow("minus twice gives 15") << 0 << 15.0 << "<END>--"
                                          << "15" << 15.0 << 0;
    QTest::newRow("minus on zero does nothing") << 0 << 0.0 << "<END>-"
                                                << "0" << 0.0 << 0;
    QTest::newRow("minus replaces all selected text") << 0 << 15.0 << "-7"
                                                      << "-7" << -7.0 << 0;
    // With the caret after the 1 in 15, the minus gives -15 and keeps the caret after the 1, so
    // the 3 lands there: -135.
    QTest::newRow("minus keeps the caret by its digit") << 0 << 15.0 << "<HOME><RIGHT>-3"
                                                        << "-135" << -135.0 << 0;
    // Home puts the caret before the minus, and a digit there is refused.
    QTest::newRow("nothing in front of the minus") << 0 << -15.0 << "<HOME>5"
                                                   << "-15" << -15.0 << 1;
    // After 12,3 and Home, a comma moves the caret just past the existing comma, so the 4 becomes
    // the first decimal: 12,43.
    QTest::newRow("second separator moves the caret after the first") << 2 << 0.0 << "12,3<HOME>,4"
                                                                      << "12,43" << 12.43 << 0;
    // A comma after the 1 in 12345 with two decimals keeps 23 as the decimals and drops 45: 1,23.
    QTest::newRow("separator cuts the digits it would leave behind")
        << 2 << 0.0 << "12345<HOME><RIGHT>,"
        << "1,23" << 1.23 << 0;
    // Both decimals are filled and the caret is at the end, so the 4 beeps and is dropped.
    QTest::newRow("complete decimals: no digit at the end") << 2 << 0.0 << "1,234"
                                                            << "1,23" << 1.23 << 1;
    // The caret sits before the last decimal, and the 9 replaces the 3 instead of pushing it out.
    QTest::newRow("complete decimals: digit takes the last place") << 2 << 0.0 << "1,23<LEFT>9"
                                                                   << "1,29" << 1.29 << 0;
    QTest::newRow("complete decimals: backspace at the end") << 2 << 0.0 << "1,23<BS>"
                                                             << "1,2" << 1.2 << 0;
    // With the caret between 2 and 3, Backspace removes the 2 and does not move the 3 back: 1,3.
    QTest::newRow("complete decimals: backspace only deletes") << 2 << 0.0 << "1,23<LEFT><BS>"
                                                               << "1,3" << 1.3 << 0;
}

void TestNumEdit::typing() {
    QFETCH(int, decimals);
    QFETCH(double, initial);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, beeps);

    // The decimals are set before the value, so the initial text is already formatted with them.
    m_edit->setDecimals(decimals);
    m_edit->setValue(initial);
    // The spy is created after setup, so only beeps caused by the key script are counted.
    QSignalSpy beeped(m_edit, &TNumEdit::beeped);
    focusEdit();
    type(keys);
    QCOMPARE(m_edit->text(), text);
    QCOMPARE(m_edit->Value(), value);
    QCOMPARE(beeped.count(), beeps);
}

void TestNumEdit::formattedWithoutFocus() {
    // The numbers are right-aligned.
    QCOMPARE(m_edit->Alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    QStringList entered;
    QStringList exited;
    m_edit->OnEnter = [&](QObject*) { entered << m_edit->text(); };
    m_edit->OnExit = [&](QObject*) { exited << m_edit->text(); };
    focusEdit();
    type("1234,5");
    m_other->setFocus(Qt::TabFocusReason);
    // Leaving formats the text with the thousands separator and two decimals: 1.234,50.
    QCOMPARE(m_edit->text(), QString("1.234,50"));
    QCOMPARE(m_edit->Value(), 1234.5);
    focusEdit();
    // Entering removes the grouping and selects everything, so the next key replaces the value.
    QCOMPARE(m_edit->text(), QString("1234,50"));
    QCOMPARE(m_edit->selectedText(), QString("1234,50"));
    // OnEnter sees the text already in its unformatted form, 0,00 and then 1234,50; OnExit sees
    // the formatted 1.234,50.
    QCOMPARE(entered, (QStringList{"0,00", "1234,50"}));
    QCOMPARE(exited, QStringList{"1.234,50"});

    m_other->setFocus(Qt::TabFocusReason);
    // Turning grouping off reformats the text at once, even without the focus.
    m_edit->setShowSeparator(false);
    QCOMPARE(m_edit->text(), QString("1234,50"));
    m_edit->setShowSeparator(true);
    // The value is kept rounded to the two decimals: -1234567.891 becomes -1234567.89.
    m_edit->setValue(-1234567.891);
    QCOMPARE(m_edit->text(), QString("-1.234.567,89"));
    QCOMPARE(m_edit->Value(), -1234567.89);
}

void TestNumEdit::rangeKeepsFocus_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("withHandler");
    QTest::addColumn<bool>("leaves");

    QTest::newRow("inside the range") << 15.0 << false << true;
    QTest::newRow("outside, no handler: beep") << 5.0 << false << false;
    QTest::newRow("outside, handler instead of the beep") << 25.0 << true << false;
}

void TestNumEdit::rangeKeepsFocus() {
    QFETCH(double, value);
    QFETCH(bool, withHandler);
    QFETCH(bool, leaves);

    m_edit->setMinValue(10);
    m_edit->setMaxValue(20);
    // Setting the value needs no focus and does not check the range; the check runs on the exit
    // caused by the focus move below.
    m_edit->setValue(value);
    int outOfRange = 0;
    int exits = 0;
    if (withHandler)
        m_edit->OnOutOfRange = [&](TNumEdit*) { ++outOfRange; };
    m_edit->OnExit = [&](QObject*) { ++exits; };
    QSignalSpy beeped(m_edit, &TNumEdit::beeped);
    focusEdit();
    m_other->setFocus(Qt::TabFocusReason);
    // Lets a deferred return of the focus run before the checks.
    QCoreApplication::processEvents();
    QCOMPARE(m_edit->hasFocus(), !leaves);
    QCOMPARE(exits, leaves ? 1 : 0);
    // A beep comes only when the value is out of range and no OnOutOfRange is set; when the
    // handler is set, it runs instead of the beep.
    QCOMPARE(beeped.count(), (!leaves && !withHandler) ? 1 : 0);
    QCOMPARE(outOfRange, withHandler ? 1 : 0);
    // When the focus is kept, all text is selected, ready to be typed over.
    if (!leaves)
        QCOMPARE(m_edit->selectedText(), m_edit->text());
}

void TestNumEdit::clickSelectsAll() {
    m_edit->setValue(42);
    // The first click enters the edit and selects all of 42,00, like a tab entry.
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, QPoint(5, m_edit->height() / 2));
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(m_edit->selectedText(), QString("42,00"));
    // A click while it already has the focus places the caret as usual.
    QTest::mouseClick(m_edit, Qt::LeftButton, {}, QPoint(5, m_edit->height() / 2));
    QVERIFY(!m_edit->hasSelectedText());
}

void TestNumEdit::clipboardKeysPass() {
    QSignalSpy beeped(m_edit, &TNumEdit::beeped);
    focusEdit();
    // Ctrl+C copies the selected 0,00 without a beep, and Ctrl+V of 99 then replaces the
    // selection.
    QTest::keyClick(m_edit, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("0,00"));
    QApplication::clipboard()->setText("99");
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), QString("99"));
    QTest::keyClick(m_edit, Qt::Key_End);
    QVERIFY(!m_edit->hasSelectedText());
    // Ctrl+A selects everything again; none of these shortcut keys beeps.
    QTest::keyClick(m_edit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(m_edit->selectedText(), QString("99"));
    QCOMPARE(beeped.count(), 0);
}

void TestNumEdit::decimalsReformat() {
    // Two decimals show 3,14. Three decimals then give 3,140 rather than 3,142, so the digits
    // dropped earlier do not come back.
    m_edit->setValue(3.14159);
    QCOMPARE(m_edit->text(), QString("3,14"));
    m_edit->setDecimals(3);
    QCOMPARE(m_edit->text(), QString("3,140"));
    m_edit->setDecimals(0);
    QCOMPARE(m_edit->text(), QString("3"));
}

void TestNumEdit::digitsLimited_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("maxDigits");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");

    // With at most three digits, 4 and 5 are refused, giving two beeps.
    QTest::newRow("column of three digits") << 0 << 3 << "12345"
                                            << "123" << 2;
    // Leading zeros are not counted, so 00123 fits in three digits.
    QTest::newRow("leading zeros are no digits of the value") << 0 << 3 << "00123"
                                                              << "00123" << 0;
    QTest::newRow("decimals do not count") << 2 << 3 << "123,45"
                                           << "123,45" << 0;
    // Without setMaxDigits, 13 of the 17 nines are accepted and 4 beep; with the two decimal
    // places that makes the 15 digits of the row's name.
    QTest::newRow("a double's 15 digits by default") << 2 << -1 << "99999999999999999"
                                                     << "9999999999999" << 4;
}

void TestNumEdit::digitsLimited() {
    QFETCH(int, decimals);
    QFETCH(int, maxDigits);
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, beeps);

    m_edit->setDecimals(decimals);
    // -1 means keep the edit's default digit limit.
    if (maxDigits >= 0)
        m_edit->setMaxDigits(maxDigits);
    QSignalSpy beeped(m_edit, &TNumEdit::beeped);
    focusEdit();
    type(keys);
    QCOMPARE(m_edit->text(), text);
    QCOMPARE(beeped.count(), beeps);
    // What leaves the box is the number it showed.
    m_other->setFocus(Qt::TabFocusReason);
    QCOMPARE(TNumEdit::parseValue(m_edit->text()), TNumEdit::parseValue(text));
}

void TestNumEdit::pasteOnlyNumbers_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");

    QTest::newRow("a plain number") << "12,5"
                                    << "12,5";
    QTest::newRow("a negative number") << "-7"
                                       << "-7";
    // Digits from other scripts, plain text, a number too long for a double and too many decimals
    // are each refused whole, leaving the empty value 0,00.
    QTest::newRow("Arabic-Indic digits") << QString::fromUtf8("\u0661\u0662") << "0,00";
    QTest::newRow("full-width digits") << QString::fromUtf8("\uFF11\uFF12") << "0,00";
    // 400 nines, more digits than a double holds.
    QTest::newRow("more digits than a double holds") << QString(400, u'9') << "0,00";
    QTest::newRow("text") << "doze"
                          << "0,00";
    QTest::newRow("too many decimals") << "1,234"
                                       << "0,00";
}

void TestNumEdit::pasteOnlyNumbers() {
    QFETCH(QString, clipboard);
    QFETCH(QString, text);

    focusEdit();
    QApplication::clipboard()->setText(clipboard);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(m_edit->text(), text);
    // The value must match the shown text, including the refused cases, where both are zero.
    QCOMPARE(m_edit->Value(), TNumEdit::parseValue(text));
}

void TestNumEdit::focusedWhenShownTypingReplaces() {
    // A window that opens with the focus in the box: the value is entered as
    // when the user moved into it, so typing replaces it.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new TNumEdit(&window);
    layout->addWidget(edit);
    edit->setDecimals(0);
    edit->setValue(1500);
    edit->setFocus();
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(edit->hasFocus());
    // The focus was set before the window was shown, yet the first key replaces 1500 instead of
    // being added to it.
    QTest::keyClicks(edit, "7");
    QCOMPARE(edit->text(), QString("7"));
}

void TestNumEdit::twoBoxesOutOfRangeDoNotFight() {
    // A second box, also set out of range, receives the focus from the first one.
    auto* second = new TNumEdit(m_window);
    m_window->layout()->addWidget(second);
    for (TNumEdit* e : {m_edit, second}) {
        e->setMinValue(10);
        e->setMaxValue(20);
        e->setValue(5);
    }
    QSignalSpy firstBeeps(m_edit, &TNumEdit::beeped);
    QSignalSpy secondBeeps(second, &TNumEdit::beeped);
    focusEdit();
    second->setFocus(Qt::TabFocusReason);
    // Gives both boxes' deferred focus handling time to settle.
    QTest::qWait(100);
    // The box left out of range takes the focus back once; the other one,
    // which only passed the focus on, neither beeps nor keeps it.
    QVERIFY(m_edit->hasFocus());
    QCOMPARE(firstBeeps.count(), 1);
    QCOMPARE(secondBeeps.count(), 0);
    // The second box still shows 5,00, because its text was never reformatted or checked.
    QCOMPARE(second->text(), QString("5,00"));
}

QTEST_MAIN(TestNumEdit)
#include "tst_numedit.moc"

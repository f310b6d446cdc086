/*
 * Checks keyboard handling on a sample dialog holding a line edit, a memo and another line edit.
 * Enter moves focus to the next field, except in the memo, where it inserts a newline and keeps
 * focus. Esc, the B_Sair button and the Sair1 action each hide the dialog.
 */
#include "framework/ui/singleform5.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

class SampleDialog : public TF_Single_Form5 {
public:
    SampleDialog()
    {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        first = new QLineEdit;
        memo = new QPlainTextEdit;
        last = new QLineEdit;
        layout->addWidget(first);
        layout->addWidget(memo);
        layout->addWidget(last);
        // The three fields are kept as members so tests can focus them and check where focus goes.
        setClientWidget(content);
    }
    QLineEdit* first;
    QPlainTextEdit* memo;
    QLineEdit* last;
};

class TestSingleForm5 : public QObject {
    Q_OBJECT

private slots:
    void enterMovesOnButAMemoKeepsIt()
    {
        SampleDialog dialog;
        dialog.show();
        // Key clicks go to the focused widget of the active window, so the test waits until the
        // dialog is active.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.first->setFocus();
        QTest::keyClick(dialog.first, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), dialog.memo);
        QTest::keyClicks(dialog.memo, "a");
        QTest::keyClick(dialog.memo, Qt::Key_Return);
        QTest::keyClicks(dialog.memo, "b");
        // Return in the memo produced a line break between a and b.
        QCOMPARE(dialog.memo->toPlainText(), QString("a\nb"));
        QCOMPARE(QApplication::focusWidget(), dialog.memo);
    }

    void escAndTheCloseCommandClose_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Esc") << 0;
        QTest::newRow("B_Sair") << 1;
        QTest::newRow("Sair1") << 2;
    }
    void escAndTheCloseCommandClose()
    {
        QFETCH(int, way);
        SampleDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.last->setFocus();
        if (way == 0)
            QTest::keyClick(dialog.last, Qt::Key_Escape);
        else if (way == 1)
            dialog.findChild<QToolButton*>("B_Sair")->click();
        else
            dialog.findChild<QAction*>("Sair1")->trigger();
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(TestSingleForm5)
#include "tst_singleform5.moc"

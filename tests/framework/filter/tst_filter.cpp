/*
 * Drives a parameter dialog built on TFilter through its modal loop. Both command buttons must
 * close it with a Rejected result. Return must move focus between line edits but stay inside a
 * multi-line editor. driveModal acts once the dialog runs and fails the test if the dialog stays
 * open.
 */
#include "framework/filter/filter.h"
#include "modaldriver.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A parameter dialog as a derived one builds it: its own controls below the bar.
class SampleParameters : public TFilter {
public:
    // The three controls sit in one widget handed to setClientWidget, so the memo lies between two
    // line edits in focus order.
    SampleParameters() {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        first = new QLineEdit(content);
        memo = new QPlainTextEdit(content);
        last = new QLineEdit(content);
        layout->addWidget(first);
        layout->addWidget(memo);
        layout->addWidget(last);
        setClientWidget(content);
    }
    QLineEdit* first;
    QPlainTextEdit* memo;
    QLineEdit* last;
};

} // namespace

class TestFilter : public QObject {
    Q_OBJECT
private slots:
    void bothCommandsOnlyClose_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("OK") << "B_OK";
        QTest::newRow("Cancela") << "B_Cancela";
    }

    // The action runs only after exec starts, so the button is found and checked while the dialog
    // is shown.
    void bothCommandsOnlyClose() {
        QFETCH(QString, command);
        SampleParameters dialog;
        QCOMPARE(dialog.windowTitle(), "Filter");
        driveModal([&](QWidget* w) {
            auto* button = childNamed<QToolButton>(w, command);
            QVERIFY(button);
            QVERIFY(button->isVisible());
            button->click();
        });
        // OK and Cancela alike must end exec with Rejected.
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    }

    // Return in first must move focus to memo, while Return inside memo inserts a line break and
    // keeps focus there; Cancela then ends the loop.
    void enterMovesOnButAMemoKeepsIt() {
        SampleParameters dialog;
        driveModal([&](QWidget* w) {
            dialog.first->setFocus();
            QTest::keyClick(dialog.first, Qt::Key_Return);
            QCOMPARE(w->focusWidget(), dialog.memo);
            QTest::keyClicks(dialog.memo, "a");
            QTest::keyClick(dialog.memo, Qt::Key_Return);
            QTest::keyClicks(dialog.memo, "b");
            QCOMPARE(dialog.memo->toPlainText(), "a\nb");
            QCOMPARE(w->focusWidget(), dialog.memo);
            childNamed<QToolButton>(w, "B_Cancela")->click();
        });
        dialog.exec();
    }
};

QTEST_MAIN(TestFilter)
#include "tst_filter.moc"

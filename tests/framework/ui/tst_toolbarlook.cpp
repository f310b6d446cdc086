#include "framework/ui/toolbarlook.h"

#include <QHBoxLayout>
#include <QImage>
#include <QToolButton>
#include <QtTest>

// The commands of the tool bar as the clerk sees them.
class TestToolBarLook : public QObject {
    Q_OBJECT

    // Pixels of the caption (below the glyph) drawn in a strong blue: the
    // navy of a command that can be used.
    static int navyPixels(QToolButton& button) {
        const QImage image = button.grab().toImage();
        int count = 0;
        for (int y = image.height() / 2; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.blue() > c.red() + 60 && c.blue() > c.green() + 60)
                    ++count;
            }
        return count;
    }

private slots:
    // A disabled command must not look clickable: its caption loses the navy.
    void disabledLooksDisabled() {
        QWidget bar;
        auto* layout = new QHBoxLayout(&bar);
        QToolButton button;
        button.setObjectName("B_Exclui");
        button.setText("&Exclui");
        ToolBarLook::styleButton(&button, 65, true);
        layout->addWidget(&button);
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));

        QVERIFY(navyPixels(button) > 0);
        button.setEnabled(false);
        QCOMPARE(navyPixels(button), 0);
        button.setEnabled(true);
        QVERIFY(navyPixels(button) > 0);
    }

    // A caption longer than the usual width widens the command instead of
    // being cut off; short captions keep the usual width.
    void captionsAreNeverCut_data() {
        QTest::addColumn<QString>("caption");
        QTest::newRow("short") << "&Novo";
        QTest::newRow("long") << "Print bank slips again";
    }
    void captionsAreNeverCut() {
        QFETCH(QString, caption);
        QWidget bar;
        auto* layout = new QHBoxLayout(&bar);
        auto* button = new QToolButton;
        button->setText(caption);
        ToolBarLook::styleButton(button, 65, true);
        layout->addWidget(button);
        layout->addStretch();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QVERIFY(button->width() >= 65);
        QVERIFY(button->width() >= button->sizeHint().width());
    }
};

QTEST_MAIN(TestToolBarLook)
#include "tst_toolbarlook.moc"

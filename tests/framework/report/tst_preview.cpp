// The preview window: generation once per showing, the zoom list, the paging
// buttons and the keys of the page box.

#include "framework/data/dataset.h"
#include "framework/data/numedit.h"
#include "framework/report/preview.h"
#include "framework/report/report.h"
#include "framework/report/reportviewer.h"
#include "modalhelper.h"
#include "module/datamodule.h"
#include "screentexts.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace {

// Three pages: one row of 250 mm on each.
struct ThreePages {
    // The data set is declared before the report, so the report, which points at it, is destroyed
    // first.
    TDataSet ds;
    TReport r;
    // One text column and three rows, so the report has three records to lay out.
    ThreePages() {
        ds.openLocal({{"NOME", FieldKind::Text}});
        for (const char* name : {"um", "dois", "tres"}) {
            ds.append();
            ds.fieldByName("NOME").setValue(QString(name));
            ds.post();
        }
        // The report reads its rows from ds, which must stay alive as long as r.
        r.dataSet = &ds;
        r.pageHeader.height = 10;
        r.pageHeader.addLabel("T", {0, 0, 100, 8}, "PAGINAS");
        r.detail.height = 250;
        r.detail.addDBText("N", {0, 0, 100, 8}, "NOME");
    }
};

// Runs `checks` on the shown preview of `report`, then closes it (also when a
// check fails).
void inPreview(TF_Preview& preview, TReport& report, std::function<void()> checks) {
    // The callback is registered before Execute because Execute does not return until the window
    // closes. A failing QCOMPARE returns early from checks, and the scope guard still closes the
    // preview, so Execute can return.
    onNextModal([&preview, checks](QWidget*) {
        const auto close = qScopeGuard([&] { preview.close(); });
        checks();
    });
    // Shows the preview of the report, and returns once the callback has closed it.
    preview.Execute(report);
}

// Vertical scroll positions: where a key test starts, and where it expects to end.
enum Scroll { Top, Middle, Bottom };

int position(QScrollBar* bar, Scroll where) {
    // Middle is half the maximum: with a maximum of 900 it gives 450.
    return where == Top ? bar->minimum() : where == Bottom ? bar->maximum() : bar->maximum() / 2;
}

} // namespace

class TestPreview : public QObject {
    Q_OBJECT

private slots:
    // The expected captions, zoom entries and status texts in these tests are the Brazilian
    // Portuguese ones.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    // The same preview object is executed twice, and BeforePrint counts the generations. After
    // showing n the count must be exactly n, so the zoom change and the focus move made while open
    // add none.
    void generatesOncePerShowing() {
        ThreePages f;
        TReport& r = f.r;
        int generations = 0;
        r.BeforePrint = [&](TReport&) { ++generations; };
        TF_Preview preview;
        for (int showing = 1; showing <= 2; ++showing) {
            inPreview(preview, r, [&] {
                QVERIFY(preview.Executed);
                QCOMPARE(preview.viewer()->pageCount(), 3);
                // Zoom changes and focus moves draw again but do not generate.
                auto* zoom = preview.findChild<QComboBox*>("AdrockComboBox1");
                zoom->setCurrentIndex(TF_Preview::Zoom50);
                preview.findChild<TNumEdit*>("NumEdit1")->setFocus();
            });
            // One generation per Execute: 1 after the first showing, 2 after the second.
            QCOMPARE(generations, showing);
        }
    }

    // BeforePrint throws while the report is generated. The exception must come out of Execute,
    // and the window must not be left showing.
    void engineErrorLeavesExecuteAndClosesTheWindow() {
        ThreePages f;
        TReport& r = f.r;
        r.BeforePrint = [](TReport&) { throw std::runtime_error("erro do relatório"); };
        TF_Preview preview;
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, preview.Execute(r));
        QVERIFY(!preview.isVisible());
    }

    // Checks the zoom entries in order, that page width is chosen at first, and that each entry,
    // walked from last to first, sets the viewer and hands focus back to the page box.
    void zoomEntries() {
        ThreePages f;
        TReport& r = f.r;
        TF_Preview preview;
        inPreview(preview, r, [&] {
            auto* zoom = preview.findChild<QComboBox*>("AdrockComboBox1");
            auto* box = preview.findChild<TNumEdit*>("NumEdit1");
            const QStringList expected{"Largura da Página",
                                       "Página Inteira",
                                       "Tamanho Normal",
                                       "10%",
                                       "25%",
                                       "50%",
                                       "75%",
                                       "100%",
                                       "150%"};
            QStringList entries;
            for (int i = 0; i < zoom->count(); ++i)
                entries << zoom->itemText(i);
            QCOMPARE(entries, expected);
            QCOMPARE(zoom->currentIndex(), 0);
            TReportViewer* viewer = preview.viewer();
            QCOMPARE(viewer->zoomSetting(), TReportViewer::ZoomSetting::PageWidth);
            // Indexed like the entries. The two zeros belong to the fitting modes, which are
            // checked through zoomSetting instead, and "Tamanho Normal" counts as 100.
            const int percentages[] = {0, 0, 100, 10, 25, 50, 75, 100, 150};
            for (int i = expected.size() - 1; i >= 0; --i) {
                // Focus is put on the combo box first, so the check that follows proves the choice
                // moves it to the page box.
                zoom->setFocus();
                zoom->setCurrentIndex(i);
                QCOMPARE(QApplication::focusWidget(), box);
                if (i == 0)
                    QCOMPARE(viewer->zoomSetting(), TReportViewer::ZoomSetting::PageWidth);
                else if (i == 1)
                    QCOMPARE(viewer->zoomSetting(), TReportViewer::ZoomSetting::WholePage);
                else
                    QCOMPARE(viewer->zoomPercentage(), percentages[i]);
            }
            // The whole page fits the view; page width fills its width.
            zoom->setCurrentIndex(TF_Preview::PaginaInteira);
            // A vertical maximum of 0 means the whole page fits the view with nothing to scroll.
            QCOMPARE(viewer->verticalScrollBar()->maximum(), 0);
            const double whole = viewer->pixelsPerMillimetre();
            zoom->setCurrentIndex(TF_Preview::TamanhoNormal);
            // Normal size must draw more pixels per millimetre than the whole-page fit.
            QVERIFY(viewer->pixelsPerMillimetre() > whole);
        });
    }

    // The page shows white on the darker background around it.
    void pageStandsOutFromTheBackground() {
        ThreePages f;
        TF_Preview preview;
        inPreview(preview, f.r, [&] {
            TReportViewer* viewer = preview.viewer();
            // The image is grabbed from the viewport, so the scroll bars are not in it.
            const QImage shown = viewer->viewport()->grab().toImage();
            const int middle = shown.height() / 2;
            // Half the dead-space width from the left edge lies in the background beside the page.
            // The middle of the image lies on the page.
            const QColor around = shown.pixelColor(viewer->deadSpace() / 2, middle);
            const QColor page = shown.pixelColor(shown.width() / 2, middle);
            QCOMPARE(page, viewer->palette().color(QPalette::Base));
            // The background must be more than 40 lightness units darker than the page.
            QVERIFY2(around.lightness() < page.lightness() - 40,
                     qPrintable(around.name() + " around a page of " + page.name()));
        });
    }

    // Judging by the pages reached, SpeedButton6 goes to the last page, 4 to the previous one, 3
    // to the first and 5 to the next. Each move also updates the page box and the status label.
    void pagingButtonsAndPageBox() {
        ThreePages f;
        TReport& r = f.r;
        TF_Preview preview;
        inPreview(preview, r, [&] {
            TReportViewer* viewer = preview.viewer();
            auto* box = preview.findChild<TNumEdit*>("NumEdit1");
            const auto click = [&](const char* name) {
                preview.findChild<QToolButton*>(name)->click();
            };
            QCOMPARE(viewer->absolutePageNo(), 1);
            click("SpeedButton6");
            QCOMPARE(viewer->absolutePageNo(), 3);
            // From page 1 the last page is 3, and the page box follows it.
            QCOMPARE(box->Value(), 3.0);
            click("SpeedButton4");
            QCOMPARE(box->Value(), 2.0);
            click("SpeedButton3");
            QCOMPARE(box->Value(), 1.0);
            click("SpeedButton5");
            QCOMPARE(viewer->absolutePageNo(), 2);
            QCOMPARE(preview.findChild<QLabel*>("L_Status")->text(), QString("Página 2 de 3"));
            // The page box takes a typed number on Return.
            box->setFocus();
            box->setText("3");
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(viewer->absolutePageNo(), 3);
            // Leaving the box goes to the typed page as well.
            box->setFocus();
            box->setText("1");
            preview.findChild<QComboBox*>("AdrockComboBox1")->setFocus();
            QCOMPARE(viewer->absolutePageNo(), 1);
        });
    }

    // Each row gives the page and scroll position to start from, a key and its modifiers, and the
    // page and scroll expected after it. Besides -1 and -2, -3 means ten steps down and -4 one
    // step up.
    void pageBoxKeys_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("scroll");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("expectedPage");
        QTest::addColumn<int>("expectedScroll"); // Scroll, or -1: one step down, -2: ten up
        const int none = Qt::NoModifier;
        // Inside a page, PgDn scrolls ten single steps and stays on the same page.
        QTest::newRow("PgDn inside the page")
            << 2 << int(Top) << int(Qt::Key_PageDown) << none << 2 << -3;
        // At the bottom, PgDn goes on to the top of the next page.
        QTest::newRow("PgDn at the bottom")
            << 2 << int(Bottom) << int(Qt::Key_PageDown) << none << 3 << int(Top);
        // On the last page there is no next page: the page stays 3 and the scroll ends at the top.
        QTest::newRow("PgDn at the bottom of the last")
            << 3 << int(Bottom) << int(Qt::Key_PageDown) << none << 3 << int(Top);
        QTest::newRow("PgUp inside the page")
            << 2 << int(Bottom) << int(Qt::Key_PageUp) << none << 2 << -2;
        // At the top, PgUp goes back to the bottom of the previous page.
        QTest::newRow("PgUp at the top")
            << 2 << int(Top) << int(Qt::Key_PageUp) << none << 1 << int(Bottom);
        // With Ctrl, End and Home change page (last or first). Without Ctrl they only scroll
        // within the current page.
        QTest::newRow("Ctrl+End") << 1 << int(Top) << int(Qt::Key_End) << int(Qt::ControlModifier)
                                  << 3 << int(Top);
        QTest::newRow("End") << 1 << int(Top) << int(Qt::Key_End) << none << 1 << int(Bottom);
        QTest::newRow("Ctrl+Home")
            << 3 << int(Middle) << int(Qt::Key_Home) << int(Qt::ControlModifier) << 1 << int(Top);
        QTest::newRow("Home") << 3 << int(Bottom) << int(Qt::Key_Home) << none << 3 << int(Top);
        QTest::newRow("Down") << 2 << int(Top) << int(Qt::Key_Down) << none << 2 << -1;
        QTest::newRow("Up") << 2 << int(Bottom) << int(Qt::Key_Up) << none << 2 << -4;
    }

    // Runs once for each row of pageBoxKeys_data.
    void pageBoxKeys() {
        QFETCH(int, page);
        QFETCH(int, scroll);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, expectedPage);
        QFETCH(int, expectedScroll);
        ThreePages f;
        TReport& r = f.r;
        TF_Preview preview;
        inPreview(preview, r, [&] {
            TReportViewer* viewer = preview.viewer();
            // 150% makes the page taller than the view, so there is room to scroll.
            preview.findChild<QComboBox*>("AdrockComboBox1")->setCurrentIndex(TF_Preview::Zoom150);
            auto* box = preview.findChild<TNumEdit*>("NumEdit1");
            // The zoom change leaves the focus in the page box, which is where the keys are sent.
            QCOMPARE(QApplication::focusWidget(), box);
            QScrollBar* bar = viewer->verticalScrollBar();
            // More than twenty steps of range: a ten-step move from either end, or from the
            // middle, then stays inside the range and is not clamped.
            QVERIFY(bar->maximum() > 20 * bar->singleStep());
            // The scroll position is set after the page change, so the key starts from the
            // position this row chose.
            viewer->gotoPage(page);
            bar->setValue(position(bar, Scroll(scroll)));
            // Relative rows compare against this value. For example, with a step of 20 the -3 row
            // expects before + 200.
            const int before = bar->value();
            QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(viewer->absolutePageNo(), expectedPage);
            QCOMPARE(box->Value(), double(expectedPage));
            switch (expectedScroll) {
            case -1:
                QCOMPARE(bar->value(), before + bar->singleStep());
                break;
            case -2:
                QCOMPARE(bar->value(), before - 10 * bar->singleStep());
                break;
            case -3:
                QCOMPARE(bar->value(), before + 10 * bar->singleStep());
                break;
            case -4:
                QCOMPARE(bar->value(), before - bar->singleStep());
                break;
            default:
                QCOMPARE(bar->value(), position(bar, Scroll(expectedScroll)));
            }
        });
    }

    // At 150% the page is wider than the view, so Right can scroll one step from 0 and Left brings
    // it back.
    void horizontalArrows() {
        ThreePages f;
        TReport& r = f.r;
        TF_Preview preview;
        inPreview(preview, r, [&] {
            preview.findChild<QComboBox*>("AdrockComboBox1")->setCurrentIndex(TF_Preview::Zoom150);
            QScrollBar* bar = preview.viewer()->horizontalScrollBar();
            QVERIFY(bar->maximum() > bar->singleStep());
            auto* box = preview.findChild<TNumEdit*>("NumEdit1");
            QTest::keyClick(box, Qt::Key_Right);
            QCOMPARE(bar->value(), bar->singleStep());
            QTest::keyClick(box, Qt::Key_Left);
            QCOMPARE(bar->value(), 0);
        });
    }

    // The open preview in Spanish and English: caption, commands, hints, zoom
    // entries and the page status all follow; nothing is cut off.
    void followsTheLanguage() {
        TDataModule_Library module;
        // Switches the module's language, then delivers the queued LanguageChange events so the
        // open window retranslates before anything is read.
        const auto language = [&module](int l) {
            module.setLanguage(l);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        };
        ThreePages f;
        TF_Preview preview;
        inPreview(preview, f.r, [&] {
            // The status reads alike in Portuguese and Spanish; English shows it.
            const ScreenTexts::Faults faults =
                ScreenTexts::check(&preview, language, {{"L_Status"}, {}});
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
            auto* status = preview.findChild<QLabel*>("L_Status");
            // Goes to page 2, so the status checked in English and Portuguese shows "2 of 3".
            preview.findChild<QToolButton*>("SpeedButton5")->click();
            // Judging by the expected texts, 3 gives English and 1 gives Portuguese.
            language(3);
            QCOMPARE(preview.windowTitle(), QString("Preview"));
            QCOMPARE(status->text(), QString("Page 2 of 3"));
            language(1);
            QCOMPARE(status->text(), QString("Página 2 de 3"));
        });
    }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"

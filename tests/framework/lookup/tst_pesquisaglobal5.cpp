/*
 * Exercises TF_PesquisaGlobal5, whose Open takes the statement, several positional settings, a
 * style, an order field and caller parameters, through its modal dialog. A single lookup is
 * created in initTestCase and reused. For that reason init empties the search box and sets upper
 * case before each test, and cleanup restores Portuguese after a test that changed the language.
 * Each driveModal callback runs on the dialog that the following Open shows. It picks a column in
 * ComboBox1, an operator in ComboBox2 and a case mode, searches with Enter, then picks or cancels.
 * The test checks the value Open returned. The last test contrasts this with TF_PesquisaGlobal2.
 */
#include "framework/data/dataset.h"
#include "framework/data/datasetmodel.h"
#include "framework/filter/sqlmarkers.h"
#include "framework/lookup/pesquisaglobal2.h"
#include "framework/lookup/pesquisaglobal5.h"
#include "framework/ui/guard.h"
#include "lookuptable.h"
#include "messagescript.h"
#include "modaldriver.h"
#include "module/datamodule.h"
#include "modulesession.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Assumes the modal widget is a LookupDialog; the cast is not checked.
TDataSet* queryOf(QWidget* w) {
    return static_cast<LookupDialog*>(w)->Query;
}

// Names come from the field literally called "Razão Social", read row by row in the data set's
// current order.
QStringList names(QWidget* w) {
    const TDataSet* q = queryOf(w);
    QStringList out;
    for (int row = 0; row < q->recordCount(); ++row)
        out << q->valueAt(row, q->fieldByName("Razão Social").index()).toString();
    return out;
}

// A failing QVERIFY returns only from this helper. The test is already marked failed, but the
// caller goes on.
void choose(QWidget* w, const char* combo, const QString& text) {
    auto* box = childNamed<QComboBox>(w, combo);
    QVERIFY(box);
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
}

// Types into the search box and presses Enter there.
void search(QWidget* w, const QString& text) {
    auto* box = childNamed<QLineEdit>(w, "Word_Search");
    QVERIFY(box);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

void cancel(QWidget* w) {
    childNamed<QToolButton>(w, "B_Cancela")->click();
}

} // namespace

class TestPesquisaGlobal5 : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;
    // Shared by every test, so state such as the typed text and the case mode carries over unless
    // init resets it.
    std::unique_ptr<TF_PesquisaGlobal5> m_lookup;

    // The default arguments mean word-search style with no order field and no parameters. Tests
    // read the result as the row's code.
    QVariant openWords(const QString& orderField = {}, const QVariantMap& params = {},
                       const QString& sql = kLookupSql) {
        return m_lookup->Open(sql, 1, 2, 1, pgWordSearch, orderField, params);
    }

private slots:
    void initTestCase() {
        m_session = std::make_unique<ModuleSession>();
        createLookupTable(m_session->db());
        m_lookup = std::make_unique<TF_PesquisaGlobal5>();
    }
    void cleanupTestCase() {
        m_lookup.reset();
        m_session.reset();
    }
    // Restores the language even when followsTheLanguage fails before switching back, so later
    // captions stay in Portuguese.
    void cleanup() {
        if (DataModule_Library->language() != TDataModule_Library::Portuguese)
            DataModule_Library->setLanguage(TDataModule_Library::Portuguese);
    }
    // Undoes what the previous use kept: the typed text and the case mode.
    void init() {
        m_lookup->findChild<QLineEdit*>("Word_Search")->clear();
        m_lookup->findChild<QRadioButton*>("RadioMaiuscula")->setChecked(true);
    }

    // A search that finds one row takes it at once; the typed text is data.
    void singleMatchIsTaken_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("code");

        // With Iniciado in upper case, "d'av" matches one row, code 2. The quote does not break
        // the search.
        QTest::newRow("quote, upper case") << "Razão Social"
                                           << "Iniciado"
                                           << "RadioMaiuscula"
                                           << "d'av" << 2;
        // Contendo "0%" finds only code 3, because % is not a wildcard.
        QTest::newRow("percent is no wildcard") << "Razão Social"
                                                << "Contendo"
                                                << "RadioMaiuscula"
                                                << "0%" << 3;
        // Lower case Contendo "A_L" finds only code 18, because _ matches only an underscore.
        QTest::newRow("underscore is no wildcard") << "Razão Social"
                                                   << "Contendo"
                                                   << "RadioMinuscula"
                                                   << "A_L" << 18;
        QTest::newRow("sql fragment as typed") << "Razão Social"
                                               << "="
                                               << "RadioIdentico"
                                               << "x' OR '1'='1" << 6;
        // "20" is compared with Código as a number, and only code 29 is greater.
        QTest::newRow("number column compared as number") << "Código"
                                                          << ">"
                                                          << "RadioIdentico"
                                                          << "20" << 29;
        // In upper case mode Código is compared as text, so Finalizado "9" ends-with matches code
        // 29.
        QTest::newRow("number column as text") << "Código"
                                               << "Finalizado"
                                               << "RadioMaiuscula"
                                               << "9" << 29;
        QTest::newRow("finalizado") << "Razão Social"
                                    << "Finalizado"
                                    << "RadioMaiuscula"
                                    << "vano" << 5;
    }

    // A single match closes the dialog by itself, so the callback ends without a pick. Open
    // returns that row's code and leaves the Query closed.
    void singleMatchIsTaken() {
        QFETCH(QString, column);
        QFETCH(QString, operador);
        QFETCH(QString, mode);
        QFETCH(QString, typed);
        QFETCH(int, code);

        driveModal([&](QWidget* w) {
            choose(w, "ComboBox1", column);
            choose(w, "ComboBox2", operador);
            childNamed<QRadioButton>(w, mode.toLatin1())->setChecked(true);
            search(w, typed);
        });
        const QVariant result = openWords();
        QCOMPARE(result.toInt(), code);
        QVERIFY(!m_lookup->Query->isActive());
    }

    // A search the database refuses does not change how the column is
    // compared in the next one.
    void failedSearchKeepsTheColumnKind() {
        // The handler collects error texts instead of showing them. The previous handler is kept
        // so it can be put back.
        QStringList errors;
        const ErrorHandler before =
            setErrorHandler([&](QObject*, const QString& m) { errors << m; });
        driveModal([&](QWidget* w) {
            choose(w, "ComboBox1", "Código");
            choose(w, "ComboBox2", "=");
            childNamed<QRadioButton>(w, "RadioIdentico")->setChecked(true);
            // Comparing Código with "abc" as a number is refused, which gives exactly one error.
            search(w, "abc");
            QCOMPARE(errors.size(), 1);
            // Upper case compares the number column as text, never as text
            // of a column taken for one.
            childNamed<QRadioButton>(w, "RadioMaiuscula")->setChecked(true);
            search(w, "29");
        });
        const QVariant result = openWords();
        // Put back before the checks, so a failing QCOMPARE cannot leave the collecting handler
        // installed.
        setErrorHandler(before);
        QCOMPARE(result.toInt(), 29);
        QCOMPARE(errors.size(), 1);
    }

    // Contendo "sil" leaves two rows. The cursor goes to the first and focus to the grid. A second
    // search replaces the condition instead of adding to it. Picking row 1 (SILVANO) returns code
    // 5.
    void severalMatchesStayForTheUserToPick() {
        driveModal([&](QWidget* w) {
            choose(w, "ComboBox2", "Contendo");
            search(w, "sil");
            QCOMPARE(names(w), (QStringList{"ANA SILVA", "SILVANO"}));
            QCOMPARE(queryOf(w)->recNo(), 0);
            auto* grid = childNamed<QTableView>(w, "DBGrid1");
            QCOMPARE(w->focusWidget(), grid);
            // A second search leaves one condition in the statement.
            search(w, "silva");
            const QStringList sql = queryOf(w)->sql();
            QCOMPARE(sql.count(kWhereMarker), 1);
            QCOMPARE(sql.filter(QRegularExpression("^WHERE ")).size(), 1);
            QCOMPARE(names(w), (QStringList{"ANA SILVA", "SILVANO"}));
            grid->setCurrentIndex(grid->model()->index(1, 1));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QCOMPARE(openWords().toInt(), 5);
    }

    // With zero rows found, the dialog stays open. Cancelling it makes Open return null.
    void noMatchKeepsTheDialogOpen() {
        driveModal([&](QWidget* w) {
            search(w, "nobody");
            QVERIFY(w->isVisible());
            QCOMPARE(queryOf(w)->recordCount(), 0);
            cancel(w);
        });
        QVERIFY(openWords().isNull());
    }

    void cancellingReturnsNull_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancela") << false;
        QTest::newRow("Esc") << true;
    }

    // The Cancela button and the Escape key both return null and close the Query.
    void cancellingReturnsNull() {
        QFETCH(bool, escape);
        driveModal([&](QWidget* w) {
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                cancel(w);
        });
        QVERIFY(openWords().isNull());
        QVERIFY(!m_lookup->Query->isActive());
    }

    // ComboBox1 offers exactly 3 columns, with Razão Social first, and no ROWID. Grid column 3 is
    // hidden, and it stays hidden after a search reopens the query.
    void rowIdIsNeitherShownNorOffered() {
        driveModal([&](QWidget* w) {
            auto* columns = childNamed<QComboBox>(w, "ComboBox1");
            QCOMPARE(columns->count(), 3);
            QCOMPARE(columns->currentText(), "Razão Social");
            QCOMPARE(columns->findText("ROWID"), -1);
            auto* grid = childNamed<QTableView>(w, "DBGrid1");
            QVERIFY(grid->isColumnHidden(3));
            QVERIFY(!grid->isColumnHidden(1));
            search(w, "s");
            QVERIFY(grid->isColumnHidden(3));
            cancel(w);
        });
        openWords();
    }

    // openWords("Código") orders by code at first, so ANA SILVA leads. Clicking section 2 orders
    // by Cidade, which puts SILVANO first and makes the ORDER BY clause the statement's last line.
    void titleClickOrdersTheFoundRows() {
        driveModal([&](QWidget* w) {
            QCOMPARE(names(w).first(), "ANA SILVA");
            choose(w, "ComboBox2", "Contendo");
            search(w, "SIL");
            auto* grid = childNamed<QTableView>(w, "DBGrid1");
            grid->horizontalHeader()->sectionClicked(2);
            QCOMPARE(names(w), (QStringList{"SILVANO", "ANA SILVA"}));
            QCOMPARE(queryOf(w)->sql().last(), "ORDER BY \"Cidade\"");
            cancel(w);
        });
        openWords("Código");
    }

    // The caller's :minimo value of 5 drops codes below 5, and the order is by Razão Social.
    // Uppercase names sort before lowercase ones, and those before "x".
    void initialOrderAndCallerParameters() {
        driveModal([&](QWidget* w) {
            // The test database orders text by code points.
            QCOMPARE(names(w),
                     (QStringList{"MARIAXLIMA", "SILVANO", "maria_lima", "x' OR '1'='1"}));
            cancel(w);
        });
        openWords("Razão Social", {{"minimo", 5}},
                  QString(kLookupSql) + "\n WHERE codigo >= :minimo");
    }

    // In pgSingle style the search panel, B_Localiza and Pesquisar1 are unavailable, and focus
    // starts in the grid. For this Open's arguments, row 2 returns "SAO PAULO".
    void searchIsOfferedOnlyInWordSearchStyle() {
        driveModal([&](QWidget* w) {
            QVERIFY(!childNamed<QWidget>(w, "Panel1")->isVisible());
            QVERIFY(!childNamed<QWidget>(w, "B_Localiza")->isVisible());
            QVERIFY(!childNamed<QAction>(w, "Pesquisar1")->isEnabled());
            auto* grid = childNamed<QTableView>(w, "DBGrid1");
            QCOMPARE(w->focusWidget(), grid);
            grid->setCurrentIndex(grid->model()->index(2, 0));
            QTest::keyClick(grid, Qt::Key_Return);
        });
        QCOMPARE(m_lookup->Open(kLookupSql, 3, 1, 1, pgSingle, {}).toString(), "SAO PAULO");
    }

    // Between two uses the typed text and the case mode stay, the column and
    // operator are set again by each Open.
    void reuseKeepsTextAndCaseMode() {
        driveModal([&](QWidget* w) {
            choose(w, "ComboBox1", "Cidade");
            choose(w, "ComboBox2", "<>");
            childNamed<QRadioButton>(w, "RadioMinuscula")->setChecked(true);
            auto* box = childNamed<QLineEdit>(w, "Word_Search");
            QTest::keyClicks(box, "abc");
            QVERIFY(childNamed<QToolButton>(w, "B_Localiza")->isEnabled());
            box->clear();
            QVERIFY(!childNamed<QToolButton>(w, "B_Localiza")->isEnabled());
            QTest::keyClicks(box, "abc");
            cancel(w);
        });
        openWords();
        driveModal([&](QWidget* w) {
            auto* box = childNamed<QLineEdit>(w, "Word_Search");
            QCOMPARE(box->text(), "abc");
            QCOMPARE(box->selectedText(), "abc");
            QVERIFY(childNamed<QRadioButton>(w, "RadioMinuscula")->isChecked());
            QCOMPARE(childNamed<QComboBox>(w, "ComboBox1")->currentText(), "Código");
            QCOMPARE(childNamed<QComboBox>(w, "ComboBox2")->currentText(), "Finalizado");
            cancel(w);
        });
        m_lookup->Open(kLookupSql, 1, 1, 2, pgWordSearch, {});
    }

    // After the switch to English the captions change, but the operator keeps its index. "VANO"
    // with "Ends with" still finds SILVANO, code 5.
    void followsTheLanguage() {
        driveModal([&](QWidget* w) {
            auto* operators = childNamed<QComboBox>(w, "ComboBox2");
            QCOMPARE(operators->currentText(), "Finalizado");
            DataModule_Library->setLanguage(TDataModule_Library::English);
            // The new captions appear only once the posted events have been delivered.
            QCoreApplication::sendPostedEvents();
            QCOMPARE(w->windowTitle(), "Search ");
            QCOMPARE(operators->currentText(), "Ends with");
            QCOMPARE(operators->itemText(3), "=");
            QCOMPARE(childNamed<QToolButton>(w, "B_Localiza")->text(), "&Find");
            QCOMPARE(childNamed<QAction>(w, "Pesquisar1")->text(), "&Find");
            QCOMPARE(childNamed<QRadioButton>(w, "RadioMaiuscula")->text(), "&Upper case");
            // The search still uses the operator, whatever its caption.
            search(w, "VANO");
        });
        const QVariant picked = m_lookup->Open(kLookupSql, 1, 2, 2, pgWordSearch, {});
        // Switched back before the checks, so a failing QCOMPARE cannot leave English for later
        // tests.
        DataModule_Library->setLanguage(TDataModule_Library::Portuguese);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(picked.toInt(), 5);
        QCOMPARE(m_lookup->windowTitle(), "Pesquisa ");
    }

    // The second kind shows a single match and waits, and shows the row identifier.
    void secondKindOnlyShowsTheMatch() {
        TF_PesquisaGlobal2 lookup;
        driveModal([&](QWidget* w) {
            auto* operators = childNamed<QComboBox>(w, "ComboBox2");
            QCOMPARE(operators->currentText(), "Contendo");
            QVERIFY(operators->font().bold());
            QVERIFY(childNamed<QComboBox>(w, "ComboBox1")->findText("ROWID") >= 0);
            QVERIFY(!childNamed<QTableView>(w, "DBGrid1")->isColumnHidden(3));
            search(w, "avila");
            QVERIFY(w->isVisible());
            QCOMPARE(names(w), QStringList{"D'AVILA"});
            childNamed<QPushButton>(w, "B_Pesquisa")->click();
            QCOMPARE(names(w), QStringList{"D'AVILA"});
            childNamed<QToolButton>(w, "B_OK")->click();
        });
        QCOMPARE(lookup.Open(kLookupSql, 4, 2, 1, pgWordSearch).toInt(), 102);
    }
};

QTEST_MAIN(TestPesquisaGlobal5)
#include "tst_pesquisaglobal5.moc"

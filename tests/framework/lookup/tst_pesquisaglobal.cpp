/*
 * Drives the word-search lookup dialog TF_PesquisaGlobal through its modal window, against the
 * table that createLookupTable builds once per run. init gives each test a fresh lookup: its Query
 * holds a statement whose :WordSearch parameter the dialog fills, WordSearch is on and ResultField
 * is 2. Inside the driveModal callback the test types, clicks and inspects the live Query.
 * Afterwards Open returns the picked row's ResultField value, or null on cancel, and GetResults
 * reads other fields of the last pick.
 */
#include "framework/data/dataset.h"
#include "framework/lookup/pesquisaglobal.h"
#include "lookuptable.h"
#include "messagescript.h"
#include "modaldriver.h"
#include "modulesession.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// The dialog binds :WordSearch from the search box, with the pattern shaped by the checked radio
// button. Because the typed text is a bound value, it never becomes part of the SQL.
const char* const kPreparedSql =
    "SELECT codigo, nome FROM t_pessoa\n WHERE upper(nome) LIKE :WordSearch\n ORDER BY codigo";

// Reads the rows by position, so the list shows the data set's current order, which the sorting
// tests rely on.
QStringList names(const TDataSet& q) {
    QStringList out;
    for (int row = 0; row < q.recordCount(); ++row)
        out << q.valueAt(row, q.fieldByName("nome").index()).toString();
    return out;
}

// The mode is set before typing, and the box is cleared so text from an earlier search is not
// appended to. The B_Pesquisa click runs the search.
void searchFor(QWidget* w, const char* mode, const QString& text) {
    childNamed<QRadioButton>(w, mode)->setChecked(true);
    auto* box = childNamed<QLineEdit>(w, "Word_Search");
    box->clear();
    QTest::keyClicks(box, text);
    childNamed<QPushButton>(w, "B_Pesquisa")->click();
}

// Emits the header's sectionClicked as a title click would, without needing the header's geometry.
// Column indexes start at 0.
void clickTitle(QWidget* w, int column) {
    emit childNamed<QTableView>(w, "DBGrid1")->horizontalHeader()->sectionClicked(column);
}

} // namespace

class TestPesquisaGlobal : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;
    // Replaced in every init, and reset before m_session in cleanupTestCase, so no lookup outlives
    // the session's database.
    std::unique_ptr<TF_PesquisaGlobal> m_lookup;

private slots:
    void initTestCase() {
        m_session = std::make_unique<ModuleSession>();
        createLookupTable(m_session->db());
    }
    void cleanupTestCase() {
        m_lookup.reset();
        m_session.reset();
    }
    void init() {
        m_lookup = std::make_unique<TF_PesquisaGlobal>();
        m_lookup->Query->setSql(QString(kPreparedSql));
        m_lookup->WordSearch = true;
        m_lookup->ResultField = 2;
    }

    // The trace: 8 rows before any search, with focus in the box. RadioButton2 with "sil" gives
    // only SILVANO, not ANA SILVA. RadioButton1 with " sil " gives both, so the surrounding spaces
    // are dropped. RadioButton3 with "lima" gives the two names ending in lima.
    void searchFillsThePreparedParameter() {
        const TDataSet& query = *m_lookup->Query;
        driveModal([&](QWidget* w) {
            QCOMPARE(query.recordCount(), 8);
            QCOMPARE(w->focusWidget(), childNamed<QLineEdit>(w, "Word_Search"));
            searchFor(w, "RadioButton2", "sil");
            QCOMPARE(names(query), QStringList{"SILVANO"});
            searchFor(w, "RadioButton1", " sil ");
            QCOMPARE(names(query), (QStringList{"ANA SILVA", "SILVANO"}));
            searchFor(w, "RadioButton3", "lima");
            QCOMPARE(names(query), (QStringList{"maria_lima", "MARIAXLIMA"}));
            // The % sign is matched literally, so "0%" finds only 50% OFF instead of acting as a
            // wildcard.
            searchFor(w, "RadioButton1", "0%");
            QCOMPARE(names(query), QStringList{"50% OFF"});
            // The quotes and OR are matched as plain text, so only the row whose name holds that
            // text is found.
            searchFor(w, "RadioButton1", "' or '1'='1");
            QCOMPARE(names(query), QStringList{"x' OR '1'='1"});
            auto* grid = childNamed<QTableView>(w, "DBGrid1");
            grid->setFocus();
            // Return on the grid takes the current row, which is the single row left by the last
            // search.
            QTest::keyClick(grid, Qt::Key_Return);
        });
        // Open gives field 2 (the name), GetResults(1) gives the code of that same row, Results
        // holds both fields, and the query is closed again.
        QCOMPARE(m_lookup->Open().toString(), "x' OR '1'='1");
        QCOMPARE(m_lookup->GetResults(1).toInt(), 6);
        QCOMPARE(m_lookup->Results.size(), 2);
        QVERIFY(!query.isActive());

        // Cancelling returns null and keeps the last pick; the box starts empty.
        driveModal([&](QWidget* w) {
            QCOMPARE(childNamed<QLineEdit>(w, "Word_Search")->text(), QString());
            childNamed<QToolButton>(w, "B_Cancela")->click();
        });
        // GetResults(3) is null because the last pick had only 2 fields.
        QVERIFY(m_lookup->Open().isNull());
        QCOMPARE(m_lookup->GetResults(1).toInt(), 6);
        QVERIFY(m_lookup->GetResults(3).isNull());
    }

    // With WordSearch off, the search panel and the Pesquisar1 action are unusable. Row 1 of the
    // code-ordered grid gives code 2, through ResultField 1.
    void withoutWordSearchThePanelIsHidden() {
        m_lookup->Query->setSql(QString("SELECT codigo, nome FROM t_pessoa ORDER BY codigo"));
        m_lookup->WordSearch = false;
        m_lookup->ResultField = 1;
        driveModal([&](QWidget* w) {
            QVERIFY(!childNamed<QWidget>(w, "Panel1")->isVisible());
            QVERIFY(!childNamed<QAction>(w, "Pesquisar1")->isEnabled());
            auto* grid = childNamed<QTableView>(w, "DBGrid1");
            grid->setCurrentIndex(grid->model()->index(1, 1));
            childNamed<QToolButton>(w, "B_OK")->click();
        });
        QCOMPARE(m_lookup->Open().toInt(), 2);
    }

    // Each click on the same title flips between ASC and DESC and replaces the ORDER BY clause.
    // The rows then equal the earlier result sorted, and then reversed, while the WHERE with
    // :WordSearch stays.
    void titleClicksAlternateAndKeepTheSearch() {
        const TDataSet& query = *m_lookup->Query;
        driveModal([&](QWidget* w) {
            searchFor(w, "RadioButton1", "a");
            const QStringList found = names(query);
            clickTitle(w, 1);
            QVERIFY(query.sql().join('\n').endsWith("order by \"nome\" ASC /* ORDER ASC */"));
            QStringList ascending = found;
            std::sort(ascending.begin(), ascending.end());
            QCOMPARE(names(query), ascending);
            clickTitle(w, 1);
            QVERIFY(query.sql().join('\n').endsWith("order by \"nome\" DESC /* ORDER DESC */"));
            QStringList descending = ascending;
            std::reverse(descending.begin(), descending.end());
            QCOMPARE(names(query), descending);
            QVERIFY(query.sql().join('\n').contains("where upper(nome) LIKE :WordSearch"));
            childNamed<QToolButton>(w, "B_Cancela")->click();
        });
        m_lookup->Open();
    }

    // When the ordering click fails, one Error box "Erro no filtro!" is shown. The statement is
    // restored exactly, the rows are unchanged and the dialog stays open.
    void failedOrderingPutsTheOldStatementBack() {
        const QString sql =
            "SELECT * FROM (SELECT codigo, nome FROM t_pessoa ORDER BY nome LIMIT 3) q\n"
            " WHERE upper(nome) LIKE :WordSearch";
        m_lookup->Query->setSql(sql);
        const TDataSet& query = *m_lookup->Query;
        MessageScript boxes;
        driveModal([&](QWidget* w) {
            const QStringList before = names(query);
            clickTitle(w, 0);
            QCOMPARE(boxes.texts(), QStringList{"Erro no filtro!"});
            QCOMPARE(boxes.shown().first().kind, MessageKind::Error);
            QCOMPARE(query.sql().join('\n'), sql);
            QCOMPARE(names(query), before);
            QVERIFY(w->isVisible());
            childNamed<QToolButton>(w, "B_Cancela")->click();
        });
        m_lookup->Open();
    }
};

QTEST_MAIN(TestPesquisaGlobal)
#include "tst_pesquisaglobal.moc"

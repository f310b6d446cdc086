/*
 * Drives the TF_FiltroGlobal2 criteria dialog through its own widgets and checks what its Filtro
 * call does to a query prepared by init. Each test gives driveModal the user's steps before
 * calling Filtro, and those steps act on the window passed to them. The helpers find row controls
 * inside the criteria grid by object name, pick list entries by their stored word and type into
 * edits. Tests then check OK, the message texts, the names the query returns and the rows left in
 * Q_Criterio. cleanup restores Portuguese after every test because most expected texts are
 * Portuguese.
 */
#include "filtertable.h"
#include "framework/data/dataset.h"
#include "framework/filter/criteriagrid.h"
#include "framework/filter/criteriatable.h"
#include "framework/filter/filtroglobal2.h"
#include "messagescript.h"
#include "modaldriver.h"
#include "module/datamodule.h"
#include "modulesession.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// One criteria row as a user enters it: connector, field, operator and up to two values. insertRow
// leaves an empty value untyped.
struct TypedRow {
    QString conector, campo, operador, valor1, valor2;
};

CriteriaGrid* gridOf(QWidget* dialog) {
    return childNamed<CriteriaGrid>(dialog, "DBCtrlGrid1");
}

// Looks the control up inside the panel of the given grid row and gives null when rowPanel gives
// none. choose and typeInto then fail on their QVERIFY.
template <typename T> T* control(QWidget* dialog, int row, const char* name) {
    QWidget* panel = gridOf(dialog)->rowPanel(row);
    return panel ? panel->findChild<T*>(name) : nullptr;
}

// Picks an entry of a drop-down list the way a user does; `value` is what
// the entry stands for (the stored word), whatever the language shows.
void choose(QComboBox* box, const QString& value) {
    QVERIFY(box);
    // findData matches the entry's data, not its shown text, so the same stored word works in
    // every language.
    const int index = box->findData(value);
    const QString& text = value;
    QVERIFY2(index >= 0, qPrintable(text));
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt only sends for a user's pick. Emitting it
    // runs the dialog's handlers, such as the operator rules on the value boxes.
    emit box->activated(index);
}

void typeInto(QLineEdit* edit, const QString& text) {
    QVERIFY(edit);
    // Selecting all and pressing Delete clears the old text by keys, so the edit sees the clearing
    // as typing before the new text is typed.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

TDataSet* criteriaTable(QWidget* dialog) {
    // Assumes the window passed to the driveModal steps is the dialog itself.
    return static_cast<TF_FiltroGlobal2*>(dialog)->Q_Criterio;
}

// Adds a row with the navigator (above the current row, as the navigator
// does) and fills it through its controls.
void insertRow(QWidget* dialog, const TypedRow& r) {
    childNamed<QToolButton>(dialog, "nbInsert")->click();
    // The new record becomes current, and its record number is used as the grid row index of its
    // panel.
    const int row = criteriaTable(dialog)->recNo();
    choose(control<QComboBox>(dialog, row, "DBComboBox3"), r.conector);
    choose(control<QComboBox>(dialog, row, "DBComboBox1"), r.campo);
    choose(control<QComboBox>(dialog, row, "DBComboBox2"), r.operador);
    // Values are typed only after the operator is chosen because choosing an operator can clear or
    // lock the value boxes, as operatorRulesOnValueBoxes shows.
    if (!r.valor1.isEmpty())
        typeInto(control<QLineEdit>(dialog, row, "DBEdit1"), r.valor1);
    if (!r.valor2.isEmpty())
        typeInto(control<QLineEdit>(dialog, row, "DBEdit2"), r.valor2);
}

// Enters the rows in the order given: each new one above the first.
void enterRows(QWidget* dialog, const QList<TypedRow>& rows) {
    // Walks the list backwards and inserts each row above the first, so for {A, B} B goes in first
    // and A above it, giving A, B.
    for (auto r = rows.rbegin(); r != rows.rend(); ++r) {
        criteriaTable(dialog)->first();
        insertRow(dialog, *r);
    }
}

void clickOk(QWidget* dialog) {
    childNamed<QToolButton>(dialog, "B_OK")->click();
}

} // namespace

// Lets the QTest data columns hold these types.
Q_DECLARE_METATYPE(TypedRow)
Q_DECLARE_METATYPE(QList<TypedRow>)

class TestFiltroGlobal2 : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;
    // Rebuilt by init before every test so filtering in one test cannot change the query another
    // test sees.
    std::unique_ptr<TDataSet> m_query;

    // The "nome" column of the query's current result, in result order.
    QStringList names() const { return columnValues(*m_query, "nome"); }

private slots:
    void initTestCase() {
        m_session = std::make_unique<ModuleSession>();
        // One session and one filter table serve every test.
        createFilterTable(m_session->db());
    }
    void cleanupTestCase() {
        // The query is released before the session that created the table.
        m_query.reset();
        m_session.reset();
    }
    void cleanup() {
        // Qt calls cleanup after each test even when it fails, so a failure partway through
        // followsTheLanguage does not leave English for the later tests.
        if (DataModule_Library->language() != TDataModule_Library::Portuguese)
            DataModule_Library->setLanguage(TDataModule_Library::Portuguese);
    }
    void init() {
        m_query = std::make_unique<TDataSet>();
        prepareFilterQuery(*m_query);
    }

    void filtersWithTypedCriteria_data() {
        QTest::addColumn<QList<TypedRow>>("rows");
        QTest::addColumn<QStringList>("expected");

        // The OU connector joins the two rows, so a name containing SILVA or a city equal to RIO
        // matches.
        QTest::newRow("contendo, ou igual")
            << QList<TypedRow>{{"E", "nome", "CONTENDO", "SILVA", {}},
                               {"OU", "cidade", "IGUAL", "RIO", {}}}
            << QStringList{"ANA SILVA", "D'AVILA"};
        // A typed quote and an SQL fragment must match only the names that hold them as text.
        QTest::newRow("typed quote")
            << QList<TypedRow>{{"E", "nome", "IGUAL", "D'AVILA", {}}} << QStringList{"D'AVILA"};
        QTest::newRow("typed sql") << QList<TypedRow>{{"E", "nome", "IGUAL", "x' OR '1'='1", {}}}
                                   << QStringList{"x' OR '1'='1"};
        // The percent is matched as a character, so "0%" finds "50% OFF" but not "500 X".
        QTest::newRow("typed percent")
            << QList<TypedRow>{{"E", "nome", "CONTENDO", "0%", {}}} << QStringList{"50% OFF"};
        QTest::newRow("entre dates")
            << QList<TypedRow>{{"E", "emissao", "ENTRE", "01/02/2025", "15/02/2025"}}
            << QStringList{"ANA SILVA"};
        // NULO takes no value.
        QTest::newRow("nulo") << QList<TypedRow>{{"E", "cidade", "NULO", {}, {}}}
                              << QStringList{"500 X"};
    }

    void filtersWithTypedCriteria() {
        QFETCH(QList<TypedRow>, rows);
        QFETCH(QStringList, expected);

        MessageScript boxes;
        TF_FiltroGlobal2 dialog;
        driveModal([&](QWidget* w) {
            enterRows(w, rows);
            clickOk(w);
        });
        // Filtro shows the dialog modally, and the steps given to driveModal run on it then.
        dialog.Filtro(*m_query);

        QVERIFY(dialog.OK);
        QCOMPARE(boxes.texts(), QStringList());
        QCOMPARE(names(), expected);
        // The caller's own parameter keeps its value after the filter rewrites the query.
        QCOMPARE(m_query->param("minimo").toInt(), 10);
        // Every entered row stays in Q_Criterio after OK.
        QCOMPARE(criteriaOf(*dialog.Q_Criterio).size(), rows.size());
        QVERIFY(dialog.ParametersValues.isEmpty());
    }

    void newRowDefaultsAndRemoval() {
        TF_FiltroGlobal2 dialog;
        driveModal([&](QWidget* w) {
            auto* insert = childNamed<QToolButton>(w, "nbInsert");
            insert->click();
            insert->click();
            QCOMPARE(gridOf(w)->rowCount(), 2);
            QCOMPARE(control<QComboBox>(w, 0, "DBComboBox3")->currentText(), "E");
            QCOMPARE(control<QComboBox>(w, 0, "DBComboBox1")->currentText(), "id");
            QCOMPARE(control<QComboBox>(w, 0, "DBComboBox2")->currentText(), "IGUAL");
            // Twelve operators and five fields are offered; the new row gets the first field,
            // "id".
            QCOMPARE(control<QComboBox>(w, 0, "DBComboBox2")->count(), 12);
            QCOMPARE(control<QComboBox>(w, 0, "DBComboBox1")->count(), 5);
            // Removing asks nothing.
            childNamed<QToolButton>(w, "nbDelete")->click();
            QCOMPARE(gridOf(w)->rowCount(), 1);
            childNamed<QToolButton>(w, "B_Cancela")->click();
        });
        // Created after driveModal but before Filtro, so it watches the whole dialog run.
        MessageScript boxes;
        dialog.Filtro(*m_query);
        QVERIFY(boxes.shown().isEmpty());
        // The default field is the one the new rows received.
        QCOMPARE(dialog.CampoDefault, "id");
        // Cancel does not undo grid edits: the row left after the delete is still in Q_Criterio.
        const QList<FilterCriterion> kept = criteriaOf(*dialog.Q_Criterio);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().conector, "E");
        QCOMPARE(kept.first().campo, "id");
        QCOMPARE(kept.first().operador, "IGUAL");
    }

    void operatorRulesOnValueBoxes() {
        TF_FiltroGlobal2 dialog;
        driveModal([&](QWidget* w) {
            insertRow(w, {"E", "emissao", "ENTRE", "01/02/2025", "28/02/2025"});
            auto* valor1 = control<QLineEdit>(w, 0, "DBEdit1");
            auto* valor2 = control<QLineEdit>(w, 0, "DBEdit2");
            QVERIFY(!valor1->isReadOnly());
            QVERIFY(!valor2->isReadOnly());

            // Moving from ENTRE to MAIOR keeps the first value but clears and locks the second
            // box.
            choose(control<QComboBox>(w, 0, "DBComboBox2"), "MAIOR");
            QCOMPARE(valor1->text(), "01/02/2025");
            QCOMPARE(valor2->text(), QString());
            QVERIFY(valor2->isReadOnly());
            QCOMPARE(valor2->cursor().shape(), Qt::ForbiddenCursor);

            // NULO also clears and locks the first box.
            choose(control<QComboBox>(w, 0, "DBComboBox2"), "NULO");
            QCOMPARE(valor1->text(), QString());
            QVERIFY(valor1->isReadOnly());
            QCOMPARE(valor1->cursor().shape(), Qt::ForbiddenCursor);

            // IGUAL unlocks the first box but does not bring back its old text, so the kept row
            // has both values empty.
            choose(control<QComboBox>(w, 0, "DBComboBox2"), "IGUAL");
            QVERIFY(!valor1->isReadOnly());
            QCOMPARE(valor1->cursor().shape(), Qt::IBeamCursor);
            childNamed<QToolButton>(w, "B_Cancela")->click();
        });
        dialog.Filtro(*m_query);
        const QList<FilterCriterion> kept = criteriaOf(*dialog.Q_Criterio);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().operador, "IGUAL");
        QCOMPARE(kept.first().valor1, QString());
        QCOMPARE(kept.first().valor2, QString());
    }

    void cancellingChangesNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancela") << false;
        QTest::newRow("Esc") << true;
    }

    // Covers both the Cancel button and Escape: OK stays false, the SQL text is unchanged and all
    // 5 records remain.
    void cancellingChangesNothing() {
        QFETCH(bool, escape);
        const QStringList sql = m_query->sql();
        TF_FiltroGlobal2 dialog;
        driveModal([&](QWidget* w) {
            insertRow(w, {"E", "nome", "IGUAL", "D'AVILA", {}});
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                childNamed<QToolButton>(w, "B_Cancela")->click();
        });
        dialog.Filtro(*m_query);
        QVERIFY(!dialog.OK);
        QCOMPARE(m_query->sql(), sql);
        QCOMPARE(m_query->recordCount(), 5);
    }

    void unusableCriteriaAreReported_data() {
        QTest::addColumn<TypedRow>("row");
        QTest::addColumn<QString>("message");
        // 31/02 fails as a date even though each part is in range.
        QTest::newRow("bad date") << TypedRow{"E", "emissao", "IGUAL", "31/02/2025", {}}
                                  << "Data Inválida!\nFormato válido : DD/MM/AAAA";
        // A CONTENDO search on a date field is reported as a bad date.
        QTest::newRow("date with %") << TypedRow{"E", "emissao", "CONTENDO", "2025", {}}
                                     << "Data Inválida!\nFormato válido : DD/MM/AAAA";
        // A comma decimal in a number field is reported as a general criteria error.
        QTest::newRow("bad number")
            << TypedRow{"E", "valor", "IGUAL", "10,5", {}} << "Erro no Critério de Seleção!";
    }

    // A refused criterion shows one error box and leaves the query's SQL and its 5 records as they
    // were.
    void unusableCriteriaAreReported() {
        QFETCH(TypedRow, row);
        QFETCH(QString, message);
        const QStringList sql = m_query->sql();
        MessageScript boxes;
        TF_FiltroGlobal2 dialog;
        driveModal([&](QWidget* w) {
            insertRow(w, row);
            clickOk(w);
        });
        dialog.Filtro(*m_query);
        QVERIFY(!dialog.OK);
        QCOMPARE(boxes.texts(), QStringList{message});
        QCOMPARE(boxes.shown().first().kind, MessageKind::Error);
        QCOMPARE(m_query->sql(), sql);
        QCOMPARE(m_query->recordCount(), 5);
    }

    void unsuitedQueryIsReported() {
        // Even with no criteria, this two-line select is refused: OK stays false, the SQL is
        // untouched and the query stays open.
        m_query->setSql(
            QStringList{"SELECT id, nome FROM t_filtro WHERE valor >= :minimo", "ORDER BY id"});
        m_query->open();
        const QStringList sql = m_query->sql();
        MessageScript boxes;
        TF_FiltroGlobal2 dialog;
        driveModal([&](QWidget* w) { clickOk(w); });
        dialog.Filtro(*m_query);
        QVERIFY(!dialog.OK);
        QCOMPARE(boxes.texts(), QStringList{"Erro no Critério de Seleção!"});
        QCOMPARE(m_query->sql(), sql);
        QVERIFY(m_query->isActive());
    }

    void followsTheLanguage() {
        TF_FiltroGlobal2 dialog;
        const auto texts = [&dialog] {
            return QStringList{dialog.windowTitle(),
                               dialog.findChild<QLabel*>("Label_Criterio")->text(),
                               dialog.findChild<QLabel*>("Label_Campo")->text(),
                               dialog.findChild<QToolButton*>("B_Cancela")->text()};
        };
        QCOMPARE(texts(), (QStringList{"Filtro", "Critério de Seleção", "Campo", "&Cancela"}));
        DataModule_Library->setLanguage(TDataModule_Library::English);
        // The texts are compared only after posted events are delivered, because the new language
        // reaches the dialog through them.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(texts(), (QStringList{"Filter", "Selection Criteria", "Field", "&Cancel"}));

        // Messages too.
        MessageScript boxes;
        driveModal([&](QWidget* w) {
            // 1/13/2025 has month 13, so the date check fails and the message comes in English.
            insertRow(w, {"E", "emissao", "IGUAL", "1/13/2025", {}});
            clickOk(w);
        });
        dialog.Filtro(*m_query);
        QCOMPARE(boxes.texts(), QStringList{"Invalid date!\nValid format : DD/MM/YYYY"});

        DataModule_Library->setLanguage(TDataModule_Library::Spanish);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(texts(), (QStringList{"Filtro", "Criterio de Selección", "Campo", "&Cancelar"}));
        DataModule_Library->setLanguage(TDataModule_Library::Portuguese);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(texts(), (QStringList{"Filtro", "Critério de Seleção", "Campo", "&Cancela"}));
    }

    // The list screen keeps the criteria between two uses of the dialog.
    void keptCriteriaComeBackAndCanBeRemoved() {
        // Holds the criteria between the two dialogs: rows are copied into each dialog before it
        // runs and copied back out after OK.
        TDataSet kept;
        openCriteriaTable(kept);

        auto first = std::make_unique<TF_FiltroGlobal2>();
        copyCriteriaRows(kept, *first->Q_Criterio);
        driveModal([&](QWidget* w) {
            enterRows(w,
                      {{"E", "nome", "CONTENDO", "SILVA", {}}, {"E", "valor", "MENOR", "20", {}}});
            clickOk(w);
        });
        first->Filtro(*m_query);
        QVERIFY(first->OK);
        copyCriteriaRows(*first->Q_Criterio, kept);
        // The first dialog is destroyed before the second is built, so the rows come back from
        // kept alone.
        first.reset();
        QCOMPARE(kept.recordCount(), 2);
        QCOMPARE(names(), QStringList{"ANA SILVA"});

        TF_FiltroGlobal2 second;
        copyCriteriaRows(kept, *second.Q_Criterio);
        driveModal([&](QWidget* w) {
            QCOMPARE(gridOf(w)->rowCount(), 2);
            QCOMPARE(control<QLineEdit>(w, 0, "DBEdit1")->text(), "SILVA");
            QCOMPARE(control<QComboBox>(w, 1, "DBComboBox1")->currentText(), "valor");
            // Deleting both rows and pressing OK removes the filter, so all five names return, no
            // WHERE marker is left and the last line is the caller's ORDER BY.
            childNamed<QToolButton>(w, "nbDelete")->click();
            childNamed<QToolButton>(w, "nbDelete")->click();
            clickOk(w);
        });
        second.Filtro(*m_query);
        QVERIFY(second.OK);
        QCOMPARE(names(),
                 (QStringList{"ANA SILVA", "D'AVILA", "50% OFF", "500 X", "x' OR '1'='1"}));
        QVERIFY(!m_query->sql().contains(kWhereMarker));
        QCOMPARE(m_query->sql().last(), "ORDER BY id");
    }
};

QTEST_MAIN(TestFiltroGlobal2)
#include "tst_filtroglobal2.moc"

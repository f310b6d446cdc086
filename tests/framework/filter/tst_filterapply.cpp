/*
 * Runs filters against the t_filtro table in a live session. Each test builds a fresh data set
 * from prepareFilterQuery, applies criteria through applyFilter with the query's own parameter
 * values, and checks the names that come back. Other cases check three failures: a query without
 * the needed markers throws, and a value unreadable for its column throws before anything changes.
 * A failed trial inside an open transaction must leave that transaction usable. The session and
 * table are set up once; the query is rebuilt before every test.
 */
#include "filtertable.h"
#include "framework/data/dataset.h"
#include "framework/data/transaction.h"
#include "framework/filter/filterapply.h"
#include "framework/filter/sqlmarkers.h"
#include "module/datamodule.h"
#include "modulesession.h"

#include <QDate>
#include <QSqlQuery>
#include <QTest>

#include <memory>

// Lets a QList of criteria be a QTest data column.
Q_DECLARE_METATYPE(QList<FilterCriterion>)

// Filtering a real query: the rows that come back, the query's own parameter,
// and a query the filter does not suit.
class TestFilterApply : public QObject {
    Q_OBJECT

    std::unique_ptr<ModuleSession> m_session;
    // Rebuilt by init before each test, so a filter from one test never carries into the next.
    std::unique_ptr<TDataSet> m_query;

    // Arguments come in the order FilterCriterion takes them; values default to empty for
    // operators such as NULO that take none.
    static FilterCriterion crit(const QString& conector, const QString& campo,
                                const QString& operador, const QString& valor1 = {},
                                const QString& valor2 = {}) {
        return {conector, campo, operador, valor1, valor2};
    }

    QStringList names() const { return columnValues(*m_query, "nome"); }

    // The query's current parameter values are passed along, so the filter keeps minimo at 10
    // while adding its own parameters.
    void filter(const QList<FilterCriterion>& criteria) {
        applyFilter(*m_query, criteria, parameterValues(*m_query));
    }

private slots:
    // The table is created once for the whole run through the session's database.
    void initTestCase() {
        m_session = std::make_unique<ModuleSession>();
        createFilterTable(m_session->db());
    }
    // The data set is released before the session, so it never outlives the connection it uses.
    void cleanupTestCase() {
        m_query.reset();
        m_session.reset();
    }

    void init() {
        m_query = std::make_unique<TDataSet>();
        prepareFilterQuery(*m_query);
    }

    void rowsOfTheFilter_data() {
        QTest::addColumn<QList<FilterCriterion>>("criteria");
        QTest::addColumn<QStringList>("expected");

        // E and OU combine the rows: SILVA in the name or RIO as the city gives ANA SILVA and
        // D'AVILA, in id order.
        QTest::newRow("contendo ou igual")
            << QList<FilterCriterion>{crit("E", "nome", "CONTENDO", "SILVA"),
                                      crit("OU", "cidade", "IGUAL", "RIO")}
            << QStringList{"ANA SILVA", "D'AVILA"};
        QTest::newRow("quote matched literally")
            << QList<FilterCriterion>{crit("E", "nome", "IGUAL", "D'AVILA")}
            << QStringList{"D'AVILA"};
        // A quoted SQL fragment matches only the row holding that exact text, so the value is
        // compared as data and does not widen the WHERE.
        QTest::newRow("sql fragment is data")
            << QList<FilterCriterion>{crit("E", "nome", "IGUAL", "x' OR '1'='1")}
            << QStringList{"x' OR '1'='1"};
        // The % in the value is literal: INICIADO 50% matches 50% OFF but not 500 X.
        QTest::newRow("percent matched literally")
            << QList<FilterCriterion>{crit("E", "nome", "INICIADO", "50%")}
            << QStringList{"50% OFF"};
        // ENTRE with dd/MM/yyyy dates keeps 1 March at midnight and 15 February at 10:30, but not
        // 31 January.
        QTest::newRow("entre dates")
            << QList<FilterCriterion>{crit("E", "emissao", "ENTRE", "01/02/2025", "01/03/2025")}
            << QStringList{"ANA SILVA", "D'AVILA", "50% OFF"};
        // IGUAL on a date finds 500 X, whose emissao is 31 January at midnight.
        QTest::newRow("date equal")
            << QList<FilterCriterion>{crit("E", "emissao", "IGUAL", "31/01/2025")}
            << QStringList{"500 X"};
        // A valor above 25 and a null cidade leave only 500 X; row 6 has valor 50 but city Z.
        QTest::newRow("number and null")
            << QList<FilterCriterion>{crit("E", "valor", "MAIOR", "25"),
                                      crit("E", "cidade", "NULO")}
            << QStringList{"500 X"};
        // DENTRO takes a list of quoted texts and matches either city.
        QTest::newRow("dentro") << QList<FilterCriterion>{crit("E", "cidade", "DENTRO",
                                                               "'RIO', 'SAO PAULO'")}
                                << QStringList{"D'AVILA", "50% OFF"};
        // AND binds tighter than OU, so this reads valor = 10 OR (valor = 20 AND cidade = 'none'),
        // and only ANA SILVA remains.
        QTest::newRow("and before or")
            << QList<FilterCriterion>{crit("E", "valor", "IGUAL", "10"),
                                      crit("OU", "valor", "IGUAL", "20"),
                                      crit("E", "cidade", "IGUAL", "none")}
            << QStringList{"ANA SILVA"};
    }

    void rowsOfTheFilter() {
        QFETCH(QList<FilterCriterion>, criteria);
        QFETCH(QStringList, expected);
        filter(criteria);
        QCOMPARE(names(), expected);
        // The query's own parameter kept its value: SILVANO (valor 5) never shows.
        QCOMPARE(m_query->param("minimo").toInt(), 10);
    }

    // A second filter replaces the first rather than adding to it: only valor >= 30 applies, one
    // WHERE marker remains and ORDER BY stays last. An empty list then removes the marker and
    // brings back every row with valor 10 or more.
    void filterTwiceThenRemoved() {
        filter({crit("E", "nome", "CONTENDO", "SILVA")});
        filter({crit("E", "valor", "MAIOR IGUAL", "30")});
        QCOMPARE(names(), (QStringList{"50% OFF", "500 X", "x' OR '1'='1"}));
        QCOMPARE(m_query->sql().last(), "ORDER BY id");
        QCOMPARE(m_query->sql().count(kWhereMarker), 1);

        filter({});
        QCOMPARE(names(),
                 (QStringList{"ANA SILVA", "D'AVILA", "50% OFF", "500 X", "x' OR '1'='1"}));
        QVERIFY(!m_query->sql().contains(kWhereMarker));
    }

    // This query has no ORDER BY marker, so the filter must throw FilterTrialFailed and leave the
    // SQL, the open state and the five rows with valor 10 or more as they were.
    void unsuitedQueryIsLeftAsItWas() {
        m_query->setSql(
            QStringList{"SELECT id, nome FROM t_filtro WHERE valor >= :minimo", "ORDER BY id"});
        m_query->open();
        const QStringList before = m_query->sql();

        // Even no criteria fail: the query has its own WHERE and a bare ORDER BY.
        QVERIFY_THROWS_EXCEPTION(FilterTrialFailed, filter({}));
        QVERIFY_THROWS_EXCEPTION(FilterTrialFailed,
                                 filter({crit("E", "nome", "IGUAL", "ANA SILVA")}));
        QCOMPARE(m_query->sql(), before);
        QVERIFY(m_query->isActive());
        QCOMPARE(m_query->recordCount(), 5);
    }

    // The query is the prepared one from init, so its SQL and five rows must survive both refused
    // values.
    void wrongValueForTheColumnFailsTheTrial() {
        const QStringList before = m_query->sql();
        // Values that cannot be read for their column stop before the database.
        QVERIFY_THROWS_EXCEPTION(InvalidFilterDate,
                                 filter({crit("E", "emissao", "IGUAL", "32/01/2025")}));
        QVERIFY_THROWS_EXCEPTION(InvalidFilterCriterion,
                                 filter({crit("E", "valor", "IGUAL", "dez")}));
        QCOMPARE(m_query->sql(), before);
        QCOMPARE(m_query->recordCount(), 5);
    }

    // A trial that fails inside an open transaction must leave it open and usable: a later count
    // of all six rows must still run before the rollback.
    void failedTrialKeepsAnOpenTransactionUsable() {
        QSqlDatabase db = DataModule_Library->Database1();
        DbTransaction::start(db);
        m_query->setSql(QStringList{"SELECT id, nome FROM t_filtro WHERE valor >= :minimo"});
        m_query->open();
        QVERIFY_THROWS_EXCEPTION(FilterTrialFailed, filter({}));
        QVERIFY(DbTransaction::inTransaction(db));
        QSqlQuery q(db);
        QVERIFY(q.exec("SELECT count(*) FROM t_filtro"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 6);
        DbTransaction::rollback(db);
    }
};

// No widgets are needed, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestFilterApply)
#include "tst_filterapply.moc"

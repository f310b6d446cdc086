/*
 * Checks composeFilter without a database. From the query lines, the criteria, the columns the
 * query offers and the names of its own parameters, it builds three things: the filtered SQL, a
 * trial SQL that returns no row, and the values to bind. The filter goes between a WHERE marker it
 * inserts and the ORDER BY marker, and the next call replaces or removes it. Other cases check how
 * names are quoted, how each column kind parses values, and which inputs are refused.
 */
#include "framework/filter/filterclause.h"
#include "framework/filter/sqlmarkers.h"

#include <QDate>
#include <QTest>

Q_DECLARE_METATYPE(FilterCriterion)
Q_DECLARE_METATYPE(QList<FilterCriterion>)

namespace {

// The only columns a criterion may name, matched with case. The kind decides how a value is read:
// dd/MM/yyyy for dates and a dot decimal for numbers.
const QList<FilterColumn> kColumns = {
    {"nome", FilterFieldKind::Text},
    {"cidade", FilterFieldKind::Text},
    {"emissao", FilterFieldKind::Date},
    {"valor", FilterFieldKind::Number},
};

// An unfiltered query: the filter goes after its first line and before the ORDER BY marker and
// clause.
const QStringList kQuery = {"SELECT * FROM korva_fis.v_fatura", kOrderByMarker, "ORDER BY numero"};

FilterCriterion crit(const QString& conector, const QString& campo, const QString& operador,
                     const QString& valor1 = {}, const QString& valor2 = {}) {
    return {conector, campo, operador, valor1, valor2};
}

// Only the values, without their names, so a row can compare them as one list.
QVariantList valuesOf(const FilterStatement& s) {
    QVariantList out;
    for (const BoundValue& v : s.values)
        out << v.value;
    return out;
}

} // namespace

class TestFilterClause : public QObject {
    Q_OBJECT
private slots:
    void composes_data();
    void composes();
    void trialReturnsNoRowEvenWithOr();
    void filteringTwiceReplacesTheFirstFilter();
    void noCriteriaRestoreTheUnfilteredQuery();
    void parameterNamesAvoidTheQuerysOwn();
    void columnNamesAreQuoted();
    void rejects_data();
    void rejects();
    void invalidDateIsReported();
    void operatorsInListOrder();
};

// Rows give the criteria, each composed condition line (connector, then two spaces and the quoted
// column, with no connector on the first line) and the bound values in order.
void TestFilterClause::composes_data() {
    QTest::addColumn<QList<FilterCriterion>>("criteria");
    QTest::addColumn<QStringList>("conditions");
    QTest::addColumn<QVariantList>("values");

    // CONTENDO wraps the value in % on both sides; OU becomes OR at the start of the second line.
    QTest::newRow("contendo then ou igual")
        << QList<FilterCriterion>{crit("E", "nome", "CONTENDO", "SILVA"),
                                  crit("OU", "cidade", "IGUAL", "X")}
        << QStringList{"  \"nome\" LIKE :korva_filtro1", "OR  \"cidade\" = :korva_filtro2"}
        << QVariantList{"%SILVA%", "X"};
    // Spaces around the column, operator and value are dropped before anything else is read.
    QTest::newRow("values and names trimmed")
        << QList<FilterCriterion>{crit("E", " nome ", " INICIADO ", "  ANA  ")}
        << QStringList{"  \"nome\" LIKE :korva_filtro1"} << QVariantList{"ANA%"};
    QTest::newRow("finalizado") << QList<FilterCriterion>{crit("E", "nome", "FINALIZADO", "LTDA")}
                                << QStringList{"  \"nome\" LIKE :korva_filtro1"}
                                << QVariantList{"%LTDA"};
    // For LIKE, the %, _ and backslash in the value are escaped with a backslash so they match
    // literally, while IGUAL binds the text unchanged.
    QTest::newRow("quote, percent and sql stay data")
        << QList<FilterCriterion>{crit("E", "nome", "IGUAL", "D'AVILA'; DROP TABLE x; --"),
                                  crit("E", "cidade", "CONTENDO", "50%_\\")}
        << QStringList{"  \"nome\" = :korva_filtro1", "AND  \"cidade\" LIKE :korva_filtro2"}
        << QVariantList{"D'AVILA'; DROP TABLE x; --", "%50\\%\\_\\\\%"};
    QTest::newRow("entre two dates")
        << QList<FilterCriterion>{crit("E", "emissao", "ENTRE", "01/02/2025", "28/02/2025")}
        << QStringList{"  \"emissao\" BETWEEN :korva_filtro1 AND :korva_filtro2"}
        << QVariantList{QDate(2025, 2, 1), QDate(2025, 2, 28)};
    // Day and month without leading zeros are accepted: 1/2/2025 is 1 February.
    QTest::newRow("short date") << QList<FilterCriterion>{crit("E", "emissao", "MAIOR IGUAL",
                                                               "1/2/2025")}
                                << QStringList{"  \"emissao\" >= :korva_filtro1"}
                                << QVariantList{QDate(2025, 2, 1)};
    // Numbers may carry a sign or a leading or trailing dot and bind as doubles: -10.5, 20.0, 0.5
    // and 7.0.
    QTest::newRow("numbers") << QList<FilterCriterion>{crit("E", "valor", "MAIOR", "-10.5"),
                                                       crit("E", "valor", "MENOR", "+20"),
                                                       crit("E", "valor", "DIFERENTE", ".5"),
                                                       crit("E", "valor", "MENOR IGUAL", "7.")}
                             << QStringList{"  \"valor\" > :korva_filtro1",
                                            "AND  \"valor\" < :korva_filtro2",
                                            "AND  \"valor\" <> :korva_filtro3",
                                            "AND  \"valor\" <= :korva_filtro4"}
                             << QVariantList{-10.5, 20.0, 0.5, 7.0};
    // DENTRO splits on commas, trims each part and binds one parameter per element.
    QTest::newRow("dentro numbers")
        << QList<FilterCriterion>{crit("E", "valor", "DENTRO", "1, 2 ,3")}
        << QStringList{"  \"valor\" IN (:korva_filtro1, :korva_filtro2, :korva_filtro3)"}
        << QVariantList{1.0, 2.0, 3.0};
    // Quoted list elements lose their outer quotes, while an inner quote, as in D'ORO, stays.
    QTest::newRow("dentro quoted texts")
        << QList<FilterCriterion>{crit("E", "cidade", "DENTRO", "'SAO PAULO', 'RIO','D'ORO'")}
        << QStringList{"  \"cidade\" IN (:korva_filtro1, :korva_filtro2, :korva_filtro3)"}
        << QVariantList{"SAO PAULO", "RIO", "D'ORO"};
    // NULO binds nothing and ignores both values.
    QTest::newRow("nulo takes no value")
        << QList<FilterCriterion>{crit("E", "cidade", "NULO", "ignored", "ignored")}
        << QStringList{"  \"cidade\" IS NULL"} << QVariantList{};
    QTest::newRow("second value only for entre")
        << QList<FilterCriterion>{crit("E", "nome", "IGUAL", "A", "B")}
        << QStringList{"  \"nome\" = :korva_filtro1"} << QVariantList{"A"};
    // The first condition is written without a connector, so its OU is dropped.
    QTest::newRow("connector of first row ignored")
        << QList<FilterCriterion>{crit("OU", "nome", "IGUAL", "A"), crit("E", "nome", "IGUAL", "B")}
        << QStringList{"  \"nome\" = :korva_filtro1", "AND  \"nome\" = :korva_filtro2"}
        << QVariantList{"A", "B"};
}

void TestFilterClause::composes() {
    QFETCH(QList<FilterCriterion>, criteria);
    QFETCH(QStringList, conditions);
    QFETCH(QVariantList, values);

    const FilterStatement s = composeFilter(kQuery, criteria, kColumns, {});

    // The filtered statement is the first line, the WHERE marker, a bare WHERE, the conditions,
    // then the ORDER BY marker and clause.
    const QStringList expected = QStringList{kQuery.first(), kWhereMarker, "WHERE "} + conditions +
                                 QStringList{kOrderByMarker, "ORDER BY numero"};
    QCOMPARE(s.sql, expected);
    QCOMPARE(valuesOf(s), values);
    // Generated names are numbered from 1 in binding order.
    for (qsizetype i = 0; i < s.values.size(); ++i)
        QCOMPARE(s.values.at(i).name, "korva_filtro" + QString::number(i + 1));
    // The trial drops the ORDER BY, brackets the conditions and adds AND 1 = 0, so it returns no
    // row yet still runs the whole condition.
    const QStringList trial = QStringList{kQuery.first(), kWhereMarker, "WHERE ", "("} +
                              conditions + QStringList{")", "AND 1 = 0"};
    QCOMPARE(s.trialSql, trial);
}

void TestFilterClause::trialReturnsNoRowEvenWithOr() {
    const FilterStatement s = composeFilter(
        {"SELECT * FROM t"}, {crit("E", "nome", "IGUAL", "A"), crit("OU", "nome", "IGUAL", "B")},
        kColumns, {});
    // AND binds before OR: without the brackets the trial would return the rows of "A".
    QCOMPARE(s.trialSql.join('\n'), "SELECT * FROM t\n" + kWhereMarker +
                                        "\nWHERE \n(\n  \"nome\" = :korva_filtro1\n"
                                        "OR  \"nome\" = :korva_filtro2\n)\nAND 1 = 0");
}

// The second call gets the first call's output. Everything from the WHERE marker up to the ORDER
// BY marker is rebuilt, so only the cidade condition remains and numbering restarts at 1.
void TestFilterClause::filteringTwiceReplacesTheFirstFilter() {
    const FilterStatement first =
        composeFilter(kQuery, {crit("E", "nome", "IGUAL", "A")}, kColumns, {});
    const FilterStatement second =
        composeFilter(first.sql, {crit("E", "cidade", "INICIADO", "B")}, kColumns, {});

    QCOMPARE(second.sql,
             (QStringList{kQuery.first(), kWhereMarker, "WHERE ",
                          "  \"cidade\" LIKE :korva_filtro1", kOrderByMarker, "ORDER BY numero"}));
    QCOMPARE(valuesOf(second), QVariantList{"B%"});
}

// With no criteria the old filter is cut out and the original lines come back; the trial is then
// the first line with WHERE 1 = 0.
void TestFilterClause::noCriteriaRestoreTheUnfilteredQuery() {
    const FilterStatement filtered =
        composeFilter(kQuery, {crit("E", "nome", "IGUAL", "A")}, kColumns, {});
    const FilterStatement removed = composeFilter(filtered.sql, {}, kColumns, {});

    QCOMPARE(removed.sql, kQuery);
    QCOMPARE(removed.trialSql, (QStringList{kQuery.first(), "WHERE 1 = 0"}));
    QVERIFY(removed.values.isEmpty());

    // A query without ORDER BY marker keeps nothing after the old filter either.
    const FilterStatement plain = composeFilter(
        {"SELECT * FROM t", kWhereMarker, "WHERE ", "  \"nome\" = :p"}, {}, kColumns, {});
    QCOMPARE(plain.sql, QStringList{"SELECT * FROM t"});
}

// The query's own name differs from the first generated name only in case, yet the filter still
// avoids it and takes the spelling with an underscore before the number.
void TestFilterClause::parameterNamesAvoidTheQuerysOwn() {
    const FilterStatement s =
        composeFilter({"SELECT * FROM t WHERE x = :KORVA_FILTRO1"},
                      {crit("E", "nome", "IGUAL", "A")}, kColumns, {"KORVA_FILTRO1"});
    QCOMPARE(s.values.size(), 1);
    QCOMPARE(s.values.first().name, "korva_filtro_1");
    QVERIFY(s.sql.last().endsWith(":korva_filtro_1"));
}

// The column name is put in double quotes with each inner quote doubled, as SQL identifiers
// require.
void TestFilterClause::columnNamesAreQuoted() {
    const FilterStatement s = composeFilter({"SELECT * FROM t"}, {crit("E", "Nome \"X\"", "NULO")},
                                            {{"Nome \"X\"", FilterFieldKind::Text}}, {});
    QCOMPARE(s.sql.last(), "  \"Nome \"\"X\"\"\" IS NULL");
}

// Each row must throw InvalidFilterCriterion: the column must match the list exactly, the operator
// must be known, and a number must parse with a dot decimal and nothing else.
void TestFilterClause::rejects_data() {
    QTest::addColumn<FilterCriterion>("criterion");

    QTest::newRow("column not in the query") << crit("E", "nome; drop table x", "IGUAL", "A");
    QTest::newRow("column differs in case") << crit("E", "NOME", "IGUAL", "A");
    QTest::newRow("unknown operator") << crit("E", "nome", "LIKE", "A");
    QTest::newRow("letters for a number") << crit("E", "valor", "IGUAL", "1O");
    // 1,5 is refused because numbers here take only a dot decimal.
    QTest::newRow("comma decimal for a number") << crit("E", "valor", "IGUAL", "1,5");
    QTest::newRow("empty number") << crit("E", "valor", "IGUAL", "");
    // Pattern operators suit text only; on a number column they are refused.
    QTest::newRow("pattern on a number") << crit("E", "valor", "CONTENDO", "5");
    QTest::newRow("sql for a number") << crit("E", "valor", "IGUAL", "1 OR 1=1");
    QTest::newRow("bad element in a number list") << crit("E", "valor", "DENTRO", "1,x");
}

void TestFilterClause::rejects() {
    QFETCH(FilterCriterion, criterion);
    QVERIFY_THROWS_EXCEPTION(InvalidFilterCriterion,
                             composeFilter(kQuery, {criterion}, kColumns, {}));
}

// Dates must be real calendar days in day/month/year form. A pattern operator on a date and an
// ENTRE missing its second date also throw InvalidFilterDate.
void TestFilterClause::invalidDateIsReported() {
    const QList<FilterCriterion> cases = {crit("E", "emissao", "IGUAL", "31/02/2025"),
                                          crit("E", "emissao", "IGUAL", "2025-02-01"),
                                          crit("E", "emissao", "CONTENDO", "01/02/2025"),
                                          crit("E", "emissao", "ENTRE", "01/02/2025", "")};
    for (const FilterCriterion& c : cases)
        QVERIFY_THROWS_EXCEPTION(InvalidFilterDate, composeFilter(kQuery, {c}, kColumns, {}));

    // A bad connector on a later row is refused, not written as it came.
    QVERIFY_THROWS_EXCEPTION(
        InvalidFilterCriterion,
        composeFilter(kQuery, {crit("E", "nome", "NULO"), crit("OR 1=1", "nome", "NULO")}, kColumns,
                      {}));
}

// The operators come back in alphabetical order, including the two-word ones.
void TestFilterClause::operatorsInListOrder() {
    QCOMPARE(filterOperators(),
             (QStringList{"CONTENDO", "DENTRO", "DIFERENTE", "ENTRE", "FINALIZADO", "IGUAL",
                          "INICIADO", "MAIOR", "MAIOR IGUAL", "MENOR", "MENOR IGUAL", "NULO"}));
}

// Composing is plain string work, so no application object is created.
QTEST_APPLESS_MAIN(TestFilterClause)
#include "tst_filterclause.moc"

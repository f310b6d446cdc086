/*
 * Unit-tests the text helpers that build lookup SQL without a database or widgets. The caller's
 * select is wrapped in a subquery followed by marker lines, and each search condition and ordering
 * goes on the line after its marker. Other tests cover typed values with only ASCII letters
 * case-converted, LIKE patterns with the typed % and _ escaped, and a refused unknown operator.
 * They also check ordering by a title that alternates between ASC and DESC in the plain-string
 * form.
 */
#include "framework/filter/sqlmarkers.h"
#include "framework/lookup/lookupsql.h"
#include "framework/ui/titleordering.h"

#include <QTest>

#include <stdexcept>

Q_DECLARE_METATYPE(SearchCase)
Q_DECLARE_METATYPE(WordSearchMode)

class TestLookupSql : public QObject {
    Q_OBJECT
private slots:
    void statementWrapsTheCallersSelect();
    void caseConversionTouchesOnlyAsciiLetters_data();
    void caseConversionTouchesOnlyAsciiLetters();
    void columnExpression_data();
    void columnExpression();
    void predicate_data();
    void predicate();
    void unknownOperatorIsRefused();
    void twoSearchesLeaveOneCondition();
    void titleOrderKeepsTheSearch();
    void parameterNameAvoidsTheCallers();
    void wordSearchPattern_data();
    void wordSearchPattern();
    void reorderedByTitle_data();
    void reorderedByTitle();
    void repeatedTitleClicksAlternate();
};

void TestLookupSql::statementWrapsTheCallersSelect() {
    // The caller's lines go between "SELECT * FROM (" and ") pesquisa", and the WHERE and ORDER BY
    // markers follow.
    QCOMPARE(lookupStatement("SELECT a,\n b FROM t"),
             (QStringList{"SELECT * FROM (", "SELECT a,", " b FROM t", ") pesquisa", kWhereMarker,
                          kOrderByMarker}));
    // The order column is trimmed and quoted, with inner double quotes doubled: `  Razão "S" `
    // becomes "Razão ""S""".
    QCOMPARE(lookupStatement("SELECT a FROM t", "  Razão \"S\" ").last(),
             "ORDER BY \"Razão \"\"S\"\"\"");
    // A blank order column adds no ORDER BY line, so the marker stays last.
    QCOMPARE(lookupStatement("SELECT a FROM t", "  ").last(), kOrderByMarker);
}

void TestLookupSql::caseConversionTouchesOnlyAsciiLetters_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<SearchCase>("mode");
    QTest::addColumn<QString>("expected");

    // Values are trimmed and only a–z or A–Z change case, so ã and á stay as typed.
    QTest::newRow("upper") << "  joão d'ávila 1% " << SearchCase::Upper << "JOãO D'áVILA 1%";
    QTest::newRow("lower") << " JOÃO Ávila " << SearchCase::Lower << "joÃo Ávila";
    QTest::newRow("as typed") << " João " << SearchCase::AsTyped << "João";
}

void TestLookupSql::caseConversionTouchesOnlyAsciiLetters() {
    QFETCH(QString, typed);
    QFETCH(SearchCase, mode);
    QFETCH(QString, expected);
    QCOMPARE(searchValue(typed, mode), expected);
}

void TestLookupSql::columnExpression_data() {
    QTest::addColumn<bool>("text");
    QTest::addColumn<SearchCase>("mode");
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("expected");

    // Text columns get Upper or Lower to match the mode, and the column name is always quoted.
    QTest::newRow("text upper") << true << SearchCase::Upper << "Iniciado"
                                << "Upper(\"nome\")";
    QTest::newRow("text lower") << true << SearchCase::Lower << "="
                                << "Lower(\"nome\")";
    QTest::newRow("text as typed") << true << SearchCase::AsTyped << "Contendo"
                                   << "\"nome\"";
    // A non-text column is cast to text when a case function applies or the operator is one of the
    // LIKE ones.
    QTest::newRow("number upper") << false << SearchCase::Upper << "="
                                  << "Upper(CAST(\"nome\" AS text))";
    QTest::newRow("number like") << false << SearchCase::AsTyped << "Finalizado"
                                 << "CAST(\"nome\" AS text)";
    // A non-text column compared as typed with a comparison operator stays bare.
    QTest::newRow("number compared") << false << SearchCase::AsTyped << ">="
                                     << "\"nome\"";
}

void TestLookupSql::columnExpression() {
    QFETCH(bool, text);
    QFETCH(SearchCase, mode);
    QFETCH(QString, operador);
    QFETCH(QString, expected);
    QCOMPARE(searchColumnExpression("nome", text, mode, operador), expected);
}

void TestLookupSql::predicate_data() {
    QTest::addColumn<QString>("operador");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QString>("value");

    // Typed "%" and "_" are data for LIKE too; only the added "%" are wildcards.
    QTest::newRow("contendo") << "Contendo"
                              << "LIKE :p"
                              << "%a'b\\%\\_%";
    QTest::newRow("iniciado") << "Iniciado"
                              << "LIKE :p"
                              << "a'b\\%\\_%";
    QTest::newRow("finalizado") << "Finalizado"
                                << "LIKE :p"
                                << "%a'b\\%\\_";
    // Comparison operators become "op :p" and bind the trimmed value with no escaping.
    for (const char* op : {"=", "<", "<=", ">", ">=", "<>"})
        QTest::newRow(op) << op << QString(op) + " :p"
                          << "a'b%_";
}

void TestLookupSql::predicate() {
    QFETCH(QString, operador);
    QFETCH(QString, condition);
    QFETCH(QString, value);
    const SearchPredicate p = searchPredicate(operador, "  a'b%_ ", "p");
    QCOMPARE(p.condition, condition);
    QCOMPARE(p.value, value);
}

void TestLookupSql::unknownOperatorIsRefused() {
    // Any operator outside the known set throws, so no other operator text can reach the
    // condition.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, searchPredicate("= 1 OR 1 =", "x", "p"));
}

void TestLookupSql::twoSearchesLeaveOneCondition() {
    const QStringList base = lookupStatement("SELECT a FROM t", "a");
    // Each call replaces the line after the WHERE marker, so the second search drops the first
    // while the ORDER BY line stays.
    const QStringList once = withSearchCondition(base, "WHERE Upper(\"a\") LIKE :p");
    const QStringList twice = withSearchCondition(once, "WHERE \"a\" = :p");
    QCOMPARE(twice, (QStringList{"SELECT * FROM (", "SELECT a FROM t", ") pesquisa", kWhereMarker,
                                 "WHERE \"a\" = :p", kOrderByMarker, "ORDER BY \"a\""}));
}

void TestLookupSql::titleOrderKeepsTheSearch() {
    const QStringList searched =
        withSearchCondition(lookupStatement("SELECT a, b FROM t"), "WHERE \"a\" = :p");
    const auto byTitle = [](const QStringList& sql, const QString& field) {
        return orderedByColumn(sql, field, {}, WhereMarkerRule::WhenNoWhereMarker);
    };
    // Ordering by "b" after "a" replaces the ORDER BY line and keeps the search line.
    const QStringList ordered = byTitle(byTitle(searched, "a"), "b");
    QCOMPARE(ordered,
             (QStringList{"SELECT * FROM (", "SELECT a, b FROM t", ") pesquisa", kWhereMarker,
                          "WHERE \"a\" = :p", kOrderByMarker, "ORDER BY \"b\""}));
    // A search after ordering keeps the ordering.
    QCOMPARE(withSearchCondition(ordered, "WHERE \"b\" = :p").mid(3),
             (QStringList{kWhereMarker, "WHERE \"b\" = :p", kOrderByMarker, "ORDER BY \"b\""}));
}

void TestLookupSql::parameterNameAvoidsTheCallers() {
    QCOMPARE(wordSearchParameterName({"empresa"}), "korva_pesquisa");
    // The name is checked against the caller's names without regard to case, and an underscore is
    // added when it is taken.
    QCOMPARE(wordSearchParameterName({"empresa", "KORVA_PESQUISA"}), "korva_pesquisa_");
}

void TestLookupSql::wordSearchPattern_data() {
    QTest::addColumn<WordSearchMode>("mode");
    QTest::addColumn<QString>("expected");
    // The word is trimmed, ASCII letters are upper-cased, ã is kept and the typed _ and % are
    // escaped.
    QTest::newRow("conteudo") << WordSearchMode::Contains << "%SãO\\_PAULO\\%%";
    QTest::newRow("iniciado por") << WordSearchMode::StartsWith << "SãO\\_PAULO\\%%";
    QTest::newRow("finalizado por") << WordSearchMode::EndsWith << "%SãO\\_PAULO\\%";
}

void TestLookupSql::wordSearchPattern() {
    QFETCH(WordSearchMode, mode);
    QFETCH(QString, expected);
    QCOMPARE(::wordSearchPattern(" são_paulo% ", mode), expected);
}

void TestLookupSql::reorderedByTitle_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");

    // Line breaks become spaces, any old ORDER BY is replaced and a comment records the direction
    // as ASC.
    QTest::newRow("no where, no order") << "select * from t\n"
                                        << "select * from t order by \"nome\" ASC /* ORDER ASC */";
    QTest::newRow("keeps the condition")
        << "SELECT * FROM t\nWHERE nome LIKE :WordSearch\nORDER BY codigo\n"
        << "SELECT * FROM t where nome LIKE :WordSearch order by \"nome\" ASC /* ORDER ASC */";
    QTest::newRow("order only") << "select * from t order by codigo"
                                << "select * from t order by \"nome\" ASC /* ORDER ASC */";
    // A statement already ordered by the quoted name with no direction comment comes back with
    // that ORDER BY removed.
    QTest::newRow("already ordered by the plain name")
        << "select * from t where x = 1 order by \"nome\""
        << "select * from t where x = 1";
}

void TestLookupSql::reorderedByTitle() {
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(::reorderedByTitle(sql, "nome"), expected);
}

void TestLookupSql::repeatedTitleClicksAlternate() {
    const QString once = ::reorderedByTitle("select * from t where x = :WordSearch", "nome");
    const QString twice = ::reorderedByTitle(once, "nome");
    const QString thrice = ::reorderedByTitle(twice, "nome");
    // Repeated clicks on the same title alternate ASC, DESC, ASC, and a different column starts
    // again at ASC.
    QCOMPARE(twice,
             "select * from t where x = :WordSearch order by \"nome\" DESC /* ORDER DESC */");
    QCOMPARE(thrice, "select * from t where x = :WordSearch order by \"nome\" ASC /* ORDER ASC */");
    QCOMPARE(::reorderedByTitle(twice, "codigo"),
             "select * from t where x = :WordSearch order by \"codigo\" ASC /* ORDER ASC */");
}

// Only pure functions are tested, so no QApplication is created.
QTEST_APPLESS_MAIN(TestLookupSql)
#include "tst_lookupsql.moc"

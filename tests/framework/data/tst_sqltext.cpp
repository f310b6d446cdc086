/*
 * Checks two text conversions without any database. It turns named :parameters in SQL into
 * numbered $n slots while leaving literals, quoted identifiers, casts and comments alone. It also
 * formats doubles by a number picture under a given locale. Each slot with a _data twin runs one
 * comparison per row, so a new case is a new row, not new code.
 */
#include "framework/data/formatfloat.h"
#include "framework/data/sqlparams.h"

#include <QtTest>

// Parameter parsing of SQL text and number pictures: pure text rules.
class TestSqlText : public QObject {
    Q_OBJECT
private slots:
    void parameters_data();
    void parameters();
    void executedTextHidesComments();
    void formatFloat_data();
    void formatFloat();
};

// Each row gives the SQL, the names in the order they occur (case and repeats kept), and the text
// with each occurrence replaced by $1, $2 and so on in that same order.
void TestSqlText::parameters_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("occurrences");
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << "select * from t where a = :A and b = :b_2" << QStringList{"A", "b_2"}
                           << "select * from t where a = $1 and b = $2";
    // Two spellings of one name still take two slots: TOMADOR and tomador become $1 and $2, so
    // occurrences, not distinct names, decide the numbering.
    QTest::newRow("repeated name, one slot per occurrence")
        << "where (:TOMADOR = 0 or x = :tomador)" << QStringList{"TOMADOR", "tomador"}
        << "where ($1 = 0 or x = $2)";
    // A double colon is a cast, so :v::numeric yields the one parameter v followed by the
    // untouched ::numeric.
    QTest::newRow("cast is no parameter")
        << "select :v::numeric, x::text" << QStringList{"v"} << "select $1::numeric, x::text";
    // The doubled quote inside 'it''s :no' keeps the literal open, so the :no after it is not read
    // as a parameter.
    QTest::newRow("string literal") << "select ':no', 'it''s :no', :yes" << QStringList{"yes"}
                                    << "select ':no', 'it''s :no', $1";
    // In an E'' string a backslash escapes the quote, so the literal ends only at the later quote
    // and :no stays inside it.
    QTest::newRow("escape string")
        << "select E'a\\' :no', :yes" << QStringList{"yes"} << "select E'a\\' :no', $1";
    QTest::newRow("quoted identifier")
        << "select \"a:no\" from t where x = :yes" << QStringList{"yes"}
        << "select \"a:no\" from t where x = $1";
    // Comments are blanked, not removed: each character of the comment becomes a space, so the
    // text keeps its length and the ? inside is not seen.
    QTest::newRow("line comment") << "select 1 -- :no ?\nwhere x = :yes" << QStringList{"yes"}
                                  << "select 1         \nwhere x = $1";
    QTest::newRow("block comment, nested")
        << "select /* :no /* :no */ :no? */ :yes" << QStringList{"yes"}
        << "select " + QString(24, u' ') + " $1";
    // Text between matching $f$ tags is a dollar-quoted literal, so its :no is left as written.
    QTest::newRow("dollar quote") << "select $f$ :no $f$, :yes" << QStringList{"yes"}
                                  << "select $f$ :no $f$, $1";
    // A name may be only digits; :1 still becomes $1 as the first occurrence.
    QTest::newRow("digit name") << "where k = :1" << QStringList{"1"} << "where k = $1";
    // The whole switched-off block, doubled colons included, is blanked like any comment, and Q is
    // the only parameter.
    QTest::newRow("switched-off block keeps doubled colons")
        << "/*B1(R) and x = ::P B1(R)*/ where y = :Q" << QStringList{"Q"}
        << "                            where y = $1";
}

// parseSqlParams returns both the occurrence list and the rewritten text; both must match for a
// row to pass.
void TestSqlText::parameters() {
    QFETCH(QString, sql);
    QFETCH(QStringList, occurrences);
    QFETCH(QString, text);
    const ParsedSql parsed = parseSqlParams(sql);
    QCOMPARE(parsed.occurrences, occurrences);
    QCOMPARE(parsed.text, text);
}

// sqlParamNames gives distinct names in first-seen order and matches them regardless of case: :A
// after :a is dropped, and :c inside the comment never counts.
void TestSqlText::executedTextHidesComments() {
    QCOMPARE(sqlParamNames("select :a, :B, :A /* :c */"), (QStringList{"a", "B"}));
    // Line breaks inside comments stay, so the database's line numbers match.
    QCOMPARE(parseSqlParams("/* x\ny */ :p").text, QString("    \n     $1"));
}

// Rows give a picture, a value and the text expected under the Brazilian Portuguese locale, where
// '.' in the picture yields the locale's decimal comma and ',' its grouping dot.
void TestSqlText::formatFloat_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("money") << "##,###,##0.00" << 1234567.891 << "1.234.567,89";
    QTest::newRow("money, small") << "##,###,##0.00" << 0.5 << "0,50";
    QTest::newRow("money, negative") << "##,###,##0.00" << -1234.5 << "-1.234,50";
    // -0.001 rounds to 0,00, and the result then carries no minus sign.
    QTest::newRow("money, rounds to zero: no sign") << "##,###,##0.00" << -0.001 << "0,00";
    // 0.125 is exact in binary, so this row shows that a true half rounds away from zero, not to
    // even.
    QTest::newRow("exact half, away from zero") << "0.00" << 0.125 << "0,13";
    QTest::newRow("binary value above the half") << "0.00" << 2.345 << "2,35";
    QTest::newRow("weight") << "##,###,##0.000" << 12.3456 << "12,346";
    QTest::newRow("long footer format") << "###,###,###,##0.00" << 1e9 << "1.000.000.000,00";
    QTest::newRow("zero padded") << "000000" << 42.0 << "000042";
    // With only optional digits, a zero prints as empty text.
    QTest::newRow("optional digits only, zero") << "#" << 0.0 << "";
    QTest::newRow("optional decimals") << "0.##" << 1.5 << "1,5";
    QTest::newRow("optional decimals, integer") << "0.##" << 2.0 << "2";
    // A picture split by ';' uses its second section for negatives; that section supplies its own
    // brackets in place of a minus sign.
    QTest::newRow("negative section") << "0.00;(0.00)" << -5.0 << "(5,00)";
    // A third section applies to zero and may be a quoted literal alone.
    QTest::newRow("zero section") << "0.00;-0.00;'zero'" << 0.0 << "zero";
    QTest::newRow("literal prefix") << "\"R$ \"#,##0.00" << 1234.5 << "R$ 1.234,50";
    // An empty picture still uses the locale's decimal comma, with no grouping.
    QTest::newRow("no picture") << "" << 1234.25 << "1234,25";
}

void TestSqlText::formatFloat() {
    QFETCH(QString, format);
    QFETCH(double, value);
    QFETCH(QString, expected);
    // The locale is passed in, so results do not depend on the machine's default locale.
    const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    QCOMPARE(FormatFloat(format, value, brazil), expected);
}

QTEST_GUILESS_MAIN(TestSqlText)
#include "tst_sqltext.moc"

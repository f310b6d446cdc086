/*
 * Table-driven test of orderedByColumn, which takes SQL as a list of lines and returns it ending
 * in the ORDER BY marker plus one ORDER BY on the given column. Each row supplies the lines, the
 * field, an optional direction and a WhereMarkerRule, and compares the whole result.
 */
#include "framework/ui/titleordering.h"

#include <QtTest>

class TestTitleOrdering : public QObject {
    Q_OBJECT

private slots:
    void rewrite_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("direction");
        QTest::addColumn<int>("rule");
        QTest::addColumn<QStringList>("expected");

        // From the rows: the list rule adds the WHERE marker only when none is present. The detail
        // rule adds it only when there is no ORDER BY marker, even if a WHERE marker already
        // exists.
        const int list = int(WhereMarkerRule::WhenNoWhereMarker);
        const int detail = int(WhereMarkerRule::WhenNoOrderByMarker);
        const QString W = "/* Clausula WHERE */";
        const QString O = "/* Clausula ORDER BY */";

        // An empty direction leaves nothing after the quoted name.
        QTest::newRow("no markers: WHERE marker added once")
            << QStringList{"SELECT * FROM t"} << "nome" << "" << list
            << QStringList{"SELECT * FROM t", W, O, "ORDER BY \"nome\""};
        QTest::newRow("second click replaces the first")
            << QStringList{"SELECT * FROM t", W, O, "ORDER BY \"nome\""} << "id" << "" << list
            << QStringList{"SELECT * FROM t", W, O, "ORDER BY \"id\""};
        // Every line after the marker is dropped, including a multi-line ordering, and a WHERE
        // marker is added because none was present.
        QTest::newRow("own ordering after the marker is replaced")
            << QStringList{"SELECT * FROM t", O, "ORDER BY id,", "  nome"} << "valor" << "" << list
            << QStringList{"SELECT * FROM t", W, O, "ORDER BY \"valor\""};
        QTest::newRow("filter kept, its WHERE marker not repeated")
            << QStringList{"SELECT * FROM t", W, "WHERE ", "  \"nome\" = :F0", O, "ORDER BY \"id\""}
            << "nome" << "DESC" << list
            << QStringList{"SELECT * FROM t", W, "WHERE ", "  \"nome\" = :F0", O,
                           "ORDER BY \"nome\" DESC"};
        // The earlier marker inside the subquery is kept. Only the text from the last marker on is
        // replaced, and the WHERE marker goes in just before it.
        QTest::newRow("last ORDER BY marker counts")
            << QStringList{"SELECT * FROM (SELECT 1 x", O, ") s", O, "ORDER BY x"} << "x" << "ASC"
            << list
            << QStringList{"SELECT * FROM (SELECT 1 x", O, ") s", W, O, "ORDER BY \"x\" ASC"};
        // The field a"b is quoted as "a""b", doubling the inner quote.
        QTest::newRow("double quote in the name is doubled")
            << QStringList{"SELECT 1 AS \"a\"\"b\""} << "a\"b" << "" << list
            << QStringList{"SELECT 1 AS \"a\"\"b\"", W, O, "ORDER BY \"a\"\"b\""};
        QTest::newRow("detail: WHERE marker added although present")
            << QStringList{"SELECT * FROM t", W} << "nome" << "" << detail
            << QStringList{"SELECT * FROM t", W, W, O, "ORDER BY \"nome\""};
        QTest::newRow("detail: second click adds no WHERE marker")
            << QStringList{"SELECT * FROM t", W, O, "ORDER BY \"nome\""} << "id" << "" << detail
            << QStringList{"SELECT * FROM t", W, O, "ORDER BY \"id\""};
    }
    void rewrite()
    {
        QFETCH(QStringList, sql);
        QFETCH(QString, field);
        QFETCH(QString, direction);
        QFETCH(int, rule);
        QFETCH(QStringList, expected);
        QCOMPARE(orderedByColumn(sql, field, direction, WhereMarkerRule(rule)), expected);
    }
};

QTEST_MAIN(TestTitleOrdering)
#include "tst_titleordering.moc"

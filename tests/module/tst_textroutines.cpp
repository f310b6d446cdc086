/*
 * Table-driven QTest checks for a set of text routines: replacing substrings, switching named SQL
 * comment blocks off and on, splitting on a set of delimiter characters, making file names valid,
 * and a reversible scrambler with an "E" and a "D" mode. Each `_data` slot fills rows that the
 * slot of the same name reads back with QFETCH. The scrambler tests decode what was encoded over
 * codes 1 to 254 and over random texts. They also check the hex output format, that other modes
 * give an empty string, and that a character above 255 throws.
 */
#include "module/textroutines.h"

#include <QRandomGenerator>
#include <QTest>

class TextRoutinesTest : public QObject {
    Q_OBJECT
private slots:
    void substituiTexto_data();
    void substituiTexto();
    void alternaBlocos_data();
    void alternaBlocos();
    void alternaBlocosRoundTrip();
    void separaTexto_data();
    void separaTexto();
    void nomeArquivoValido_data();
    void nomeArquivoValido();
    void embaralhaRoundTripAllCodes();
    void embaralhaRandomTexts();
    void embaralhaFormat();
    void embaralhaOtherMode();
    void embaralhaRejectsWideCharacters();
};

namespace {
// Shared by every scrambler call, so "E" and "D" always run with the same key.
const QString kKey = QStringLiteral("Kq7!rT2mZ#x9LpW4vB8nC1dF6gH3jS5aE0yU-iO+kM=tRq"); // 47 characters
}

void TextRoutinesTest::substituiTexto_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replace");
    QTest::addColumn<QString>("expected");
    QTest::newRow("every occurrence") << "a-b-c" << "-" << "+" << "a+b+c";
    // The inserted text is not searched again, so each of the three "a" becomes "aa", giving six.
    QTest::newRow("replacement not rescanned") << "aaa" << "a" << "aa" << "aaaaaa";
    // Matches are taken left to right without overlap: "aa" at 0 and at 2 give "bb", not three
    // replacements.
    QTest::newRow("overlap scanned left to right") << "aaaa" << "aa" << "b" << "bb";
    QTest::newRow("no occurrence") << "abc" << "x" << "y" << "abc";
    QTest::newRow("empty replacement") << "a::b" << ":" << "" << "ab";
}

void TextRoutinesTest::substituiTexto()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, replace);
    QFETCH(QString, expected);
    QCOMPARE(SubstituiTexto(text, search, replace), expected);
}

void TextRoutinesTest::alternaBlocos_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("expected");
    // Switching a block off merges its (I) and (F) markers into one comment bounded by B(R). Every
    // colon inside is doubled, so ":p" becomes "::p".
    QTest::newRow("off doubles colons")
        << "SELECT 1 /*B(I)*/AND x = :p/*B(F)*/ WHERE" << QStringList{"B"} << false
        << "SELECT 1 /*B(R)AND x = ::pB(R)*/ WHERE";
    // Switching on reverses the off form: colons are halved and the (I)/(F) markers come back.
    QTest::newRow("on restores")
        << "SELECT 1 /*B(R)AND x = ::pB(R)*/" << QStringList{"B"} << true
        << "SELECT 1 /*B(I)*/AND x = :p/*B(F)*/";
    QTest::newRow("only named blocks")
        << "/*A(I)*/:a/*A(F)*/ /*B(I)*/:b/*B(F)*/" << QStringList{"B"} << false
        << "/*A(I)*/:a/*A(F)*/ /*B(R)::bB(R)*/";
    QTest::newRow("every occurrence of the block")
        << "/*A(I)*/:a/*A(F)*/ /*A(I)*/:c/*A(F)*/" << QStringList{"A"} << false
        << "/*A(R)::aA(R)*/ /*A(R)::cA(R)*/";
    // A block that is already off is left unchanged when asked to switch off again.
    QTest::newRow("already off stays") << "/*A(R)::aA(R)*/" << QStringList{"A"} << false
                                        << "/*A(R)::aA(R)*/";
    // Without the closing (F) marker the block is not touched.
    QTest::newRow("missing closing marker") << "/*A(I)*/:a" << QStringList{"A"} << false
                                             << "/*A(I)*/:a";
}

void TextRoutinesTest::alternaBlocos()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, names);
    QFETCH(bool, on);
    QFETCH(QString, expected);
    AlternaBlocosSQL(sql, names, on);
    QCOMPARE(sql, expected);
}

void TextRoutinesTest::alternaBlocosRoundTrip()
{
    // The existing "b::text" cast becomes "b::::text" when off and is halved back when on, so the
    // round trip restores the text exactly.
    const QString original = "SELECT *\nFROM t\nWHERE 1=1\n/*FILTRO(I)*/AND a = :a AND b::text = :b/*FILTRO(F)*/\n"
                             "/*OUTRO(I)*/AND c = :c/*OUTRO(F)*/";
    QString sql = original;
    AlternaBlocosSQL(sql, {"FILTRO", "OUTRO"}, false);
    QVERIFY(sql.contains("/*FILTRO(R)AND a = ::a AND b::::text = ::bFILTRO(R)*/"));
    QVERIFY(sql.contains("/*OUTRO(R)AND c = ::cOUTRO(R)*/"));
    AlternaBlocosSQL(sql, {"FILTRO", "OUTRO"}, true);
    QCOMPARE(sql, original);
}

void TextRoutinesTest::separaTexto_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("delimiters");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("one delimiter") << "a;b;c" << ";" << QStringList{"a", "b", "c"};
    QTest::newRow("any of several") << "a;b,c" << ";," << QStringList{"a", "b", "c"};
    QTest::newRow("consecutive give empty pieces") << "a;;b" << ";" << QStringList{"a", "", "b"};
    // Line breaks are dropped before splitting: "a\r\n;b\nc" becomes "a;bc", giving {"a", "bc"}.
    QTest::newRow("line breaks removed first") << "a\r\n;b\nc" << ";" << QStringList{"a", "bc"};
    // A trailing delimiter yields a trailing empty piece.
    QTest::newRow("trailing delimiter") << "a;" << ";" << QStringList{"a", ""};
}

void TextRoutinesTest::separaTexto()
{
    QFETCH(QString, text);
    QFETCH(QString, delimiters);
    QFETCH(QStringList, expected);
    QCOMPARE(SeparaTexto(text, delimiters), expected);
}

void TextRoutinesTest::nomeArquivoValido_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("date") << "31/12/2025" << "31-12-2025";
    // Each of the nine characters between "a" and "b" is replaced by '-'.
    QTest::newRow("all forbidden") << "a\"*/:<>?\\|b" << "a---------b";
    // Tabs, accented letters, spaces and dots pass through unchanged.
    QTest::newRow("others kept") << QString::fromUtf8("Boleto ção\t1.pdf") << QString::fromUtf8("Boleto ção\t1.pdf");
}

void TextRoutinesTest::nomeArquivoValido()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NomeArquivoValido(text), expected);
}

void TextRoutinesTest::embaralhaRoundTripAllCodes()
{
    QString all;
    // Covers every code from 1 to 254; 0 and 255 are not part of the input.
    for (int code = 1; code <= 254; ++code)
        all += QChar(code);
    for (int round = 0; round < 50; ++round) {
        const QString scrambled = EmbaralhaTexto("E", all, "PFX", kKey);
        QCOMPARE(EmbaralhaTexto("D", scrambled, "PFX", kKey), all);
    }
}

void TextRoutinesTest::embaralhaRandomTexts()
{
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < 500; ++i) {
        QString text;
        // Lengths run from 0 to 79, so empty texts are included; characters are 1 to 254 and the
        // prefix is a decimal number below 100000.
        const int length = rng->bounded(0, 80);
        for (int j = 0; j < length; ++j)
            text += QChar(rng->bounded(1, 255));
        const QString prefix = QString::number(rng->bounded(100000));
        QCOMPARE(EmbaralhaTexto("D", EmbaralhaTexto("E", text, prefix, kKey), prefix, kKey), text);
    }
}

void TextRoutinesTest::embaralhaFormat()
{
    const QString scrambled = EmbaralhaTexto("E", "ABC", "x", kKey);
    // Three input characters give eight output characters, all uppercase hex digits.
    QCOMPARE(scrambled.size(), 8);
    QVERIFY(QRegularExpression("^[0-9A-F]+$").match(scrambled).hasMatch());
    // Another key prefix does not give the text back.
    QVERIFY(EmbaralhaTexto("D", scrambled, "y", kKey) != "ABC");
}

void TextRoutinesTest::embaralhaOtherMode()
{
    // Only the exact strings "E" and "D" are modes; "X" and lower-case "e" both return an empty
    // QString.
    QCOMPARE(EmbaralhaTexto("X", "ABC", "x", kKey), QString());
    QCOMPARE(EmbaralhaTexto("e", "ABC", "x", kKey), QString());
}

void TextRoutinesTest::embaralhaRejectsWideCharacters()
{
    // U+20AC does not fit in one byte, and encoding it must throw something derived from
    // std::exception.
    QVERIFY_THROWS_EXCEPTION(std::exception, EmbaralhaTexto("E", QString(QChar(0x20AC)), "x", kKey));
}

QTEST_GUILESS_MAIN(TextRoutinesTest)
#include "tst_textroutines.moc"

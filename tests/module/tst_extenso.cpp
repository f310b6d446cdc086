/*
 * Checks that TExtenso::GetExtenso writes an amount given in integer centavos as Brazilian
 * Portuguese words, covering singular forms, the use of "e" between groups, "de reais" after round
 * millions and billions, and the largest amount below a trillion. A separate slot checks that
 * negative amounts are refused with std::out_of_range.
 */
#include "module/extenso.h"

#include <QTest>

#include <stdexcept>

// Amounts in words as a Brazilian reader expects them on an invoice.
class ExtensoTest : public QObject {
    Q_OBJECT
private slots:
    void reais_data();
    void reais();
    void negativoRecusado();
};

void ExtensoTest::reais_data() {
    // Amounts are whole centavos, so 123456 is R$ 1.234,56 and 100 is one real.
    QTest::addColumn<qint64>("centavos");
    QTest::addColumn<QString>("extenso");
    QTest::newRow("zero") << qint64(0) << "zero reais";
    // Exactly one unit takes the singular form, "centavo" or "real"; zero reais is written in the
    // plural.
    QTest::newRow("one cent") << qint64(1) << "um centavo";
    QTest::newRow("cents only") << qint64(50) << "cinquenta centavos";
    QTest::newRow("cents 99") << qint64(99) << "noventa e nove centavos";
    QTest::newRow("one real") << qint64(100) << "um real";
    QTest::newRow("one real one cent") << qint64(101) << "um real e um centavo";
    QTest::newRow("two reais") << qint64(200) << "dois reais";
    // These rows pin the Brazilian spellings "dezesseis" and "dezenove".
    QTest::newRow("sixteen, Brazilian") << qint64(1600) << "dezesseis reais";
    QTest::newRow("nineteen, Brazilian") << qint64(1900) << "dezenove reais";
    // Exactly one hundred is "cem", while 101 to 199 use "cento e".
    QTest::newRow("hundred") << qint64(10000) << "cem reais";
    QTest::newRow("hundred and one") << qint64(10100) << "cento e um reais";
    // "e" follows "mil" only when the rest is below one hundred or a round hundred, as in 1001 and
    // 1100; 1234 gets none.
    QTest::newRow("thousand and one") << qint64(100100) << "mil e um reais";
    QTest::newRow("thousand and hundred") << qint64(110000) << "mil e cem reais";
    QTest::newRow("thousand without e") << qint64(123456)
                                        << "mil duzentos e trinta e quatro reais e cinquenta e seis "
                                           "centavos";
    QTest::newRow("twenty-one thousand") << qint64(2100000) << "vinte e um mil reais";
    QTest::newRow("hundred and one thousand and hundred")
        << qint64(10110000) << "cento e um mil e cem reais";
    // A round million takes "de reais"; when anything follows, as in 220, the word "de" is
    // dropped.
    QTest::newRow("one million") << qint64(100000000) << "um milhão de reais";
    QTest::newRow("one million and cents") << qint64(100000050)
                                           << "um milhão de reais e cinquenta centavos";
    QTest::newRow("million and one") << qint64(100000100) << "um milhão e um reais";
    QTest::newRow("million and hundred thousand") << qint64(110000000)
                                                  << "um milhão e cem mil reais";
    QTest::newRow("two millions") << qint64(200000000) << "dois milhões de reais";
    QTest::newRow("millions in full")
        << qint64(123456789)
        << "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta "
           "e nove centavos";
    // This is the short scale: 10^9 reais is "um bilhão", never "mil milhões".
    QTest::newRow("one billion, not thousand millions") << qint64(100000000000)
                                                        << "um bilhão de reais";
    QTest::newRow("billions and millions") << qint64(250000000000)
                                           << "dois bilhões e quinhentos milhões de reais";
    QTest::newRow("billion one million thousand and one")
        << qint64(100100100100) << "um bilhão um milhão mil e um reais";
    QTest::newRow("largest below a trillion")
        << qint64(99999999999999)
        << "novecentos e noventa e nove bilhões novecentos e noventa e nove milhões novecentos e "
           "noventa e nove mil novecentos e noventa e nove reais e noventa e nove centavos";
}

void ExtensoTest::reais() {
    QFETCH(qint64, centavos);
    QFETCH(QString, extenso);
    const TExtenso conversor;
    QCOMPARE(conversor.GetExtenso(centavos), extenso);
}

void ExtensoTest::negativoRecusado() {
    const TExtenso conversor;
    // Even -1 centavo throws, rather than being written with a sign.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, conversor.GetExtenso(-1));
}

QTEST_GUILESS_MAIN(ExtensoTest)
#include "tst_extenso.moc"

/*
 * Table-driven QtTest checks of the padding and check-digit functions. Each *_data slot declares
 * columns and rows of input and expected result, and the slot of the same name fetches a row and
 * compares it. The expected digits follow the worked sums written above the tables. The last slots
 * check that a wrong length or a non-digit character raises ErroBoleto.
 */
#include "boleto/banks/aritmetica.h"
#include "boleto/banks/erroboleto.h"

#include <QtTest>

using namespace korva::boleto;

namespace {
// Reads the std::string results as UTF-8 so expected texts with accents compare correctly in
// QCOMPARE.
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

class TstAritmetica : public QObject {
    Q_OBJECT

private slots:
    // The rows show Pad trimming outer whitespace, upper-casing, folding accents to plain letters,
    // left-filling with '0' and keeping the rightmost n characters. An accented letter counts as
    // one position.
    void pad_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("zeros a esquerda") << "12" << 5 << "00012";
        QTest::newRow("maiusculas e aparado") << "  ab \t" << 4 << "00AB";
        QTest::newRow("mantem os ultimos") << "123456" << 4 << "3456";
        QTest::newRow("vazio") << "" << 3 << "000";
        QTest::newRow("acentos") << "Ação ÉÎÑÕÜ" << 10 << "ACAO EINOU";
        QTest::newRow("acentos minusculos") << "àèìòùç" << 6 << "AEIOUC";
        // Å and € have no plain-letter form in the rule under test, so each becomes a space while
        // '1' is kept and the result is left-filled to 4.
        QTest::newRow("Å e € viram espaco") << "Å€1" << 4 << "0  1";
        QTest::newRow("pontuacao comum fica") << "1.2-3/" << 6 << "1.2-3/";
        QTest::newRow("acento conta uma posicao") << "ÉÉÉÉÉ" << 3 << "EEE";
        QTest::newRow("espaco interno fica") << "1 2" << 4 << "01 2";
    }
    void pad() {
        QFETCH(QString, x);
        QFETCH(int, n);
        QFETCH(QString, esperado);
        QCOMPARE(q(Pad(x.toStdString(), std::size_t(n))), esperado);
    }

    // Worked: "123" from the right is 3x2 + 2x1 + 1x2 = 10, a multiple of 10, so 0;
    // "5" gives 10, whose digits add to 1, so 9.
    void mod10_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("esperado");
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("produto acima de 9") << "5" << 9;
        QTest::newRow("multiplo de 10") << "123" << 0;
        // Weights 2,1 from the right: 3x2=6, 3x1=3, 5x2=10 (1+0=1), 1x1=1, 6x2=12 (1+2=3), 2x1=2.
        // The sum is 16, so the digit is 10 - 6 = 4.
        QTest::newRow("comum") << "261533" << 4;
        QTest::newRow("longo") << "0019373700000001000500940144816060680935031" << 1;
    }
    void mod10() {
        QFETCH(QString, x);
        QFETCH(int, esperado);
        QCOMPARE(Mod10(x.toStdString()), esperado);
    }

    // Worked: "9876543", base 9: 3x2 + 4x3 + 5x4 + 6x5 + 7x6 + 8x7 + 9x8 = 238, remainder 7,
    // digit 4. "1": remainder 2, digit 9. A remainder of 0 or 1 gives 0.
    void mod11_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("base");
        QTest::addColumn<int>("resto");
        QTest::addColumn<int>("esperado");
        QTest::newRow("base 9") << "9876543" << 9 << 7 << 4;
        QTest::newRow("resto 0") << "0" << 9 << 0 << 0;
        QTest::newRow("resto 2") << "1" << 9 << 2 << 9;
        // Weights run 2 to 9 from the right and then start again at 2. Remainder 6 gives 11 - 6 =
        // 5.
        QTest::newRow("pesos recomecam em 2") << "12345678901234567" << 9 << 6 << 5;
        QTest::newRow("base 7") << "0000012345" << 7 << 6 << 5;
        // With base 7 the weights restart after 7 instead of 9.
        QTest::newRow("base 7 recomeca") << "12345678" << 7 << 6 << 5;
        // 6x2 = 12 leaves remainder 1. That would give 11 - 1 = 10, which is not one digit, so 0
        // is expected.
        QTest::newRow("resto 1 da 0")
            << "0000000000000000000000000000000000000000006" << 9 << 1 << 0;
    }
    void mod11() {
        QFETCH(QString, x);
        QFETCH(int, base);
        QFETCH(int, resto);
        QFETCH(int, esperado);
        QCOMPARE(Mod11R(x.toStdString(), base), resto);
        QCOMPARE(Mod11(x.toStdString(), base), esperado);
    }

    // Worked: "0900000000002", weights 2..7 from the right: 2x2 + 9x7 = 67, remainder 1, so
    // "P".
    void regraP_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("resto 1 da P") << "0900000000002"
                                      << "P";
        // 7x2 + 9x7 = 77, a multiple of 11, so the digit is 0.
        QTest::newRow("resto 0 da 0") << "0900000000007"
                                      << "0";
        // 3x2 + 9x7 = 69, remainder 3, so the digit is 11 - 3 = 8.
        QTest::newRow("resto 3 da 8") << "0900000000003"
                                      << "8";
    }
    void regraP() {
        QFETCH(QString, x);
        QFETCH(QString, esperado);
        // RegraP returns a single character because its result may be the letter 'P' instead of a
        // digit.
        QCOMPARE(QString(QChar::fromLatin1(RegraP(x.toStdString()))), esperado);
    }

    // Worked: "00000014": 4x2 + 1x3 = 11, remainder 0, digit 1; "00000006": 12, remainder 1,
    // digit 0.
    void regraSafra_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("esperado");
        QTest::newRow("resto 0 da 1") << "00000014" << 1;
        QTest::newRow("resto 1 da 0") << "00000006" << 0;
        // 8x2 = 16, remainder 5, digit 11 - 5 = 6.
        QTest::newRow("resto 5 da 6") << "00000008" << 6;
    }
    void regraSafra() {
        QFETCH(QString, x);
        QFETCH(int, esperado);
        QCOMPARE(RegraSafra(x.toStdString()), esperado);
    }

    // Worked: the last weight of "019731973197319731973" is 3, so "...0001" adds to 3 and
    // gives 7; the first weight is 0, so "1000..." adds to 0 and gives 0.
    void regraRural_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("esperado");
        QTest::newRow("ultimo peso 3") << "000000000000000000001" << 7;
        QTest::newRow("primeiro peso 0") << "100000000000000000000" << 0;
        QTest::newRow("comum") << "012321123456781234567" << 7;
        // The weights add to 100, so nine in every position gives 900, a multiple of 10, and the
        // digit is 0.
        QTest::newRow("noves") << "999999999999999999999" << 0;
    }
    void regraRural() {
        QFETCH(QString, x);
        QFETCH(int, esperado);
        QCOMPARE(RegraRural(x.toStdString()), esperado);
    }

    // Worked: the 21st weight of 3,1,9,7,... is 3: "...0001" adds to 3, remainder 3, digit 8.
    void regra3197_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("esperado");
        QTest::newRow("ultimo peso 3") << "000000000000000000001" << 8;
        // The first weight is also 3, so a single 1 at the front gives the same digit 8 as one at
        // the end.
        QTest::newRow("primeiro peso 3") << "100000000000000000000" << 8;
        // A remainder of 0 or 1 is written as digit 0.
        QTest::newRow("resto abaixo de 2") << "413300001234561234567" << 0;
    }
    void regra3197() {
        QFETCH(QString, x);
        QFETCH(int, esperado);
        QCOMPARE(Regra3197(x.toStdString()), esperado);
    }

    void regrasDe21DigitosRecusamOutroTamanho() {
        // Only 21 digits are accepted; one input is too short at 5 and the other too long at 22.
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, RegraRural("12345"));
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, Regra3197("1234567890123456789012"));
    }

    // Worked: "...16": Mod10 gives 6x2=12 (1+2) + 1 = 4, d1 = 6; base-7 remainder of "...166"
    // is 6x2 + 6x3 + 1x4 = 34 -> 1, so d1 becomes 7; "...167" gives 14 + 18 + 4 = 36 -> 3,
    // d2 = 8.
    void parASBACE_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("zeros") << "00000000000000000000000"
                               << "00";
        QTest::newRow("ajuste do primeiro digito") << "00000000000000000000016"
                                                   << "78";
        QTest::newRow("9 vira 0 no ajuste") << "00000000000000000000265"
                                            << "06";
    }
    void parASBACE() {
        QFETCH(QString, x);
        QFETCH(QString, esperado);
        QCOMPARE(q(ParASBACE(x.toStdString())), esperado);
    }

    void digitoGeral_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<int>("esperado");
        // Unlike Mod11, remainders 0 and 1 are both written as 1. Forty-three zeros leave
        // remainder 0, and a trailing 6 gives 6x2 = 12, remainder 1.
        QTest::newRow("resto 0 escrito 1") << QString(43, u'0') << 1;
        QTest::newRow("resto 1 escrito 1") << QString(42, u'0') + "6" << 1;
        // A trailing 2 gives 2x2 = 4, remainder 4, digit 11 - 4 = 7.
        QTest::newRow("comum") << QString(42, u'0') + "2" << 7;
    }
    void digitoGeral() {
        QFETCH(QString, x);
        QFETCH(int, esperado);
        QCOMPARE(DigitoGeral(x.toStdString()), esperado);
    }

    void naoDigitosSaoRecusados() {
        // A letter, a space, a 'P' and a '.' each raise ErroBoleto rather than being read as a
        // digit.
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, Mod10("12a"));
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, Mod11("1 2", 9));
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, RegraP("P"));
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, ParASBACE("0000000000000000000001."));
    }
};

QTEST_APPLESS_MAIN(TstAritmetica)
#include "tst_aritmetica.moc"

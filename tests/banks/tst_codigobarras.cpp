/*
 * Checks the boleto barcode routines against hand-worked cases: the due-date factor and its
 * reverse, the window in which a due date can still be read back, assembly of the 44-digit barcode
 * and the 47-digit line, and how lerBoleto parses and refuses input. Each *_data slot fills QTest
 * rows that the slot of the same name fetches and checks. Refusals are expected as ErroBoleto. The
 * reading tests use 1 January 2026 as the reference date.
 */
#include "boleto/banks/codigobarras.h"
#include "boleto/banks/erroboleto.h"
#include "boleto/banks/leitura.h"

#include "apoio.h"

#include <QtTest>

using namespace korva::boleto;
using korva::boleto::teste::mensagemDoErro;
using korva::boleto::teste::q;

namespace {

// Takes day, month, year in that order, so data(3, 7, 2000) is 3 July 2000; an impossible day such
// as 31 February is passed on unchecked.
Data data(int d, unsigned m, int a) {
    return Data{std::chrono::year(a), std::chrono::month(m), std::chrono::day(unsigned(d))};
}

// Exactly 25 digits, the free-field length montarCodigoBarras accepts; the 3-character field below
// is refused.
const char* const CampoLivre341 = "1101234567800057123457000";

} // namespace

// Registers Data with Qt's metatype system so it can serve as a QTest column type and a QFETCH
// target.
Q_DECLARE_METATYPE(Data)

class TstCodigoBarras : public QObject {
    Q_OBJECT

private slots:
    void fator_data() {
        QTest::addColumn<Data>("vencimento");
        QTest::addColumn<int>("fator");
        // Factor 1000 is 3 July 2000, the first day accepted; the factor then rises by one per
        // day.
        QTest::newRow("primeiro dia da faixa") << data(3, 7, 2000) << 1000;
        QTest::newRow("ultimo dia do primeiro ciclo") << data(21, 2, 2025) << 9999;
        // After 9999 the factor wraps to 1000 rather than reaching 10000, so 22/02/2025 starts a
        // new 9000-day cycle.
        QTest::newRow("volta a 1000") << data(22, 2, 2025) << 1000;
        QTest::newRow("dia seguinte") << data(23, 2, 2025) << 1001;
        // 22/02/2025 plus 381 days (365 to 22/02/2026, then 16 more) is 10/03/2026, so 1000 + 381
        // = 1381.
        QTest::newRow("comum") << data(10, 3, 2026) << 1381;
        // 22/02/2025 + 8999 days.
        QTest::newRow("fim do segundo ciclo") << data(13, 10, 2049) << 9999;
        QTest::newRow("terceiro ciclo") << data(14, 10, 2049) << 1000;
    }
    void fator() {
        QFETCH(Data, vencimento);
        QFETCH(int, fator);
        QCOMPARE(fatorVencimento(vencimento), fator);
    }

    void datasForaDaFaixaSaoRecusadas() {
        // The day before factor 1000 has no factor, and 31/02/2026 is not a real date.
        // montarCodigoBarras raises the same error for a 1999 due date.
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, fatorVencimento(data(2, 7, 2000)));
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, fatorVencimento(data(31, 2, 2026)));
        QVERIFY_THROWS_EXCEPTION(ErroBoleto,
                                 montarCodigoBarras("341", data(1, 1, 1999), 100, CampoLivre341));
    }

    // The window is 3000 days back and 6000 ahead of the reference.
    void vencimentoDoFator_data() {
        QTest::addColumn<int>("fator");
        QTest::addColumn<Data>("referencia");
        QTest::addColumn<Data>("vencimento");
        // One factor names a date in every cycle, and the reference picks the one inside the
        // window. For example, 9999 read on 01/03/2025 gives 21/02/2025, 8 days back, not a date
        // in the next cycle.
        QTest::newRow("primeiro ciclo") << 1000 << data(1, 1, 2001) << data(3, 7, 2000);
        QTest::newRow("9999 logo antes da virada") << 9999 << data(1, 3, 2025) << data(21, 2, 2025);
        // Read two days before the wrap, 1000 resolves forward into the new cycle.
        QTest::newRow("1000 logo depois da virada")
            << 1000 << data(20, 2, 2025) << data(22, 2, 2025);
        QTest::newRow("segundo ciclo") << 1381 << data(15, 6, 2025) << data(10, 3, 2026);
        QTest::newRow("terceiro ciclo") << 1000 << data(1, 1, 2049) << data(14, 10, 2049);
    }
    void vencimentoDoFator() {
        QFETCH(int, fator);
        QFETCH(Data, referencia);
        QFETCH(Data, vencimento);
        QCOMPARE(korva::boleto::vencimentoDoFator(fator, referencia), vencimento);
    }

    // A reader on the reference day takes a factor up to 5999 days ahead; a
    // later due date would read back as one 9000 days earlier.
    void vencimentoLegivel_data() {
        QTest::addColumn<Data>("referencia");
        QTest::addColumn<Data>("vencimento");
        QTest::addColumn<bool>("aceito");
        // 19/05/2043 is the last due date a reader on 15/12/2026 decodes correctly; one day later
        // is refused.
        QTest::newRow("ultimo dia da janela") << data(15, 12, 2026) << data(19, 5, 2043) << true;
        QTest::newRow("dia seguinte") << data(15, 12, 2026) << data(20, 5, 2043) << false;
        QTest::newRow("31/12/9999") << data(15, 12, 2026) << data(31, 12, 9999) << false;
        // A past due date lies in the backward part of the window and is accepted.
        QTest::newRow("vencido") << data(15, 12, 2026) << data(1, 3, 2026) << true;
    }
    void vencimentoLegivel() {
        QFETCH(Data, referencia);
        QFETCH(Data, vencimento);
        QFETCH(bool, aceito);
        // An accepted date must also survive the round trip through its factor with the same
        // reference.
        if (aceito) {
            conferirVencimentoLegivel(vencimento, referencia);
            QCOMPARE(korva::boleto::vencimentoDoFator(fatorVencimento(vencimento), referencia),
                     vencimento);
        } else {
            QVERIFY_THROWS_EXCEPTION(ErroBoleto, conferirVencimentoLegivel(vencimento, referencia));
        }
    }

    // Expected values worked from the layout: bank, 9, digit, factor, value, free field.
    void codigoELinha_data() {
        QTest::addColumn<QString>("banco");
        QTest::addColumn<Data>("vencimento");
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("campoLivre");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("linha");
        // The general check digit sits at the code's fifth position and appears again alone as the
        // line's fourth group. The line's last group is the factor followed by the ten-digit
        // value.
        QTest::newRow("digito geral 0 escrito 1")
            << "341" << data(10, 3, 2026) << qint64(4) << CampoLivre341
            << "34191138100000000041101234567800057123457000"
            << "34191.10121 34567.800056 71234.570001 1 13810000000004";
        // 9'999'999'999 centavos fills all ten value digits; one more is refused further down.
        QTest::newRow("valor maximo")
            << "341" << data(10, 3, 2026) << qint64(9'999'999'999) << CampoLivre341
            << "34194138199999999991101234567800057123457000"
            << "34191.10121 34567.800056 71234.570001 4 13819999999999";
        // The first factor with a zero value gives a value field of ten zeros.
        QTest::newRow("valor zero, fator 1000")
            << "001" << data(3, 7, 2000) << qint64(0) << "0000001234567000000012317"
            << "00197100000000000000000001234567000000012317"
            << "00190.00009 01234.567004 00000.123174 7 10000000000000";
    }
    void codigoELinha() {
        QFETCH(QString, banco);
        QFETCH(Data, vencimento);
        QFETCH(qint64, centavos);
        QFETCH(QString, campoLivre);
        QFETCH(QString, codigo);
        QFETCH(QString, linha);
        const auto c =
            montarCodigoBarras(banco.toStdString(), vencimento, centavos, campoLivre.toStdString());
        QCOMPARE(q(c), codigo);
        // The line is derived from the built barcode, so this row checks both routines in
        // sequence.
        QCOMPARE(q(montarLinhaDigitavel(c)), linha);
    }

    void valoresForaDoCampoSaoRecusados() {
        const auto d = data(10, 3, 2026);
        // Eleven digits do not fit the ten-digit value field.
        QVERIFY_THROWS_EXCEPTION(ErroBoleto,
                                 montarCodigoBarras("341", d, 10'000'000'000, CampoLivre341));
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, montarCodigoBarras("341", d, -1, CampoLivre341));
        // The free field must be 25 characters, all of them digits.
        QVERIFY_THROWS_EXCEPTION(ErroBoleto, montarCodigoBarras("341", d, 1, "123"));
        QVERIFY_THROWS_EXCEPTION(ErroBoleto,
                                 montarCodigoBarras("341", d, 1, "110123456780005712345700A"));
    }

    void leituraDeFormasValidas_data() {
        QTest::addColumn<QString>("texto");
        // All four spellings must give the same slip. Dots, blanks and hyphens act as separators,
        // and both a 47-digit line and a 44-digit barcode are accepted.
        QTest::newRow("linha pontuada") << "34191.10121 34567.800056 71234.570001 1 13810000000004";
        QTest::newRow("linha sem pontuacao") << "34191101213456780005671234570001113810000000004";
        QTest::newRow("linha com hifens")
            << "34191-10121-34567-800056-71234-570001-1-13810000000004";
        QTest::newRow("codigo de barras") << "34191138100000000041101234567800057123457000";
    }
    void leituraDeFormasValidas() {
        QFETCH(QString, texto);
        const BoletoLido lido = lerBoleto(texto.toStdString(), data(1, 1, 2026));
        // Whichever form is read, both forms come back, along with the parts split out of the
        // barcode.
        QCOMPARE(q(lido.codigoBarras), "34191138100000000041101234567800057123457000");
        QCOMPARE(q(lido.linhaDigitavel), "34191.10121 34567.800056 71234.570001 1 13810000000004");
        QCOMPARE(q(lido.banco), "341");
        QCOMPARE(lido.fator, 1381);
        // Factor 1381 read on 01/01/2026 resolves to 10/03/2026.
        QCOMPARE(lido.vencimento, std::optional<Data>(data(10, 3, 2026)));
        QCOMPARE(lido.centavos, 4);
        QCOMPARE(q(lido.campoLivre), CampoLivre341);
    }

    void fatorZeroNaoTemVencimento() {
        const auto lido =
            lerBoleto("00191000000000001000000001234567000000012317", data(1, 1, 2026));
        QCOMPARE(lido.fator, 0);
        QVERIFY(!lido.vencimento);
        QCOMPARE(lido.centavos, 100);
    }

    void leituraRecusa_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("trecho");
        // Each row breaks one thing, and the error text must name which check failed.
        QTest::newRow("digito do campo 1")
            << "34192.10121 34567.800056 71234.570001 1 13810000000004"
            << "campo 1";
        QTest::newRow("digito do campo 2")
            << "34191.10121 34567.800057 71234.570001 1 13810000000004"
            << "campo 2";
        QTest::newRow("digito do campo 3")
            << "34191.10121 34567.800056 71234.570002 1 13810000000004"
            << "campo 3";
        QTest::newRow("digito geral na linha")
            << "34191.10121 34567.800056 71234.570001 2 13810000000004"
            << "geral";
        QTest::newRow("digito geral no codigo") << "34192138100000000041101234567800057123457000"
                                                << "geral";
        // Changing the value's last digit leaves fields 1 to 3 intact, so only the general digit
        // catches it.
        QTest::newRow("valor trocado") << "34191.10121 34567.800056 71234.570001 1 13810000000005"
                                       << "geral";
        // Any digit count other than 47 or 44 reports the expected length, and that includes an
        // empty input.
        QTest::newRow("tamanho") << "3419110121345678000567123457000111381000000000"
                                 << "47 dígitos";
        QTest::newRow("caractere") << "34191.10121 34567.800056 71234.570001 1 1381000000000X"
                                   << "caractere";
        QTest::newRow("vazio") << ""
                               << "47 dígitos";
        // The fourth digit is 0 where the currency code belongs.
        QTest::newRow("moeda") << "00107500000000001000000001234567000000012317"
                               << "moeda";
        QTest::newRow("fator abaixo de 1000") << "00198050000000001000000001234567000000012317"
                                              << "Fator";
    }
    void leituraRecusa() {
        QFETCH(QString, texto);
        QFETCH(QString, trecho);
        const QString mensagem =
            mensagemDoErro([&] { lerBoleto(texto.toStdString(), data(1, 1, 2026)); });
        // On failure QVERIFY2 prints the whole message, which shows what was reported instead.
        QVERIFY2(mensagem.contains(trecho), qPrintable(mensagem));
    }
};

// Runs the slots without creating a QApplication.
QTEST_APPLESS_MAIN(TstCodigoBarras)
#include "tst_codigobarras.moc"

/*
 * Checks how a boleto's printed instruction lines are assembled and formatted. ordem passes titles
 * built by completo to montarInstrucoes, changing one setting per row to show ordering by bank,
 * switching the variable lines off, skipping zero values and handling missing dates.
 * correspondente320 covers the fiduciary-assignment notice added when the correspondent bank is
 * 320. formatarReais and tituloImpressao are checked against fixed strings. Titles start from
 * tituloDe, given text such as banco=341.
 */
#include "apoio.h"

#include "boleto/banks/instrucoes.h"

#include <QtTest>

using namespace korva::boleto;
using namespace korva::boleto::teste;

namespace {

Data data(int d, unsigned m, int a) {
    return Data{std::chrono::year(a), std::chrono::month(m), std::chrono::day(unsigned(d))};
}

// Turns montarInstrucoes's result into a QStringList so it can be compared with the expected list.
QStringList lista(const std::vector<std::string>& linhas) {
    QStringList l;
    for (const auto& s : linhas)
        l << q(s);
    return l;
}

// A title with every variable line filled in, and two instructions of its own.
Titulo completo(const char* banco) {
    // Every variable field set below is nonzero or present, so all four lines of variaveis are
    // expected from this title.
    Titulo t = tituloDe(QString("banco=%1").arg(banco));
    t.Instrucoes = {"Instrução A", "Instrução B"};
    // Nonzero turns the variable lines on; the sem variaveis row sets it to 0.
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.DataProtesto = data(20, 3, 2026);
    // Values are in centavos: 123456 prints as R$ 1.234,56, 5 as R$ 0,05 and 1234567 as R$
    // 12.345,67.
    t.ValorAbatimento = 123456;
    t.DataAbatimento = data(5, 3, 2026);
    t.ValorDesconto = 5;
    t.DataDesconto = data(1, 3, 2026);
    t.ValorMoraJuros = 1234567;
    return t;
}

// Expected lines in fixed order (protest, rebate, discount, interest), built from completo's
// values.
const QStringList variaveis{
    "Protestar em 20/03/2026",
    "Conceder abatimento de R$ 1.234,56 para pagamento até 05/03/2026",
    "Conceder desconto de R$ 0,05 para pagamento até 01/03/2026",
    "Cobrar juros de R$ 12.345,67 por dia de atraso",
};

} // namespace

// Lets Titulo serve as a QTest column type.
Q_DECLARE_METATYPE(korva::boleto::Titulo)

class TstInstrucoes : public QObject {
    Q_OBJECT

private slots:
    void ordem_data() {
        QTest::addColumn<Titulo>("titulo");
        QTest::addColumn<QStringList>("esperado");
        const QStringList proprias{"Instrução A", "Instrução B"};

        // For 341 the variable lines come before the title's own instructions; 329 reverses the
        // two groups.
        QTest::newRow("variaveis antes das instrucoes") << completo("341") << variaveis + proprias;
        QTest::newRow("329 comeca pelas instrucoes") << completo("329") << proprias + variaveis;

        Titulo semVariaveis = completo("341");
        semVariaveis.GeraObsevacaoPadraoVariaveis = 0;
        QTest::newRow("sem variaveis") << semVariaveis << proprias;

        Titulo vazias = completo("237");
        // With no protest date and all three values at 0, no variable line prints, even though the
        // switch is still on.
        vazias.DataProtesto.reset();
        vazias.ValorAbatimento = 0;
        vazias.ValorDesconto = 0;
        vazias.ValorMoraJuros = 0;
        QTest::newRow("valores zerados nao imprimem") << vazias << proprias;

        Titulo abatimentoNoVencimento = vazias;
        abatimentoNoVencimento.ValorAbatimento = 100;
        abatimentoNoVencimento.DataAbatimento.reset();
        // Without DataAbatimento the rebate line uses the due date, expected here as 10/03/2026.
        QTest::newRow("abatimento sem data usa o vencimento")
            << abatimentoNoVencimento
            << QStringList{"Conceder abatimento de R$ 1,00 para pagamento até 10/03/2026"} +
                   proprias;

        Titulo descontoSemData = vazias;
        descontoSemData.ValorDesconto = 123456789;
        descontoSemData.DataDesconto.reset();
        // Without DataDesconto the discount line ends at the amount, with no date clause.
        // 123456789 centavos takes two thousands separators.
        QTest::newRow("desconto sem data")
            << descontoSemData << QStringList{"Conceder desconto de R$ 1.234.567,89"} + proprias;
    }
    void ordem() {
        QFETCH(Titulo, titulo);
        QFETCH(QStringList, esperado);
        QCOMPARE(lista(montarInstrucoes(titulo)), esperado);
    }

    void correspondente320_data() {
        QTest::addColumn<QString>("banco");
        QTest::addColumn<QString>("cobrancaRegistrada");
        QTest::addColumn<bool>("imprime");
        // With correspondent 320 the notice is printed for banks 237 and 104 and for 399 only when
        // registered. It is not printed for 021 or for unregistered 399.
        QTest::newRow("layout comum") << "237"
                                      << "1" << true;
        QTest::newRow("layout da Caixa") << "104"
                                         << "1" << true;
        QTest::newRow("layout do 021") << "021"
                                       << "1" << false;
        QTest::newRow("399 nao registrada") << "399"
                                            << "0" << false;
        QTest::newRow("399 registrada") << "399"
                                        << "1" << true;
    }
    void correspondente320() {
        QFETCH(QString, banco);
        QFETCH(QString, cobrancaRegistrada);
        QFETCH(bool, imprime);
        Titulo t = tituloDe("banco=" + banco);
        t.CobrancaRegistrada = cobrancaRegistrada.toStdString();
        t.BancoCorrespondente = "320";
        t.Instrucoes = {"Própria"};
        t.Cedente = {"Transportes Korva Ltda",
                     "012345678000199",
                     "Rua das Flores",
                     "100",
                     "01001000",
                     "Centro",
                     "São Paulo",
                     "SP"};
        // The notice follows the title's own instruction: a warning naming the cedente, then name
        // and CNPJ, then street, number, postal code, district, city and state.
        QStringList esperado{"Própria"};
        if (imprime)
            esperado
                << "Titulo cedido fiduciariamente, não pagar diretamente a Transportes Korva Ltda"
                << "Transportes Korva Ltda CNPJ: 012345678000199"
                << "Rua das Flores, 100 - 01001000 Centro São Paulo SP";
        QCOMPARE(lista(montarInstrucoes(t)), esperado);
    }

    void reais_data() {
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("texto");
        // Cents always take two digits, thousands get a dot every three digits, and a minus sign
        // goes before R$.
        QTest::newRow("zero") << qint64(0) << "R$ 0,00";
        QTest::newRow("centavos") << qint64(7) << "R$ 0,07";
        QTest::newRow("milhar") << qint64(100000) << "R$ 1.000,00";
        QTest::newRow("milhoes") << qint64(9999999999) << "R$ 99.999.999,99";
        QTest::newRow("negativo") << qint64(-123456) << "-R$ 1.234,56";
    }
    void reais() {
        QFETCH(qint64, centavos);
        QFETCH(QString, texto);
        QCOMPARE(q(formatarReais(centavos)), texto);
    }

    void tituloDaImpressao() {
        Titulo t = tituloDe("banco=341");
        t.NumeroDocumento = "000123/25";
        t.NomeSacado = "Cliente Exemplo";
        // The expected text starts with a blank and has two blanks before the bank name.
        QCOMPARE(q(tituloImpressao(t, "Itaú")),
                 " Cobrança - 000123/25  Itaú - Sacado: Cliente Exemplo");
    }
};

QTEST_APPLESS_MAIN(TstInstrucoes)
#include "tst_instrucoes.moc"

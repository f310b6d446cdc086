#include "apoio.h"

#include "boleto/banks/aritmetica.h"
#include "boleto/banks/erroboleto.h"
#include "boleto/banks/leitura.h"
#include "boleto/banks/motor.h"

#include <QRandomGenerator>
#include <QtTest>

#include <array>

using namespace korva::boleto;
using namespace korva::boleto::teste;

namespace {

// Random contents of the kinds that reach the engine from the database: digits of any
// length, blanks, letters, accents, punctuation, text in no encoding.
std::string conteudoAleatorio(QRandomGenerator& g) {
    static const std::array<std::string_view, 12> pedacos{"0", "7", "123", "99999", "",  " ",
                                                          "A", "ç", "É",   "-",     ".", "\xff"};
    std::string s;
    const int partes = g.bounded(0, 8);
    for (int i = 0; i < partes; ++i) {
        if (g.bounded(0, 3) == 0)
            s += pedacos[std::size_t(g.bounded(0, int(pedacos.size())))];
        else
            s += char('0' + g.bounded(0, 10));
    }
    if (g.bounded(0, 20) == 0)
        s.append(std::size_t(g.bounded(20, 60)), '9');
    return s;
}

std::string Titulo::*const camposTexto[] = {
    &Titulo::CodigoAgencia,
    &Titulo::DigitoAgencia,
    &Titulo::PostoAgencia,
    &Titulo::NumeroConta,
    &Titulo::DigitoConta,
    &Titulo::BancoCorrespondente,
    &Titulo::CodigoAgenciaCorrespondente,
    &Titulo::TipoContrato,
    &Titulo::NumeroContrato,
    &Titulo::DigitoContrato,
    &Titulo::CodigoCedente,
    &Titulo::DigitoCodigoCedente,
    &Titulo::CodigoConvenio,
    &Titulo::CodigoEmpresaBanco,
    &Titulo::Carteira,
    &Titulo::NossoNumero,
    &Titulo::Parcela,
    &Titulo::DataJuliana,
    &Titulo::CobrancaRegistrada,
};

} // namespace

class TstPropriedades : public QObject {
    Q_OBJECT

private slots:
    // Whatever the fields hold, the engine hands back a slip that reads back to itself, or
    // refuses with ErroBoleto; it never crashes or throws anything else.
    void camposAleatoriosDaoBoletoValidoOuErroClaro_data() {
        QTest::addColumn<int>("indice");
        for (std::size_t i = 0; i < amostras().size(); ++i)
            QTest::newRow(qPrintable(amostras()[i].first)) << int(i);
    }
    void camposAleatoriosDaoBoletoValidoOuErroClaro() {
        QFETCH(int, indice);
        const auto& [codigo, base] = amostras()[std::size_t(indice)];
        QRandomGenerator g(quint32(1000 + indice));
        int validos = 0, recusados = 0;
        for (int rodada = 0; rodada < 3000; ++rodada) {
            Titulo t = base;
            const int trocas = g.bounded(1, 5);
            for (int i = 0; i < trocas; ++i)
                t.*camposTexto[g.bounded(0, int(std::size(camposTexto)))] = conteudoAleatorio(g);
            t.Cedente7posicoes = g.bounded(0, 2) == 1;
            t.ValorDocumento = g.bounded(0, 50) == 0 ? -g.bounded(1, 100)
                                                     : qint64(g.bounded(0, 1'000'000'000)) * 11;
            t.Vencimento = Data(std::chrono::sys_days(std::chrono::days(g.bounded(9000, 40000))));
            try {
                const Boleto b = gerarBoleto(t);
                QVERIFY(b.campoLivre.size() == 25 && somenteDigitos(b.campoLivre));
                const BoletoLido lido = lerBoleto(b.linhaDigitavel, t.Vencimento);
                QCOMPARE(q(lido.codigoBarras), q(b.codigoBarras));
                QCOMPARE(lido.centavos, t.ValorDocumento);
                QCOMPARE(lido.vencimento, std::optional<Data>(t.Vencimento));
                QCOMPARE(q(lido.banco), codigo);
                ++validos;
            } catch (const ErroBoleto& e) {
                QVERIFY(std::string_view(e.what()).size() > 10);
                ++recusados;
            }
        }
        // Both outcomes must actually occur, or the test is not exploring anything.
        QVERIFY(validos > 0);
        QVERIFY(recusados > 0);
    }

    // A single changed digit in the first three fields or in the general digit of a valid
    // line is always caught (field 5 relies on the general digit alone, which is 1 for three
    // remainders, so not every change there can be).
    void digitoTrocadoNaLinhaEDetectado_data() {
        QTest::addColumn<int>("indice");
        for (std::size_t i = 0; i < amostras().size(); ++i)
            QTest::newRow(qPrintable(amostras()[i].first)) << int(i);
    }
    void digitoTrocadoNaLinhaEDetectado() {
        QFETCH(int, indice);
        const Boleto b = gerarBoleto(amostras()[std::size_t(indice)].second);
        const std::string linha(b.linhaDigitavel.view());
        const std::size_t digitoGeral = linha.find(' ', 26) + 1;
        QCOMPARE(digitoGeral, std::size_t(38));
        for (std::size_t i = 0; i <= digitoGeral; ++i) {
            if (linha[i] < '0' || linha[i] > '9')
                continue;
            for (char c = '0'; c <= '9'; ++c) {
                if (c == linha[i])
                    continue;
                std::string alterada = linha;
                alterada[i] = c;
                QVERIFY_THROWS_EXCEPTION(ErroBoleto, lerBoleto(alterada, diaDeProcessamento()));
            }
        }
    }
};

QTEST_APPLESS_MAIN(TstPropriedades)
#include "tst_propriedades.moc"

/*
 * Builds a boleto's 44-digit barcode from the bank code, due date, amount and free field, and
 * turns a barcode into the 47-digit typed line. The due date travels as a four-digit factor that
 * repeats every TamanhoCiclo days. fatorVencimento maps a date to its factor, vencimentoDoFator
 * maps a factor back using a reference date, and conferirVencimentoLegivel refuses dates that this
 * reverse mapping would not recover.
 */
#include "boleto/banks/codigobarras.h"

#include "boleto/banks/aritmetica.h"
#include "boleto/banks/erroboleto.h"

#include <chrono>

namespace korva::boleto {

namespace {

using std::chrono::days;
using std::chrono::sys_days;

// The number of distinct factor values; dates this many days apart share a factor.
constexpr int TamanhoCiclo = FatorMaximo - FatorMinimo + 1;
constexpr int DiasAntesDaReferencia = 3000;

// Writes right to left, zero-filled, and keeps only the lowest largura digits: 42 with width 4
// gives "0042".
void escreverNumero(std::int64_t valor, std::size_t largura, char* destino) {
    for (std::size_t i = largura; i-- > 0; valor /= 10)
        destino[i] = digito(static_cast<int>(valor % 10));
}

} // namespace

int fatorVencimento(Data vencimento) {
    if (!vencimento.ok())
        throw ErroBoleto("Data de vencimento inválida.");
    const auto dias = (sys_days(vencimento) - sys_days(DataBaseFator)).count();
    if (dias < FatorMinimo)
        throw ErroBoleto("A data de vencimento " + formatarData(vencimento) +
                         " está fora da faixa do fator de vencimento (a partir de " +
                         formatarData(sys_days(DataBaseFator) + days(FatorMinimo)) + ").");
    // Past the maximum, the factor wraps back to FatorMinimo: a day count of FatorMinimo +
    // TamanhoCiclo yields FatorMinimo again.
    return static_cast<int>((dias - FatorMinimo) % TamanhoCiclo + FatorMinimo);
}

Data vencimentoDoFator(int fator, Data referencia) {
    const auto base = sys_days(DataBaseFator);
    auto candidata = base + days(fator);
    const auto inicioJanela = sys_days(referencia) - days(DiasAntesDaReferencia);
    // Moves only forward, by whole cycles, and stops at the first date not earlier than 3000 days
    // before the reference.
    while (candidata < inicioJanela)
        candidata += days(TamanhoCiclo);
    return Data(candidata);
}

void conferirVencimentoLegivel(Data vencimento, Data referencia) {
    // The last day of the cycle that starts at that window start. A later due date would be read
    // back by vencimentoDoFator as an earlier date with the same factor.
    const auto ultimo = sys_days(referencia) - days(DiasAntesDaReferencia) + days(TamanhoCiclo - 1);
    // An invalid date on either side skips the check instead of throwing; fatorVencimento refuses
    // an invalid due date on its own.
    if (vencimento.ok() && referencia.ok() && sys_days(vencimento) > ultimo)
        throw ErroBoleto("A data de vencimento " + formatarData(vencimento) + " passa de " +
                         formatarData(Data(ultimo)) +
                         ", o último dia que o fator de vencimento representa a partir de " +
                         formatarData(referencia) + ".");
}

CodigoBarras montarCodigoBarras(std::string_view banco, Data vencimento, std::int64_t centavos,
                                std::string_view campoLivre) {
    if (centavos < 0)
        throw ErroBoleto("O valor do documento não pode ser negativo.");
    if (centavos > ValorMaximoCentavos)
        throw ErroBoleto("O valor do documento excede o limite do código de barras "
                         "(R$ 99.999.999,99).");
    if (campoLivre.size() != 25 || !somenteDigitos(campoLivre))
        throw ErroBoleto("O campo livre do código de barras deve ter 25 dígitos: \"" +
                         std::string(campoLivre) + "\"");
    if (banco.size() != 3 || !somenteDigitos(banco))
        throw ErroBoleto("Código de banco inválido: \"" + std::string(banco) + "\"");

    // Four factor digits, then ten amount digits, with no terminator; the buffer is passed on with
    // its explicit length.
    char numero[14];
    escreverNumero(fatorVencimento(vencimento), 4, numero);
    escreverNumero(centavos, 10, numero + 4);

    // 3 bank digits + '9' + 14 + 25 = 43 digits, before the general check digit.
    TextoFixo<43> semDigito(banco);
    semDigito += '9';
    semDigito += std::string_view(numero, 14);
    semDigito += campoLivre;

    // The general digit goes at position 5, between the first four characters and the rest, making
    // 44.
    CodigoBarras codigo(semDigito.view().substr(0, 4));
    codigo += digito(DigitoGeral(semDigito));
    codigo += semDigito.view().substr(4);
    return codigo;
}

LinhaDigitavel montarLinhaDigitavel(std::string_view codigo) {
    if (codigo.size() != 44 || !somenteDigitos(codigo))
        throw ErroBoleto("O código de barras deve ter 44 dígitos: \"" + std::string(codigo) + "\"");
    // Barcode positions are counted from 1.
    auto trecho = [&](std::size_t de, std::size_t ate) {
        return codigo.substr(de - 1, ate - de + 1);
    };

    // Field 1 is barcode positions 1-4 and 20-24, nine digits plus its Mod10 digit. Fields 2 and 3
    // are positions 25-34 and 35-44, each followed by its own Mod10 digit.
    TextoFixo<10> campo1(trecho(1, 4));
    campo1 += trecho(20, 24);
    campo1 += digito(Mod10(campo1));
    TextoFixo<11> campo2(trecho(25, 34));
    campo2 += digito(Mod10(campo2));
    TextoFixo<11> campo3(trecho(35, 44));
    campo3 += digito(Mod10(campo3));

    LinhaDigitavel linha;
    // Each field prints as its first five characters, a dot, and the rest, followed by a space.
    linha += campo1.view().substr(0, 5);
    linha += '.';
    linha += campo1.view().substr(5);
    linha += ' ';
    for (const std::string_view campo : {campo2.view(), campo3.view()}) {
        linha += campo.substr(0, 5);
        linha += '.';
        linha += campo.substr(5);
        linha += ' ';
    }
    // The line ends with the general digit (position 5) and positions 6-19, the factor and the
    // amount, with no separator inside them.
    linha += trecho(5, 5);
    linha += ' ';
    linha += trecho(6, 19);
    return linha;
}

} // namespace korva::boleto

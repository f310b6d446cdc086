/*
 * Turns a typed digitable line or barcode into the barcode's parts and checks every digit that can
 * be checked. The input is first reduced to digits. A 47-digit line has its three field check
 * digits verified and is rearranged into the 44-digit barcode. Both forms then share the general
 * check digit, currency and factor checks, and the due date is recovered around the reference
 * date.
 */
#include "boleto/banks/leitura.h"

#include "boleto/banks/aritmetica.h"
#include "boleto/banks/erroboleto.h"

#include <string>

namespace korva::boleto {

namespace {

bool separador(char c) {
    return c == ' ' || c == '.' || c == '-' || c == '\t';
}

TextoFixo<47> somenteOsDigitos(std::string_view texto) {
    TextoFixo<47> digitos;
    std::size_t contagem = 0;
    for (char c : texto) {
        if (c >= '0' && c <= '9') {
            digitos += c;
            // contagem counts every digit, even past the capacity of 47. So 50 digits are refused
            // by the count instead of being cut silently to 47.
            ++contagem;
        } else if (!separador(c)) {
            throw ErroBoleto(
                "A linha digitável ou código de barras contém um caractere inválido: \"" +
                std::string(texto) + "\"");
        }
    }
    if (contagem != 47 && contagem != 44)
        throw ErroBoleto("São esperados 47 dígitos (linha digitável) ou 44 (código de barras); "
                         "foram informados " +
                         std::to_string(contagem) + ".");
    return digitos;
}

void conferirCampo(std::string_view campo, int numero) {
    // The last digit of a field is its check digit, and it is compared with Mod10 of the digits
    // before it.
    const int informado = campo.back() - '0';
    const int calculado = Mod10(campo.substr(0, campo.size() - 1));
    if (informado != calculado)
        throw ErroBoleto("O dígito verificador do campo " + std::to_string(numero) +
                         " da linha digitável não confere (informado " + std::to_string(informado) +
                         ", calculado " + std::to_string(calculado) + ").");
}

CodigoBarras codigoDaLinha(std::string_view linha) {
    conferirCampo(linha.substr(0, 10), 1);
    conferirCampo(linha.substr(10, 11), 2);
    conferirCampo(linha.substr(21, 11), 3);
    // In the line, field 1 (0-9) holds bank, currency and five free-field digits. Fields 2 (10-20)
    // and 3 (21-31) hold ten free-field digits each, and each field ends with its check digit.
    // Then come the general digit (32) and factor plus value (33-46). The barcode puts the general
    // digit and factor-value first and the 25 free-field digits last.
    CodigoBarras codigo(linha.substr(0, 4)); // bank and currency
    codigo += linha.substr(32, 1);           // general check digit
    codigo += linha.substr(33, 14);          // factor and value
    codigo += linha.substr(4, 5);
    codigo += linha.substr(10, 10);
    codigo += linha.substr(21, 10);
    return codigo;
}

std::int64_t numero(std::string_view digitos) {
    std::int64_t n = 0;
    // Only digits reach here, and ten digits stay well below the int64 limit.
    for (char c : digitos)
        n = n * 10 + (c - '0');
    return n;
}

} // namespace

BoletoLido conferirBoleto(std::string_view texto, Data referencia) {
    const auto digitos = somenteOsDigitos(texto);
    BoletoLido lido;
    lido.codigoBarras = digitos.size() == 47 ? codigoDaLinha(digitos) : CodigoBarras(digitos);
    const std::string_view codigo = lido.codigoBarras;

    // The general check digit sits at position 4 and is computed over the other 43 digits.
    TextoFixo<43> semDigito(codigo.substr(0, 4));
    semDigito += codigo.substr(5);
    const int informado = codigo[4] - '0';
    const int calculado = DigitoGeral(semDigito);
    if (informado != calculado)
        throw ErroBoleto("O dígito verificador geral não confere (informado " +
                         std::to_string(informado) + ", calculado " + std::to_string(calculado) +
                         ").");
    if (codigo[3] != '9')
        throw ErroBoleto(std::string("Código de moeda não aceito: ") + codigo[3] +
                         " (o real é 9).");

    lido.banco = codigo.substr(0, 3);
    lido.fator = static_cast<int>(numero(codigo.substr(5, 4)));
    // Factor 0000 marks a slip without a due date and leaves vencimento empty; 0001 to 0999 are
    // refused.
    if (lido.fator != 0 && lido.fator < FatorMinimo)
        throw ErroBoleto("Fator de vencimento inválido: " + std::string(codigo.substr(5, 4)) + ".");
    if (lido.fator != 0)
        lido.vencimento = vencimentoDoFator(lido.fator, referencia);
    lido.centavos = numero(codigo.substr(9, 10));
    lido.campoLivre = codigo.substr(19);
    return lido;
}

BoletoLido lerBoleto(std::string_view texto, Data referencia) {
    BoletoLido lido = conferirBoleto(texto, referencia);
    // The line is rebuilt from the barcode, so a 44-digit input or a line typed with odd
    // separators comes back in the standard spacing.
    lido.linhaDigitavel = montarLinhaDigitavel(lido.codigoBarras);
    return lido;
}

} // namespace korva::boleto

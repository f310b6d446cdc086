/*
 * Implements field reading for bank arithmetic and the text helpers for printed boxes. The
 * CamposDoBanco members turn a raw value into a Numero or CampoLivre, or throw ErroBoleto carrying
 * the bank code, field name and value. The free functions trim, pad, align and slice strings for
 * display and reject nothing.
 */
#include "boleto/banks/campos.h"

#include "boleto/banks/erroboleto.h"

#include <algorithm>

namespace korva::boleto {

Numero CamposDoBanco::pad(std::string_view valor, std::string_view campo, std::size_t n) const {
    const auto x = PadNumerico(valor, n);
    // recusar never returns, so *x below is reached only when PadNumerico produced a value.
    if (!x)
        recusar(campo, valor);
    return *x;
}

Numero CamposDoBanco::exato(std::string_view valor, std::string_view campo) const {
    const Numero x(valor);
    // Length is checked before content, so an overlong value gets the "longo demais" message
    // rather than the digits-only one.
    if (x.excedeu())
        throw ErroBoleto("Boleto do banco " + std::string(banco_) + ": o campo " +
                         std::string(campo) + " é longo demais (\"" + std::string(valor) + "\").");
    if (!somenteDigitos(x))
        recusar(campo, valor);
    return x;
}

CampoLivre CamposDoBanco::campoLivre(const TextoFixo<32>& montado) const {
    // An overflowed assembly is reported as its size followed by "ou mais".
    if (montado.size() != 25 || montado.excedeu())
        throw ErroBoleto("Boleto do banco " + std::string(banco_) +
                         ": o campo livre do código de barras deve ter 25 dígitos, mas ficou com " +
                         std::to_string(montado.size()) + (montado.excedeu() ? " ou mais" : "") +
                         " (\"" + montado.str() + "\").");
    return CampoLivre(montado.view());
}

void CamposDoBanco::recusar(std::string_view campo, std::string_view valor) const {
    throw ErroBoleto("Boleto do banco " + std::string(banco_) + ": o campo " + std::string(campo) +
                     " deve conter apenas dígitos (\"" + std::string(valor) + "\").");
}

std::string PadTexto(std::string_view x, std::size_t n) {
    std::string s(n, '0');
    PadEm(x, n, s.data());
    return s;
}

std::string PadMinimo(std::string_view x, std::size_t n) {
    // A value longer than n is padded to its own normalized length, so nothing is cut: with n 7, a
    // nine-digit code keeps nine positions.
    return PadTexto(x, std::max(n, TamanhoNormalizado(x)));
}

std::string_view SemBrancos(std::string_view x) {
    // Every byte up to and including space counts as blank, control characters too. The unsigned
    // cast keeps bytes from 128 up, such as parts of UTF-8 characters, from counting as blank.
    const auto branco = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!x.empty() && branco(x.front()))
        x.remove_prefix(1);
    while (!x.empty() && branco(x.back()))
        x.remove_suffix(1);
    return x;
}

std::string Aparado(std::string_view x) {
    return std::string(SemBrancos(x));
}

std::string AEsquerda(std::string_view x, std::size_t n) {
    std::string s = Aparado(x);
    // resize pads a short value with spaces and cuts a long one to its first n characters.
    s.resize(n, ' ');
    return s;
}

std::string ADireita(std::string_view x, std::size_t n) {
    std::string s = Aparado(x);
    if (s.size() > n)
        return s.substr(s.size() - n);
    // "  123 " with n 5 trims to "123" and gives "  123".
    return std::string(n - s.size(), ' ') + s;
}

std::string_view Trecho(std::string_view x, std::size_t inicio, std::size_t n) {
    // A start one past the end still reaches substr and gives an empty view; substr also shortens
    // n to what remains.
    if (inicio > x.size())
        return {};
    return x.substr(inicio - 1, n);
}

bool Branco(std::string_view x) {
    return SemBrancos(x).empty();
}

std::string PadSeNaoBranco(std::string_view x, std::size_t n) {
    // A blank value comes back untouched, blanks included.
    return Branco(x) ? std::string(x) : PadTexto(x, n);
}

Numero DigitosSemZerosAEsquerda(std::string_view x) {
    const auto ehDigito = [](char c) { return c >= '0' && c <= '9'; };
    // The first pass counts the significant digits, so the second knows how many leading ones to
    // skip to keep only the last capacity() of them.
    std::size_t total = 0;
    for (char c : x)
        if (ehDigito(c) && (total > 0 || c != '0'))
            ++total;
    std::size_t pular = total > Numero::capacidade() ? total - Numero::capacidade() : 0;
    Numero digitos;
    bool inicio = true;
    for (char c : x) {
        // Non-digits are dropped everywhere, and zeros only before the first nonzero digit:
        // "00a12-30" gives "1230", and an all-zero value gives an empty Numero.
        if (!ehDigito(c) || (inicio && c == '0'))
            continue;
        inicio = false;
        if (pular > 0)
            --pular;
        else
            digitos += c;
    }
    return digitos;
}

} // namespace korva::boleto

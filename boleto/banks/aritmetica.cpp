/*
 * Fixed-width field formatting and check-digit arithmetic for slip numbers. Pad and PadNumerico
 * trim the text, upper-case it, turn UTF-8 Latin-1 accented letters into plain ones and any other
 * non-ASCII sequence into a space, then right-align the result in n characters: zeros on the left
 * when it is short, cut from the left when it is long. The digit rules take strings of digits only
 * and throw ErroBoleto on any other character. Mod11R gives the weighted remainder that Mod11,
 * RegraP, RegraSafra, ParASBACE and DigitoGeral each map to a digit in their own way.
 */
#include "boleto/banks/aritmetica.h"

#include "boleto/banks/erroboleto.h"

#include <algorithm>

namespace korva::boleto {

namespace {

// Every byte up to and including space counts as blank, control bytes too. Bytes of 0x80 and above
// never do, because of the unsigned cast.
bool branco(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view aparar(std::string_view x) {
    while (!x.empty() && branco(x.front()))
        x.remove_prefix(1);
    while (!x.empty() && branco(x.back()))
        x.remove_suffix(1);
    return x;
}

// Plain letter for a Latin-1 code point of the accented letters a slip may carry.
char letraSemAcento(unsigned codigo) {
    // 0xE7 becomes 0xC7 and so 'C'; 0xE3 becomes 0xC3 and so 'A'. Code points outside the listed
    // ranges give a space.
    const unsigned c = codigo >= 0xE0 ? codigo - 0x20 : codigo; // lower to upper case
    if (c >= 0xC0 && c <= 0xC4)
        return 'A';
    if (c == 0xC7)
        return 'C';
    if (c >= 0xC8 && c <= 0xCB)
        return 'E';
    if (c >= 0xCC && c <= 0xCF)
        return 'I';
    if (c == 0xD1)
        return 'N';
    if (c >= 0xD2 && c <= 0xD6)
        return 'O';
    if (c >= 0xD9 && c <= 0xDC)
        return 'U';
    return ' ';
}

// Reads the character of x that starts at i and returns what Pad makes of it.
char proximoCaractere(std::string_view x, std::size_t& i) {
    const auto c = static_cast<unsigned char>(x[i++]);
    if (c < 0x80) {
        if (c >= 'a' && c <= 'z')
            return static_cast<char>(c - 'a' + 'A');
        return c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
    }
    // The lead byte sets how many continuation bytes to take: 3 for F0 and up, 2 for E0 and up, 1
    // for C0 and up. A stray continuation byte takes none.
    std::size_t continuacao = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    unsigned codigo = c & 0x1F;
    // All of U+00C0 to U+00FF start with byte C3. For example, C3 A7 gives (3 << 6) | 0x27 = 0xE7,
    // which becomes 'C'.
    const bool latino = (c == 0xC3);
    while (continuacao > 0 && i < x.size() && (static_cast<unsigned char>(x[i]) & 0xC0) == 0x80) {
        codigo = (codigo << 6) | (static_cast<unsigned char>(x[i]) & 0x3F);
        ++i;
        --continuacao;
    }
    // A truncated sequence leaves continuacao above zero and gives a space. Each sequence, whole
    // or not, yields exactly one character.
    return latino && continuacao == 0 ? letraSemAcento(codigo) : ' ';
}

} // namespace

bool somenteDigitos(std::string_view x) {
    // An empty view counts as all digits.
    return std::all_of(x.begin(), x.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Counts the characters Pad would produce after trimming, one per UTF-8 sequence, for example 3
// for "ção".
std::size_t TamanhoNormalizado(std::string_view x) {
    x = aparar(x);
    std::size_t n = 0;
    for (std::size_t i = 0; i < x.size(); ++n)
        proximoCaractere(x, i);
    return n;
}

// Writes exactly n characters on both paths and returns true only when every character taken from
// x is a digit; the padding zeros do not count. "12a" with n = 5 gives "0012A" and false, and
// "123456" with n = 4 keeps the right end, "3456".
bool PadEm(std::string_view x, std::size_t n, char* destino) {
    x = aparar(x);
    const auto ehDigito = [](char c) { return c >= '0' && c <= '9'; };
    bool digitos = true;
    // Plain ASCII, by far the usual case: one character per byte.
    if (std::all_of(x.begin(), x.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        const std::size_t usar = std::min(n, x.size());
        const std::size_t zeros = n - usar;
        std::fill(destino, destino + zeros, '0');
        // When the text is longer than n, the start moves right, so the leftmost characters are
        // the ones dropped.
        const char* origem = x.data() + (x.size() - usar);
        for (std::size_t i = 0; i < usar; ++i) {
            const char c = origem[i];
            if (ehDigito(c)) {
                destino[zeros + i] = c;
                continue;
            }
            digitos = false;
            destino[zeros + i] = c >= 'a' && c <= 'z'    ? static_cast<char>(c - 'a' + 'A')
                                 : c < 0x20 || c == 0x7F ? ' '
                                                         : c;
        }
        return digitos;
    }
    const std::size_t total = TamanhoNormalizado(x);
    // On this path the surplus characters are skipped during the read, so the cut stays on the
    // left as in the ASCII path.
    std::size_t pular = total > n ? total - n : 0;
    std::size_t saida = 0;
    for (; saida + total < n; ++saida)
        destino[saida] = '0';
    for (std::size_t i = 0; i < x.size();) {
        const char c = proximoCaractere(x, i);
        if (pular > 0) {
            --pular;
            continue;
        }
        digitos = digitos && ehDigito(c);
        destino[saida++] = c;
    }
    return digitos;
}

// n is capped at the capacity of Numero, and PadEm fills the n characters that acrescentar
// returns.
Numero Pad(std::string_view x, std::size_t n) {
    Numero numero;
    n = std::min(n, Numero::capacidade());
    PadEm(x, n, numero.acrescentar(n));
    return numero;
}

std::optional<Numero> PadNumerico(std::string_view x, std::size_t n) {
    Numero numero;
    n = std::min(n, Numero::capacidade());
    // Any kept character that is not a digit gives nullopt.
    if (!PadEm(x, n, numero.acrescentar(n)))
        return std::nullopt;
    return numero;
}

namespace {

[[noreturn]] void recusarNaoNumerico(std::string_view x) {
    throw ErroBoleto("Cálculo de dígito sobre um valor que não é numérico: \"" + std::string(x) +
                     "\"");
}

// The digit at i, refusing anything else (the check is folded into the arithmetic loops).
int digitoEm(std::string_view x, std::size_t i) {
    // A character below '0' wraps to a large unsigned value, so one comparison rejects both sides
    // of the digit range.
    const auto d = static_cast<unsigned>(x[i] - '0');
    if (d > 9)
        recusarNaoNumerico(x);
    return static_cast<int>(d);
}

} // namespace

// Weights 2 and 1 alternate from the right, and a doubled digit adds its digit sum. "123" gives 2
// + 2 + 6 = 10, so the result is 0; an empty string also gives 0.
int Mod10(std::string_view digitos) {
    // Sum of the decimal digits of 2 x d.
    static constexpr int dobro[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    int soma = 0;
    bool peso2 = true;
    for (std::size_t i = digitos.size(); i-- > 0; peso2 = !peso2) {
        const int d = digitoEm(digitos, i);
        soma += peso2 ? dobro[d] : d;
    }
    const int resto = soma % 10;
    return resto == 0 ? 0 : 10 - resto;
}

// Weights run 2, 3 … base from the right, then start again at 2. With "123" and base 9 the sum is
// 3·2 + 2·3 + 1·4 = 16, and 16 % 11 = 5.
int Mod11R(std::string_view digitos, int base) {
    int soma = 0;
    int peso = 2;
    for (std::size_t i = digitos.size(); i-- > 0;) {
        soma += digitoEm(digitos, i) * peso;
        peso = peso == base ? 2 : peso + 1;
    }
    return soma % 11;
}

// Remainders 0 and 1 give 0, and others give 11 − remainder: "123" with base 9 gives 6.
int Mod11(std::string_view digitos, int base) {
    const int resto = Mod11R(digitos, base);
    return resto > 1 ? 11 - resto : 0;
}

// Weights cycle from 2 to 7. A remainder of 1 gives 'P', 0 gives '0', and otherwise the digit 11 −
// remainder.
char RegraP(std::string_view digitos) {
    const int resto = Mod11R(digitos, 7);
    if (resto == 1)
        return 'P';
    return resto == 0 ? '0' : digito(11 - resto);
}

// Weights cycle from 2 to 9. A remainder of 0 gives 1, 1 gives 0, and otherwise 11 − remainder.
int RegraSafra(std::string_view digitos) {
    const int resto = Mod11R(digitos, 9);
    if (resto == 0)
        return 1;
    return resto == 1 ? 0 : 11 - resto;
}

namespace {

void exigir21Digitos(std::string_view digitos) {
    if (digitos.size() != 21)
        throw ErroBoleto("O cálculo do dígito exige 21 dígitos: \"" + std::string(digitos) + "\"");
}

} // namespace

int RegraRural(std::string_view digitos) {
    exigir21Digitos(digitos);
    // Weights are read from the left, so the first of the 21 digits has weight 0. A sum that is a
    // multiple of 10 gives 0.
    static constexpr std::string_view pesos = "019731973197319731973";
    int soma = 0;
    for (std::size_t i = 0; i < digitos.size(); ++i)
        soma += digitoEm(digitos, i) * (pesos[i] - '0');
    return (10 - soma % 10) % 10;
}

int Regra3197(std::string_view digitos) {
    exigir21Digitos(digitos);
    // Weights 3, 1, 9, 7 repeat from the left over the 21 digits.
    static constexpr int pesos[] = {3, 1, 9, 7};
    int soma = 0;
    for (std::size_t i = 0; i < digitos.size(); ++i)
        soma += digitoEm(digitos, i) * pesos[i % 4];
    const int resto = soma % 11;
    return resto > 1 ? 11 - resto : 0;
}

TextoFixo<2> ParASBACE(std::string_view digitos) {
    // Mod10 adds the decimal digits of each product, which is the same as taking 9 off a
    // product above 9.
    int d1 = Mod10(digitos);
    // The second digit comes from Mod11R, with weights 2 to 7, over the digits followed by the
    // first digit. Input too long for the 64-character buffer is refused.
    auto restoCom = [&](int d) {
        TextoFixo<64> x(digitos);
        x += digito(d);
        if (x.excedeu())
            throw ErroBoleto("Chave ASBACE longa demais: \"" + std::string(digitos) + "\"");
        return Mod11R(x, 7);
    };
    int resto = restoCom(d1);
    // On remainder 1 the first digit is bumped (9 wraps to 0) and the second digit is worked out
    // again.
    if (resto == 1) {
        d1 = (d1 + 1) % 10;
        resto = restoCom(d1);
    }
    const int d2 = resto > 1 ? 11 - resto : 0;
    TextoFixo<2> par;
    par += digito(d1);
    par += digito(d2);
    return par;
}

// Mod11 with weights 2 to 9 can give 0, and that becomes 1, so the result always lies between 1
// and 9.
int DigitoGeral(std::string_view digitos43) {
    const int d = Mod11(digitos43, 9);
    return d == 0 ? 1 : d;
}

} // namespace korva::boleto

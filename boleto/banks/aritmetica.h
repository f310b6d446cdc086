#pragma once

#include "boleto/banks/textofixo.h"

#include <cstddef>
#include <optional>
#include <string_view>

// The digit arithmetic shared by every bank. Nothing here allocates: inputs are views,
// results are numbers or inline text. Every routine that needs digits refuses any other
// character with ErroBoleto.
namespace korva::boleto {

// A padded field; no bank field is wider.
using Numero = TextoFixo<32>;

// Number of characters that Pad sees in x: trimmed, one per (UTF-8) character.
std::size_t TamanhoNormalizado(std::string_view x);

// Writes Pad(x, n) into destino[0..n): upper-cased, trimmed, accented letters replaced by
// their plain letter and other characters outside ASCII as a space, right-aligned in n
// positions filled with '0' on the left; a longer value keeps its rightmost n characters.
// Tells whether all n positions are digits.
bool PadEm(std::string_view x, std::size_t n, char* destino);

// Pad(x, n) for n up to Numero's capacity.
Numero Pad(std::string_view x, std::size_t n);
// Pad(x, n), or nothing when a position is not a digit.
std::optional<Numero> PadNumerico(std::string_view x, std::size_t n);

// From the rightmost digit leftwards, weights 2, 1, 2, 1...; the decimal digits of the
// products are added; 10 - (sum mod 10), or 0 for a multiple of 10.
int Mod10(std::string_view digitos);
// From the rightmost digit leftwards, weights 2, 3, ..., base, 2, 3, ...; the sum mod 11.
int Mod11R(std::string_view digitos, int base);
// 11 - Mod11R when the remainder is above 1, else 0.
int Mod11(std::string_view digitos, int base);
// Remainder of Mod11R(x, 7): 1 gives 'P', 0 gives '0', any other r gives 11 - r.
char RegraP(std::string_view digitos);
// Remainder of Mod11R(x, 9): 0 gives 1, 1 gives 0, any other r gives 11 - r.
int RegraSafra(std::string_view digitos);
// 21 digits weighted from the left by 0,1,9,7,3,1,9,7,...; (10 - sum mod 10) mod 10.
int RegraRural(std::string_view digitos);
// 21 digits weighted from the left by 3,1,9,7 repeated; 11 - (sum mod 11) when that
// remainder is above 1, else 0.
int Regra3197(std::string_view digitos);
// The two check digits of the ASBACE key: a Mod10 digit adjusted until the Mod11 (base 7)
// remainder is not 1, followed by the Mod11 digit.
TextoFixo<2> ParASBACE(std::string_view digitos);

// The general check digit of a barcode, computed over its other 43 digits in barcode
// order: Mod11 with weights 2 to 9, a 0 written as 1.
int DigitoGeral(std::string_view digitos43);

constexpr char digito(int d) {
    return static_cast<char>('0' + d);
}
bool somenteDigitos(std::string_view x);

} // namespace korva::boleto

#pragma once

#include "boleto/banks/aritmetica.h"
#include "boleto/banks/tgbbanco.h"

#include <string>
#include <string_view>

namespace korva::boleto {

// Reads a bank's fields for its arithmetic: every value that goes into a check digit or
// the barcode must be digits, and a refusal names the bank and the field.
class CamposDoBanco {
public:
    explicit CamposDoBanco(std::string_view banco)
        : banco_(banco) {}

    // Pad(valor, n), digits only.
    Numero pad(std::string_view valor, std::string_view campo, std::size_t n) const;
    // The value unchanged, digits only.
    Numero exato(std::string_view valor, std::string_view campo) const;
    // A free field assembled by the bank: exactly 25 digits.
    CampoLivre campoLivre(const TextoFixo<32>& montado) const;

    [[noreturn]] void recusar(std::string_view campo, std::string_view valor) const;

private:
    std::string_view banco_;
};

// Printed boxes (these may allocate).
std::string PadTexto(std::string_view x, std::size_t n);
// Pad to n, or to the value's own length when it is longer.
std::string PadMinimo(std::string_view x, std::size_t n);
// Trimmed x left-aligned in n positions filled with spaces (longer: its first n).
std::string AEsquerda(std::string_view x, std::size_t n);
// Trimmed x right-aligned in n positions filled with spaces (longer: its last n).
std::string ADireita(std::string_view x, std::size_t n);
std::string Aparado(std::string_view x);
// x without the blanks around it, as a view.
std::string_view SemBrancos(std::string_view x);
// Characters inicio..inicio+n-1 of x, counted from 1; fewer when x is shorter.
std::string_view Trecho(std::string_view x, std::size_t inicio, std::size_t n);
// The trimmed value padded to n, or the value unchanged when it is blank.
std::string PadSeNaoBranco(std::string_view x, std::size_t n);
// The digits of x without its leading zeros (the last 32 of them when there are more).
Numero DigitosSemZerosAEsquerda(std::string_view x);
bool Branco(std::string_view x);

} // namespace korva::boleto

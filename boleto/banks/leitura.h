#pragma once

#include "boleto/banks/codigobarras.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace korva::boleto {

// What a digitable line or barcode encodes.
struct BoletoLido {
    CodigoBarras codigoBarras;
    LinhaDigitavel linhaDigitavel;
    TextoFixo<3> banco;
    int fator = 0;
    // None when the factor is 0000 (a slip without due date).
    std::optional<Data> vencimento;
    std::int64_t centavos = 0;
    TextoFixo<25> campoLivre;
};

// Reads a digitable line (47 digits) or a barcode (44 digits), with or without the
// spaces, dots and hyphens people write them with. Refuses with ErroBoleto anything else,
// a wrong check digit of any of the three fields, a wrong general check digit, a currency
// other than 9 and a factor between 1 and 999. The due date is read back in the window
// around referencia (see vencimentoDoFator).
BoletoLido lerBoleto(std::string_view texto, Data referencia);

// The same reading and checks without writing out the digitable line again, for the
// engine's check of every slip it produces.
BoletoLido conferirBoleto(std::string_view texto, Data referencia);

} // namespace korva::boleto

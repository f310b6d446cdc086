#pragma once

#include "boleto/banks/titulo.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Reading a title from the tool's name=value arguments.
namespace korva::boleto {

// Today on the machine's local clock: the default processing and reference date.
Data hoje();

// "1234.56" (a decimal point, at most two decimals) in cents; refuses anything else.
std::int64_t lerValorDecimal(std::string_view texto);

// The title that the arguments describe: the engine's input names (CodigoAgencia,
// NossoNumero...), plus banco, vencimento (dd/mm/yyyy) and valor, and optionally the
// printing inputs UsoBanco, TipoConta, ImprimirDigitoBoleto, NossoNumeroRegraPadrao,
// EspecieDocumento (an abbreviation such as DM) and DataProcessamento (default: hoje).
// Names are matched without regard to case. Refuses unknown names, missing banco,
// vencimento or valor, and values that cannot be read, with ErroBoleto.
Titulo lerTitulo(const std::vector<std::string_view>& argumentos, Data hoje);

} // namespace korva::boleto

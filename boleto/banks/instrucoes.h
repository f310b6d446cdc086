#pragma once

#include "boleto/banks/titulo.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korva::boleto {

// The lines of a slip's instruction box, in the order every layout prints them.
std::vector<std::string> montarInstrucoes(const Titulo& titulo);

// " Cobrança - " + document number + "  " + bank name + " - Sacado: " + payer.
std::string tituloImpressao(const Titulo& titulo, std::string_view nomeBanco);

// An amount as "R$ #,##0.00" with Brazilian separators ("R$ 1.234,56").
std::string formatarReais(std::int64_t centavos);

} // namespace korva::boleto

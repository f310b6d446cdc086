#pragma once

#include "boleto/banks/titulo.h"

#include <optional>
#include <string_view>

namespace korva::boleto {

// The usual abbreviation of a document kind ("DM", "DMI", "FAT"...); empty for edOutros.
std::string_view siglaEspecie(EspecieDocumento especie);
// The kind an abbreviation stands for.
std::optional<EspecieDocumento> especiePorSigla(std::string_view sigla);

} // namespace korva::boleto

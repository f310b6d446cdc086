#pragma once

#include "boleto/banks/titulo.h"

#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace korva::boleto::teste {

inline QString q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Every title in the tests is processed on this day.
Data diaDeProcessamento();

// A title from "nome=valor;nome=valor" in the tool's names; vencimento and valor default to
// 10/03/2026 and 1234.56.
Titulo tituloDe(const QString& entrada);

// One ordinary title of every bank.
const std::vector<std::pair<QString, Titulo>>& amostras();

} // namespace korva::boleto::teste

#pragma once

#include "boleto/banks/titulo.h"

#include <string>
#include <string_view>
#include <vector>

// Titles for tests and benchmarks, written in the command-line tool's names (no Qt).
namespace korva::boleto::teste {

struct Amostra {
    std::string codigo;
    Titulo titulo;
};

// Every title is processed on this day.
Data diaDeProcessamento();

// A title from "nome=valor;nome=valor"; vencimento and valor default to 10/03/2026 and
// 1234.56.
Titulo tituloDeArgumentos(std::string_view entrada);

// One ordinary title of every bank.
const std::vector<Amostra>& amostrasDeBancos();

} // namespace korva::boleto::teste

#pragma once

#include "boleto/banks/data.h"
#include "boleto/banks/textofixo.h"

#include <cstdint>
#include <string_view>

// The FEBRABAN collection-slip barcode and digitable line.
namespace korva::boleto {

using CodigoBarras = TextoFixo<44>;
// "AAAAA.AAAAA BBBBB.BBBBBB CCCCC.CCCCCC D EEEEEEEEEEEEEE"
using LinhaDigitavel = TextoFixo<54>;

// Day counting starts here; the factor of a date is its distance from it in days.
inline constexpr Data DataBaseFator{std::chrono::year(1997), std::chrono::October,
                                    std::chrono::day(7)};
// The factor runs from 1000 to 9999 and turns back to 1000.
inline constexpr int FatorMinimo = 1000;
inline constexpr int FatorMaximo = 9999;
inline constexpr std::int64_t ValorMaximoCentavos = 9'999'999'999;

// The due-date factor; refuses a date before the first one with factor 1000.
int fatorVencimento(Data vencimento);
// The due date that a factor stands for, chosen in the window of 9000 days around
// referencia that the factor's cycle leaves unambiguous (3000 days back, 6000 ahead).
Data vencimentoDoFator(int fator, Data referencia);
// Refuses a due date that a reader on referencia would take back as another
// date: one later than the window's last day (5999 days after referencia).
void conferirVencimentoLegivel(Data vencimento, Data referencia);

// Bank (3) + "9" + general check digit + factor (4) + value in cents (10) + free field (25).
// Refuses a value below zero or beyond ten digits and a free field that is not 25 digits.
CodigoBarras montarCodigoBarras(std::string_view banco, Data vencimento, std::int64_t centavos,
                                std::string_view campoLivre);

// The digitable line of a 44-digit barcode.
LinhaDigitavel montarLinhaDigitavel(std::string_view codigoBarras);

} // namespace korva::boleto

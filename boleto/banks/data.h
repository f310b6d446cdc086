#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace korva::boleto {

using Data = std::chrono::year_month_day;

// "dd/mm/yyyy", the only date form printed on a slip.
std::string formatarData(Data d);
// Reads "dd/mm/yyyy" (one or two digits for day and month); nothing for any other text
// or for a day that does not exist.
std::optional<Data> lerData(std::string_view texto);

} // namespace korva::boleto

/*
 * Converts dates to and from the "dd/mm/yyyy" text of a slip. formatarData prints into a fixed
 * buffer with snprintf. lerData splits the text at its first two slashes and parses each part as a
 * whole integer with a fixed digit count. It then lets year_month_day reject days that do not
 * exist.
 */
#include "boleto/banks/data.h"

#include <charconv>
#include <cstdio>

namespace korva::boleto {

std::string formatarData(Data d) {
    // Sixteen bytes hold the ten characters of a normal date plus the terminator, and snprintf
    // truncates rather than writing past the buffer.
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02u/%02u/%04d", static_cast<unsigned>(d.day()),
                  static_cast<unsigned>(d.month()), static_cast<int>(d.year()));
    return texto;
}

namespace {

bool lerInteiro(std::string_view texto, std::size_t minimo, std::size_t maximo, int& valor) {
    if (texto.size() < minimo || texto.size() > maximo)
        return false;
    // from_chars stops at the first character that is not part of the number, so requiring fim at
    // the end rejects text such as "1a".
    auto [fim, erro] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return erro == std::errc() && fim == texto.data() + texto.size();
}

} // namespace

std::optional<Data> lerData(std::string_view texto) {
    const auto barra1 = texto.find('/');
    // When there is no first slash the search starts at npos and finds nothing, so both positions
    // end as npos. Searching from barra1 + 1 would wrap to zero instead.
    const auto barra2 = texto.find('/', barra1 == texto.npos ? barra1 : barra1 + 1);
    if (barra1 == texto.npos || barra2 == texto.npos)
        return std::nullopt;
    int dia = 0, mes = 0, ano = 0;
    if (!lerInteiro(texto.substr(0, barra1), 1, 2, dia) ||
        !lerInteiro(texto.substr(barra1 + 1, barra2 - barra1 - 1), 1, 2, mes) ||
        !lerInteiro(texto.substr(barra2 + 1), 4, 4, ano))
        return std::nullopt;
    const Data d{std::chrono::year(ano), std::chrono::month(static_cast<unsigned>(mes)),
                 std::chrono::day(static_cast<unsigned>(dia))};
    // "31/02/2024" parses into three valid integers but fails ok(), so it yields nothing.
    if (!d.ok())
        return std::nullopt;
    return d;
}

} // namespace korva::boleto

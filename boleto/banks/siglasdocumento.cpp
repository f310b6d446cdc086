/*
 * Translates document kinds to their abbreviations and back through one constant table, searched
 * linearly in both directions. edOutros has no row, so its abbreviation comes back empty.
 */
#include "boleto/banks/siglasdocumento.h"

#include <array>
#include <utility>

namespace korva::boleto {

namespace {

using E = EspecieDocumento;

// Each kind and each abbreviation appears in only one row, so the two lookups invert each other.
constexpr std::array<std::pair<E, std::string_view>, 22> siglas{{
    {E::edApoliceSeguro, "AP"},
    {E::edCheque, "CH"},
    {E::edDuplicataMercantil, "DM"},
    {E::edDuplicataMercantialIndicacao, "DMI"},
    {E::edDuplicataRural, "DR"},
    {E::edDuplicataServico, "DS"},
    {E::edDuplicataServicoIndicacao, "DSI"},
    {E::edFatura, "FAT"},
    {E::edLetraCambio, "LC"},
    {E::edMensalidadeEscolar, "ME"},
    {E::edNotaCreditoComercial, "NCC"},
    {E::edNotaCreditoExportacao, "NCE"},
    {E::edNotaCreditoIndustrial, "NCI"},
    {E::edNotaCreditoRural, "NCR"},
    {E::edNotaDebito, "ND"},
    {E::edNotaPromissoria, "NP"},
    {E::edNotaPromissoriaRural, "NPR"},
    {E::edNotaSeguro, "NS"},
    {E::edParcelaConsorcio, "PC"},
    {E::edRecibo, "RC"},
    {E::edTriplicataMercantil, "TM"},
    {E::edTriplicataServico, "TS"},
}};

} // namespace

std::string_view siglaEspecie(EspecieDocumento especie) {
    for (const auto& [e, sigla] : siglas)
        if (e == especie)
            return sigla;
    return {};
}

std::optional<EspecieDocumento> especiePorSigla(std::string_view sigla) {
    // Matching is exact and case-sensitive, so "dm" or " DM" gives nothing.
    for (const auto& [e, s] : siglas)
        if (s == sigla)
            return e;
    return std::nullopt;
}

} // namespace korva::boleto

#pragma once

#include <array>
#include <cstddef>

// What the CT-e selection and the printed invoice both read of a CT-e's
// amounts, written once. The statements join it as
//   FROM korva_fis.cte c LEFT JOIN korva_fis.cte_viagem_pedido cvp ... <ValoresCte>
// and read cv.valor_servico (the value used for the CT-e: the trip's, else
// the service total), cv.quantidade_carga (0 without a trip), cv.valor_receber
// and cv.seguro_carta_frete (0 when null). The planner folds the block into
// the statement, so it costs nothing and keeps index-only reads.
namespace CteValoresSql {

inline constexpr char ValoresCte[] = R"SQL(
 CROSS JOIN LATERAL (
       SELECT coalesce(cvp.valor_cte_utilizado, c.valor_prestacao_servico_total) AS valor_servico,
              coalesce(cvp.quantidade_carga, 0) AS quantidade_carga,
              coalesce(c.valor_prestacao_serv_receber, 0) AS valor_receber,
              coalesce(cvp.carta_frete_seguro_valor, 0) AS seguro_carta_frete) cv
)SQL";

// Joins statement pieces into one text at compile time.
template <std::size_t... N> constexpr auto junta(const char (&... partes)[N]) {
    std::array<char, (N + ...) - sizeof...(N) + 1> texto{};
    std::size_t fim = 0;
    const auto copia = [&](const char* parte, std::size_t tamanho) {
        for (std::size_t i = 0; i + 1 < tamanho; ++i)
            texto[fim++] = parte[i];
    };
    (copia(partes, N), ...);
    return texto;
}

} // namespace CteValoresSql

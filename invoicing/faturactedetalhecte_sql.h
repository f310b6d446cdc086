#pragma once

#include "invoicing/ctevalores_sql.h"

// Statements of the CT-e selection. Every value is a bound parameter.
namespace FaturaCteDetalheCteSql {

// The CT-e of the invoice's company that may still be invoiced to a paying
// customer: the database keeps that as korva_fis.cte.faturavel (not
// cancelled, with a receivable title still open, and in no invoice that is not
// cancelled), and a partial index lists a company's and customer's ones in
// issue order with the columns shown here. NUMERO_CTE 0, a null PRODUTO and
// null dates set no condition; DATA_FINAL includes the whole end day. The
// paying customer is the CT-e's id_tomador, which the database decodes from
// tomador_papel. The order (DATA_EMISSAO, ID_CTE) is the key by which the
// rows are read a packet at a time.
inline constexpr auto qrySelecionaCteTexto =
    CteValoresSql::junta(R"SQL(SELECT 0 AS sel,
       c.numero_documento,
       c.modelo_documento_fiscal,
       c.especie,
       c.serie,
       c.id_cte_viagem,
       c.id_cte,
       c.data_emissao,
       c.tomador_papel,
       substr(c.remetente_cidade, 1, 15) || '/' || c.remetente_uf AS origem_viagem,
       substr(c.recebedor_cidade, 1, 15) || '/' || c.recebedor_uf AS destino_viagem,
       c.id_tomador,
       tom.nome AS tomador,
       coalesce(c.produto_predominante, CAST(:TEXTO_COMPLEMENTAR AS varchar)) AS produto_predominante,
       cv.quantidade_carga AS peso,
       CASE WHEN cv.quantidade_carga > 0
            THEN trunc(cv.valor_servico / cv.quantidade_carga * 1000, 2)
            ELSE cv.valor_servico
       END AS taxa,
       0 AS quebra,
       trunc(cv.seguro_carta_frete, 2) AS seguro,
       trunc(cv.valor_receber, 2) AS total_bruto,
       trunc(cv.valor_receber + cv.seguro_carta_frete, 2) AS total_liquido,
       coalesce((SELECT max(coalesce(cf.numero_pesagem, '0'))
                   FROM korva_fis.cte_carta_frete cf
                  WHERE cf.id_cte = c.id_cte), 'N/A') AS ticket
  FROM korva_fis.cte c
  LEFT JOIN korva_fis.cte_viagem_pedido cvp ON cvp.id_cte = c.id_cte)SQL",
                         CteValoresSql::ValoresCte,
                         R"SQL(  LEFT JOIN korva_ven.entidade tom ON tom.id_entidade = c.id_tomador
 WHERE c.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
   AND c.id_tomador = CAST(:ID_TOMADOR AS numeric)
   AND (CAST(:NUMERO_CTE AS numeric) = 0 OR c.numero_documento = CAST(:NUMERO_CTE AS numeric))
   AND (CAST(:PRODUTO AS varchar) IS NULL
        OR coalesce(c.produto_predominante, '0') = CAST(:PRODUTO AS varchar))
   AND (CAST(:DATA_INICIO AS timestamp) IS NULL OR c.data_emissao >= CAST(:DATA_INICIO AS timestamp))
   AND (CAST(:DATA_FINAL AS timestamp) IS NULL
        OR c.data_emissao < CAST(:DATA_FINAL AS timestamp) + interval '1 day')
   AND c.faturavel
 ORDER BY c.data_emissao, c.id_cte)SQL");
inline constexpr const char* qrySelecionaCte = qrySelecionaCteTexto.data();

inline constexpr auto Produtos = R"SQL(SELECT descricao
  FROM korva_ven.produto
 ORDER BY descricao)SQL";

} // namespace FaturaCteDetalheCteSql

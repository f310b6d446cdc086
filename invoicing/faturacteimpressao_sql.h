#pragma once

#include "invoicing/ctevalores_sql.h"

// The printed freight invoice: one row per CT-e of every invoice in key list 1
// that belongs to the company. Money is computed here in numeric; the report
// only shows it. Every value is a bound parameter.
namespace FaturaCteImpressaoSql {

// Parameters PESO_ORIGEM, PESO_DESTINO, QUEBRA and SEGURO are 1 or 0.
// The paying customer is the CT-e's id_tomador (decoded by the database from
// tomador_papel). Cancelled CT-e are no items of an invoice. The weight loss
// is deducted by its size whatever sign it was recorded with, as the
// database's own invoice totals do. A quantity of 0 leaves the whole service
// value as the rate (no per-thousand factor without a quantity). The per-invoice
// sums and the net value in cents for the amount in words come with every row.
// The key list is read first, as an array, so that only the printed invoices'
// CT-e are joined (as a semi-join the planner joined every invoice of the
// company before looking at the list).
inline constexpr auto qryFaturaTexto = CteValoresSql::junta(
    R"SQL(SELECT l.*,
       sum(l.quebra) OVER fatura AS soma_quebra,
       sum(l.seguro) OVER fatura AS soma_seguro,
       sum(l.total_bruto) OVER fatura AS soma_total_bruto,
       sum(l.total_liquido) OVER fatura AS soma_total_liquido,
       CAST(abs(sum(l.total_liquido) OVER fatura) * 100 AS bigint) AS centavos_liquido_fatura,
       sum(l.total_liquido) OVER () AS total_liquido_geral
  FROM (SELECT ctf.numero_fatura,
               ctf.data_vencimento,
               ctf.data_emissao,
               ctf.observacao,
               ctf.situacao,
               ctf.id_cte_fatura,
               e.nome AS nome_emitente,
               concat(e.endereco, ', ', e.numero) AS endereco_emitente,
               e.bairro AS bairro_emitente,
               e.cep AS cep_emitente,
               e.fone AS fone_emitente,
               e.e_mail AS e_mail_emitente,
               concat(e.cidade, '/', e.uf) AS cidade_emitente,
               e.rg_inscricao AS ierg_emitente,
               e.cpf_cnpj AS cnpj_emitente,
               c.numero_documento,
               c.modelo_documento_fiscal,
               c.especie,
               c.serie,
               c.id_cte_viagem,
               c.id_cte,
               c.produto_predominante,
               c.icms_valor,
               c.data_emissao AS data_emissao_cte,
               concat(substr(c.remetente_cidade, 1, 15), '/', c.remetente_uf) AS origem_viagem,
               concat(substr(c.recebedor_cidade, 1, 15), '/', c.recebedor_uf) AS destino_viagem,
               tom.nome AS tomador,
               tom.bairro AS bairro_tomador,
               tom.cidade AS cidade_tomador,
               tom.cep AS cep_tomador,
               tom.uf AS uf_tomador,
               tom.e_mail AS e_mail_tomador,
               tom.fone AS fone_tomador,
               tom.cpf_cnpj AS cpf_cnpj_tomador,
               tom.rg_inscricao AS ierg_tomador,
               concat(tom.endereco, ', ', tom.numero, ' ', tom.complemento_endereco) AS endereco_tomador,
               CASE WHEN CAST(:PESO_ORIGEM AS numeric) = 1 THEN cvp.quantidade_carga ELSE 0 END AS peso,
               CASE WHEN CAST(:PESO_DESTINO AS numeric) = 1
                    THEN coalesce(cvp.peso_chegada, cvp.quantidade_carga) ELSE 0 END AS peso_chegada,
               um.descricao AS unidade_medida,
               CASE WHEN cv.quantidade_carga > 0
                    THEN trunc(cv.valor_servico * CASE WHEN um.descricao = 'KG' THEN 1000 ELSE 1 END
                               / cv.quantidade_carga, 2)
                    ELSE trunc(cv.valor_servico, 2)
               END AS taxa,
               v.quebra,
               v.seguro,
               v.total_bruto,
               v.total_bruto - v.quebra - v.seguro AS total_liquido,
               concat(a.codigo_agencia, ' - ', a.cidade, '/', a.uf) AS codigo_agencia,
               concat(c1.numero_conta, '-', c1.digito) AS numero_conta,
               concat(lpad(CAST(b.codigo_banco AS text), 3, '0'), ' - ', b.nome) AS nome_banco,
               ne.nota_embarcada,
               CASE c.tipo_cte WHEN 0 THEN 'Normal' WHEN 1 THEN 'Complemento'
                               WHEN 2 THEN 'Anulação' WHEN 3 THEN 'Substituto' END AS tipo_cte
          FROM korva_fis.cte_fatura ctf
          JOIN korva_fis.cte_fatura_item cti ON cti.id_cte_fatura = ctf.id_cte_fatura
          JOIN korva_fis.cte c ON c.id_cte = cti.id_cte
          JOIN korva_fin.conta_corrente c1 ON c1.sequencial_conta_corrente = ctf.sequencial_conta_corrente
                                          AND c1.codigo_empresa = ctf.codigo_empresa
          JOIN korva_fin.agencia a ON a.sequencial_agencia = c1.sequencial_agencia
          JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
          LEFT JOIN korva_fis.cte_viagem_pedido cvp ON cvp.id_cte = c.id_cte)SQL",
    CteValoresSql::ValoresCte,
    R"SQL(          CROSS JOIN LATERAL korva_fis.notas_embarque_cte(c.id_cte) ne
          LEFT JOIN korva_fis.cte_pedido cp ON cp.id_cte_pedido = cvp.id_cte_pedido
          LEFT JOIN korva_fis.v_cte_unidade_medida um
                 ON um.codigo_unidade_medida_cte = cp.codigo_unidade_medida_cte
          LEFT JOIN korva_ven.entidade e ON e.id_entidade = c.emitente_id_entidade
          LEFT JOIN korva_ven.entidade tom ON tom.id_entidade = c.id_tomador
          CROSS JOIN LATERAL (
               SELECT CASE WHEN CAST(:QUEBRA AS numeric) = 1
                           THEN abs(coalesce(c.valor_quebra_peso, 0)) ELSE 0 END AS quebra,
                      CASE WHEN CAST(:SEGURO AS numeric) = 1
                           THEN trunc(coalesce(cvp.valor_despesas_seguro, 0)
                                      + CASE WHEN EXISTS (SELECT 1
                                                            FROM korva_ven.transportadora t
                                                           WHERE t.id_entidade = c.id_tomador)
                                             THEN 0
                                             ELSE cv.seguro_carta_frete END, 2)
                           ELSE 0 END AS seguro,
                      cv.valor_receber AS total_bruto) v
         WHERE ctf.id_cte_fatura = ANY (ARRAY(SELECT k.numero FROM korva.clausula_in k WHERE k.chave = 1))
           AND ctf.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
           AND c.situacao <> 'C') l
WINDOW fatura AS (PARTITION BY l.id_cte_fatura)
 ORDER BY l.data_emissao, l.id_cte_fatura, l.data_emissao_cte, l.numero_documento, l.id_cte)SQL");
inline constexpr const char* qryFatura = qryFaturaTexto.data();

} // namespace FaturaCteImpressaoSql

#pragma once

// Statements of the invoice list. Every value is a bound parameter.
namespace FaturaCteSql {

// The invoices of one company. The real statement is a subquery, so that the
// filter command can add its own WHERE after the marker and the ordering
// stays behind the ORDER BY marker. The status texts are bound (the user's
// language). TOMADOR is the customer's id_entidade, 0 for any customer.
inline constexpr auto MainTable = R"SQL(SELECT *
  FROM (SELECT 0 AS sel,
               ft.id_cte_fatura,
               ft.numero_fatura,
               ft.data_vencimento,
               ft.data_emissao,
               ft.data_criacao,
               ft.usuario_criacao,
               ft.codigo_empresa,
               CASE ft.situacao
                   WHEN 'A' THEN CAST(:TEXTO_ABERTA AS varchar)
                   WHEN 'F' THEN CAST(:TEXTO_FECHADA AS varchar)
                   WHEN 'C' THEN CAST(:TEXTO_CANCELADA AS varchar)
               END AS desc_situacao,
               ft.situacao,
               ft.id_entidade_tomador,
               en.nome AS tomador,
               ft.conta_bancaria,
               ft.codigo_instrucao,
               ft.observacao,
               ft.cancelamento_data,
               ft.cancelamento_motivo,
               ft.sequencial_titulo_convertido,
               ft.id_especie_cobranca,
               ft.sequencial_conta_corrente,
               ft.desconta_quebra_peso
          FROM korva_fis.cte_fatura ft
          JOIN korva_ven.entidade en ON en.id_entidade = ft.id_entidade_tomador
         WHERE ft.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)
           AND (CAST(:TOMADOR AS numeric) = 0 OR ft.id_entidade_tomador = CAST(:TOMADOR AS numeric))
           AND (CAST(:FILTRA_DATA AS numeric) = 0
                OR (ft.data_emissao >= CAST(:DATA_INICIO AS timestamp)
                    AND ft.data_emissao < CAST(:DATA_FINAL AS timestamp) + interval '1 day'))
           AND ft.situacao IN (CASE WHEN :ABERTAS = 'S' THEN 'A' END,
                               CASE WHEN :FECHADAS = 'S' THEN 'F' END,
                               CASE WHEN :CANCELADAS = 'S' THEN 'C' END)) fatura
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY id_cte_fatura)SQL";

// The header columns the list writes: everything but the title and the
// cancellation, which only the database sets; a change never writes the status.
inline constexpr auto Insert = R"SQL(INSERT INTO korva_fis.cte_fatura
       (id_cte_fatura, numero_fatura, data_vencimento, data_emissao, data_criacao,
        usuario_criacao, codigo_empresa, situacao, id_entidade_tomador, conta_bancaria,
        sequencial_conta_corrente, codigo_instrucao, id_especie_cobranca, desconta_quebra_peso,
        observacao)
VALUES (:ID_CTE_FATURA, :NUMERO_FATURA, :DATA_VENCIMENTO, :DATA_EMISSAO, :DATA_CRIACAO,
        :USUARIO_CRIACAO, :CODIGO_EMPRESA, :SITUACAO, :ID_ENTIDADE_TOMADOR, :CONTA_BANCARIA,
        :SEQUENCIAL_CONTA_CORRENTE, :CODIGO_INSTRUCAO, :ID_ESPECIE_COBRANCA, :DESCONTA_QUEBRA_PESO,
        :OBSERVACAO))SQL";

inline constexpr auto Modify = R"SQL(UPDATE korva_fis.cte_fatura
   SET numero_fatura = :NUMERO_FATURA,
       data_vencimento = :DATA_VENCIMENTO,
       data_emissao = :DATA_EMISSAO,
       data_criacao = :DATA_CRIACAO,
       usuario_criacao = :USUARIO_CRIACAO,
       codigo_empresa = :CODIGO_EMPRESA,
       id_entidade_tomador = :ID_ENTIDADE_TOMADOR,
       conta_bancaria = :CONTA_BANCARIA,
       sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE,
       codigo_instrucao = :CODIGO_INSTRUCAO,
       id_especie_cobranca = :ID_ESPECIE_COBRANCA,
       desconta_quebra_peso = :DESCONTA_QUEBRA_PESO,
       observacao = :OBSERVACAO
 WHERE id_cte_fatura = :OLD_ID_CTE_FATURA)SQL";

inline constexpr auto Delete = R"SQL(DELETE FROM korva_fis.cte_fatura
 WHERE id_cte_fatura = :OLD_ID_CTE_FATURA)SQL";

// The companies the user may see.
inline constexpr auto Q_Empresa = R"SQL(SELECT e.codigo_empresa,
       '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social,
       e.razao_social AS razao_social2,
       e.uf
  FROM korva_fis.empresa e
 WHERE korva.permissao_empresa(e.codigo_empresa) = 1
 ORDER BY 2)SQL";

// The company's issuing entity (the customer proposed when the company changes).
inline constexpr auto Q_Parametros = R"SQL(SELECT p.emitente_id_entidade,
       en.codigo_entidade,
       en.nome
  FROM korva_ven.parametros p
  JOIN korva_ven.entidade en ON en.id_entidade = p.emitente_id_entidade
 WHERE p.codigo_empresa = :codigo_empresa)SQL";

// The customer typed or picked, by its code.
inline constexpr auto Tomador = R"SQL(SELECT id_entidade, nome
  FROM korva_ven.entidade
 WHERE codigo_entidade = :codigo_entidade)SQL";

// The charge instruction of new invoices of a company.
inline constexpr auto InstrucaoFatura = R"SQL(SELECT codigo_instrucao_cobranca
  FROM korva_ven.parametros
 WHERE codigo_instrucao_cobranca IS NOT NULL
   AND codigo_empresa = :codigo_empresa)SQL";

inline constexpr auto AtualizaSituacao =
    R"SQL(update KORVA_FIS.cte_fatura set situacao = :situacao where id_cte_fatura = :id_cte_fatura)SQL";

// The customer lookup; the aliases are the column titles.
inline constexpr auto PesquisaTomador = R"SQL(SELECT codigo_entidade AS "Código",
       nome AS "Razão Social",
       cpf_cnpj AS "CNPJ",
       fantasia AS "Fantasia"
  FROM korva_ven.v_entidade)SQL";

} // namespace FaturaCteSql

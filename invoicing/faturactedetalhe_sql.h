#pragma once

// Statements of the invoice detail. Every value is a bound parameter.
namespace FaturaCteDetalheSql {

// The CT-e of an invoice (cancelled CT-e are not shown). The paying customer
// is the CT-e's id_tomador, which the database decodes from tomador_papel.
inline constexpr auto qryCte = R"SQL(SELECT c.id_cte,
       c.id_cte_viagem,
       c.origem,
       CASE WHEN c.origem = 'M' THEN CAST(:TEXTO_MANUAL AS varchar)
            ELSE CAST(:TEXTO_AUTOMATICA AS varchar) END AS origem_cte,
       c.modelo_documento_fiscal,
       p.id_modelo_documento,
       c.especie,
       c.serie,
       c.numero_documento,
       e.nome AS emitente,
       c.data_emissao,
       tom.nome AS tomador,
       p.quantidade_carga,
       c.valor_prestacao_servico_total AS valor_carga,
       abs(c.valor_quebra_peso) AS valor_quebra_peso,
       c.valor_ganho_peso,
       fti.id_cte_fatura_item,
       fti.id_cte_fatura
  FROM korva_fis.cte_fatura_item fti
  JOIN korva_fis.cte c ON c.id_cte = fti.id_cte
  LEFT JOIN korva_fis.cte_viagem_pedido p ON p.id_cte = c.id_cte
  LEFT JOIN korva_ven.entidade e ON e.id_entidade = c.emitente_id_entidade
  LEFT JOIN korva_ven.entidade tom ON tom.id_entidade = c.id_tomador
 WHERE fti.id_cte_fatura = CAST(:id_cte_fatura AS numeric)
   AND c.situacao <> 'C'
 ORDER BY c.data_emissao, c.origem DESC, c.id_cte)SQL";

inline constexpr auto InsereItem = R"SQL(INSERT INTO korva_fis.cte_fatura_item
       (id_cte_fatura_item, id_cte_fatura, id_cte)
VALUES (:id_cte_fatura_item, :id_cte_fatura, :id_cte))SQL";

// Items of the same CT-e in other (cancelled) invoices stay.
inline constexpr auto ExcluiItem = R"SQL(DELETE FROM korva_fis.cte_fatura_item
 WHERE id_cte_fatura = :id_cte_fatura
   AND id_cte = :id_cte)SQL";

inline constexpr auto FecharReabrirFatura =
    R"SQL(SELECT pkg_cte_fatura.fechar_reabrir_fatura(CAST(:id_cte_fatura AS numeric),
                                           CAST(:situacao AS varchar),
                                           CAST(:codigo_instrucao AS numeric),
                                           CAST(:data_vencimento AS timestamp),
                                           CAST(:id_cte AS numeric)))SQL";

inline constexpr auto CancelarFatura =
    R"SQL(SELECT pkg_cte_fatura.cancelar_fatura(CAST(:id_cte_fatura AS numeric)))SQL";

// The charge type typed in the header.
inline constexpr auto EspecieCobranca = R"SQL(SELECT descricao, tipo, codigo_banco
  FROM korva_fin.especie_cobranca
 WHERE id_especie_cobranca = :id_especie_cobranca)SQL";

// Whether any account is linked to a charge type.
inline constexpr auto Q_ContaCorrenteEspecie = R"SQL(SELECT sequencial_conta_corrente
  FROM korva_fin.conta_corrente_especie
 WHERE id_especie_cobranca = :id_especie_cobranca
 LIMIT 1)SQL";

// One active account with its branch and bank.
inline constexpr auto Q_Conta = R"SQL(SELECT c.sequencial_conta_corrente,
       c.numero_conta,
       c.nome AS nome_conta,
       b.codigo_banco,
       b.nome AS nome_banco,
       a.codigo_agencia,
       a.nome AS nome_agencia
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco
 WHERE c.sequencial_conta_corrente = :sequencial_conta_corrente
   AND c.ativa = 'S')SQL";

// The active accounts of the company that may take the invoice: of the
// charge type's bank (codigo_banco 0: any bank) and, when filtra_especie is 1,
// linked to the charge type; with filtra_numero 1 only those numbered
// numero_conta. The aliases are the lookup's column titles.
inline constexpr auto PesquisaConta = R"SQL(SELECT c.numero_conta AS "Número Conta",
       c.nome AS "Nome",
       a.nome AS "Agência",
       c.sequencial_conta_corrente AS "ID"
  FROM korva_fin.conta_corrente c
  JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE c.ativa = 'S'
   AND c.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND (CAST(:codigo_banco AS numeric) = 0 OR a.codigo_banco = CAST(:codigo_banco AS numeric))
   AND (CAST(:filtra_especie AS numeric) = 0
        OR EXISTS (SELECT 1
                     FROM korva_fin.conta_corrente_especie ce
                    WHERE ce.sequencial_conta_corrente = c.sequencial_conta_corrente
                      AND ce.id_especie_cobranca = CAST(:id_especie_cobranca AS numeric)))
   AND (CAST(:filtra_numero AS numeric) = 0 OR c.numero_conta = CAST(:numero_conta AS varchar)))SQL";

// The charge type lookup.
inline constexpr auto PesquisaEspecie = R"SQL(SELECT id_especie_cobranca AS "Código",
       descricao AS "Descrição"
  FROM korva_fin.especie_cobranca)SQL";

// The converted title of an invoice with its open amount.
inline constexpr auto Q_TituloConvertido = R"SQL(SELECT t.numero_titulo,
       t.sequencial_titulo_receber,
       t.valor,
       pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, t.data_emissao) AS valor_aberto
  FROM korva_fin.titulo_receber t
  JOIN korva_fis.cte_fatura f ON f.sequencial_titulo_convertido = t.sequencial_titulo_receber
 WHERE f.id_cte_fatura = :ID_CTE_FATURA)SQL";

// The registration instruction of the converted title once it went to the
// bank in a remittance; the latest registration counts.
inline constexpr auto RegistroNoBanco = R"SQL(SELECT i.sequencial_titulo_receber,
       i.data_criacao
  FROM korva_fin.instrucao_titulo i
  JOIN korva_fis.cte_fatura f ON f.sequencial_titulo_convertido = i.sequencial_titulo_receber
 WHERE i.codigo_instrucao_cobranca = 1
   AND i.sequencial_remessa IS NOT NULL
   AND f.id_cte_fatura = :ID_CTE_FATURA
 ORDER BY i.data_criacao DESC, i.sequencial_instrucao_receber DESC
 LIMIT 1)SQL";

// The company's cancellation set-up.
inline constexpr auto Q_Parametros = R"SQL(SELECT p.codigo_instrucao_cancelamento,
       p.codigo_baixa_cancelamento_nota,
       i.tipo_complemento,
       i.tipo_modificacao
  FROM korva_ven.parametros p
  LEFT JOIN korva_fin.instrucao_cobranca i
         ON i.codigo_instrucao_cobranca = p.codigo_instrucao_cancelamento
 WHERE p.codigo_empresa = :codigo_empresa)SQL";

// A cancellation instruction of the title created after its registration
// (one already sent to the bank first), with the bank that receives it.
inline constexpr auto Q_Instrucao_Cancelamento = R"SQL(SELECT i.sequencial_instrucao_receber,
       i.sequencial_remessa,
       CASE WHEN coalesce(t.banco_correspondente, 0) <> 0 THEN t.banco_correspondente
            ELSE t.codigo_banco END AS codigo_banco
  FROM korva_fin.instrucao_titulo i
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
 WHERE i.codigo_instrucao_cobranca = :cod_instrucao_cancelamento
   AND i.sequencial_titulo_receber = :sequencial_titulo_receber
   AND i.data_criacao > CAST(:data_criacao_remessa AS timestamp)
 ORDER BY i.sequencial_remessa IS NULL, i.data_criacao DESC
 LIMIT 1)SQL";

// The bank never receives this instruction in a remittance.
inline constexpr auto Q_Instrucao_Banco = R"SQL(SELECT codigo_banco
  FROM korva_fin.instrucao_banco
 WHERE codigo_instrucao_cobranca = :cod_instrucao_cancelamento
   AND codigo_banco = :codigo_banco
   AND nao_enviar = 1)SQL";

// Stored boletos of the titles under key 10 of the key list.
inline constexpr auto qryTituloReceberBoleto = R"SQL(SELECT b.id_titulo_receber_boleto,
       b.sequencial_titulo_receber,
       b.boleto_impresso,
       b.nome_arquivo,
       b.usuario_criacao,
       b.data_criacao,
       b.origem,
       b.valor_boleto,
       b.justificativa,
       CASE WHEN b.origem = 'A' THEN 'Faturamento' ELSE 'Manual' END AS descricao_origem
  FROM korva_fin.titulo_receber_boleto b
 WHERE b.sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 10)
 ORDER BY b.data_criacao DESC)SQL";

} // namespace FaturaCteDetalheSql

/*
 * Raw SQL texts for the slip issuance component, each bound through named parameters. The title
 * query keeps only titles with no data_baixa and picks the slip amount by :OPCAO_VALOR: 0 gives
 * the title value. 1 gives the open value, taken at the current time when codigo_indice is 1 or
 * null and at :DATA_BASE otherwise. 2 gives the value updated to :DATA_BASE, which also becomes
 * the printed due date. Any other option yields 0. The billing address and the correspondent
 * account are used only when present, falling back to the main address and default account. The
 * other queries read company parameters, company data, observations, agency data and whether a
 * stored slip exists.
 */
#pragma once

// SQL of the slip issuance component. Money and percentages are read as text
// so that they reach the slip exactly.
namespace EdocImpressaoBoletoSql {

// One row per open receivable title to issue. The criteria blocks are
// switched with AlternaBlocosSQL: CRITERIO-00 the titles under key 10 of the
// key list, CRITERIO-01 the output invoices under key 9.
inline constexpr const char* Q_Impressao_Boleto_Laser = R"(SELECT t.sequencial_titulo_receber, t.data_emissao, t.numero_titulo_banco,
       t.desconto::text AS desconto, t.data_desconto, t.mora_diaria::text AS mora_diaria,
       t.seq_conta_correspondente, t.banco_correspondente, t.supplier_codigo_autorizacao,
       CASE b.numero_documento_boleto
            WHEN 'P' THEN coalesce(rel.numero_pedido::text, t.numero_titulo)
            WHEN 'N' THEN coalesce(rel.nota_saida::text, t.nota_saida::text, t.numero_titulo)
            ELSE t.numero_titulo END AS numero_titulo,
       CASE b.numero_documento_boleto
            WHEN 'P' THEN coalesce(rel.numero_pedido::text, t.numero_titulo)
            WHEN 'N' THEN coalesce(rel.nota_saida::text, t.numero_titulo)
            ELSE t.numero_titulo END AS numero_documento,
       d.vencimento_boleto AS data_vencimento,
       to_char(d.vencimento, 'DDMMYY') AS data_vencimento_hsbc,
       v.valor::text AS valor,
       round(v.valor * coalesce(t.desconto, 0) / 100, 2)::text AS valor_desconto,
       round(t.valor * coalesce(t.multa, 0) / 100, 2)::text AS valor_multa,
       CASE WHEN car.dias_protesto > 0
            THEN to_char(d.vencimento_boleto + make_interval(days => car.dias_protesto::integer), 'DD/MM/YYYY')
       END AS data_protesto,
       to_char(d.vencimento_boleto, 'DDD') || right(to_char(d.vencimento_boleto, 'YYYY'), 1) AS vencimento_juliano,
       pkg_remessa.formata_codigo_cedente(b.codigo_banco, ced.codigo || ced.digito) AS codigo_cedente_formatado,
       t.empresa_local, t.codigo_empresa, e.cgc AS cnpj, e.razao_social AS nome_empresa,
       e.email_financeiro,
       cli.razao_social, cli.razao_social AS nome_cliente, cli.tipo_pessoa AS tipo_inscricao,
       cli.codigo_cliente,
       regexp_replace(coalesce(cli.cgc, ''), '[./-]', '', 'g') AS cnpj_cliente,
       CASE WHEN cob.usa THEN concat(cli.endereco_cobranca, ' ', cli.numero_cobranca)
            ELSE concat(cli.endereco, ' ', cli.numero) END AS endereco,
       CASE WHEN cob.usa THEN cli.bairro_cobranca ELSE cli.bairro END AS bairro,
       regexp_replace(CASE WHEN cob.usa THEN cli.cep_cobranca ELSE cli.cep END, '[^0-9]', '', 'g') AS cep,
       concat(cli.endereco_cobranca, ' ', cli.numero_cobranca, ' - ', cli.bairro_cobranca) AS endereco_bairro_cliente,
       concat('CEP: ', cli.cep_cobranca, ' - ', cid_cob.nome) AS cep_cidade_cliente,
       cid.nome AS cidade, cid.uf,
       concat(cli.codigo_cliente, '/', rel.codigo_representante) AS codigo_cliente_representante,
       rel.codigo_representante,
       CASE WHEN nullif(trim(ect.cep), '') IS NOT NULL
            THEN concat_ws(' ', ect.cep, ect.cidade, ect.uf)
            ELSE concat_ws(' ', e.cep, e.cidade, e.uf) END AS complemento_cedente,
       ec.valor_minimo_boleto::text AS valor_minimo_boleto,
       coalesce(ec.nao_emite_boleto_faturamento, 0) AS nao_emite_boleto_faturamento,
       ec.taxa_adicional::text AS taxa_adicional, ec.multa::text AS multa,
       ec.percentual_mora_diaria::text AS percentual_mora_diaria, ec.id_especie_cobranca,
       ec.impressao_vencimento_fat,
       coalesce(ec.tipo_identificador_boleto, 4) AS tipo_identificador_boleto,
       coalesce(ec.cobranca_registrada, 1) AS cobranca_registrada,
       (CASE WHEN cli.utiliza_mora_diaria = 1 THEN cli.percentual_mora_diaria
             ELSE ec.percentual_mora_diaria END / 100)::text AS mora,
       t.codigo_banco, b.numero_documento_boleto,
       CASE WHEN ctc.sequencial_conta_corrente IS NOT NULL THEN bctc.local_pagamento
            ELSE b.local_pagamento END AS local_pagamento,
       car.carteira, car.carteira_impressao, car.especie_boleto, car.dias_protesto,
       coalesce(car.tipo_cobranca, 0) AS tipo_cobranca_carteira,
       ca.nome AS nome_cedente, ca.imprime_endereco_cedente, ca.uso_banco_cobranca,
       ca.imprime_digito_verificador, ca.nosso_numero_regra_padrao, ca.aceite_cobranca,
       ca.codigo_empresa_banco, ca.identificacao_empresa_cobranca, ca.utiliza_cobrebemx,
       ca.linha_digitavel_recib_pagador, ca.nome_beneficiario,
       ca.nosso_numero_ini::text AS nosso_numero_ini, ca.nosso_numero_fim::text AS nosso_numero_fim,
       ca.prefixo_boleto, ca.quantidade_resta_msg, ca.flag_mensagem,
       ca.sequencial_conta_corrente AS seq_conta_corrente_default,
       ca.numero_conta AS conta_corrente_default, ca.digito AS digito_conta_corrente_default,
       ca.id_tipo_conta AS tipo_conta,
       CASE WHEN ca.imprime_endereco_cedente = 1
            THEN concat(ca.endereco, ',', ca.numero, ' - ', ca.bairro, ' - ', ca.cidade, ' - ', ca.uf,
                        ' - CEP: ', ca.cep)
            WHEN nullif(trim(ect.endereco), '') IS NOT NULL
            THEN concat(ect.endereco, ', ', ect.numero, ' ', ect.bairro)
            ELSE concat(e.endereco, ', ', e.numero, ' ', e.bairro) END AS endereco_cedente,
       CASE WHEN ctc.sequencial_conta_corrente IS NOT NULL THEN ctc.imprime_sacador_avalista
            ELSE ca.imprime_sacador_avalista END AS imprime_sacador_avalista,
       CASE WHEN ctc.sequencial_conta_corrente IS NOT NULL THEN ctc.sacador_avalista
            ELSE ca.sacador_avalista END AS sacador_avalista,
       coalesce(CASE WHEN ctc.sequencial_conta_corrente IS NOT NULL THEN ctc.sacador_avalista_cnpj
                     ELSE ca.sacador_avalista_cnpj END, e.cgc) AS sacador_avalista_cnpj,
       ced.codigo AS codigo_cedente, ced.digito AS digito_cedente,
       coalesce(ca.cip, '000') AS cip,
       CASE WHEN ctc.sequencial_conta_corrente IS NOT NULL THEN ctc.boleto_responsabilidade
            ELSE coalesce(ca.boleto_responsabilidade, 'B') END AS boleto_responsabilidade,
       ct.codigo_convenio_pagamento, ct.operacao_daycoval,
       ca.codigo_cedente AS codigo_cedente_daycoval, ca.digito_cedente AS digito_cedente_daycoval,
       ic.complemento,
       coalesce(abat.valor, 0)::text AS desconto_abatimento,
       CASE WHEN t.codigo_banco = 756 THEN '001' ELSE korva_fin.parcela(t.sequencial_titulo_receber) END AS parcela,
       coalesce(rel.nota_saida, t.nota_saida) AS nota_saida, rel.sequencial_nota_saida,
       coalesce(t.situacao_aprovacao, 'A') AS situacao_aprovacao,
       coalesce(cc.tipo_impressao_plugboleto, 0) AS tipo_impressao_plugboleto,
       t.pix_copia_cola
  FROM korva_fin.titulo_receber t
  JOIN korva_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca AND ec.tipo = 'CO'
  LEFT JOIN korva_fin.carteira car ON car.id_carteira = ec.id_carteira
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = t.codigo_banco
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente
  LEFT JOIN korva_fin.conta_corrente ct ON ct.sequencial_conta_corrente = t.sequencial_conta_corrente
  LEFT JOIN korva_fin.conta_corrente ctc ON ctc.sequencial_conta_corrente = t.seq_conta_correspondente
  LEFT JOIN korva_fin.agencia actc ON actc.sequencial_agencia = ctc.sequencial_agencia
  LEFT JOIN korva_fin.banco bctc ON bctc.codigo_banco = actc.codigo_banco
  LEFT JOIN korva_fin.conta_corrente ca
         ON ca.sequencial_conta_corrente = coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente)
  LEFT JOIN korva_fis.empresa ect ON ect.codigo_empresa = ct.codigo_empresa
  LEFT JOIN korva_fin.instrucao_cliente ic
         ON ic.codigo_cliente = cli.codigo_cliente AND ic.codigo_instrucao_cobranca = t.codigo_instrucao_cobranca
  CROSS JOIN LATERAL (
        SELECT nullif(trim(concat(cli.endereco_cobranca, cli.numero_cobranca)), '') IS NOT NULL AS usa) cob
  LEFT JOIN korva_fin.cep cep_cob ON cep_cob.cep = regexp_replace(cli.cep_cobranca, '[^0-9]', '', 'g')
  LEFT JOIN korva_fin.cidade cid_cob ON cid_cob.codigo_cidade = cep_cob.codigo_cidade
  LEFT JOIN korva_fin.cep cep_end
         ON cep_end.cep = regexp_replace(CASE WHEN nullif(trim(cli.endereco_cobranca), '') IS NOT NULL
                                              THEN cli.cep_cobranca ELSE cli.cep END, '[^0-9]', '', 'g')
  LEFT JOIN korva_fin.cidade cid ON cid.codigo_cidade = cep_end.codigo_cidade
  LEFT JOIN LATERAL (
        SELECT ns.sequencial_nota_saida, ns.nota_saida, p.numero_pedido, p.codigo_representante
          FROM korva_fin.relacionamento_titulo_receber r
          LEFT JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida
          LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
         WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber
         ORDER BY r.sequencial_relacionamento
         LIMIT 1) rel ON true
  CROSS JOIN LATERAL (
        SELECT CASE WHEN ec.impressao_vencimento_fat = 'O'
                    THEN coalesce(t.data_vencimento_original, t.data_vencimento)
                    ELSE t.data_vencimento END AS vencimento) d0
  CROSS JOIN LATERAL (
        SELECT d0.vencimento,
               CASE WHEN CAST(:OPCAO_VALOR AS integer) = 2 THEN CAST(:DATA_BASE AS timestamp)
                    ELSE d0.vencimento END AS vencimento_boleto) d
  CROSS JOIN LATERAL (
        SELECT coalesce(CASE CAST(:OPCAO_VALOR AS integer)
                            WHEN 0 THEN t.valor
                            WHEN 1 THEN pkg_titulo_receber.valor_aberto(
                                            t.sequencial_titulo_receber,
                                            CASE WHEN coalesce(t.codigo_indice, 1) = 1 THEN LOCALTIMESTAMP(0)
                                                 ELSE CAST(:DATA_BASE AS timestamp) END)
                            WHEN 2 THEN pkg_titulo_receber.valor_atualizado(
                                            t.sequencial_titulo_receber, CAST(:DATA_BASE AS timestamp))
                        END, 0) AS valor) v
  CROSS JOIN LATERAL (
        SELECT CASE WHEN b.tipo_numeracao_boleto = 'B' THEN b.codigo_cedente ELSE ca.codigo_cedente END AS codigo,
               CASE WHEN b.tipo_numeracao_boleto = 'B' THEN b.digito_cedente ELSE ca.digito_cedente END AS digito) ced
  LEFT JOIN LATERAL (
        SELECT sum(CASE WHEN ico.tipo_modificacao = 'S' THEN -1 ELSE 1 END
                   * coalesce(nullif(replace(regexp_replace(it.complemento, '\s', '', 'g'), ',', '.'), '')::numeric, 0))
                   AS valor
          FROM korva_fin.instrucao_titulo it
          JOIN korva_fin.instrucao_cobranca ico ON ico.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
         WHERE it.sequencial_titulo_receber = t.sequencial_titulo_receber
           AND ico.campo_modificacao = 'A' AND ico.tipo_complemento = 'N'
           AND NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_banco ib
                            WHERE ib.codigo_banco = t.codigo_banco
                              AND ib.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                              AND ib.nao_enviar = 1)) abat ON true
 WHERE t.data_baixa IS NULL
/*CRITERIO-00(I)*/
   AND t.sequencial_titulo_receber IN (SELECT numero FROM korva.clausula_in WHERE chave = 10)
/*CRITERIO-00(F)*/
/*CRITERIO-01(I)*/
   AND rel.sequencial_nota_saida IN (SELECT numero FROM korva.clausula_in WHERE chave = 9)
/*CRITERIO-01(F)*/
)";

// Company-level sales parameters for :CODIGO_EMPRESA. The minimum slip amount and additional fee
// carry the same names and text form as the charging kind's columns in the title query. A company
// with no record in korva_ven.parametros yields an empty result, not a row of nulls.
inline constexpr const char* Q_Parametros = R"(SELECT valor_minimo_boleto::text AS valor_minimo_boleto,
       taxa_adicional::text AS taxa_adicional, desconto_abatimento_boleto
  FROM korva_ven.parametros
 WHERE codigo_empresa = :CODIGO_EMPRESA)";

// Company-level financial parameters for :CODIGO_EMPRESA: the delivery-receipt flag and an image
// folder path. As with the sales parameters, a company without a record gives an empty result.
inline constexpr const char* Q_ParametrosFinanceiro = R"(SELECT imprime_comprovante_entrega, caminho_imagens_cobrebemx
  FROM korva_fin.parametros
 WHERE codigo_empresa = :CODIGO_EMPRESA)";

// The issuing company's own data, with its name under the alias cedente. Unlike the two parameter
// queries it binds :EMPRESA, not :CODIGO_EMPRESA, so the parameter must be set under that name.
inline constexpr const char* Q_DadosCedente = R"(SELECT razao_social AS cedente, cgc, endereco, numero, cep, bairro, cidade, uf
  FROM korva_fis.empresa
 WHERE codigo_empresa = :EMPRESA)";

// Chooses the slip observation for :BANCO: the account's text when that account has
// utiliza_observacao_boleto = 1, otherwise the bank's. gerar_obs_padrao_variaveis follows the same
// choice. For example, flag 1 with a null setting gives 0, and flag 0 gives 0 whatever the
// setting. The account is a LEFT JOIN, so an unknown :SEQUENCIAL_CONTA_CORRENTE still returns the
// bank's text, while an unknown :BANCO returns no row.
inline constexpr const char* Q_Observacao_Banco = R"(SELECT CASE WHEN cc.utiliza_observacao_boleto = 1 THEN cc.observacao_boleto
            ELSE b.observacao_boleto END AS observacao_boleto,
       CASE WHEN cc.utiliza_observacao_boleto = 1 THEN coalesce(cc.gerar_obs_padrao_variaveis, 0)
            ELSE 0 END AS gerar_obs_padrao_variaveis
  FROM korva_fin.banco b
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
 WHERE b.codigo_banco = :BANCO)";

// The agency data of the default and the correspondent account as one row.
inline constexpr const char* Q_AgenciaBoleto = R"(SELECT max(CASE WHEN cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE THEN ag.codigo_agencia END)
           AS codigo_agencia_default,
       max(CASE WHEN cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE THEN ag.digito_agencia END)
           AS digito_agencia_default,
       max(CASE WHEN cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE THEN cc.numero_conta END)
           AS conta_corrente_default,
       max(CASE WHEN cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE THEN cc.digito END)
           AS digito_conta_corrente_default,
       max(CASE WHEN cc.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE THEN cc.prefixo_boleto END)
           AS prefixo_boleto_default,
       max(CASE WHEN cc.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE THEN ag.codigo_agencia END)
           AS codigo_agencia_correspondente,
       max(CASE WHEN cc.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE THEN ag.digito_agencia END)
           AS digito_agencia_correspondente,
       max(CASE WHEN cc.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE THEN cc.numero_conta END)
           AS conta_correspondente,
       max(CASE WHEN cc.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE THEN cc.digito END)
           AS digito_conta_correspondente,
       max(CASE WHEN cc.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE THEN cc.prefixo_boleto END)
           AS prefixo_boleto_correspondente,
       max(ag.posto_agencia) AS posto_agencia
  FROM korva_fin.conta_corrente cc
  JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
 WHERE cc.sequencial_conta_corrente IN (:SEQUENCIAL_CONTA_CORRENTE, :SEQ_CONTA_CORRESPONDENTE))";

// Existence test: one row holding 1 when at least one stored slip record exists for :TITULO, and
// an empty result otherwise. LIMIT 1 keeps it to a single row however many records the title has,
// since each stored generation inserts a new one.
inline constexpr const char* TituloTemBoleto = R"(SELECT 1 FROM korva_fin.titulo_receber_boleto
 WHERE sequencial_titulo_receber = :TITULO
 LIMIT 1)";

} // namespace EdocImpressaoBoletoSql

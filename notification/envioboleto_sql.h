#pragma once

// Does the title's company e-mail its slips?
inline constexpr char qryEmpresaEnviaEmail[] = R"SQL(
SELECT 1
  FROM korva_fin.titulo_receber tr
  JOIN korva_fin.parametros p ON p.codigo_empresa = tr.codigo_empresa
 WHERE tr.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
   AND p.enviar_email_boleto = 1
)SQL";

// Template, sender and the values of its variables; a title related to
// several outgoing notes yields several rows, of which the first is used.
inline constexpr char qryDadosEmail[] = R"SQL(
SELECT p.enviar_email_boleto, p.id_auto_texto, atxt.assunto, atxt.mensagem, pn.remetente_default,
       cl.id_entidade, cl.razao_social, cl.cgc AS cliente_cnpj, pn.id_processo_notificacao,
       tr.codigo_empresa, tr.sequencial_titulo_receber, e.cgc AS empresa_cnpj,
       e.razao_social AS empresa_razao_social, e.endereco AS empresa_endereco,
       e.cep AS empresa_cep, e.uf AS empresa_uf, e.cidade AS empresa_cidade,
       ns.nota_saida, tr.data_vencimento
  FROM korva_fin.titulo_receber tr
  JOIN korva_fin.cliente cl ON cl.codigo_cliente = tr.codigo_cliente
  JOIN korva_fin.parametros p ON p.codigo_empresa = tr.codigo_empresa AND p.enviar_email_boleto = 1
  JOIN korva_fis.empresa e ON e.codigo_empresa = tr.codigo_empresa
  LEFT JOIN korva.auto_texto atxt ON atxt.id_auto_texto = p.id_auto_texto
  LEFT JOIN korva.processo_notificacao pn ON pn.id_processo_notificacao = atxt.id_processo_notificacao
  LEFT JOIN korva_fin.relacionamento_titulo_receber rt
         ON rt.sequencial_titulo_receber = tr.sequencial_titulo_receber
  LEFT JOIN korva_mat.nota_saida ns ON ns.sequencial_nota_saida = rt.sequencial_nota_saida
 WHERE tr.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 ORDER BY rt.sequencial_relacionamento
 LIMIT 1
)SQL";

// The party's financial addresses ("FI").
inline constexpr char qryEntidade[] = R"SQL(
SELECT ee.email, e.codigo_entidade, e.nome
  FROM korva_ven.entidade_email ee
  JOIN korva_ven.entidade e ON e.id_entidade = ee.id_entidade
 WHERE ee.id_entidade = :id_entidade
   AND ee.tipo_mail = 'FI'
 ORDER BY ee.id_entidade_email
)SQL";

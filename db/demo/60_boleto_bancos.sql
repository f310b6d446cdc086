-- Every demonstration bank issues slips from the invoice screen. The pairs of
-- account and charge type of company 1 that had no homologation row are
-- homologated, and one open invoice of the current period (with its CT-e) is
-- moved to each bank that no payer uses by default (033, 104, 399, 756), so
-- a clerk can close it and press "Boleto". The Caixa account prints an
-- observation of its own, with its placeholders in sentence form.

INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca,
                                          homologado, chave_boleto, data_chave_boleto, usuario_chave_boleto,
                                          versao_chave_boleto, versao_patch) VALUES
    (7,  102, 2, 1, NULL, NULL, NULL, 1, '3.2.0'),
    (8,  103, 3, 1, NULL, NULL, NULL, 1, '3.2.0'),
    (9,  105, 5, 1, NULL, NULL, NULL, 1, '3.2.0'),
    (10, 106, 6, 1, NULL, NULL, NULL, 1, '3.2.0'),
    (11, 108, 8, 1, NULL, NULL, NULL, 1, '3.2.0');

WITH abertas AS (
    SELECT f.id_cte_fatura, row_number() OVER (ORDER BY f.data_emissao DESC, f.id_cte_fatura) AS k
      FROM korva_fis.cte_fatura f
     WHERE f.codigo_empresa = 1 AND f.situacao = 'A' AND korva_fis.fatura_tem_cte(f.id_cte_fatura))
UPDATE korva_fis.cte_fatura f
   SET sequencial_conta_corrente = d.conta, id_especie_cobranca = d.especie, conta_bancaria = cc.numero_conta
  FROM abertas a
  JOIN (VALUES (1, 102, 2), (2, 103, 3), (3, 106, 6), (4, 108, 8)) AS d (k, conta, especie) ON d.k = a.k
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = d.conta
 WHERE f.id_cte_fatura = a.id_cte_fatura;

UPDATE korva_fin.conta_corrente
   SET utiliza_observacao_boleto = 1, gerar_obs_padrao_variaveis = 1,
       observacao_boleto = 'Pagamento referente a serviços de transporte rodoviário. Cliente <codigo cliente>, '
                           || 'multa de R$ <valor multa> após o vencimento. <dias protesto>.<valor abatimento>'
 WHERE sequencial_conta_corrente = 103;

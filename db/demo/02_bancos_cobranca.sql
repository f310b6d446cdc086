-- Finance registers: settlement types, collection instructions, banks with
-- their agencies, the companies' current accounts, portfolios and charge
-- types (a bank-collection type per bank, and three that are not slips).

INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES
    (1,  'RECEBIMENTO VIA BANCO (RETORNO DE COBRANÇA)', 'R'),
    (2,  'RECEBIMENTO EM CARTEIRA', 'R'),
    (3,  'RECEBIMENTO VIA PIX', 'R'),
    (10, 'SUBSTITUIÇÃO POR FATURA DE FRETE', 'F'),
    (20, 'CANCELAMENTO DE NOTA / FATURA', 'C'),
    (21, 'CANCELAMENTO DE CT-E', 'C');

INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, tipo_complemento, tipo_modificacao,
                                          campo_modificacao) VALUES
    (1, 'ENTRADA DE TÍTULO (REGISTRO)', NULL, NULL, NULL),
    (2, 'PEDIDO DE BAIXA', 'C', NULL, NULL),
    (3, 'CONCESSÃO DE ABATIMENTO', 'N', 'A', 'A'),
    (4, 'CANCELAMENTO DE ABATIMENTO', 'N', 'S', 'A'),
    (5, 'ALTERAÇÃO DE VENCIMENTO', 'C', NULL, NULL),
    (6, 'PROTESTAR', 'N', NULL, NULL),
    (7, 'SUSTAR PROTESTO', 'C', NULL, NULL),
    (9, 'CANCELAMENTO DE TÍTULO / FATURA', 'C', NULL, NULL),
    (10, 'CONCESSÃO DE DESCONTO', 'N', NULL, NULL);

-- Banks. Bank 399 numbers its slips with one counter for the bank, the
-- others with one counter per current account. Default accounts are set once
-- the accounts exist.
INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, numero_boleto, numero_documento_boleto,
                             local_pagamento, observacao_boleto, codigo_cedente, digito_cedente) VALUES
    (1,   'BANCO DO BRASIL S.A.', 'C', NULL, 'T',
     'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO',
     'Após o vencimento cobrar multa de R$ <valor_multa> e juros de R$ <valor mora diaria> ao dia. '
     || 'Protestar após <dias protesto> dias corridos do vencimento. Cliente <codigo cliente>.',
     NULL, NULL),
    (33,  'BANCO SANTANDER (BRASIL) S.A.', 'C', NULL, 'T',
     'PAGÁVEL PREFERENCIALMENTE NO BANCO SANTANDER',
     'Após o vencimento cobrar multa de <percentual multa>% e mora de <percentual mora diaria>% ao dia. '
     || 'Não receber após 30 dias do vencimento.',
     NULL, NULL),
    (104, 'CAIXA ECONÔMICA FEDERAL', 'C', NULL, 'T',
     'PREFERENCIALMENTE NAS CASAS LOTÉRICAS ATÉ O VALOR LIMITE',
     NULL, NULL, NULL),
    (237, 'BANCO BRADESCO S.A.', 'C', NULL, 'T',
     'PAGÁVEL PREFERENCIALMENTE NA REDE BRADESCO OU BRADESCO EXPRESSO',
     'Após o vencimento cobrar multa de R$ <valor multa> e juros de R$ <valor mora diaria> por dia de atraso. '
     || 'Sujeito a protesto após <dias protesto> dias do vencimento.',
     NULL, NULL),
    (341, 'ITAÚ UNIBANCO S.A.', 'C', NULL, 'T',
     NULL,
     'Após o vencimento cobrar multa de <multa>% e juros de R$ <valor mora diaria> ao dia. '
     || 'Protestar após <dias protesto> dias do vencimento.',
     NULL, NULL),
    (399, 'HSBC BANK BRASIL S.A.', 'B', 731, 'T',
     'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO',
     NULL, '3541209', '4'),
    (748, 'BANCO COOPERATIVO SICREDI S.A.', 'C', NULL, 'T',
     'PAGÁVEL PREFERENCIALMENTE NAS COOPERATIVAS DE CRÉDITO DO SICREDI',
     'Após o vencimento cobrar multa de R$ <valor_multa> e juros de R$ <valor mora diaria> ao dia. '
     || 'Não conceder desconto após o vencimento.',
     NULL, NULL),
    (756, 'BANCO COOPERATIVO DO BRASIL S.A. - SICOOB', 'C', NULL, 'T',
     'PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO',
     'Após o vencimento cobrar multa de <multa>% e mora de <percentual mora diaria>% ao dia. '
     || 'Protestar após <dias protesto> dias do vencimento.',
     NULL, NULL);

INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia, nome, endereco,
                               cidade, uf, posto_agencia) VALUES
    (10, 1,   '3371', '6', 'MARINGÁ - AV. GETÚLIO VARGAS',      'Avenida Getúlio Vargas, 266',   'MARINGÁ',      'PR', NULL),
    (11, 1,   '1826', '0', 'RONDONÓPOLIS - CENTRO',             'Rua Dom Pedro II, 1101',        'RONDONÓPOLIS', 'MT', NULL),
    (12, 1,   '0719', '3', 'CASCAVEL - AV. BRASIL',             'Avenida Brasil, 5477',          'CASCAVEL',     'PR', NULL),
    (20, 33,  '3842', NULL, 'MARINGÁ - ZONA 7',                 'Avenida Colombo, 5790',         'MARINGÁ',      'PR', NULL),
    (30, 104, '0396', NULL, 'MARINGÁ - CENTRO',                 'Avenida Duque de Caxias, 863',  'MARINGÁ',      'PR', NULL),
    (40, 237, '2284', '3', 'MARINGÁ - AV. BRASIL',              'Avenida Brasil, 4120',          'MARINGÁ',      'PR', NULL),
    (41, 237, '0947', '1', 'RONDONÓPOLIS - AV. AMAZONAS',       'Avenida Amazonas, 925',         'RONDONÓPOLIS', 'MT', NULL),
    (50, 341, '0627', NULL, 'MARINGÁ - NOVO CENTRO',            'Avenida Horácio Raccanello, 5410', 'MARINGÁ',   'PR', NULL),
    (51, 341, '3118', NULL, 'CASCAVEL - CENTRO',                'Rua Sete de Setembro, 2850',    'CASCAVEL',     'PR', NULL),
    (60, 399, '0213', NULL, 'MARINGÁ - CENTRO',                 'Avenida Getúlio Vargas, 150',   'MARINGÁ',      'PR', NULL),
    (70, 748, '0723', NULL, 'SICREDI UNIÃO PR/SP - MARINGÁ',    'Avenida Tiradentes, 1250',      'MARINGÁ',      'PR', '08'),
    (71, 748, '0802', NULL, 'SICREDI SUL MT - RONDONÓPOLIS',    'Avenida Lions Internacional, 1440', 'RONDONÓPOLIS', 'MT', '14'),
    (80, 756, '4340', NULL, 'SICOOB METROPOLITANO - MARINGÁ',   'Avenida Cerro Azul, 1610',      'MARINGÁ',      'PR', NULL),
    (81, 756, '3144', NULL, 'SICOOB CREDISUL - RONDONÓPOLIS',   'Avenida Marechal Rondon, 1870', 'RONDONÓPOLIS', 'MT', NULL);

-- Current accounts with their slip set-up. The nosso-número prefix of bank
-- 001 is the 7-digit agreement; of bank 104 the "14" of registered
-- collection issued by the beneficiary; of bank 748 the year and the
-- generation byte. Two accounts of company 1 at bank 001 share the number
-- 45321 (different agencies); account 102 is near the end of its number
-- range; account 110 is closed.
INSERT INTO korva_fin.conta_corrente (
    sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, digito, nome, ativa, id_tipo_conta,
    numero_boleto, nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg, prefixo_boleto,
    codigo_cedente, digito_cedente, codigo_empresa_banco, identificacao_empresa_cobranca, uso_banco_cobranca,
    imprime_digito_verificador, nosso_numero_regra_padrao, aceite_cobranca, imprime_endereco_cedente,
    cip, boleto_responsabilidade, utiliza_observacao_boleto, observacao_boleto, gerar_obs_padrao_variaveis)
VALUES
    (101, 10, 1, '45321', '7', 'BB MARINGÁ - COBRANÇA', 'S', 1,
     1842, 1, 9999999999, 1, 500, '2874563',
     '00045321', '7', '2874563', NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (102, 20, 1, '13004587', '2', 'SANTANDER MARINGÁ - COBRANÇA', 'S', 1,
     4988, 1, 5000, 1, 25, NULL,
     '4587231', '9', '4587231', NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (103, 30, 1, '00003921', '4', 'CAIXA MARINGÁ - COBRANÇA', 'S', 1,
     315, 1, 999999999999999, 0, NULL, '14',
     '851247', '3', '851247', NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (104, 40, 1, '0071458', '2', 'BRADESCO MARINGÁ - COBRANÇA', 'S', 1,
     2270, 1, 99999999999, 0, NULL, NULL,
     '0071458', '2', '4418275', NULL, NULL, 1, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (105, 50, 1, '24871', '5', 'ITAÚ MARINGÁ - COBRANÇA', 'S', 1,
     906, 1, 99999999, 0, NULL, NULL,
     '24871', '5', NULL, NULL, NULL, 0, 0, 'N', 1, NULL, 'B', 0, NULL, NULL),
    (106, 60, 1, '12745', '67', 'HSBC MARINGÁ - COBRANÇA', 'S', 1,
     NULL, 1, 9999999999, 0, NULL, NULL,
     '3541209', '4', NULL, NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (107, 70, 1, '41873', '6', 'SICREDI MARINGÁ - COBRANÇA', 'S', 1,
     112, 1, 99999, 1, 200, to_char(current_date, 'YY') || '2',
     '41873', '6', NULL, NULL, NULL, 1, 0, 'N', 0, NULL, 'B', 1,
     'Após o vencimento cobrar multa de <multa>% e mora de R$ <valor mora diaria> ao dia. <dias protesto>. '
     || 'Pagamento referente a frete rodoviário.<valor abatimento>', 1),
    (108, 80, 1, '782156', '0', 'SICOOB MARINGÁ - COBRANÇA', 'S', 1,
     640, 1, 9999999, 0, NULL, NULL,
     '00126983', '5', NULL, NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (109, 12, 1, '45321', '0', 'BB CASCAVEL - MOVIMENTO', 'S', 1,
     57, 1, 9999999999, 0, NULL, '2874563',
     '00045321', '0', '2874563', NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (110, 50, 1, '19034', '1', 'ITAÚ MARINGÁ - CONTA ENCERRADA', 'N', 1,
     3377, 1, 99999999, 0, NULL, NULL,
     '19034', '1', NULL, NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (201, 11, 2, '108742', '3', 'BB RONDONÓPOLIS - COBRANÇA', 'S', 1,
     2413, 1, 9999999999, 1, 500, '3197504',
     '00108742', '3', '3197504', NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (202, 41, 2, '0028315', '9', 'BRADESCO RONDONÓPOLIS - COBRANÇA', 'S', 1,
     1187, 1, 99999999999, 0, NULL, NULL,
     '0028315', '9', '5102837', NULL, NULL, 1, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (203, 71, 2, '73920', '1', 'SICREDI RONDONÓPOLIS - COBRANÇA', 'S', 1,
     388, 1, 99999, 0, NULL, to_char(current_date, 'YY') || '2',
     '73920', '1', NULL, NULL, NULL, 1, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (204, 81, 2, '104873', '2', 'SICOOB RONDONÓPOLIS - COBRANÇA', 'S', 1,
     95, 1, 9999999, 0, NULL, NULL,
     '00241857', '1', NULL, NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (301, 12, 3, '62917', 'X', 'BB CASCAVEL - COBRANÇA', 'S', 1,
     804, 1, 9999999999, 0, NULL, '2416390',
     '00062917', 'X', '2416390', NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL),
    (302, 51, 3, '45102', '8', 'ITAÚ CASCAVEL - COBRANÇA', 'S', 1,
     271, 1, 99999999, 0, NULL, NULL,
     '45102', '8', NULL, NULL, NULL, 0, 0, 'N', 0, NULL, 'B', 0, NULL, NULL);

-- Accounts that print the beneficiary address carry it.
UPDATE korva_fin.conta_corrente
   SET endereco = 'Avenida Colombo', numero = '8210', bairro = 'Jardim Alvorada', cidade = 'MARINGÁ', uf = 'PR',
       cep = '87035-510'
 WHERE sequencial_conta_corrente = 105;

UPDATE korva_fin.banco b
   SET sequencial_conta_corrente = d.conta
  FROM (VALUES (1, 101), (33, 102), (104, 103), (237, 104), (341, 105), (399, 106), (748, 107), (756, 108))
       AS d (banco, conta)
 WHERE b.codigo_banco = d.banco;

INSERT INTO korva_fin.carteira (id_carteira, codigo_banco, carteira, descricao, carteira_impressao, especie_boleto,
                                dias_protesto, tipo_cobranca) VALUES
    (1, 1,   '17',  'COBRANÇA SIMPLES COM REGISTRO',        NULL, 'DM', 5, 1),
    (2, 33,  '101', 'COBRANÇA SIMPLES RÁPIDA COM REGISTRO', NULL, 'DM', 5, 1),
    (3, 104, 'RG',  'COBRANÇA REGISTRADA',                  'RG', 'DM', 0, 1),
    (4, 237, '09',  'CARTEIRA 09 COM REGISTRO',             NULL, 'DM', 5, 1),
    (5, 341, '109', 'CARTEIRA 109 - DIRETA',                NULL, 'DM', 3, 1),
    (6, 399, 'CSB', 'COBRANÇA SIMPLES (CSB)',               NULL, 'DM', 0, 0),
    (7, 748, '1',   'COBRANÇA SIMPLES - CARTEIRA A',        NULL, 'DM', 0, 1),
    (8, 756, '1',   'COBRANÇA SIMPLES COM REGISTRO',        NULL, 'DM', 10, 1);

-- Charge types. Bank 399's type has no linked account, so any account of the
-- bank may take it; the deposit type is linked to three accounts of any bank.
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, id_carteira,
                                        valor_minimo_boleto, nao_emite_boleto_faturamento, taxa_adicional, multa,
                                        percentual_mora_diaria, impressao_vencimento_fat, tipo_identificador_boleto,
                                        cobranca_registrada) VALUES
    (1,  'BOLETO BANCO DO BRASIL', 'CO', 1,   1, 5.00, 0, 0.00, 2.0000, 0.0333, 'A', 4, 1),
    (2,  'BOLETO SANTANDER',       'CO', 33,  2, 5.00, 0, 0.00, 2.0000, 0.0333, 'A', 4, 1),
    (3,  'BOLETO CAIXA',           'CO', 104, 3, 5.00, 0, 0.00, 2.0000, 0.0330, 'A', 4, 1),
    (4,  'BOLETO BRADESCO',        'CO', 237, 4, 5.00, 0, 2.50, 2.0000, 0.0333, 'A', 4, 1),
    (5,  'BOLETO ITAÚ',            'CO', 341, 5, 5.00, 0, 0.00, 2.0000, 0.0333, 'O', 4, 1),
    (6,  'BOLETO HSBC',            'CO', 399, 6, 5.00, 0, 0.00, 2.0000, 0.0333, 'A', 4, 1),
    (7,  'BOLETO SICREDI',         'CO', 748, 7, 5.00, 0, 0.00, 2.0000, 0.0333, 'A', 4, 1),
    (8,  'BOLETO SICOOB',          'CO', 756, 8, 5.00, 0, 0.00, 2.0000, 0.0330, 'A', 4, 1),
    (20, 'CARTEIRA (PAGAMENTO NO CAIXA)', 'CA', NULL, NULL, NULL, NULL, NULL, 2.0000, 0.0333, 'A', NULL, NULL),
    (21, 'DEPÓSITO EM CONTA',      'DC', NULL, NULL, NULL, NULL, NULL, 2.0000, 0.0333, 'A', NULL, NULL),
    (22, 'PIX',                    'PX', NULL, NULL, NULL, NULL, NULL, 0.0000, 0.0000, 'A', NULL, NULL);

INSERT INTO korva_fin.conta_corrente_especie (id_especie_cobranca, sequencial_conta_corrente)
SELECT e.id_especie_cobranca, cc.sequencial_conta_corrente
  FROM korva_fin.especie_cobranca e
  JOIN korva_fin.agencia ag ON ag.codigo_banco = e.codigo_banco
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_agencia = ag.sequencial_agencia
 WHERE e.tipo = 'CO' AND e.codigo_banco <> 399
UNION ALL
SELECT 21, conta FROM (VALUES (101), (104), (201)) AS d (conta);

-- How each bank receives the instructions; the cooperative banks are not sent
-- the cancellation in a remittance (it is done at the branch).
INSERT INTO korva_fin.instrucao_banco (codigo_banco, codigo_instrucao_cobranca, codigo_instrucao_banco, nao_enviar)
SELECT b.codigo_banco, i.codigo_instrucao_cobranca,
       CASE i.codigo_instrucao_cobranca WHEN 1 THEN '01' WHEN 2 THEN '02' WHEN 3 THEN '04' WHEN 4 THEN '05'
                                        WHEN 5 THEN '06' WHEN 6 THEN '09' WHEN 7 THEN '10' WHEN 9 THEN '02'
                                        WHEN 10 THEN '07' END,
       CASE WHEN i.codigo_instrucao_cobranca = 9 AND b.codigo_banco IN (748, 756) THEN 1 ELSE 0 END
  FROM korva_fin.banco b CROSS JOIN korva_fin.instrucao_cobranca i;

-- Homologation of slip set-ups (current account + charge type). Homologated:
-- Banco do Brasil and Bradesco of company 1, Sicredi of company 2. In
-- homologation: Sicredi of company 1 (already issuing test slips), Banco do
-- Brasil of company 2 (not started) and Sicoob of company 2. The other pairs
-- have no homologation row, so their slips are refused.
--
-- The key of a homologated pair is the scrambled slip set-up that the module
-- records while the pair is in homologation; the homologated pairs' keys are
-- recorded in 70_homologacao_chaves.sql.

INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca,
                                          homologado, chave_boleto, data_chave_boleto, usuario_chave_boleto,
                                          versao_chave_boleto, versao_patch) VALUES
    (1, 101, 1, 1, NULL, NULL, NULL, 1, '3.2.0'),
    (2, 104, 4, 1, NULL, NULL, NULL, 1, '3.2.0'),
    (3, 107, 7, 0, NULL, NULL, NULL, 1, '3.2.0'),
    (4, 201, 1, NULL, NULL, NULL, NULL, NULL, NULL),
    (5, 203, 7, 1, NULL, NULL, NULL, 1, '3.1.4'),
    (6, 204, 8, 0, NULL, NULL, NULL, 1, '3.2.0');

-- The test slips issued on the homologated pairs while they were being
-- homologated: their first two titles.
INSERT INTO korva_fin.historico_homologacao (id_historico_homologacao, sequencial_conta_corrente,
                                             id_especie_cobranca, tipo, sequencial_titulo_receber, usuario, data)
SELECT nextval('korva_fin.sq_historico_homologacao'), sequencial_conta_corrente, id_especie_cobranca, 'B',
       sequencial_titulo_receber, 'asouza', data_criacao + interval '1 hour'
  FROM (SELECT h.sequencial_conta_corrente, h.id_especie_cobranca, t.sequencial_titulo_receber, t.data_criacao,
               row_number() OVER (PARTITION BY h.id_homologacao_boleto ORDER BY t.data_criacao) AS k
          FROM korva_fin.homologacao_boleto h
          JOIN korva_fin.titulo_receber t ON t.sequencial_conta_corrente = h.sequencial_conta_corrente
                                         AND t.id_especie_cobranca = h.id_especie_cobranca
         WHERE h.homologado = 1) x
 WHERE k <= 2
 ORDER BY data_criacao;

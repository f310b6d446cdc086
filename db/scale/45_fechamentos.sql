-- Benchmark data, step 5: totals, closing and cancelling of the invoices.
--
-- What the invoice package does one invoice at a time is done here for all at
-- once, with the same results:
--  * every invoice carries the totals of its items;
--  * closed invoice: one converted title of the invoice's net value (origin
--    'F', due on the invoice's due date, the company's instruction queued for
--    the bank); nine in ten of the converted titles older than 45 days were
--    paid (their CT-e titles were settled in step 4);
--  * cancelled invoice: it had been closed; its converted title was cancelled
--    two days later (its CT-e titles are open again).
--
-- Converted titles, their instructions and settlements go in without the
-- row-by-row foreign-key triggers and their keys are proved before the
-- invoices change; the invoices' status change then goes through the invoice
-- guards and foreign keys, under the same mark the package sets for its own
-- changes.

SET synchronous_commit = off;
SET work_mem = '256MB';
SET max_parallel_workers_per_gather = 0;
SET jit = off;

CREATE UNLOGGED TABLE korva_escala.total AS
SELECT i.id_cte_fatura, count(*) AS quantidade, sum(c.valor) AS total, sum(c.quebra) AS quebra
  FROM korva_escala.item_fatura i
  JOIN korva_escala.cte c ON c.id_cte = i.id_cte
 GROUP BY i.id_cte_fatura;
CREATE UNIQUE INDEX ON korva_escala.total (id_cte_fatura);
ANALYZE korva_escala.total;

CREATE UNLOGGED TABLE korva_escala.convertido AS
SELECT f.id_cte_fatura, r.base_titulo + r.titulos_cte + row_number() OVER () AS titulo, f.codigo_empresa, f.k,
       f.pagador, f.emissao, f.vencimento, f.situacao, f.conta, f.especie, f.instrucao, f.usuario,
       t.total - CASE WHEN f.desconta_quebra = 1 THEN t.quebra ELSE 0 END AS valor,
       CASE WHEN f.situacao = 'C' THEN date_trunc('day', f.emissao) + interval '2 days'
            WHEN f.emissao < current_date - 45 AND f.r_pago < 0.9
            THEN least(f.vencimento + make_interval(days => floor(f.r_dias * 16)::integer - 3), current_date - 1)
       END AS data_baixa
  FROM (SELECT * FROM korva_escala.fatura WHERE situacao IN ('F', 'C') ORDER BY id_cte_fatura) f
  JOIN korva_escala.total t ON t.id_cte_fatura = f.id_cte_fatura
 CROSS JOIN korva_escala.reserva r;
CREATE UNIQUE INDEX ON korva_escala.convertido (id_cte_fatura);
ANALYZE korva_escala.convertido;

SET session_replication_role = replica;

INSERT INTO korva_fin.titulo_receber (
    sequencial_titulo_receber, numero_titulo, numero_parcela, codigo_empresa, empresa_local, codigo_cliente,
    data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria, codigo_indice,
    id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_instrucao_cobranca, data_baixa,
    situacao_aprovacao, origem, usuario_criacao, data_criacao)
SELECT v.titulo, lpad(v.id_cte_fatura::text, 6, '0') || '/' || to_char(v.emissao, 'YY'), 1, v.codigo_empresa,
       v.codigo_empresa, p.base_entidade + 1000000 + v.k, date_trunc('day', v.emissao), v.vencimento, v.vencimento,
       v.valor, e.multa, round(v.valor * coalesce(e.percentual_mora_diaria, 0) / 100, 2), 1, v.especie,
       ag.codigo_banco, v.conta, v.instrucao, v.data_baixa, 'A', 'F', v.usuario, v.emissao + interval '10 hours'
  FROM korva_escala.convertido v
 CROSS JOIN korva_escala.parametro p
  JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = v.especie
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = v.conta
  JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia;

INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, data_criacao,
                                        usuario_criacao)
SELECT titulo, instrucao, emissao + interval '10 hours', usuario FROM korva_escala.convertido;

INSERT INTO korva_fin.titulo_receber_baixa (id_titulo_receber_baixa, sequencial_titulo_receber, codigo_tipo_baixa,
                                            data_baixa, valor_baixa, id_cte_fatura, observacao, usuario_criacao,
                                            data_criacao)
SELECT r.base_baixa + (v.titulo - r.base_titulo), v.titulo,
       CASE WHEN v.situacao = 'C'
            THEN coalesce((SELECT codigo_baixa_cancelamento_nota FROM korva_ven.parametros
                            WHERE codigo_empresa = v.codigo_empresa), b.cancelamento)
            ELSE b.recebimento[1 + v.titulo % cardinality(b.recebimento)] END,
       v.data_baixa, v.valor, CASE WHEN v.situacao = 'C' THEN v.id_cte_fatura END,
       CASE WHEN v.situacao = 'C' THEN 'Fatura cancelada' ELSE 'Recebimento' END,
       CASE WHEN v.situacao = 'C' THEN 'asouza' ELSE 'retorno_banco' END,
       v.data_baixa + interval '10 hours'
  FROM korva_escala.convertido v
 CROSS JOIN korva_escala.baixa_tipo b
 CROSS JOIN korva_escala.reserva r
 WHERE v.data_baixa IS NOT NULL;

SET session_replication_role = origin;
SELECT korva_escala.verifica_chaves(ARRAY['korva_fin.titulo_receber', 'korva_fin.instrucao_titulo',
                                          'korva_fin.titulo_receber_baixa']::regclass[]);

-- Totals, closings and cancellations. Cancelling marks the invoice's items
-- free (the guards' own trigger does it, one invoice at a time: with the
-- items' statistics it finds them by index).
ANALYZE korva_fis.cte_fatura, korva_fis.cte_fatura_item;
UPDATE korva_fis.cte_fatura f
   SET quantidade_cte = t.quantidade,
       valor_total = t.total,
       valor_quebra_peso = t.quebra,
       valor_liquido = t.total - CASE WHEN f.desconta_quebra_peso = 1 THEN t.quebra ELSE 0 END,
       situacao = e.situacao,
       sequencial_titulo_convertido = v.titulo,
       cancelamento_data = CASE WHEN e.situacao = 'C' THEN e.emissao + interval '2 days 4 hours' END,
       cancelamento_motivo = CASE WHEN e.situacao = 'C'
                                  THEN 'Fatura cancelada por asouza: título convertido ' || f.numero_fatura
                                       || ' retirado do banco e cancelado.' END
  FROM korva_escala.fatura e
  JOIN korva_escala.total t ON t.id_cte_fatura = e.id_cte_fatura
  LEFT JOIN korva_escala.convertido v ON v.id_cte_fatura = e.id_cte_fatura
 WHERE f.id_cte_fatura = e.id_cte_fatura;

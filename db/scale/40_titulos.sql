-- Benchmark data, step 4: receivable titles, settlements, and the closing and
-- cancelling of the invoices.
--
-- What the invoice package does one invoice at a time is done here for all at
-- once, with the same results:
--  * closed invoice: one converted title of the invoice's net value (origin
--    'F', the company's instruction queued for the bank), the CT-e titles
--    settled as replaced by it on the closing day; nine in ten of the converted
--    titles older than 45 days were paid;
--  * cancelled invoice: it had been closed; its converted title was cancelled
--    two days later and its CT-e titles are open again;
--  * every invoice carries the totals of its items.
-- CT-e titles: one per CT-e (annulments charge nothing); titles of cancelled
-- CT-e were settled by the cancellation; of the CT-e not invoiced, six in ten
-- due more than 45 days ago were paid.
--
-- Titles, links, instructions and settlements have no trigger but their
-- foreign keys: they go in without the row-by-row foreign-key triggers and the
-- keys are proved set-based before the step commits, as for the CT-e. The
-- invoices' status change goes through the invoice guards, under the same mark
-- the package sets for its own changes.

SET synchronous_commit = off;
SET work_mem = '256MB';
SET max_parallel_workers_per_gather = 0;
SET jit = off;
SELECT setseed(0.5772);

CREATE TABLE korva_escala.baixa_tipo AS
SELECT (SELECT min(codigo_tipo_baixa) FROM korva_fin.tipo_baixa WHERE tipo = 'F') AS fatura,
       (SELECT array_agg(codigo_tipo_baixa ORDER BY codigo_tipo_baixa) FROM korva_fin.tipo_baixa WHERE tipo = 'R')
           AS recebimento,
       (SELECT min(codigo_tipo_baixa) FROM korva_fin.tipo_baixa WHERE tipo = 'C') AS cancelamento,
       (SELECT min(id_especie_cobranca) FROM korva_fin.especie_cobranca WHERE tipo <> 'CO') AS especie_cte;

-- Totals of every invoice from its items.
CREATE UNLOGGED TABLE korva_escala.total AS
SELECT i.id_cte_fatura, count(*) AS quantidade, sum(c.valor) AS total, sum(c.quebra) AS quebra
  FROM korva_escala.item_fatura i
  JOIN korva_escala.cte c ON c.id_cte = i.id_cte
 GROUP BY i.id_cte_fatura;
CREATE UNIQUE INDEX ON korva_escala.total (id_cte_fatura);
ANALYZE korva_escala.baixa_tipo, korva_escala.total;

-- Converted titles of the closed and cancelled invoices.
CREATE UNLOGGED TABLE korva_escala.convertido AS
SELECT f.id_cte_fatura, nextval('korva_fin.sq_titulo_receber') AS titulo, f.codigo_empresa, f.k, f.pagador, f.emissao,
       f.vencimento, f.situacao, f.conta, f.especie, f.instrucao, f.usuario,
       t.total - CASE WHEN f.desconta_quebra = 1 THEN t.quebra ELSE 0 END AS valor,
       CASE WHEN f.situacao = 'C' THEN date_trunc('day', f.emissao) + interval '2 days'
            WHEN f.emissao < current_date - 45 AND f.r_pago < 0.9
            THEN least(f.vencimento + make_interval(days => floor(f.r_dias * 16)::integer - 3), current_date - 1)
       END AS data_baixa
  FROM (SELECT * FROM korva_escala.fatura WHERE situacao IN ('F', 'C') ORDER BY id_cte_fatura) f
  JOIN korva_escala.total t ON t.id_cte_fatura = f.id_cte_fatura;
ANALYZE korva_escala.convertido;

-- CT-e titles.
CREATE UNLOGGED TABLE korva_escala.titulo_cte AS
SELECT x.id_cte, nextval('korva_fin.sq_titulo_receber') AS titulo, x.id_cte_fatura, x.data_baixa, x.tipo_baixa
  FROM (SELECT c.id_cte, i.id_cte_fatura,
               CASE WHEN c.situacao = 'C' THEN date_trunc('day', c.data_emissao) + interval '1 day'
                    WHEN i.situacao = 'F' THEN date_trunc('day', i.emissao)
                    WHEN i.id_cte_fatura IS NULL AND c.data_emissao + interval '30 days' < current_date - 45
                         AND c.r_seguro * 7 - floor(c.r_seguro * 7) < 0.6
                    THEN least(date_trunc('day', c.data_emissao) + make_interval(days => 27 + floor(c.r_outros * 16)::integer),
                               current_date - 1)
               END AS data_baixa,
               CASE WHEN c.situacao = 'C' THEN 'C' WHEN i.situacao = 'F' THEN 'F' ELSE 'R' END AS tipo_baixa
          FROM korva_escala.cte c
          LEFT JOIN korva_escala.item_fatura i ON i.id_cte = c.id_cte
         WHERE c.tipo_cte <> 2
         ORDER BY c.id_cte) x;
ANALYZE korva_escala.titulo_cte;

-- Titles, their links, instructions and settlements go in without their
-- row-by-row foreign-key triggers; the keys are proved below.
SET session_replication_role = replica;

INSERT INTO korva_fin.titulo_receber (
    sequencial_titulo_receber, numero_titulo, numero_parcela, codigo_empresa, empresa_local, codigo_cliente,
    data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria, codigo_indice,
    id_especie_cobranca, data_baixa, situacao_aprovacao, origem, usuario_criacao, data_criacao)
SELECT t.titulo, 'CTE' || lpad(n.numero_documento::text, 6, '0') || '/1', 1, c.codigo_empresa, c.codigo_empresa,
       p.base_entidade + 1000000 + c.k, date_trunc('day', c.data_emissao),
       date_trunc('day', c.data_emissao) + interval '30 days', date_trunc('day', c.data_emissao) + interval '30 days',
       c.valor, 2, round(c.valor * 0.000333, 4), 1, b.especie_cte, t.data_baixa, 'A', 'C', 'emissor_cte',
       c.data_emissao
  FROM korva_escala.titulo_cte t
  JOIN korva_escala.cte c ON c.id_cte = t.id_cte
  JOIN korva_escala.numero n ON n.id_cte = t.id_cte
 CROSS JOIN korva_escala.parametro p
 CROSS JOIN korva_escala.baixa_tipo b;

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

INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber)
SELECT id_cte, titulo FROM korva_escala.titulo_cte;

INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, data_criacao,
                                        usuario_criacao)
SELECT titulo, instrucao, emissao + interval '10 hours', usuario FROM korva_escala.convertido;

INSERT INTO korva_fin.titulo_receber_baixa (sequencial_titulo_receber, codigo_tipo_baixa, data_baixa, valor_baixa,
                                            id_cte_fatura, observacao, usuario_criacao, data_criacao)
SELECT x.titulo, x.tipo, x.data_baixa, x.valor, x.id_cte_fatura, x.observacao, x.usuario, x.data_baixa + interval '10 hours'
  FROM (SELECT t.titulo, CASE t.tipo_baixa WHEN 'C' THEN b.cancelamento WHEN 'F' THEN b.fatura
                              ELSE b.recebimento[1 + t.titulo % cardinality(b.recebimento)] END AS tipo,
               t.data_baixa, c.valor, CASE WHEN t.tipo_baixa = 'F' THEN t.id_cte_fatura END AS id_cte_fatura,
               CASE t.tipo_baixa WHEN 'C' THEN 'CT-e cancelado'
                                 WHEN 'F' THEN 'Substituído pela fatura ' || lpad(t.id_cte_fatura::text, 6, '0') || '/'
                                               || to_char(t.data_baixa, 'YY')
                                 ELSE 'Recebimento' END AS observacao,
               CASE WHEN t.tipo_baixa = 'R' THEN 'retorno_banco' ELSE 'asouza' END AS usuario
          FROM korva_escala.titulo_cte t
          JOIN korva_escala.cte c ON c.id_cte = t.id_cte
         CROSS JOIN korva_escala.baixa_tipo b
         WHERE t.data_baixa IS NOT NULL
        UNION ALL
        SELECT v.titulo, CASE WHEN v.situacao = 'C'
                              THEN coalesce((SELECT codigo_baixa_cancelamento_nota FROM korva_ven.parametros
                                              WHERE codigo_empresa = v.codigo_empresa), b.cancelamento)
                              ELSE b.recebimento[1 + v.titulo % cardinality(b.recebimento)] END,
               v.data_baixa, v.valor, CASE WHEN v.situacao = 'C' THEN v.id_cte_fatura END,
               CASE WHEN v.situacao = 'C' THEN 'Fatura cancelada' ELSE 'Recebimento' END,
               CASE WHEN v.situacao = 'C' THEN 'asouza' ELSE 'retorno_banco' END
          FROM korva_escala.convertido v
         CROSS JOIN korva_escala.baixa_tipo b
         WHERE v.data_baixa IS NOT NULL) x;

SET session_replication_role = origin;
SELECT korva_escala.verifica_chaves(ARRAY['korva_fin.titulo_receber', 'korva_fis.cte_titulo_receber',
                                          'korva_fin.instrucao_titulo', 'korva_fin.titulo_receber_baixa']::regclass[]);

-- Totals, closings and cancellations. Cancelling marks the invoice's items
-- free (the guards' own trigger does it).
SET LOCAL korva.rotina_fatura = 'on';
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
SET LOCAL korva.rotina_fatura = '';

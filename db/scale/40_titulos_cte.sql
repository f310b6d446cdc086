-- Benchmark data, step 4: the receivable titles of the CT-e and their
-- settlements.
--
-- One title per CT-e (annulments charge nothing), due 30 days after issue.
-- Titles of cancelled CT-e were settled by the cancellation the next day;
-- titles of CT-e in a closed invoice were settled as replaced by it on the
-- closing day (as the invoice package does); of the CT-e not invoiced, six in
-- ten due more than 45 days ago were paid. The others are open: the CT-e of
-- open and cancelled invoices, and those waiting to be invoiced.
--
-- Titles, their links and settlements have no trigger but their foreign keys:
-- they go in without the row-by-row foreign-key triggers and the keys are
-- proved set-based before the step commits, as for the CT-e.

SET synchronous_commit = off;
SET work_mem = '256MB';
SET max_parallel_workers_per_gather = 0;
SET jit = off;

CREATE UNLOGGED TABLE korva_escala.titulo_cte AS
SELECT x.id_cte, r.base_titulo + row_number() OVER () AS titulo, x.id_cte_fatura, x.data_baixa, x.tipo_baixa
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
         ORDER BY c.id_cte) x
 CROSS JOIN korva_escala.reserva r;
ANALYZE korva_escala.titulo_cte;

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

INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber)
SELECT id_cte, titulo FROM korva_escala.titulo_cte;

INSERT INTO korva_fin.titulo_receber_baixa (id_titulo_receber_baixa, sequencial_titulo_receber, codigo_tipo_baixa,
                                            data_baixa, valor_baixa, id_cte_fatura, observacao, usuario_criacao,
                                            data_criacao)
SELECT r.base_baixa + (t.titulo - r.base_titulo), t.titulo,
       CASE t.tipo_baixa WHEN 'C' THEN b.cancelamento WHEN 'F' THEN b.fatura
                         ELSE b.recebimento[1 + t.titulo % cardinality(b.recebimento)] END,
       t.data_baixa, c.valor, CASE WHEN t.tipo_baixa = 'F' THEN t.id_cte_fatura END,
       CASE t.tipo_baixa WHEN 'C' THEN 'CT-e cancelado'
                         WHEN 'F' THEN 'Substituído pela fatura ' || lpad(t.id_cte_fatura::text, 6, '0') || '/'
                                       || to_char(t.data_baixa, 'YY')
                         ELSE 'Recebimento' END,
       CASE WHEN t.tipo_baixa = 'R' THEN 'retorno_banco' ELSE 'asouza' END,
       t.data_baixa + interval '10 hours'
  FROM korva_escala.titulo_cte t
  JOIN korva_escala.cte c ON c.id_cte = t.id_cte
 CROSS JOIN korva_escala.baixa_tipo b
 CROSS JOIN korva_escala.reserva r
 WHERE t.data_baixa IS NOT NULL;

SET session_replication_role = origin;
SELECT korva_escala.verifica_chaves(ARRAY['korva_fin.titulo_receber', 'korva_fis.cte_titulo_receber',
                                          'korva_fin.titulo_receber_baixa']::regclass[]);

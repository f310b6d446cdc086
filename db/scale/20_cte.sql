-- Benchmark data, step 2: the CT-e of the last two years.
--
-- The CT-e are generated day by day, oldest first, more of them in recent
-- months, so keys and document numbers follow the issue time. The payer of
-- each is drawn with a weight of 1/k for customer k: the first pays about a
-- tenth of all CT-e, the hundredth about a thousandth, the last a few.
-- Inactive customers pay only CT-e older than 320 days. Each customer usually
-- ships with one company of the group (half of the customers with the first
-- company, a third with the second, the rest with the third), now and then
-- with another. Payer roles, cancellations, complements, weights and values
-- are drawn as in the demonstration data. Access keys and shipped invoices are
-- left out.
--
-- The CT-e table has no trigger but its foreign keys. The rows go in without
-- the row-by-row foreign-key triggers (session_replication_role, this session
-- only; it needs a superuser) and every key is then proved set-based before
-- the step commits (korva_escala.verifica_chaves).

SET synchronous_commit = off;
SET work_mem = '256MB';
SET max_parallel_workers_per_gather = 0;
SET jit = off;
SELECT setseed(0.3141);

CREATE TABLE korva_escala.empresa AS
SELECT array_agg(e.codigo_empresa ORDER BY e.codigo_empresa) AS empresas,
       array_agg(pv.emitente_id_entidade ORDER BY e.codigo_empresa) AS emitentes,
       count(*)::integer AS n
  FROM korva_fis.empresa e LEFT JOIN korva_ven.parametros pv ON pv.codigo_empresa = e.codigo_empresa;

CREATE TABLE korva_escala.produto AS
SELECT array_agg(descricao ORDER BY codigo_produto) AS produtos, count(*)::integer AS n
  FROM korva_ven.produto;
ANALYZE korva_escala.empresa, korva_escala.produto;

-- Payers: cumulative weights over every customer and over the active ones
-- (the last of each ends at exactly 1).
CREATE UNLOGGED TABLE korva_escala.pagador AS
SELECT k,
       CASE WHEN k = max(k) OVER () THEN 1
            ELSE (sum(1.0 / k) OVER (ORDER BY k) / sum(1.0 / k) OVER ())::float8 END AS acumulado,
       CASE WHEN k >= max(CASE WHEN ativa = 1 THEN k END) OVER () THEN 1
            ELSE (sum(CASE WHEN ativa = 1 THEN 1.0 / k ELSE 0 END) OVER (ORDER BY k)
                  / sum(CASE WHEN ativa = 1 THEN 1.0 / k ELSE 0 END) OVER ())::float8 END AS acumulado_ativo
  FROM korva_escala.cliente;
CREATE INDEX ON korva_escala.pagador (acumulado, k);
CREATE INDEX ON korva_escala.pagador (acumulado_ativo, k);
ANALYZE korva_escala.pagador;

-- CT-e per day: the share of the days up to x days ago is (x / 730) ^ 0.8.
-- "antes" counts the CT-e of the older days, so day by day the keys follow on.
CREATE TABLE korva_escala.dia AS
WITH acumulado AS (
    SELECT x, floor(p.ctes * power(x / 730.0, 0.8))::bigint AS ate
      FROM korva_escala.parametro p CROSS JOIN generate_series(0, 730) AS x)
SELECT a.x AS deslocamento, a.ate - b.ate AS n, p.ctes - a.ate AS antes
  FROM acumulado a
  JOIN acumulado b ON b.x = a.x - 1
 CROSS JOIN korva_escala.parametro p
 ORDER BY a.x DESC;

CREATE UNLOGGED TABLE korva_escala.cte AS
WITH base AS (
    SELECT (SELECT coalesce(max(id_cte), 0) FROM korva_fis.cte) + d.antes + i AS id_cte, d.deslocamento,
           (current_date - d.deslocamento)
               + make_interval(secs => round(21600 + (i - 0.5) * 54000.0 / d.n)) AS data_emissao,
           random() AS r_pagador, random() AS r_empresa, random() AS r_papel, random() AS r_parte1,
           random() AS r_parte2, random() AS r_parte3, random() AS r_parte4, random() AS r_produto,
           random() AS r_peso, random() AS r_tarifa, random() AS r_chegada, random() AS r_seguro, random() AS r_tipo,
           random() AS r_outros
      FROM korva_escala.dia d CROSS JOIN LATERAL generate_series(1, d.n) AS i),
sorteado AS MATERIALIZED (
    SELECT b.*,
           CASE WHEN b.deslocamento < 320
                THEN (SELECT k FROM korva_escala.pagador WHERE acumulado_ativo >= b.r_pagador
                       ORDER BY acumulado_ativo, k LIMIT 1)
                ELSE (SELECT k FROM korva_escala.pagador WHERE acumulado >= b.r_pagador
                       ORDER BY acumulado, k LIMIT 1) END AS k,
           CASE WHEN b.r_papel < 0.50 THEN 0 WHEN b.r_papel < 0.75 THEN 3 WHEN b.r_papel < 0.85 THEN 4
                WHEN b.r_papel < 0.92 THEN 1 ELSE 2 END AS papel,
           CASE WHEN b.r_tipo < 0.93 THEN 0 WHEN b.r_tipo < 0.975 THEN 1 WHEN b.r_tipo < 0.99 THEN 3 ELSE 2 END
               AS tipo_cte
      FROM base b),
partes AS (
    SELECT s.*, p.base_entidade + s.k AS pagador,
           CASE WHEN s.r_empresa < 0.8
                THEN e.empresas[CASE WHEN s.k % 6 < 3 OR e.n < 2 THEN 1 WHEN s.k % 6 < 5 OR e.n < 3 THEN 2 ELSE 3 END]
                ELSE e.empresas[1 + floor(s.r_empresa * 1000)::integer % e.n] END AS codigo_empresa,
           -- other parties: any customer but the payer
           p.base_entidade + 1 + (s.k + floor(s.r_parte1 * (p.clientes - 1))::integer) % p.clientes AS outro1,
           p.base_entidade + 1 + (s.k + floor(s.r_parte2 * (p.clientes - 1))::integer) % p.clientes AS outro2,
           p.base_entidade + 1 + (s.k + floor(s.r_parte3 * (p.clientes - 1))::integer) % p.clientes AS outro3,
           p.base_entidade + 1 + (s.k + floor(s.r_parte4 * (p.clientes - 1))::integer) % p.clientes AS outro4,
           CASE WHEN s.tipo_cte = 1 THEN NULL
                ELSE 1 + floor(power(s.r_produto, 2) * pr.n)::integer END AS produto,
           14000 + round(s.r_peso * 3500) * 10 AS peso_kg,
           round((70 + s.r_tarifa * 230) * 2) / 2 AS tarifa_ton
      FROM sorteado s
     CROSS JOIN korva_escala.parametro p
     CROSS JOIN korva_escala.empresa e
     CROSS JOIN korva_escala.produto pr),
valores AS (
    SELECT x.*,
           CASE WHEN x.papel = 0 THEN x.pagador ELSE x.outro1 END AS remetente,
           CASE WHEN x.papel = 1 THEN x.pagador WHEN x.r_parte3 < 0.12 THEN x.outro3 END AS expedidor,
           CASE WHEN x.papel = 2 THEN x.pagador WHEN x.r_parte4 < 0.12 THEN x.outro4 END AS recebedor,
           CASE WHEN x.papel = 3 THEN x.pagador ELSE x.outro2 END AS destinatario,
           CASE WHEN x.papel = 4 THEN x.pagador END AS tomador,
           round((CASE WHEN x.tipo_cte = 1 THEN 50 + x.r_tarifa * 750
                       ELSE x.peso_kg / 1000 * x.tarifa_ton END)::numeric, 2) AS valor,
           -- kilograms lost on the way (a gain is negative)
           CASE WHEN x.tipo_cte = 1 THEN NULL
                WHEN x.r_chegada < 0.65 THEN round(x.peso_kg * power(x.r_chegada / 0.65, 3) * 0.006)
                WHEN x.r_chegada < 0.70 THEN -round(x.peso_kg * 0.001) END AS perda
      FROM partes x)
SELECT id_cte, k, pagador, codigo_empresa, data_emissao, papel, tipo_cte, remetente, expedidor, recebedor,
       destinatario, tomador, produto, peso_kg, peso_kg - perda AS peso_chegada, valor,
       CASE WHEN r_outros < 0.03 THEN 'C' ELSE 'A' END AS situacao,
       CASE WHEN r_outros > 0.96 THEN 'M' ELSE 'A' END AS origem,
       CASE WHEN perda > peso_kg * 0.0025 THEN round(((perda - peso_kg * 0.0025) * 1.80)::numeric, 2) ELSE 0 END
           AS quebra,
       r_seguro, r_outros
  FROM valores;
ANALYZE korva_escala.cte;

-- Document numbers continue each company's series, in issue order.
CREATE UNLOGGED TABLE korva_escala.numero AS
SELECT c.id_cte, n.ultimo + row_number() OVER (PARTITION BY c.codigo_empresa ORDER BY c.id_cte) AS numero_documento
  FROM korva_escala.cte c
  JOIN (SELECT e.codigo_empresa, coalesce(max(ct.numero_documento), 0) AS ultimo
          FROM korva_fis.empresa e LEFT JOIN korva_fis.cte ct ON ct.codigo_empresa = e.codigo_empresa
         GROUP BY e.codigo_empresa) n ON n.codigo_empresa = c.codigo_empresa;
ANALYZE korva_escala.numero;

-- The CT-e go in without their row-by-row foreign-key triggers; the keys are
-- proved at the end of this step.
SET session_replication_role = replica;

INSERT INTO korva_fis.cte (
    id_cte, codigo_empresa, id_cte_viagem, numero_documento, serie, especie, modelo_documento_fiscal, data_emissao,
    situacao, origem, tipo_cte, tomador_papel, emitente_id_entidade, remetente_id_entidade, expedidor_id_entidade,
    recebedor_id_entidade, destinatario_id_entidade, tomador_id_entidade, remetente_cidade, remetente_uf,
    recebedor_cidade, recebedor_uf, produto_predominante, valor_prestacao_servico_total, valor_prestacao_serv_receber,
    valor_quebra_peso, valor_ganho_peso, icms_valor)
SELECT c.id_cte, c.codigo_empresa, CASE WHEN c.tipo_cte <> 1 THEN c.id_cte END,
       n.numero_documento, '1', 'CTE', '57', c.data_emissao, c.situacao, c.origem, c.tipo_cte, c.papel,
       e.emitentes[array_position(e.empresas, c.codigo_empresa)],
       c.remetente, c.expedidor, c.recebedor, c.destinatario, c.tomador,
       upper(p.cidade_nome[1 + ((c.remetente - p.base_entidade) * 7) % p.cidades]),
       p.cidade_uf[1 + ((c.remetente - p.base_entidade) * 7) % p.cidades],
       upper(p.cidade_nome[1 + ((coalesce(c.recebedor, c.destinatario) - p.base_entidade) * 7) % p.cidades]),
       p.cidade_uf[1 + ((coalesce(c.recebedor, c.destinatario) - p.base_entidade) * 7) % p.cidades],
       pr.produtos[c.produto], c.valor, c.valor, c.quebra,
       CASE WHEN c.peso_chegada > c.peso_kg THEN 0 END,
       CASE WHEN (c.remetente + coalesce(c.recebedor, c.destinatario)) % 3 <> 0 THEN round(c.valor * 0.12, 2) ELSE 0 END
  FROM korva_escala.cte c
  JOIN korva_escala.numero n ON n.id_cte = c.id_cte
 CROSS JOIN korva_escala.parametro p
 CROSS JOIN korva_escala.empresa e
 CROSS JOIN korva_escala.produto pr;

SET session_replication_role = origin;
SELECT korva_escala.verifica_chaves(ARRAY['korva_fis.cte']::regclass[]);

CREATE UNIQUE INDEX ON korva_escala.cte (id_cte);

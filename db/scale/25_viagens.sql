-- Benchmark data, step 3a (runs beside step 3b): trip data and weighing
-- tickets of the CT-e.
--
-- One freight order per company and product; trip data for every CT-e that
-- carried goods (complements carry none); a weighing ticket for most loads, a
-- ticket "0" (never weighed) for some. Like the CT-e, these tables have no
-- trigger but their foreign keys: the rows go in without the row-by-row
-- foreign-key triggers and the keys are proved before the step commits.

SET synchronous_commit = off;
SET work_mem = '256MB';
SET max_parallel_workers_per_gather = 0;
SET jit = off;

-- Freight orders: one per company and product.
CREATE TABLE korva_escala.pedido AS
SELECT (SELECT coalesce(max(id_cte_pedido), 0) FROM korva_fis.cte_pedido)
           + row_number() OVER (ORDER BY e.codigo_empresa, pr.codigo_produto) AS id_cte_pedido,
       e.codigo_empresa, row_number() OVER (PARTITION BY e.codigo_empresa ORDER BY pr.codigo_produto) AS produto,
       pr.descricao
  FROM korva_fis.empresa e CROSS JOIN korva_ven.produto pr;
ANALYZE korva_escala.pedido;

SET session_replication_role = replica;

INSERT INTO korva_fis.cte_pedido (id_cte_pedido, codigo_empresa, id_entidade, descricao, codigo_unidade_medida_cte)
SELECT id_cte_pedido, codigo_empresa, NULL, 'FRETE ' || descricao, '01' FROM korva_escala.pedido ORDER BY 1;

INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte, id_cte_pedido, id_modelo_documento,
                                         quantidade_carga, peso_chegada, valor_cte_utilizado,
                                         carta_frete_seguro_valor, valor_despesas_seguro)
SELECT (SELECT coalesce(max(id_cte_viagem_pedido), 0) FROM korva_fis.cte_viagem_pedido) + c.id_cte, c.id_cte,
       pe.id_cte_pedido, 57, c.peso_kg, c.peso_chegada,
       CASE WHEN c.r_seguro < 0.85 THEN c.valor END,
       CASE WHEN c.r_seguro < 0.70 THEN round((c.peso_kg * 0.66 / 1000)::numeric, 2) END,
       CASE WHEN c.r_seguro < 0.25 THEN 12.50 END
  FROM korva_escala.cte c
  JOIN korva_escala.pedido pe ON pe.codigo_empresa = c.codigo_empresa AND pe.produto = c.produto;

-- Weighing tickets: most loads have one, some a "0" (never weighed).
INSERT INTO korva_fis.cte_carta_frete (id_cte_carta_frete, id_cte, numero_pesagem, valor)
SELECT (SELECT coalesce(max(id_cte_carta_frete), 0) FROM korva_fis.cte_carta_frete) + c.id_cte, c.id_cte,
       CASE WHEN c.r_seguro < 0.80 THEN (100000 + c.id_cte % 900000)::text ELSE '0' END,
       round(c.valor * 0.72, 2)
  FROM korva_escala.cte c
 WHERE c.r_seguro < 0.85 AND c.produto IS NOT NULL;

SET session_replication_role = origin;
SELECT korva_escala.verifica_chaves(ARRAY['korva_fis.cte_pedido', 'korva_fis.cte_viagem_pedido',
                                          'korva_fis.cte_carta_frete']::regclass[]);

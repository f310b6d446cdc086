-- Benchmark data, step 6: which CT-e may still be billed (korva_fis.cte.
-- faturavel). The titles went in without triggers, so the flag the database
-- keeps is set here for every CT-e at once, by the same rule.

SET synchronous_commit = off;
SET work_mem = '256MB';
SET max_parallel_workers_per_gather = 0;
SET jit = off;
SET session_replication_role = replica;

CREATE UNLOGGED TABLE korva_escala.faturavel AS
SELECT c.id_cte
  FROM korva_fis.cte c
 WHERE c.situacao <> 'C'
   AND EXISTS (SELECT 1
                 FROM korva_fis.cte_titulo_receber ctr
                 JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = ctr.sequencial_titulo_receber
                WHERE ctr.id_cte = c.id_cte AND t.data_baixa IS NULL)
   AND NOT EXISTS (SELECT 1 FROM korva_fis.cte_fatura_item i WHERE i.id_cte = c.id_cte AND i.cancelado = 0);
CREATE UNIQUE INDEX ON korva_escala.faturavel (id_cte);
ANALYZE korva_escala.faturavel;

UPDATE korva_fis.cte c SET faturavel = true
  FROM korva_escala.faturavel f
 WHERE f.id_cte = c.id_cte AND NOT c.faturavel;
UPDATE korva_fis.cte c SET faturavel = false
 WHERE c.faturavel AND NOT EXISTS (SELECT 1 FROM korva_escala.faturavel f WHERE f.id_cte = c.id_cte);

SET session_replication_role = origin;

-- What the customers paid: most titles due some days ago were received, a few
-- late (with interest and fine), by bank collection, at the cashier or by Pix.
--  * Titles of closed invoices: about nine in ten of the old ones and half of
--    the recent ones whose due date passed. Titles at the bank (the
--    registration scenarios) are still open.
--  * Titles of CT-e billed one by one: a little over half of those due more
--    than six months ago, two in five of those due six weeks to six months
--    ago; the rest is still open (overdue or not yet due, and waiting to be
--    invoiced). CT-e that belong to the invoicing of a billed
--    customer are paid through their invoice, never on their own (except
--    those of an invoice cancelled for good, which were paid one by one).

SELECT setseed(0.8086);

CREATE TABLE korva_demo.recebimento AS
WITH faturas AS (
    SELECT f.sequencial_titulo_convertido AS titulo, p.r_pago, p.r_dias,
           CASE WHEN p.antiga THEN 0.88 ELSE 0.5 END AS chance
      FROM korva_demo.fatura_plano p
      JOIN korva_demo.fatura_criada c ON c.n = p.n
      JOIN korva_fis.cte_fatura f ON f.id_cte_fatura = c.id_cte_fatura
     WHERE f.situacao = 'F' AND coalesce(p.cenario, '') NOT IN ('R1', 'R2', 'R3', 'R4')),
ctes AS (
    SELECT ct.sequencial_titulo_receber AS titulo, random() AS r_pago, random() AS r_dias,
           CASE WHEN t.data_vencimento < current_date - 180 THEN 0.55
                WHEN t.data_vencimento < current_date - 45 THEN 0.40 ELSE 0 END AS chance
      FROM korva_fis.cte c
      JOIN korva_fis.cte_titulo_receber ct ON ct.id_cte = c.id_cte
      JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = ct.sequencial_titulo_receber
     WHERE c.situacao <> 'C' AND t.data_baixa IS NULL
       AND NOT EXISTS (SELECT 1 FROM korva_fis.cte_fatura_item i WHERE i.id_cte = c.id_cte AND i.cancelado = 0)
       AND (NOT EXISTS (SELECT 1 FROM korva_demo.fatura_cte fc WHERE fc.id_cte = c.id_cte)
            OR EXISTS (SELECT 1 FROM korva_fis.cte_fatura_item i
                         JOIN korva_demo.fatura_criada fc ON fc.id_cte_fatura = i.id_cte_fatura
                         JOIN korva_demo.fatura_plano p ON p.n = fc.n
                        WHERE i.id_cte = c.id_cte AND p.cenario = 'cancelada_fechada'))
     ORDER BY ct.sequencial_titulo_receber),
todos AS (
    SELECT * FROM faturas UNION ALL SELECT * FROM ctes)
SELECT t.sequencial_titulo_receber, t.valor, t.mora_diaria, t.multa, t.data_emissao,
       -- from three days early to twelve days late, never in the future
       least(greatest(t.data_vencimento + make_interval(days => floor(x.r_dias * 16)::int - 3), t.data_emissao),
             current_date - 1) AS data_pagamento,
       t.data_vencimento,
       CASE WHEN x.r_dias < 0.55 THEN 1 WHEN x.r_dias < 0.7 THEN 2 ELSE 3 END AS tipo_baixa
  FROM todos x
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = x.titulo
 WHERE t.data_vencimento < current_date - 2 AND x.r_pago < x.chance;

INSERT INTO korva_fin.titulo_receber_baixa (sequencial_titulo_receber, codigo_tipo_baixa, data_baixa, valor_baixa,
                                            valor_juros, valor_multa, observacao, usuario_criacao, data_criacao)
SELECT r.sequencial_titulo_receber, r.tipo_baixa, r.data_pagamento, r.valor,
       CASE WHEN r.data_pagamento > r.data_vencimento
            THEN round(coalesce(r.mora_diaria, 0) * (r.data_pagamento::date - r.data_vencimento::date), 2) ELSE 0 END,
       CASE WHEN r.data_pagamento > r.data_vencimento THEN round(r.valor * coalesce(r.multa, 0) / 100, 2) ELSE 0 END,
       CASE r.tipo_baixa WHEN 1 THEN 'Retorno de cobrança' WHEN 2 THEN 'Recebido no caixa' ELSE 'Pix recebido' END,
       CASE r.tipo_baixa WHEN 1 THEN 'retorno_banco' ELSE 'bmartins' END,
       r.data_pagamento + interval '10 hours'
  FROM korva_demo.recebimento r
 ORDER BY r.data_pagamento, r.sequencial_titulo_receber;

UPDATE korva_fin.titulo_receber t
   SET data_baixa = r.data_pagamento
  FROM korva_demo.recebimento r
 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber;

-- Benchmark data, step 3b (runs beside step 3a): the freight invoices and their
-- items.
--
-- Seven in ten of the CT-e that can be invoiced (not cancelled, not
-- annulments, of a company with a charge instruction) are billed; the others
-- stay candidates for new invoices or are paid on their own. Each customer's CT-e of
-- one company are grouped in date order into invoices; a big customer's
-- invoices hold more CT-e than a small one's (the group size grows with the
-- customer's volume), so that the number of invoices comes as close as
-- possible to the number asked for. Invoices are issued a few days after their
-- last CT-e, due 28 days later, into one of the company's collection accounts.
-- Those of the last 20 days are open, 3 % of the older ones were cancelled, the
-- rest are closed (their titles come in the next step).
--
-- Headers are inserted open and items one by one through the invoice guards
-- and foreign keys, exactly as the screens insert them.

SET synchronous_commit = off;
SET work_mem = '256MB';
SET max_parallel_workers_per_gather = 0;
SET jit = off;
SELECT setseed(0.2718);

-- The accounts and charge types each company bills into.
CREATE TABLE korva_escala.conta_fatura AS
SELECT cc.codigo_empresa, par.codigo_instrucao_cobranca AS instrucao,
       array_agg(cc.sequencial_conta_corrente ORDER BY cc.sequencial_conta_corrente, ce.id_especie_cobranca) AS contas,
       array_agg(cc.numero_conta ORDER BY cc.sequencial_conta_corrente, ce.id_especie_cobranca) AS numeros,
       array_agg(ce.id_especie_cobranca ORDER BY cc.sequencial_conta_corrente, ce.id_especie_cobranca) AS especies,
       count(*)::integer AS n
  FROM korva_ven.parametros par
  JOIN korva_fin.conta_corrente cc ON cc.codigo_empresa = par.codigo_empresa AND cc.ativa = 'S'
  JOIN korva_fin.conta_corrente_especie ce ON ce.sequencial_conta_corrente = cc.sequencial_conta_corrente
  JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = ce.id_especie_cobranca AND e.tipo = 'CO'
 WHERE par.codigo_instrucao_cobranca IS NOT NULL
 GROUP BY cc.codigo_empresa, par.codigo_instrucao_cobranca;
ANALYZE korva_escala.conta_fatura;

CREATE UNLOGGED TABLE korva_escala.candidato AS
SELECT c.id_cte, c.codigo_empresa, c.k, c.pagador, c.data_emissao,
       row_number() OVER (PARTITION BY c.codigo_empresa, c.k ORDER BY c.data_emissao, c.id_cte) AS ordem
  FROM korva_escala.cte c
  JOIN korva_escala.conta_fatura cf ON cf.codigo_empresa = c.codigo_empresa
 WHERE c.situacao = 'A' AND c.tipo_cte <> 2 AND c.r_outros BETWEEN 0.03 AND 0.71;
ANALYZE korva_escala.candidato;

-- Group size of a customer with q CT-e in a company: round(q ^ 0.35 * f),
-- at least 1. The number of invoices falls as f grows; f is found by
-- bisection so that it comes closest to the number asked for.
CREATE TABLE korva_escala.grupo AS
SELECT codigo_empresa, k, count(*)::float8 AS q FROM korva_escala.candidato GROUP BY codigo_empresa, k;
ANALYZE korva_escala.grupo;

CREATE TABLE korva_escala.fator (f float8 NOT NULL);
DO $$
DECLARE
    v_alvo bigint := (SELECT faturas FROM korva_escala.parametro);
    v_baixo float8 := ln(0.0001);
    v_alto float8 := ln(100000);
    v_meio float8;
    v_total bigint;
    v_melhor float8;
    v_erro bigint;
BEGIN
    FOR i IN 1 .. 40 LOOP
        v_meio := (v_baixo + v_alto) / 2;
        SELECT sum(ceil(q / greatest(1, round(power(q, 0.35) * exp(v_meio))))) INTO v_total FROM korva_escala.grupo;
        IF v_erro IS NULL OR abs(v_total - v_alvo) < v_erro THEN
            v_erro := abs(v_total - v_alvo);
            v_melhor := exp(v_meio);
        END IF;
        IF v_total > v_alvo THEN
            v_baixo := v_meio;
        ELSE
            v_alto := v_meio;
        END IF;
    END LOOP;
    INSERT INTO korva_escala.fator (f) VALUES (v_melhor);
END
$$;

CREATE UNLOGGED TABLE korva_escala.item AS
WITH grupos AS (
    SELECT codigo_empresa, k, greatest(1, round(power(q, 0.35) * (SELECT f FROM korva_escala.fator)))::integer AS tamanho
      FROM korva_escala.grupo)
SELECT c.id_cte, c.codigo_empresa, c.k, c.pagador, c.data_emissao, (c.ordem - 1) / g.tamanho AS lote
  FROM korva_escala.candidato c
  JOIN grupos g ON g.codigo_empresa = c.codigo_empresa AND g.k = c.k;
ANALYZE korva_escala.item;

CREATE UNLOGGED TABLE korva_escala.fatura AS
WITH lotes AS (
    SELECT codigo_empresa, k, pagador, lote, max(data_emissao) AS ultimo_cte, count(*) AS quantidade
      FROM korva_escala.item GROUP BY codigo_empresa, k, pagador, lote),
datas AS (
    SELECT l.*, least(date_trunc('day', l.ultimo_cte) + make_interval(days => 1 + ((l.k + l.lote) % 3)::integer),
                      current_date::timestamp) AS emissao
      FROM lotes l),
numeradas AS (
    SELECT d.*, nextval('korva_fis.sq_cte_fatura') AS id_cte_fatura
      FROM (SELECT * FROM datas ORDER BY emissao, codigo_empresa, k, lote) d)
SELECT n.id_cte_fatura, n.codigo_empresa, n.k, n.pagador, n.lote, n.quantidade, n.emissao,
       n.emissao + interval '28 days' AS vencimento,
       CASE WHEN n.emissao > current_date - 20 THEN 'A'
            WHEN random() < 0.03 THEN 'C'
            ELSE 'F' END AS situacao,
       cf.contas[1 + n.k % cf.n] AS conta, cf.numeros[1 + n.k % cf.n] AS numero_conta,
       cf.especies[1 + n.k % cf.n] AS especie, cf.instrucao,
       CASE WHEN n.k % 10 = 3 THEN 1 ELSE 0 END AS desconta_quebra,
       CASE WHEN n.id_cte_fatura % 5 < 3 THEN 'asouza' ELSE 'bmartins' END AS usuario,
       random() AS r_pago, random() AS r_dias
  FROM numeradas n
  JOIN korva_escala.conta_fatura cf ON cf.codigo_empresa = n.codigo_empresa
 ORDER BY n.id_cte_fatura;

CREATE UNIQUE INDEX ON korva_escala.fatura (codigo_empresa, k, lote);
ANALYZE korva_escala.fatura;

-- Each invoiced CT-e with its invoice, in the order the items are added.
CREATE UNLOGGED TABLE korva_escala.item_fatura AS
SELECT i.id_cte, f.id_cte_fatura, f.situacao, f.emissao
  FROM korva_escala.item i
  JOIN korva_escala.fatura f ON f.codigo_empresa = i.codigo_empresa AND f.k = i.k AND f.lote = i.lote
 ORDER BY f.id_cte_fatura, i.id_cte;
CREATE UNIQUE INDEX ON korva_escala.item_fatura (id_cte);
ANALYZE korva_escala.item_fatura;

INSERT INTO korva_fis.cte_fatura (
    id_cte_fatura, numero_fatura, data_vencimento, data_emissao, data_criacao, usuario_criacao, codigo_empresa,
    situacao, id_entidade_tomador, conta_bancaria, sequencial_conta_corrente, codigo_instrucao, id_especie_cobranca,
    desconta_quebra_peso)
SELECT id_cte_fatura, lpad(id_cte_fatura::text, 6, '0') || '/' || to_char(emissao, 'YY'), vencimento, emissao,
       emissao, usuario, codigo_empresa, 'A', pagador, numero_conta, conta, instrucao, especie, desconta_quebra
  FROM korva_escala.fatura;

-- The invoice guards look every new item up in the items table. The table is
-- empty when the load starts, and a plan made then would scan it for each of
-- the items; index scans are asked for while the items go in.
SET enable_seqscan = off;
INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte)
SELECT nextval('korva_fis.sq_cte_fatura_item'), id_cte_fatura, id_cte FROM korva_escala.item_fatura;
RESET enable_seqscan;

-- Keys for the titles and settlements of the next two steps: a block of title
-- keys (the CT-e titles first, then the converted ones) and of settlement keys
-- (one per title at most), taken from the sequences at once.
CREATE TABLE korva_escala.reserva AS
SELECT nextval('korva_fin.sq_titulo_receber') - 1 AS base_titulo,
       nextval('korva_fin.sq_titulo_receber_baixa') - 1 AS base_baixa,
       (SELECT count(*) FROM korva_escala.cte WHERE tipo_cte <> 2) AS titulos_cte,
       (SELECT count(*) FROM korva_escala.fatura WHERE situacao IN ('F', 'C')) AS convertidos;
SELECT setval('korva_fin.sq_titulo_receber', base_titulo + titulos_cte + convertidos),
       setval('korva_fin.sq_titulo_receber_baixa', base_baixa + titulos_cte + convertidos)
  FROM korva_escala.reserva;

CREATE TABLE korva_escala.baixa_tipo AS
SELECT (SELECT min(codigo_tipo_baixa) FROM korva_fin.tipo_baixa WHERE tipo = 'F') AS fatura,
       (SELECT array_agg(codigo_tipo_baixa ORDER BY codigo_tipo_baixa) FROM korva_fin.tipo_baixa WHERE tipo = 'R')
           AS recebimento,
       (SELECT min(codigo_tipo_baixa) FROM korva_fin.tipo_baixa WHERE tipo = 'C') AS cancelamento,
       (SELECT min(id_especie_cobranca) FROM korva_fin.especie_cobranca WHERE tipo <> 'CO') AS especie_cte;
ANALYZE korva_escala.reserva, korva_escala.baixa_tipo;

-- About 3,000 CT-e over the last two years, issued by the three companies,
-- with the payer in every role the CT-e layout knows; their trip data,
-- freight orders, weighing tickets, shipped invoices and receivable titles.
-- A few big customers pay most of the freight; most pay a little. Some CT-e
-- are cancelled (their titles settled by the cancellation), some are
-- complements, a handful are substitutes or annulments. All titles start open;
-- later files invoice some of them and receive others.

SELECT setseed(0.1957);

-- Payers: their weight (a few big, most small; rural producers small), the
-- company that usually carries for them (by region), and their payment term.
CREATE TABLE korva_demo.pagador AS
WITH sorteio AS (
    SELECT c.n, c.id_entidade, c.codigo_entidade, c.uf, c.cidade, c.tipo, e.ativa, random() AS r
      FROM korva_demo.cliente c JOIN korva_ven.entidade e USING (id_entidade)
     ORDER BY c.n),
posicao AS (
    -- grain traders, cooperatives and industries are the big payers
    SELECT s.*, row_number() OVER (ORDER BY s.tipo = 'F',
                                            nc.categoria IN ('trading', 'coop', 'cereal', 'agro', 'industria') DESC,
                                            s.r) AS posicao
      FROM sorteio s JOIN korva_demo.nome_cliente nc USING (n))
SELECT n, id_entidade, codigo_entidade, uf, ativa, posicao,
       1.0 / power(posicao, 0.9) AS peso,
       CASE WHEN uf IN ('MT', 'GO', 'MS') THEN 2
            WHEN cidade IN ('CASCAVEL', 'TOLEDO', 'GUARAPUAVA') THEN 3
            ELSE 1 END AS empresa_principal,
       (ARRAY[15, 21, 28, 30, 45])[1 + n % 5] AS prazo
  FROM posicao;

ALTER TABLE korva_demo.pagador ADD PRIMARY KEY (n);
CREATE TABLE korva_demo.pagador_faixa AS
SELECT n, sum(peso) OVER (ORDER BY n) - peso AS ini, sum(peso) OVER (ORDER BY n) AS fim, sum(peso) OVER () AS total
  FROM korva_demo.pagador;

-- Products, how often they travel, their unit on the freight order and the
-- value of the goods per kilogram (for weight-loss amounts and insurance).
CREATE TABLE korva_demo.produto (
    codigo_produto  integer PRIMARY KEY,
    peso            integer NOT NULL,
    unidade         text NOT NULL,
    preco_kg        numeric NOT NULL
);
INSERT INTO korva_demo.produto VALUES
    (101, 28, '01', 2.20), (102, 20, '01', 1.05), (103, 9, '01', 1.90), (104, 1, '04', 5.10),
    (105, 4, '01', 1.45), (106, 4, '01', 2.40), (107, 8, '01', 3.10), (108, 4, '01', 3.40),
    (109, 4, '01', 2.90), (110, 4, '02', 0.18), (111, 3, '01', 8.60), (112, 2, '01', 17.50),
    (113, 2, '01', 1.30), (114, 1, '01', 6.20), (115, 2, '01', 0.95), (116, 2, '01', 2.10),
    (117, 2, '02', 1.20), (118, 2, '02', 0.65), (119, 1, '04', 3.20), (120, 1, '01', 9.80);
CREATE TABLE korva_demo.produto_faixa AS
SELECT codigo_produto, sum(peso) OVER (ORDER BY codigo_produto) - peso AS ini,
       sum(peso) OVER (ORDER BY codigo_produto) AS fim, sum(peso) OVER () AS total
  FROM korva_demo.produto;

-- Every draw for every CT-e, in a fixed order.
CREATE TABLE korva_demo.sorteio_cte AS
SELECT i, random()::numeric AS r_pagador, random()::numeric AS r_data, random()::numeric AS r_hora, random()::numeric AS r_empresa, random()::numeric AS r_papel,
       random()::numeric AS r_parte1, random()::numeric AS r_parte2, random()::numeric AS r_parte3, random()::numeric AS r_parte4, random()::numeric AS r_produto,
       random()::numeric AS r_peso, random()::numeric AS r_tarifa, random()::numeric AS r_chegada, random()::numeric AS r_seguro, random()::numeric AS r_tipo,
       random()::numeric AS r_cancela, random()::numeric AS r_origem, random()::numeric AS r_carta, random()::numeric AS r_nota, random()::numeric AS r_codigo
  FROM generate_series(1, 3000) AS i
 ORDER BY i;

CREATE TABLE korva_demo.cte AS
WITH base AS (
    SELECT s.*, pg.n AS pagador_n, pg.id_entidade AS pagador, pg.ativa AS pagador_ativo, pg.empresa_principal,
           pg.prazo, pr.codigo_produto, pd.unidade, pd.preco_kg,
           CASE WHEN s.r_papel < 0.50 THEN 0 WHEN s.r_papel < 0.75 THEN 3 WHEN s.r_papel < 0.85 THEN 4
                WHEN s.r_papel < 0.92 THEN 1 ELSE 2 END AS papel,
           CASE WHEN s.r_tipo < 0.93 THEN 0 WHEN s.r_tipo < 0.975 THEN 1 WHEN s.r_tipo < 0.99 THEN 3 ELSE 2 END
               AS tipo_cte
      FROM korva_demo.sorteio_cte s
      JOIN korva_demo.pagador_faixa f ON s.r_pagador * f.total >= f.ini AND s.r_pagador * f.total < f.fim
      JOIN korva_demo.pagador pg ON pg.n = f.n
      JOIN korva_demo.produto_faixa pr ON s.r_produto * pr.total >= pr.ini AND s.r_produto * pr.total < pr.fim
      JOIN korva_demo.produto pd ON pd.codigo_produto = pr.codigo_produto),
partes AS (
    -- other parties: any customer but the payer
    SELECT b.*,
           (SELECT id_entidade FROM korva_demo.cliente
             WHERE n = 1 + (b.pagador_n + floor(b.r_parte1 * 149)::int) % 150) AS outro1,
           (SELECT id_entidade FROM korva_demo.cliente
             WHERE n = 1 + (b.pagador_n + 75 + floor(b.r_parte2 * 74)::int) % 150) AS outro2,
           (SELECT id_entidade FROM korva_demo.cliente
             WHERE n = 1 + (b.pagador_n + floor(b.r_parte3 * 149)::int) % 150) AS outro3,
           (SELECT id_entidade FROM korva_demo.cliente
             WHERE n = 1 + (b.pagador_n + floor(b.r_parte4 * 149)::int) % 150) AS outro4
      FROM base b)
SELECT p.i,
       CASE WHEN p.r_empresa < 0.7 THEN p.empresa_principal
            WHEN p.r_empresa < 0.88 THEN 1 WHEN p.r_empresa < 0.96 THEN 2 ELSE 3 END AS codigo_empresa,
       -- up to yesterday; an inactive customer's freight is from before it was
       -- deactivated; manual CT-e carry no time of day
       (CASE WHEN p.pagador_ativo = 0 THEN current_date - 320 - floor(p.r_data * 400)::int
             ELSE current_date - 1 - floor(729 * power(p.r_data, 1.25))::int END)
           + CASE WHEN p.r_origem < 0.04 THEN interval '0'
                  ELSE make_interval(mins => 360 + floor(p.r_hora * 900)::int) END AS data_emissao,
       p.papel, p.tipo_cte, p.pagador,
       CASE WHEN p.papel = 0 THEN p.pagador ELSE p.outro1 END AS remetente,
       CASE WHEN p.papel = 1 THEN p.pagador WHEN p.r_parte3 < 0.12 THEN p.outro3 END AS expedidor,
       CASE WHEN p.papel = 2 THEN p.pagador WHEN p.r_parte4 < 0.12 THEN p.outro4 END AS recebedor,
       CASE WHEN p.papel = 3 THEN p.pagador ELSE p.outro2 END AS destinatario,
       CASE WHEN p.papel = 4 THEN p.pagador END AS tomador,
       CASE WHEN p.tipo_cte = 1 THEN NULL ELSE p.codigo_produto END AS codigo_produto,
       p.unidade, p.preco_kg,
       CASE WHEN p.r_cancela < 0.03 THEN 'C' ELSE 'A' END AS situacao,
       CASE WHEN p.r_origem < 0.04 THEN 'M' ELSE 'A' END AS origem,
       -- weights in kilograms (litres for liquids)
       CASE WHEN p.unidade = '04' THEN 30000 + round(p.r_peso * 1500) * 10
            ELSE 14000 + round(p.r_peso * 3500) * 10 END AS peso_kg,
       round((70 + p.r_tarifa * 230) * 2) / 2 AS tarifa_ton,
       p.r_chegada, p.r_seguro, p.r_carta, p.r_nota, p.r_codigo, p.prazo
  FROM partes p;

-- Annulled and substitute documents are of the recent past; complements
-- carry only a small difference of value.
ALTER TABLE korva_demo.cte
    ADD COLUMN id_cte numeric, ADD COLUMN numero_documento integer, ADD COLUMN valor numeric,
    ADD COLUMN peso_chegada numeric, ADD COLUMN quebra numeric, ADD COLUMN icms numeric;

UPDATE korva_demo.cte c
   SET id_cte = o.id_cte, numero_documento = o.numero
  FROM (SELECT i, 880000 + row_number() OVER (ORDER BY data_emissao, i) AS id_cte,
               CASE codigo_empresa WHEN 1 THEN 18240 WHEN 2 THEN 7310 ELSE 2150 END
               + row_number() OVER (PARTITION BY codigo_empresa ORDER BY data_emissao, i) AS numero
          FROM korva_demo.cte) o
 WHERE o.i = c.i;

UPDATE korva_demo.cte
   SET valor = CASE WHEN tipo_cte = 1 THEN round(50 + r_codigo * 750, 2)
                    ELSE round(peso_kg / 1000.0 * tarifa_ton * CASE WHEN unidade = '04' THEN 0.85 ELSE 1 END, 2) END,
       -- arrival weight for seven in ten loads: a loss of up to 0.6 %, or a
       -- small gain now and then
       peso_chegada = CASE WHEN tipo_cte = 1 THEN NULL
                           WHEN r_chegada < 0.65 THEN peso_kg - round(peso_kg * power(r_chegada / 0.65, 3) * 0.006)
                           WHEN r_chegada < 0.70 THEN peso_kg + round(peso_kg * 0.001)
                      END;

-- Weight loss beyond the 0.25 % tolerance is charged at the value of the goods.
UPDATE korva_demo.cte
   SET quebra = CASE WHEN peso_chegada IS NOT NULL AND peso_kg - peso_chegada > peso_kg * 0.0025
                     THEN round((peso_kg - peso_chegada - peso_kg * 0.0025) * preco_kg, 2) ELSE 0 END,
       icms = 0;

UPDATE korva_demo.cte c
   SET icms = round(c.valor * 0.12, 2)
  FROM korva_ven.entidade r, korva_ven.entidade d
 WHERE r.id_entidade = c.remetente AND d.id_entidade = coalesce(c.recebedor, c.destinatario) AND r.uf <> d.uf;

-- Two manual CT-e typed in this morning: dated today, at midnight.
UPDATE korva_demo.cte
   SET data_emissao = current_date
 WHERE i IN (SELECT i FROM korva_demo.cte
              WHERE origem = 'M' AND codigo_empresa = 1 AND tipo_cte = 0 AND situacao = 'A'
              ORDER BY data_emissao DESC, i LIMIT 2);

CREATE UNIQUE INDEX ON korva_demo.cte (id_cte);

INSERT INTO korva_fis.cte (
    id_cte, codigo_empresa, id_cte_viagem, numero_documento, serie, especie, modelo_documento_fiscal, chave_acesso,
    data_emissao, situacao, origem, tipo_cte, tomador_papel, emitente_id_entidade, remetente_id_entidade,
    expedidor_id_entidade, recebedor_id_entidade, destinatario_id_entidade, tomador_id_entidade, remetente_cidade,
    remetente_uf, recebedor_cidade, recebedor_uf, produto_predominante, valor_prestacao_servico_total,
    valor_prestacao_serv_receber, valor_quebra_peso, valor_ganho_peso, icms_valor)
SELECT c.id_cte, c.codigo_empresa, CASE WHEN c.tipo_cte <> 1 THEN c.id_cte - 880000 + 41000 END,
       c.numero_documento, '1', 'CTE', '57',
       korva_demo.chave_acesso(korva_demo.uf_ibge(em.uf), c.data_emissao, korva.so_numero(em.cgc), '57', 1,
                               c.numero_documento, floor(c.r_codigo * 99999999)::bigint),
       c.data_emissao, c.situacao, c.origem, c.tipo_cte,
       CASE WHEN c.papel = 4 THEN 4 ELSE c.papel END,
       100000 + c.codigo_empresa, c.remetente, c.expedidor, c.recebedor, c.destinatario, c.tomador,
       r.cidade, r.uf, d.cidade, d.uf, p.descricao, c.valor, c.valor, c.quebra,
       CASE WHEN c.peso_chegada > c.peso_kg THEN 0 END, c.icms
  FROM korva_demo.cte c
  JOIN korva_fis.empresa em ON em.codigo_empresa = c.codigo_empresa
  JOIN korva_ven.entidade r ON r.id_entidade = c.remetente
  JOIN korva_ven.entidade d ON d.id_entidade = coalesce(c.recebedor, c.destinatario)
  LEFT JOIN korva_ven.produto p ON p.codigo_produto = c.codigo_produto
 ORDER BY c.id_cte;

-- Freight orders: one per company, payer and product.
INSERT INTO korva_fis.cte_pedido (id_cte_pedido, codigo_empresa, id_entidade, descricao, codigo_unidade_medida_cte)
SELECT 6000 + row_number() OVER (ORDER BY codigo_empresa, pagador, codigo_produto),
       codigo_empresa, pagador, 'FRETE ' || p.descricao || ' - ' || e.fantasia, unidade
  FROM (SELECT DISTINCT codigo_empresa, pagador, codigo_produto, unidade FROM korva_demo.cte
         WHERE codigo_produto IS NOT NULL) x
  JOIN korva_ven.produto p USING (codigo_produto)
  JOIN korva_ven.entidade e ON e.id_entidade = x.pagador;

-- Trip data of every CT-e that carried goods. Quantities follow the unit of
-- the order: kilograms, tonnes or litres.
INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte, id_cte_pedido, id_modelo_documento,
                                         quantidade_carga, peso_chegada, valor_cte_utilizado,
                                         carta_frete_seguro_valor, valor_despesas_seguro)
SELECT c.id_cte - 880000 + 41000, c.id_cte, pe.id_cte_pedido, 57,
       CASE WHEN c.unidade = '02' THEN round(c.peso_kg / 1000.0, 3) ELSE c.peso_kg END,
       CASE WHEN c.unidade = '02' THEN round(c.peso_chegada / 1000.0, 3) ELSE c.peso_chegada END,
       CASE WHEN c.r_seguro < 0.85 THEN c.valor END,
       CASE WHEN c.r_seguro < 0.70 THEN round(c.peso_kg * c.preco_kg * 0.0003, 2) END,
       CASE WHEN c.r_seguro < 0.25 THEN 12.50 END
  FROM korva_demo.cte c
  JOIN korva_fis.cte_pedido pe ON pe.codigo_empresa = c.codigo_empresa AND pe.id_entidade = c.pagador
                               AND pe.descricao LIKE 'FRETE ' || (SELECT descricao FROM korva_ven.produto
                                                                   WHERE codigo_produto = c.codigo_produto) || ' - %'
 WHERE c.codigo_produto IS NOT NULL
 ORDER BY c.id_cte;

-- Freight letters with the weighing ticket; a ticket "0" was never weighed.
INSERT INTO korva_fis.cte_carta_frete (id_cte_carta_frete, id_cte, numero_pesagem, valor)
SELECT c.id_cte - 880000 + 70000, c.id_cte,
       CASE WHEN c.r_carta < 0.80 THEN (200000 + (c.id_cte - 880000) * 3 + floor(c.r_carta * 3)::int)::text ELSE '0' END,
       round(c.valor * 0.72, 2)
  FROM korva_demo.cte c
 WHERE c.r_carta < 0.85 AND c.codigo_produto IS NOT NULL;

-- Invoices of the goods: one to three per load, issued by the sender.
INSERT INTO korva_fis.cte_nota_embarque (id_cte_nota_embarque, id_cte, numero_nota, serie_nota, chave_nfe, valor_nota)
SELECT row_number() OVER (ORDER BY c.id_cte, k) + 90000, c.id_cte,
       nf.numero, '1',
       korva_demo.chave_acesso(korva_demo.uf_ibge(r.uf), c.data_emissao - interval '1 day',
                               korva.so_numero(r.cpf_cnpj), '55', 1, nf.numero,
                               floor(c.r_codigo * 77777777)::bigint + k),
       round(c.peso_kg * c.preco_kg / CASE WHEN c.r_nota < 0.6 THEN 1 WHEN c.r_nota < 0.9 THEN 2 ELSE 3 END, 2)
  FROM korva_demo.cte c
  JOIN korva_ven.entidade r ON r.id_entidade = c.remetente
 CROSS JOIN LATERAL generate_series(1, CASE WHEN c.r_nota < 0.6 THEN 1 WHEN c.r_nota < 0.9 THEN 2 ELSE 3 END) AS k
 CROSS JOIN LATERAL (SELECT (10000 + floor(c.r_nota * 90000)::int + (c.id_cte - 880000)::int * 2 + k) AS numero) nf
 WHERE c.codigo_produto IS NOT NULL;

-- One receivable title per CT-e (annulments charge nothing), due after the
-- payer's term, kept in the company's portfolio until it is invoiced or paid.
CREATE TABLE korva_demo.titulo_cte AS
SELECT id_cte, nextval('korva_fin.sq_titulo_receber') AS sequencial_titulo_receber
  FROM (SELECT id_cte FROM korva_demo.cte WHERE tipo_cte <> 2 ORDER BY id_cte) x;

INSERT INTO korva_fin.titulo_receber (
    sequencial_titulo_receber, numero_titulo, numero_parcela, codigo_empresa, empresa_local, codigo_cliente,
    codigo_representante, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria,
    codigo_indice, id_especie_cobranca, situacao_aprovacao, origem, usuario_criacao, data_criacao)
SELECT t.sequencial_titulo_receber, 'CTE' || lpad(c.numero_documento::text, 6, '0') || '/1', 1,
       c.codigo_empresa, c.codigo_empresa, cl.codigo_cliente, cl.codigo_representante,
       date_trunc('day', c.data_emissao), date_trunc('day', c.data_emissao) + make_interval(days => c.prazo),
       date_trunc('day', c.data_emissao) + make_interval(days => c.prazo),
       c.valor, 2.0000, round(c.valor * 0.000333, 4), 1, 20, 'A', 'C', 'emissor_cte', c.data_emissao
  FROM korva_demo.titulo_cte t
  JOIN korva_demo.cte c USING (id_cte)
  JOIN korva_fin.cliente cl ON cl.id_entidade = c.pagador
 ORDER BY t.sequencial_titulo_receber;

INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber)
SELECT id_cte, sequencial_titulo_receber FROM korva_demo.titulo_cte ORDER BY id_cte;

-- Cancelled CT-e: their titles were settled by the cancellation the next day.
INSERT INTO korva_fin.titulo_receber_baixa (sequencial_titulo_receber, codigo_tipo_baixa, data_baixa, valor_baixa,
                                            observacao, usuario_criacao, data_criacao)
SELECT t.sequencial_titulo_receber, 21, date_trunc('day', c.data_emissao) + interval '1 day', c.valor,
       'CT-e ' || c.numero_documento || ' cancelado', 'emissor_cte', c.data_emissao + interval '1 day'
  FROM korva_demo.titulo_cte t JOIN korva_demo.cte c USING (id_cte)
 WHERE c.situacao = 'C'
 ORDER BY t.sequencial_titulo_receber;

UPDATE korva_fin.titulo_receber t
   SET data_baixa = b.data_baixa
  FROM korva_fin.titulo_receber_baixa b
 WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber AND b.codigo_tipo_baixa = 21;

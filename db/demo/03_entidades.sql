-- Entities: the carriers themselves and about 150 customers (companies and
-- rural producers) with their finance records, financial e-mail addresses,
-- collection instructions; carriers among them; the products carried.
--
-- Keys and codes are deliberately different numbers: every customer's
-- CODIGO_ENTIDADE (1000s) differs from its ID_ENTIDADE (100000s).

SELECT setseed(0.2024);

-- The carriers' own entities (the issuers of the CT-e).
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cpf_cnpj, rg_inscricao,
                                endereco, numero, complemento_endereco, bairro, cidade, uf, cep, fone, e_mail, ativa)
SELECT 100000 + codigo_empresa, codigo_empresa, razao_social, nome_fantasia, 'J', cgc, inscricao_estadual,
       endereco, numero, complemento, bairro, cidade, uf, cep, fone, email, 1
  FROM korva_fis.empresa;

CREATE TABLE korva_demo.nome_cliente (
    n           integer PRIMARY KEY,
    nome        text NOT NULL UNIQUE,
    fantasia    text NOT NULL,
    tipo        text NOT NULL,   -- J company, F natural person
    categoria   text NOT NULL    -- what the customer does
);

-- Company names: a line of business around a name. Carriers ("TRANSPORTES")
-- are customers too, when they hand loads over to the group.
WITH modelos AS (
    SELECT m, categoria FROM korva_demo.modelo),
nucleos (c) AS (
    SELECT unnest(itens) FROM korva_demo.palavras WHERE lista = 'nucleo'),
empresas AS (
    SELECT replace(m, '%', c) AS nome, initcap(c) AS fantasia, categoria
      FROM modelos CROSS JOIN nucleos
     ORDER BY m, c),
sorteadas AS (
    SELECT nome, fantasia, categoria, random() AS r FROM empresas),
escolhidas AS (
    -- one name per nucleus at most, and eight carriers
    SELECT DISTINCT ON (fantasia) nome, fantasia, categoria, r FROM sorteadas
     WHERE categoria <> 'transportadora' ORDER BY fantasia, r)
INSERT INTO korva_demo.nome_cliente (n, nome, fantasia, tipo, categoria)
SELECT row_number() OVER (ORDER BY r), nome, fantasia, 'J', categoria
  FROM (SELECT * FROM escolhidas ORDER BY r LIMIT 122) e;

WITH nucleos_livres AS (
    SELECT fantasia FROM (SELECT initcap(c) AS fantasia
                            FROM unnest(ARRAY['RODOVALE', 'EXPRESSO NORTE', 'TRANSCAMPOS', 'FRONTEIRA',
                                              'RODOSUL', 'PIRACEMA', 'TRANSMIRO', 'GIRASSOL']) AS c) x)
INSERT INTO korva_demo.nome_cliente (n, nome, fantasia, tipo, categoria)
SELECT 122 + row_number() OVER (ORDER BY fantasia), 'TRANSPORTES ' || upper(fantasia) || ' LTDA', fantasia,
       'J', 'transportadora'
  FROM nucleos_livres;

-- Rural producers.
WITH prenomes AS (
    SELECT unnest(itens) AS p FROM korva_demo.palavras WHERE lista = 'prenome'),
sobrenomes AS (
    SELECT unnest(itens) AS s FROM korva_demo.palavras WHERE lista = 'sobrenome'),
pessoas AS (
    SELECT p || ' ' || s AS nome, p, s, random() AS r FROM prenomes CROSS JOIN sobrenomes ORDER BY p, s)
INSERT INTO korva_demo.nome_cliente (n, nome, fantasia, tipo, categoria)
SELECT 130 + row_number() OVER (ORDER BY r), nome,
       'Fazenda ' || initcap((SELECT itens FROM korva_demo.palavras WHERE lista = 'fazenda')
                             [row_number() OVER (ORDER BY r)]),
       'F', 'produtor'
  FROM (SELECT DISTINCT ON (p) nome, p, r FROM pessoas ORDER BY p, r) x
 ORDER BY r
 LIMIT 20;

-- Everything else about a customer, drawn once in the order of n.
CREATE TABLE korva_demo.cliente AS
WITH base AS (
    SELECT nc.*, random() AS r_cidade, random() AS r_cep, random() AS r_rua, random() AS r_num, random() AS r_bairro,
           random() AS r_doc, random() AS r_filial, random() AS r_fone, random() AS r_ie, random() AS r_cobranca,
           random() AS r_email, random() AS r_mora, random() AS r_rep
      FROM korva_demo.nome_cliente nc
     ORDER BY nc.n),
cidades AS (
    SELECT c.*, sum(peso) OVER (ORDER BY ordem) - peso AS acum_ini, sum(peso) OVER (ORDER BY ordem) AS acum_fim,
           sum(peso) OVER () AS total
      FROM korva_demo.cidade c)
SELECT b.n,
       104000 + b.n * 13 - (b.n % 4) * 3 AS id_entidade,
       1000 + b.n * 3 + (b.n % 3) AS codigo_entidade,
       b.nome, b.fantasia, b.tipo, b.categoria,
       CASE WHEN b.tipo = 'J'
            THEN korva_demo.formata_cnpj(korva_demo.cnpj_digitos(
                     (1000000 + floor(b.r_doc * 98000000))::bigint,
                     CASE WHEN b.r_filial < 0.8 THEN 1 ELSE 2 + floor(b.r_filial * 10)::int % 5 END))
            ELSE korva_demo.formata_cpf(korva_demo.cpf_digitos((10000000 + floor(b.r_doc * 980000000))::bigint))
       END AS cpf_cnpj,
       CASE WHEN b.tipo = 'J'
            THEN lpad(floor(b.r_ie * 9999999999)::bigint::text, 10, '0')
            ELSE 'PR-' || lpad(floor(b.r_ie * 99999999)::bigint::text, 8, '0')
       END AS rg_inscricao,
       korva_demo.sorteia((SELECT itens FROM korva_demo.palavras WHERE lista = 'logradouro'), b.r_rua) AS endereco,
       CASE WHEN b.r_num < 0.05 THEN 'S/N' ELSE (10 + floor(b.r_num * 4990))::int::text END AS numero,
       korva_demo.sorteia((SELECT itens FROM korva_demo.palavras WHERE lista = 'bairro'),
                          CASE WHEN b.tipo = 'F' THEN 0.27 ELSE b.r_bairro END) AS bairro,
       c.codigo_cidade, upper(c.nome) AS cidade, c.uf, c.ddd,
       lpad((c.cep_ini + floor(b.r_cep * (c.cep_fim - c.cep_ini + 1)))::int::text, 5, '0')
           || lpad((floor(b.r_fone * 100) * 10)::int::text, 3, '0') AS cep,
       '(' || c.ddd || ') 3' || lpad(floor(b.r_fone * 999)::int::text, 3, '0') || '-'
           || lpad(floor(b.r_num * 9999)::int::text, 4, '0') AS fone,
       b.r_cobranca, b.r_email, b.r_mora, b.r_rep
  FROM base b
  JOIN cidades c ON b.r_cidade * c.total >= c.acum_ini AND b.r_cidade * c.total < c.acum_fim;

ALTER TABLE korva_demo.cliente ADD PRIMARY KEY (n);

-- Rural producers live on their farms.
UPDATE korva_demo.cliente
   SET endereco = 'Estrada Rural ' || fantasia, numero = 'Km ' || (3 + n % 40), bairro = 'Zona Rural'
 WHERE tipo = 'F';

-- A slug of the name for e-mail domains.
CREATE FUNCTION korva_demo.dominio(p text) RETURNS text
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT regexp_replace(translate(lower(p), 'áàâãäéèêëíìîïóòôõöúùûüç''', 'aaaaaeeeeiiiiooooouuuuc'),
                          '[^a-z0-9]', '', 'g');
$$;

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cpf_cnpj, rg_inscricao,
                                endereco, numero, complemento_endereco, bairro, cidade, uf, cep, fone, e_mail, ativa)
SELECT id_entidade, codigo_entidade, nome, fantasia, tipo, cpf_cnpj, rg_inscricao,
       endereco, numero, CASE WHEN n % 9 = 0 THEN 'Sala ' || (100 + n) WHEN n % 11 = 0 THEN 'Galpão ' || (n % 7 + 1) END,
       bairro, cidade, uf, substr(cep, 1, 5) || '-' || substr(cep, 6, 3), fone,
       CASE WHEN tipo = 'J' THEN 'contato@' || korva_demo.dominio(fantasia) || '.com.br'
            ELSE korva_demo.dominio(split_part(nome, ' ', 1)) || '.' || korva_demo.dominio(fantasia) || '@gmail.com' END,
       -- eight customers were deactivated (they keep their history)
       CASE WHEN n IN (17, 38, 56, 77, 99, 118, 127, 144) THEN 0 ELSE 1 END
  FROM korva_demo.cliente
 ORDER BY n;

-- Finance records. About one customer in five has a billing address of its
-- own (the head office); a few charge their own daily interest; sales agents
-- are codes of the sales team.
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, tipo_pessoa, endereco, numero,
                               complemento, bairro, cep, endereco_cobranca, numero_cobranca, bairro_cobranca,
                               cep_cobranca, utiliza_mora_diaria, percentual_mora_diaria, codigo_representante)
SELECT c.codigo_entidade, c.id_entidade, c.nome, c.cpf_cnpj, c.tipo, c.endereco, c.numero, NULL, c.bairro, c.cep,
       CASE WHEN c.r_cobranca < 0.2 THEN 'Rua Marechal Deodoro' END,
       CASE WHEN c.r_cobranca < 0.2 THEN (100 + c.n * 7)::text END,
       CASE WHEN c.r_cobranca < 0.2 THEN 'Centro' END,
       CASE WHEN c.r_cobranca < 0.2 THEN '80020' || lpad((c.n % 90 * 10)::text, 3, '0') END,
       CASE WHEN c.r_mora < 0.08 THEN 1 ELSE 0 END,
       CASE WHEN c.r_mora < 0.08 THEN 0.0500 END,
       CASE WHEN c.r_rep < 0.3 THEN 12 WHEN c.r_rep < 0.5 THEN 15 WHEN c.r_rep < 0.6 THEN 21 END
  FROM korva_demo.cliente c
 ORDER BY c.n;

-- Every CEP in use is known, with its street and district.
INSERT INTO korva_fin.cep (cep, logradouro, bairro, codigo_cidade)
SELECT DISTINCT ON (cep) cep, endereco, bairro, codigo_cidade FROM korva_demo.cliente ORDER BY cep, n
ON CONFLICT (cep) DO NOTHING;
INSERT INTO korva_fin.cep (cep, logradouro, bairro, codigo_cidade)
SELECT DISTINCT cep_cobranca, 'Rua Marechal Deodoro', 'Centro', 4106902
  FROM korva_fin.cliente WHERE cep_cobranca IS NOT NULL
ON CONFLICT (cep) DO NOTHING;

-- Financial e-mail addresses: none for about one customer in ten, two or
-- three for about one in six, one for the rest; commercial and electronic
-- invoice addresses besides.
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email, nome_contato)
SELECT row_number() OVER (ORDER BY c.n, e.k, e.tipo), c.id_entidade, e.tipo, e.email, e.contato
  FROM korva_demo.cliente c
 CROSS JOIN LATERAL (
       SELECT 1 AS k, 'FI' AS tipo, 'financeiro@' || korva_demo.dominio(c.fantasia) || '.com.br' AS email,
              'Contas a Pagar' AS contato
        WHERE c.r_email >= 0.10 AND c.tipo = 'J'
       UNION ALL
       SELECT 1, 'FI', korva_demo.dominio(split_part(c.nome, ' ', 1)) || '.' || korva_demo.dominio(c.fantasia)
                       || '@gmail.com', initcap(split_part(c.nome, ' ', 1))
        WHERE c.r_email >= 0.10 AND c.tipo = 'F'
       UNION ALL
       SELECT 2, 'FI', 'contaspagar@' || korva_demo.dominio(c.fantasia) || '.com.br', 'Tesouraria'
        WHERE c.r_email >= 0.83 AND c.tipo = 'J'
       UNION ALL
       SELECT 3, 'FI', 'boletos@' || korva_demo.dominio(c.fantasia) || '.com.br', 'Recebimento de boletos'
        WHERE c.r_email >= 0.92 AND c.tipo = 'J'
       UNION ALL
       SELECT 4, 'CO', 'comercial@' || korva_demo.dominio(c.fantasia) || '.com.br', 'Comercial'
        WHERE c.tipo = 'J' AND c.n % 2 = 0
       UNION ALL
       SELECT 5, 'NF', 'nfe@' || korva_demo.dominio(c.fantasia) || '.com.br', 'Recebimento de XML'
        WHERE c.tipo = 'J' AND c.n % 3 <> 0) e;

-- The carriers' own addresses.
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email, nome_contato)
SELECT 5000 + codigo_empresa, 100000 + codigo_empresa, 'FI', email_financeiro, 'Financeiro'
  FROM korva_fis.empresa;

-- A few customers with a standing collection instruction.
INSERT INTO korva_fin.instrucao_cliente (codigo_cliente, codigo_instrucao_cobranca, complemento)
SELECT codigo_entidade, CASE WHEN n % 2 = 0 THEN 6 ELSE 10 END,
       CASE WHEN n % 2 = 0 THEN '10' ELSE '1.50' END
  FROM korva_demo.cliente
 WHERE n IN (4, 9, 23, 31, 46, 88);

INSERT INTO korva_ven.transportadora (id_entidade, rntrc)
SELECT id_entidade, lpad((n * 7919 % 100000000)::text, 8, '0')
  FROM korva_demo.cliente WHERE categoria = 'transportadora';

INSERT INTO korva_ven.produto (codigo_produto, descricao) VALUES
    (101, 'SOJA EM GRÃOS'), (102, 'MILHO EM GRÃOS'), (103, 'FARELO DE SOJA'), (104, 'ÓLEO DE SOJA DEGOMADO'),
    (105, 'TRIGO EM GRÃOS'), (106, 'AÇÚCAR VHP'), (107, 'FERTILIZANTE NPK 04-14-08'), (108, 'UREIA AGRÍCOLA'),
    (109, 'CLORETO DE POTÁSSIO'), (110, 'CALCÁRIO DOLOMÍTICO'), (111, 'ALGODÃO EM PLUMA'),
    (112, 'CAFÉ CRU EM GRÃOS'), (113, 'ARROZ EM CASCA'), (114, 'FEIJÃO CARIOCA'), (115, 'SORGO EM GRÃOS'),
    (116, 'RAÇÃO ANIMAL ENSACADA'), (117, 'MADEIRA SERRADA DE PINUS'), (118, 'CIMENTO CP II-F 32'),
    (119, 'ETANOL HIDRATADO'), (120, 'SEMENTE DE SOJA TRATADA');

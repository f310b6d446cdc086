-- Benchmark data, step 1: the parameters of the run and the customers.
--
-- The customers are new entities, keyed above every key and code in use (their
-- codes are a million above their keys, so no code equals a key). Names repeat
-- the demonstration's word lists; beyond the 2,500 combinations a name comes
-- back as a branch of the same company (same CNPJ root, next branch number).
-- One customer in ten is a rural producer (CPF), about one in a hundred is
-- inactive.

SET synchronous_commit = off;
SET max_parallel_workers_per_gather = 0;
SET jit = off;
SELECT setseed(0.6180);

DROP SCHEMA IF EXISTS korva_escala CASCADE;
CREATE SCHEMA korva_escala;

-- The bulk tables of the load take their rows without the row-by-row
-- foreign-key triggers (session_replication_role = replica). This proves,
-- set-based, what those triggers would have checked: every foreign key of the
-- given tables points to an existing row. A single missing parent stops the
-- load (and rolls its step back).
CREATE FUNCTION korva_escala.verifica_chaves(p_tabelas regclass[]) RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    v_tabela regclass;
    v_juncoes text;
    v_contagens text;
    v_nomes text[];
    v_orfaos bigint[];
BEGIN
    -- one pass over each table, joined to the parent of every foreign key
    FOREACH v_tabela IN ARRAY p_tabelas LOOP
        SELECT string_agg(format('LEFT JOIN %s p%s ON (%s) = (%s)', c.confrelid::regclass, c.n, pai.cols, filho.cols),
                          ' ' ORDER BY c.n),
               string_agg(format('count(*) FILTER (WHERE %s AND p%s.ctid IS NULL)', filho.nao_nulos, c.n),
                          ', ' ORDER BY c.n),
               array_agg(c.conname::text ORDER BY c.n)
          INTO v_juncoes, v_contagens, v_nomes
          FROM (SELECT con.*, row_number() OVER (ORDER BY con.conname) AS n
                  FROM pg_constraint con WHERE con.contype = 'f' AND con.conrelid = v_tabela) c
         CROSS JOIN LATERAL (
               SELECT string_agg(format('f.%I', a.attname), ', ' ORDER BY k.i) AS cols,
                      string_agg(format('f.%I IS NOT NULL', a.attname), ' AND ' ORDER BY k.i) AS nao_nulos
                 FROM unnest(c.conkey) WITH ORDINALITY AS k (attnum, i)
                 JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.attnum) filho
         CROSS JOIN LATERAL (
               SELECT string_agg(format('p%s.%I', c.n, a.attname), ', ' ORDER BY k.i) AS cols
                 FROM unnest(c.confkey) WITH ORDINALITY AS k (attnum, i)
                 JOIN pg_attribute a ON a.attrelid = c.confrelid AND a.attnum = k.attnum) pai;
        IF v_juncoes IS NULL THEN
            CONTINUE;
        END IF;
        EXECUTE format('SELECT ARRAY[%s] FROM %s f %s', v_contagens, v_tabela, v_juncoes) INTO v_orfaos;
        FOR i IN 1 .. cardinality(v_orfaos) LOOP
            IF v_orfaos[i] > 0 THEN
                RAISE EXCEPTION 'Carga de volume: % linhas de % violam a chave estrangeira %.',
                    v_orfaos[i], v_tabela, v_nomes[i];
            END IF;
        END LOOP;
    END LOOP;
END
$$;

CREATE TABLE korva_escala.parametro AS
SELECT :ctes::bigint AS ctes, :faturas::bigint AS faturas, :clientes::integer AS clientes,
       (floor(greatest((SELECT coalesce(max(id_entidade), 0) FROM korva_ven.entidade),
                       (SELECT coalesce(max(codigo_entidade), 0) FROM korva_ven.entidade)) / 1000000) + 1) * 1000000
           AS base_entidade,
       (SELECT array_agg(nome ORDER BY ordem) FROM korva_demo.cidade) AS cidade_nome,
       (SELECT array_agg(uf ORDER BY ordem) FROM korva_demo.cidade) AS cidade_uf,
       (SELECT array_agg(codigo_cidade ORDER BY ordem) FROM korva_demo.cidade) AS cidade_codigo,
       (SELECT array_agg(cep_ini ORDER BY ordem) FROM korva_demo.cidade) AS cidade_cep_ini,
       (SELECT array_agg(cep_fim ORDER BY ordem) FROM korva_demo.cidade) AS cidade_cep_fim,
       (SELECT array_agg(ddd ORDER BY ordem) FROM korva_demo.cidade) AS cidade_ddd,
       (SELECT count(*) FROM korva_demo.cidade)::integer AS cidades;

ANALYZE korva_escala.parametro;

CREATE UNLOGGED TABLE korva_escala.cliente AS
WITH listas AS (
    SELECT (SELECT itens FROM korva_demo.palavras WHERE lista = 'nucleo') AS nucleo,
           (SELECT array_agg(m ORDER BY m) FROM korva_demo.modelo) AS modelo,
           (SELECT itens FROM korva_demo.palavras WHERE lista = 'prenome') AS prenome,
           (SELECT itens FROM korva_demo.palavras WHERE lista = 'sobrenome') AS sobrenome,
           (SELECT itens FROM korva_demo.palavras WHERE lista = 'logradouro') AS logradouro,
           (SELECT itens FROM korva_demo.palavras WHERE lista = 'bairro') AS bairro),
base AS (
    SELECT k, p.base_entidade + k AS id_entidade, p.base_entidade + 1000000 + k AS codigo_entidade,
           k > p.clientes * 0.9 AS pessoa,
           1 + (k * 7) % p.cidades AS cidade,
           (k - 1) % (cardinality(l.nucleo) * cardinality(l.modelo)) AS combinacao,
           (k - 1) / (cardinality(l.nucleo) * cardinality(l.modelo)) + 1 AS filial,
           l.*, p.*
      FROM korva_escala.parametro p CROSS JOIN listas l
     CROSS JOIN generate_series(1, p.clientes) AS k)
SELECT k, id_entidade, codigo_entidade,
       CASE WHEN pessoa
            THEN prenome[1 + k % cardinality(prenome)] || ' ' || sobrenome[1 + (k / 20) % cardinality(sobrenome)]
            ELSE replace(modelo[1 + combinacao / cardinality(nucleo)], '%', nucleo[1 + combinacao % cardinality(nucleo)])
                 || CASE WHEN filial > 1 THEN ' - FILIAL ' || filial ELSE '' END
       END AS nome,
       CASE WHEN pessoa THEN 'Fazenda ' || initcap(nucleo[1 + k % cardinality(nucleo)])
            ELSE initcap(nucleo[1 + combinacao % cardinality(nucleo)]) END AS fantasia,
       CASE WHEN pessoa THEN 'F' ELSE 'J' END AS tipo,
       CASE WHEN pessoa
            THEN korva_demo.formata_cpf(korva_demo.cpf_digitos(100000000 + k::bigint * 7919))
            ELSE korva_demo.formata_cnpj(korva_demo.cnpj_digitos(10000000 + combinacao::bigint * 35993, filial))
       END AS cpf_cnpj,
       CASE WHEN pessoa THEN 'Estrada Rural, Km ' || (3 + k % 40)
            ELSE logradouro[1 + k % cardinality(logradouro)] END AS endereco,
       CASE WHEN pessoa THEN 'S/N' ELSE (10 + (k * 37) % 4990)::text END AS numero,
       CASE WHEN pessoa THEN 'Zona Rural' ELSE bairro[1 + (k / 3) % cardinality(bairro)] END AS bairro,
       cidade_codigo[cidade] AS codigo_cidade, upper(cidade_nome[cidade]) AS cidade_nome, cidade_uf[cidade] AS uf,
       lpad((cidade_cep_ini[cidade] + (k * 13) % (cidade_cep_fim[cidade] - cidade_cep_ini[cidade] + 1))::text, 5, '0')
           || lpad(((k * 7) % 100 * 10)::text, 3, '0') AS cep,
       '(' || cidade_ddd[cidade] || ') 3' || lpad(((k * 31) % 1000)::text, 3, '0') || '-'
           || lpad(((k * 7919) % 10000)::text, 4, '0') AS fone,
       CASE WHEN k % 97 = 0 THEN 0 ELSE 1 END AS ativa
  FROM base;

ALTER TABLE korva_escala.cliente ADD PRIMARY KEY (k);
ANALYZE korva_escala.cliente;

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, tipo_pessoa, cpf_cnpj, endereco, numero,
                                bairro, cidade, uf, cep, fone, e_mail, ativa)
SELECT id_entidade, codigo_entidade, nome, fantasia, tipo, cpf_cnpj, endereco, numero, bairro, cidade_nome, uf,
       substr(cep, 1, 5) || '-' || substr(cep, 6, 3), fone,
       'contato' || k || '@' || korva_demo.dominio(fantasia) || '.com.br', ativa
  FROM korva_escala.cliente ORDER BY k;

INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, cep)
SELECT codigo_entidade, id_entidade, nome, cpf_cnpj, tipo, endereco, numero, bairro, cep
  FROM korva_escala.cliente ORDER BY k;

INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email, nome_contato)
SELECT (SELECT coalesce(max(id_entidade_email), 0) FROM korva_ven.entidade_email) + k, id_entidade, 'FI',
       'financeiro' || k || '@' || korva_demo.dominio(fantasia) || '.com.br',
       'Contas a Pagar'
  FROM korva_escala.cliente
 WHERE k % 10 <> 0
 ORDER BY k;

INSERT INTO korva_fin.cep (cep, logradouro, bairro, codigo_cidade)
SELECT DISTINCT ON (cep) cep, endereco, bairro, codigo_cidade FROM korva_escala.cliente ORDER BY cep, k
ON CONFLICT (cep) DO NOTHING;

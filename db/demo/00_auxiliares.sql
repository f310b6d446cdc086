-- Helpers for building the demonstration data: Brazilian tax numbers with
-- their check digits, CT-e and NF-e access keys, and word lists. They live in
-- a schema of their own that the last demo file drops again; the scale
-- generator loads this file too.

CREATE SCHEMA IF NOT EXISTS korva_demo;

-- Modulus-11 check digit with weights 2..9 from the right (CT-e / NF-e keys).
CREATE OR REPLACE FUNCTION korva_demo.dv_mod11(p_digitos text) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT CASE WHEN s % 11 < 2 THEN 0 ELSE 11 - s % 11 END
      FROM (SELECT sum(substr(reverse(p_digitos), i, 1)::int * (2 + (i - 1) % 8)) AS s
              FROM generate_series(1, length(p_digitos)) AS i) AS t;
$$;

-- The 14 digits of a CNPJ from its 8-digit root and 4-digit branch.
CREATE OR REPLACE FUNCTION korva_demo.cnpj_digitos(p_raiz bigint, p_filial integer) RETURNS text
    LANGUAGE plpgsql IMMUTABLE STRICT
AS $$
DECLARE
    v_base text := lpad(p_raiz::text, 8, '0') || lpad(p_filial::text, 4, '0');
    v_pesos1 int[] := ARRAY[5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
    v_pesos2 int[] := ARRAY[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
    v_soma int := 0;
    v_dv int;
BEGIN
    FOR i IN 1..12 LOOP
        v_soma := v_soma + substr(v_base, i, 1)::int * v_pesos1[i];
    END LOOP;
    v_dv := CASE WHEN v_soma % 11 < 2 THEN 0 ELSE 11 - v_soma % 11 END;
    v_base := v_base || v_dv;
    v_soma := 0;
    FOR i IN 1..13 LOOP
        v_soma := v_soma + substr(v_base, i, 1)::int * v_pesos2[i];
    END LOOP;
    v_dv := CASE WHEN v_soma % 11 < 2 THEN 0 ELSE 11 - v_soma % 11 END;
    RETURN v_base || v_dv;
END
$$;

-- The 11 digits of a CPF from its 9-digit base.
CREATE OR REPLACE FUNCTION korva_demo.cpf_digitos(p_base bigint) RETURNS text
    LANGUAGE plpgsql IMMUTABLE STRICT
AS $$
DECLARE
    v_base text := lpad(p_base::text, 9, '0');
    v_soma int := 0;
    v_dv int;
BEGIN
    FOR i IN 1..9 LOOP
        v_soma := v_soma + substr(v_base, i, 1)::int * (11 - i);
    END LOOP;
    v_dv := (v_soma * 10) % 11 % 10;
    v_base := v_base || v_dv;
    v_soma := 0;
    FOR i IN 1..10 LOOP
        v_soma := v_soma + substr(v_base, i, 1)::int * (12 - i);
    END LOOP;
    v_dv := (v_soma * 10) % 11 % 10;
    RETURN v_base || v_dv;
END
$$;

CREATE OR REPLACE FUNCTION korva_demo.formata_cnpj(p_digitos text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT substr(p_digitos, 1, 2) || '.' || substr(p_digitos, 3, 3) || '.' || substr(p_digitos, 6, 3)
           || '/' || substr(p_digitos, 9, 4) || '-' || substr(p_digitos, 13, 2);
$$;

CREATE OR REPLACE FUNCTION korva_demo.formata_cpf(p_digitos text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT substr(p_digitos, 1, 3) || '.' || substr(p_digitos, 4, 3) || '.' || substr(p_digitos, 7, 3)
           || '-' || substr(p_digitos, 10, 2);
$$;

-- 44-digit access key of an electronic fiscal document (CT-e model 57,
-- NF-e model 55): state, year and month, issuer's CNPJ, model, series,
-- number, issue form, random code and check digit.
CREATE OR REPLACE FUNCTION korva_demo.chave_acesso(p_uf_ibge integer, p_data timestamp, p_cnpj text,
                                                   p_modelo text, p_serie integer, p_numero bigint,
                                                   p_codigo bigint) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT k || korva_demo.dv_mod11(k)
      FROM (SELECT lpad(p_uf_ibge::text, 2, '0') || to_char(p_data, 'YYMM') || lpad(p_cnpj, 14, '0')
                   || lpad(p_modelo, 2, '0') || lpad(p_serie::text, 3, '0') || lpad(p_numero::text, 9, '0')
                   || '1' || lpad((p_codigo % 100000000)::text, 8, '0') AS k) AS t;
$$;

-- IBGE code of a state, the first two digits of an access key.
CREATE OR REPLACE FUNCTION korva_demo.uf_ibge(p_uf text) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT CASE p_uf
        WHEN 'RO' THEN 11 WHEN 'AC' THEN 12 WHEN 'AM' THEN 13 WHEN 'RR' THEN 14 WHEN 'PA' THEN 15
        WHEN 'AP' THEN 16 WHEN 'TO' THEN 17 WHEN 'MA' THEN 21 WHEN 'PI' THEN 22 WHEN 'CE' THEN 23
        WHEN 'RN' THEN 24 WHEN 'PB' THEN 25 WHEN 'PE' THEN 26 WHEN 'AL' THEN 27 WHEN 'SE' THEN 28
        WHEN 'BA' THEN 29 WHEN 'MG' THEN 31 WHEN 'ES' THEN 32 WHEN 'RJ' THEN 33 WHEN 'SP' THEN 35
        WHEN 'PR' THEN 41 WHEN 'SC' THEN 42 WHEN 'RS' THEN 43 WHEN 'MS' THEN 50 WHEN 'MT' THEN 51
        WHEN 'GO' THEN 52 WHEN 'DF' THEN 53 END;
$$;

-- Picks element 1 + floor(p_r * n) of an array, for p_r in [0, 1).
CREATE OR REPLACE FUNCTION korva_demo.sorteia(p_lista text[], p_r double precision) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT p_lista[1 + least(floor(p_r * cardinality(p_lista))::int, cardinality(p_lista) - 1)];
$$;

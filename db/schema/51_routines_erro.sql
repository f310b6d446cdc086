-- The text shown to the user for a raw error. Raw PostgreSQL errors (as the
-- client library reports them, possibly with DETAIL/CONTEXT lines, the
-- SQLSTATE and the driver's own words) become Brazilian Portuguese that names
-- the table or rule in words; the system's own refusals lose only those
-- technical lines; any other text passes unchanged.
--
-- Tables, columns and constraints are named by their catalogue comments.

CREATE FUNCTION pkg_erro.descricao_tabela(p_tabela text) RETURNS text
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(
        (SELECT obj_description(c.oid, 'pg_class')
           FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
          WHERE c.relname = p_tabela AND n.nspname LIKE 'korva%'
            AND obj_description(c.oid, 'pg_class') IS NOT NULL
          ORDER BY n.nspname LIMIT 1),
        p_tabela);
$$;

CREATE FUNCTION pkg_erro.descricao_coluna(p_tabela text, p_coluna text) RETURNS text
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(
        (SELECT col_description(c.oid, a.attnum)
           FROM pg_class c
           JOIN pg_namespace n ON n.oid = c.relnamespace
           JOIN pg_attribute a ON a.attrelid = c.oid AND a.attname = p_coluna
          WHERE c.relname = p_tabela AND n.nspname LIKE 'korva%'
            AND col_description(c.oid, a.attnum) IS NOT NULL
          LIMIT 1),
        initcap(replace(p_coluna, '_', ' ')));
$$;

-- The comment of a constraint or unique index of that name, if any.
CREATE FUNCTION pkg_erro.descricao_restricao(p_restricao text) RETURNS text
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(
        (SELECT obj_description(k.oid, 'pg_constraint')
           FROM pg_constraint k JOIN pg_namespace n ON n.oid = k.connamespace
          WHERE k.conname = p_restricao AND n.nspname LIKE 'korva%'
            AND obj_description(k.oid, 'pg_constraint') IS NOT NULL
          LIMIT 1),
        (SELECT obj_description(c.oid, 'pg_class')
           FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
          WHERE c.relname = p_restricao AND c.relkind = 'i' AND n.nspname LIKE 'korva%'
          LIMIT 1));
$$;

-- The message itself: severity word, SQLSTATE, driver suffix and the
-- DETAIL/HINT/CONTEXT lines removed. Null when the text is not a server error.
CREATE FUNCTION pkg_erro.mensagem_principal(p_texto text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    v_texto text := p_texto;
    v_linha text;
    v_resultado text := '';
BEGIN
    IF v_texto !~ '^\s*(ERROR|ERRO|FATAL|PANIC|PÂNICO):\s' THEN
        RETURN NULL;
    END IF;
    v_texto := regexp_replace(v_texto, '\s*QPSQL:.*$', '');
    v_texto := regexp_replace(v_texto, '\s*\([0-9A-Z]{5}\)\s*$', '');
    v_texto := regexp_replace(v_texto, '^\s*(ERROR|ERRO|FATAL|PANIC|PÂNICO):\s+', '');
    FOREACH v_linha IN ARRAY string_to_array(v_texto, E'\n') LOOP
        EXIT WHEN v_linha ~ '^\s*(DETAIL|DETALHE|HINT|DICA|CONTEXT|CONTEXTO|QUERY|CONSULTA|WHERE|ONDE|STATEMENT|COMANDO|LINE|LINHA)( \d+)?:';
        v_resultado := v_resultado || CASE WHEN v_resultado = '' THEN '' ELSE E'\n' END || v_linha;
    END LOOP;
    RETURN rtrim(v_resultado);
END
$$;

CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_texto     text := coalesce(p_mensagem, '');
    v_principal text := pkg_erro.mensagem_principal(p_mensagem);
    m           text[];
    v_detalhe   text[];
    v_restricao text;
    v_tipo      text;
BEGIN
    IF v_texto ~* '(server closed the connection unexpectedly|no connection to the server|terminating connection'
                  '|could not connect to server|connection to server .* failed|could not (receive|send) data (from|to) server'
                  '|connection not open|SSL connection has been closed|the database system is (shutting down|starting up))' THEN
        RETURN 'A conexão com o banco de dados foi perdida. A última operação pode não ter sido gravada: '
               'feche o sistema, entre novamente e confira os dados.';
    END IF;

    m := regexp_match(v_texto, 'duplicate key value violates unique constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        v_restricao := pkg_erro.descricao_restricao(m[1]);
        IF v_restricao IS NOT NULL THEN
            RETURN v_restricao;
        END IF;
        v_detalhe := regexp_match(v_texto, 'Key \((.*)\)=\((.*)\) already exists');
        RETURN 'Registro duplicado: já existe ' || pkg_erro.descricao_tabela(
                   (SELECT t.relname FROM pg_class i JOIN pg_index x ON x.indexrelid = i.oid
                      JOIN pg_class t ON t.oid = x.indrelid
                     WHERE i.relname = m[1] LIMIT 1))
               || CASE WHEN v_detalhe IS NULL THEN ' com a mesma chave.'
                       ELSE ' com ' || v_detalhe[1] || ' = ' || v_detalhe[2] || '.' END;
    END IF;

    m := regexp_match(v_texto, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN coalesce(pkg_erro.descricao_restricao(m[2]),
                        'O registro de ' || pkg_erro.descricao_tabela(m[1]) || ' se refere a '
                        || pkg_erro.descricao_tabela(
                               (SELECT r.relname FROM pg_constraint k JOIN pg_class r ON r.oid = k.confrelid
                                 WHERE k.conname = m[2] LIMIT 1))
                        || ' que não está cadastrado(a).');
    END IF;

    m := regexp_match(v_texto, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN 'Não é possível excluir ou alterar este registro de ' || pkg_erro.descricao_tabela(m[1])
               || ': existem registros de ' || pkg_erro.descricao_tabela(m[3]) || ' ligados a ele.';
    END IF;

    m := regexp_match(v_texto, 'null value in column "([^"]+)" of relation "([^"]+)" violates not-null constraint');
    IF m IS NOT NULL THEN
        RETURN 'O campo "' || pkg_erro.descricao_coluna(m[2], m[1]) || '" de '
               || pkg_erro.descricao_tabela(m[2]) || ' deve ser informado.';
    END IF;

    m := regexp_match(v_texto, 'new row for relation "([^"]+)" violates check constraint "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN coalesce(pkg_erro.descricao_restricao(m[2]),
                        'Os dados informados não atendem à regra "' || m[2] || '" de '
                        || pkg_erro.descricao_tabela(m[1]) || '.');
    END IF;

    m := regexp_match(v_texto, 'could not obtain lock on (row in )?relation "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN 'O registro de ' || pkg_erro.descricao_tabela(m[2])
               || ' está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.';
    END IF;
    IF v_texto ~ 'canceling statement due to lock timeout' THEN
        RETURN 'Um registro necessário está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.';
    END IF;
    IF v_texto ~ 'deadlock detected' THEN
        RETURN 'A operação entrou em conflito com a de outro usuário e foi desfeita. Tente novamente.';
    END IF;
    IF v_texto ~ 'could not serialize access' THEN
        RETURN 'Os dados foram alterados por outro usuário durante a operação, que foi desfeita. Tente novamente.';
    END IF;
    IF v_texto ~ 'canceling statement due to statement timeout' THEN
        RETURN 'A operação excedeu o tempo limite e foi cancelada.';
    END IF;
    IF v_texto ~ 'canceling statement due to user request' THEN
        RETURN 'A operação foi cancelada.';
    END IF;
    IF v_texto ~ 'current transaction is aborted' THEN
        RETURN 'Uma operação anterior falhou e a transação foi desfeita. Repita a operação.';
    END IF;

    m := regexp_match(v_texto, 'permission denied for (table|view|sequence|schema|function|relation) ([A-Za-z0-9_."]+)');
    IF m IS NOT NULL THEN
        RETURN 'O usuário não tem permissão de acesso a '
               || pkg_erro.descricao_tabela(regexp_replace(m[2], '^.*\.|"', '', 'g')) || '.';
    END IF;

    m := regexp_match(v_texto, 'value too long for type character varying\((\d+)\)');
    IF m IS NOT NULL THEN
        RETURN 'Um dos textos informados excede o tamanho máximo de ' || m[1] || ' caracteres.';
    END IF;
    IF v_texto ~ 'numeric field overflow' THEN
        RETURN 'Um dos valores informados excede o tamanho máximo permitido.';
    END IF;

    m := regexp_match(v_texto, 'invalid input syntax for type ([a-z ]+): "(.*)"');
    IF m IS NOT NULL THEN
        v_tipo := CASE WHEN m[1] ~ '^(date|time|timestamp)' THEN 'uma data'
                       WHEN m[1] ~ '^(numeric|integer|bigint|smallint|double|real)' THEN 'um número'
                       ELSE 'este campo' END;
        RETURN 'O valor "' || m[2] || '" não é válido para ' || v_tipo || '.';
    END IF;
    m := regexp_match(v_texto, 'date/time field value out of range: "(.*)"');
    IF m IS NOT NULL THEN
        RETURN 'A data "' || m[1] || '" não é válida.';
    END IF;
    IF v_texto ~ 'division by zero' THEN
        RETURN 'Divisão por zero no cálculo.';
    END IF;

    RETURN coalesce(v_principal, p_mensagem);
END
$$;

-- Session services: current company, the connected user's rights and
-- companies, the session's conventions, and small text helpers.
--
-- "The connected user" is session_user: the module may run under SET ROLE
-- korva_user, which changes current_user but not the person logged in.

-- Only a company the connected user may see (null clears the choice).
CREATE FUNCTION pkg_korva.set_empresa(p_empresa numeric) RETURNS void
    LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
    IF p_empresa IS NOT NULL AND korva.permissao_empresa(p_empresa) <> 1 THEN
        RAISE EXCEPTION 'O usuário % não tem acesso à empresa %.', session_user, p_empresa;
    END IF;
    PERFORM set_config('korva.empresa', coalesce(p_empresa::text, ''), false);
END
$$;

-- The session's current company, null until one is set.
CREATE FUNCTION pkg_korva.get_empresa() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT nullif(current_setting('korva.empresa', true), '')::numeric;
$$;

-- 1 when the connected user lacks the right; a user without a row lacks all.
CREATE FUNCTION pkg_korva.get_no_insert() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT no_insert FROM korva.usuario_permissao WHERE usuario = session_user), 1);
$$;

CREATE FUNCTION pkg_korva.get_no_update() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT no_update FROM korva.usuario_permissao WHERE usuario = session_user), 1);
$$;

CREATE FUNCTION pkg_korva.get_no_delete() RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT no_delete FROM korva.usuario_permissao WHERE usuario = session_user), 1);
$$;

-- 1 when the connected user may see the company, else 0.
CREATE FUNCTION korva.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM korva.usuario_empresa
                              WHERE usuario = session_user AND codigo_empresa = p_codigo_empresa)
                THEN 1 ELSE 0 END::numeric;
$$;

-- Brazilian conventions for the session: dates read and written day first;
-- decimal comma and thousands dot in to_char when the server has the locale.
CREATE FUNCTION korva.set_nls_parameters() RETURNS void
    LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_locale text;
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
    FOREACH v_locale IN ARRAY ARRAY['pt_BR.UTF-8', 'pt_BR.utf8', 'pt_BR'] LOOP
        BEGIN
            PERFORM set_config('lc_numeric', v_locale, false);
            PERFORM set_config('lc_monetary', v_locale, false);
            PERFORM set_config('lc_time', v_locale, false);
            RETURN;
        EXCEPTION WHEN invalid_parameter_value THEN
            NULL; -- locale not installed on the server: try the next spelling
        END;
    END LOOP;
END
$$;

CREATE FUNCTION korva.so_numero(p_texto text) RETURNS text
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT regexp_replace(p_texto, '[^0-9]', '', 'g');
$$;

CREATE FUNCTION korva.retira_espacos(p_texto text) RETURNS text
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT regexp_replace(p_texto, '\s', '', 'g');
$$;

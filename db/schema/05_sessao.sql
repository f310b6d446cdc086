-- Identity of the database session, for tables whose rows belong to one
-- session only (key lists, hand-over parameters, work tables). A backend pid
-- alone is reused by later sessions, so its start time is part of the key.

-- Security definer: the start time of one's own backend is hidden from a role
-- that is not a member of the login role (after SET ROLE korva_user).
CREATE FUNCTION korva.sessao_atual() RETURNS varchar
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
    SELECT a.pid::text || '.' || to_char(a.backend_start, 'YYYYMMDDHH24MISSUS')
      FROM pg_stat_get_activity(pg_backend_pid()) AS a
$$;

CREATE FUNCTION korva.sessoes_ativas() RETURNS SETOF varchar
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
    SELECT a.pid::text || '.' || to_char(a.backend_start, 'YYYYMMDDHH24MISSUS')
      FROM pg_stat_get_activity(NULL) AS a
     WHERE a.backend_type = 'client backend'
$$;

-- Statement trigger on the tables of session rows: whenever a session empties
-- its rows, rows left behind by sessions that have ended go too.
CREATE FUNCTION korva.limpa_sessoes_encerradas() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF pg_trigger_depth() > 1 THEN
        RETURN NULL;
    END IF;
    EXECUTE format('DELETE FROM %I.%I WHERE sessao <> ALL (ARRAY(SELECT korva.sessoes_ativas()))',
                   TG_TABLE_SCHEMA, TG_TABLE_NAME);
    RETURN NULL;
END
$$;

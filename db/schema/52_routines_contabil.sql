-- Online accounting check. An operation whose accounting entry falls in a
-- closed period of the company is refused with an error containing
-- "CTB_ONLINE"; the client then asks grava_inconsistencia() to record the
-- reasons into korva_fis.inconsistencia_contabilizacao, shows them and calls
-- zera_inconsistencia().
--
-- The refusal rolls the transaction back, so what was refused is remembered in
-- the one session state that survives a rollback: a session-level advisory
-- lock, taken in shared mode (never blocks anyone), whose two keys are the
-- kind of operation and the invoice key.

-- Operations checked (first advisory-lock key = base + operation).
CREATE FUNCTION pkg_inconsistencia_contabil.chave_base() RETURNS integer
    LANGUAGE sql IMMUTABLE AS $$ SELECT 731900 $$;
CREATE FUNCTION pkg_inconsistencia_contabil.op_fechar_fatura() RETURNS integer
    LANGUAGE sql IMMUTABLE AS $$ SELECT 1 $$;
CREATE FUNCTION pkg_inconsistencia_contabil.op_reabrir_fatura() RETURNS integer
    LANGUAGE sql IMMUTABLE AS $$ SELECT 2 $$;
CREATE FUNCTION pkg_inconsistencia_contabil.op_cancelar_fatura() RETURNS integer
    LANGUAGE sql IMMUTABLE AS $$ SELECT 3 $$;

-- The date up to which the company's accounting is closed, or null.
CREATE FUNCTION pkg_inconsistencia_contabil.data_fechamento(p_codigo_empresa numeric) RETURNS timestamp
    LANGUAGE sql STABLE
AS $$
    SELECT data_fechamento FROM korva_fis.fechamento_contabil WHERE codigo_empresa = p_codigo_empresa;
$$;

-- Why an invoice operation cannot be accounted for on p_data.
CREATE FUNCTION pkg_inconsistencia_contabil.descricao(p_operacao integer, p_numero_fatura text,
                                                      p_data timestamp, p_fechamento timestamp) RETURNS text
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT 'Período contábil fechado até ' || coalesce(to_char(p_fechamento, 'DD/MM/YYYY'), '-') || ': '
           || CASE p_operacao
                  WHEN 1 THEN 'o título da fatura ' || p_numero_fatura || ' não pode ser lançado em '
                  WHEN 2 THEN 'o título da fatura ' || p_numero_fatura || ' não pode ser excluído; foi lançado em '
                  ELSE 'o cancelamento do título da fatura ' || p_numero_fatura || ' não pode ser lançado em '
              END
           || to_char(p_data, 'DD/MM/YYYY') || '.';
$$;

-- Refuses (CTB_ONLINE) when p_data lies in a closed accounting period of the
-- company, remembering the refusal for grava_inconsistencia().
CREATE FUNCTION pkg_inconsistencia_contabil.verifica_periodo(p_codigo_empresa numeric, p_data timestamp,
                                                             p_operacao integer, p_id_cte_fatura numeric,
                                                             p_numero_fatura text) RETURNS void
    LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_fechamento timestamp := pkg_inconsistencia_contabil.data_fechamento(p_codigo_empresa);
    v_classe integer := pkg_inconsistencia_contabil.chave_base() + p_operacao;
BEGIN
    IF v_fechamento IS NULL OR p_data::date > v_fechamento::date THEN
        RETURN;
    END IF;
    IF p_id_cte_fatura BETWEEN 1 AND 2147483647
       AND NOT EXISTS (SELECT 1 FROM pg_locks
                        WHERE locktype = 'advisory' AND pid = pg_backend_pid() AND objsubid = 2
                          AND classid = v_classe::oid AND objid = p_id_cte_fatura::bigint::oid) THEN
        PERFORM pg_advisory_lock_shared(v_classe, p_id_cte_fatura::integer);
    END IF;
    RAISE EXCEPTION 'CTB_ONLINE: %',
        pkg_inconsistencia_contabil.descricao(p_operacao, p_numero_fatura, p_data, v_fechamento)
        USING HINT = 'Empresa ' || p_codigo_empresa;
END
$$;

-- The refusals remembered by this session that are still pending.
CREATE FUNCTION pkg_inconsistencia_contabil.pendentes(OUT operacao integer, OUT id_cte_fatura integer)
    RETURNS SETOF record
    LANGUAGE sql STABLE
AS $$
    SELECT (classid::bigint - pkg_inconsistencia_contabil.chave_base())::integer, objid::bigint::integer
      FROM pg_locks
     WHERE locktype = 'advisory' AND pid = pg_backend_pid() AND objsubid = 2 AND granted
       AND classid::bigint BETWEEN pkg_inconsistencia_contabil.chave_base() + 1
                               AND pkg_inconsistencia_contabil.chave_base() + 3;
$$;

-- Records the reasons of this session's refused operations.
CREATE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
    LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    p record;
    f record;
    v_data timestamp;
BEGIN
    FOR p IN SELECT * FROM pkg_inconsistencia_contabil.pendentes() LOOP
        SELECT fa.codigo_empresa, fa.numero_fatura, t.data_emissao AS data_titulo
          INTO f
          FROM korva_fis.cte_fatura fa
          LEFT JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = fa.sequencial_titulo_convertido
         WHERE fa.id_cte_fatura = p.id_cte_fatura;
        IF FOUND THEN
            v_data := CASE WHEN p.operacao = pkg_inconsistencia_contabil.op_reabrir_fatura()
                           THEN coalesce(f.data_titulo, LOCALTIMESTAMP(0)) ELSE LOCALTIMESTAMP(0) END;
            INSERT INTO korva_fis.inconsistencia_contabilizacao
                   (codigo_empresa, data, chave, especie, documento, descricao_erro)
            VALUES (f.codigo_empresa, date_trunc('day', v_data), p.id_cte_fatura, 'FATURA CT-E', f.numero_fatura,
                    pkg_inconsistencia_contabil.descricao(p.operacao, f.numero_fatura, v_data,
                        pkg_inconsistencia_contabil.data_fechamento(f.codigo_empresa)));
        END IF;
        PERFORM pg_advisory_unlock_shared(pkg_inconsistencia_contabil.chave_base() + p.operacao, p.id_cte_fatura);
    END LOOP;
END
$$;

-- Forgets the refusals of this session that were not recorded.
CREATE FUNCTION pkg_inconsistencia_contabil.zera_inconsistencia() RETURNS void
    LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    p record;
BEGIN
    FOR p IN SELECT * FROM pkg_inconsistencia_contabil.pendentes() LOOP
        PERFORM pg_advisory_unlock_shared(pkg_inconsistencia_contabil.chave_base() + p.operacao, p.id_cte_fatura);
    END LOOP;
END
$$;

-- korva_fis.cte.faturavel: the CT-e may still be billed in an invoice. It is
-- not cancelled, has a receivable title still open, and is in no invoice that
-- is not cancelled (cancelling an invoice marks its items cancelado). The CT-e
-- selection finds a customer's candidates through the partial index on this
-- flag instead of testing every CT-e the customer ever had; a large customer
-- has a hundred thousand, nearly all billed or paid long ago.
--
-- A trigger on the CT-e computes the flag on every insert and update, so no
-- client can set it; the tables it depends on touch the CT-e they change.
-- Touching takes the CT-e's row lock before the computation reads anything, so
-- of two transactions changing what one CT-e depends on, the second computes
-- after the first has committed and sees both changes.

CREATE FUNCTION korva_fis.cte_e_faturavel(p_id_cte numeric, p_situacao varchar) RETURNS boolean
    LANGUAGE sql VOLATILE
    SET search_path = pg_catalog, pg_temp
AS $$
    SELECT p_situacao IS DISTINCT FROM 'C'
       AND EXISTS (SELECT 1
                     FROM korva_fis.cte_titulo_receber ctr
                     JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = ctr.sequencial_titulo_receber
                    WHERE ctr.id_cte = p_id_cte AND t.data_baixa IS NULL)
       AND NOT EXISTS (SELECT 1 FROM korva_fis.cte_fatura_item i WHERE i.id_cte = p_id_cte AND i.cancelado = 0);
$$;

CREATE FUNCTION korva_fis.cte_faturavel_calcula() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    NEW.faturavel := korva_fis.cte_e_faturavel(NEW.id_cte, NEW.situacao);
    RETURN NEW;
END
$$;
CREATE TRIGGER cte_faturavel BEFORE INSERT OR UPDATE ON korva_fis.cte
    FOR EACH ROW EXECUTE FUNCTION korva_fis.cte_faturavel_calcula();

-- Recomputes the flag of these CT-e, locking them in key order first.
CREATE FUNCTION korva_fis.recalcula_faturavel(p_ids numeric[]) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF cardinality(p_ids) = 0 THEN
        RETURN;
    END IF;
    PERFORM 1 FROM korva_fis.cte WHERE id_cte = ANY (p_ids) ORDER BY id_cte FOR NO KEY UPDATE;
    UPDATE korva_fis.cte SET faturavel = faturavel WHERE id_cte = ANY (p_ids);
END
$$;

-- Rows naming a CT-e in id_cte: invoice items (added, removed, or freed by
-- their invoice's cancellation) and the links between CT-e and their titles.
CREATE FUNCTION korva_fis.cte_vinculo_faturavel() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF TG_OP = 'INSERT' THEN
        PERFORM korva_fis.recalcula_faturavel(ARRAY(SELECT DISTINCT id_cte FROM novos));
    ELSIF TG_OP = 'DELETE' THEN
        PERFORM korva_fis.recalcula_faturavel(ARRAY(SELECT DISTINCT id_cte FROM antigos));
    ELSE
        PERFORM korva_fis.recalcula_faturavel(ARRAY(SELECT id_cte FROM novos UNION SELECT id_cte FROM antigos));
    END IF;
    RETURN NULL;
END
$$;
CREATE TRIGGER cte_fatura_item_faturavel_inclusao AFTER INSERT ON korva_fis.cte_fatura_item
    REFERENCING NEW TABLE AS novos
    FOR EACH STATEMENT EXECUTE FUNCTION korva_fis.cte_vinculo_faturavel();
CREATE TRIGGER cte_fatura_item_faturavel_exclusao AFTER DELETE ON korva_fis.cte_fatura_item
    REFERENCING OLD TABLE AS antigos
    FOR EACH STATEMENT EXECUTE FUNCTION korva_fis.cte_vinculo_faturavel();
CREATE TRIGGER cte_fatura_item_faturavel_alteracao AFTER UPDATE ON korva_fis.cte_fatura_item
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos
    FOR EACH STATEMENT EXECUTE FUNCTION korva_fis.cte_vinculo_faturavel();
CREATE TRIGGER cte_titulo_receber_faturavel_inclusao AFTER INSERT ON korva_fis.cte_titulo_receber
    REFERENCING NEW TABLE AS novos
    FOR EACH STATEMENT EXECUTE FUNCTION korva_fis.cte_vinculo_faturavel();
CREATE TRIGGER cte_titulo_receber_faturavel_exclusao AFTER DELETE ON korva_fis.cte_titulo_receber
    REFERENCING OLD TABLE AS antigos
    FOR EACH STATEMENT EXECUTE FUNCTION korva_fis.cte_vinculo_faturavel();
CREATE TRIGGER cte_titulo_receber_faturavel_alteracao AFTER UPDATE ON korva_fis.cte_titulo_receber
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos
    FOR EACH STATEMENT EXECUTE FUNCTION korva_fis.cte_vinculo_faturavel();

-- Titles settled or reopened. A linked title cannot be deleted (the link's
-- foreign key), so its deletion touches nothing.
CREATE FUNCTION korva_fin.titulo_receber_faturavel() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM korva_fis.recalcula_faturavel(ARRAY(
        SELECT DISTINCT ctr.id_cte
          FROM novos n
          JOIN antigos o ON o.sequencial_titulo_receber = n.sequencial_titulo_receber
          JOIN korva_fis.cte_titulo_receber ctr ON ctr.sequencial_titulo_receber = n.sequencial_titulo_receber
         WHERE (n.data_baixa IS NULL) <> (o.data_baixa IS NULL)));
    RETURN NULL;
END
$$;
CREATE TRIGGER titulo_receber_faturavel AFTER UPDATE ON korva_fin.titulo_receber
    REFERENCING OLD TABLE AS antigos NEW TABLE AS novos
    FOR EACH STATEMENT EXECUTE FUNCTION korva_fin.titulo_receber_faturavel();

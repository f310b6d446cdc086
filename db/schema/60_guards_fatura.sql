-- What the database guarantees about invoices, whatever the client does and
-- however many users work at once:
--  * a CT-e is an item of at most one invoice that is not cancelled (unique
--    index on the items; the check below only words the common case);
--  * every item's CT-e is paid by the invoice's paying customer and was
--    issued by the invoice's company;
--  * items of a closed or cancelled invoice are neither added nor removed;
--  * a closed invoice, one with a converted title, or one with CT-e, is not
--    deleted;
--  * an invoice changes status only through pkg_cte_fatura, a cancelled one
--    never again, and a closed one keeps the data of its title.
-- "Through pkg_cte_fatura" is told by the effective role: the package's entry
-- points run as the owner of the invoice table, which no client can become
-- (a session setting would be forgeable by any connection).
-- Item changes lock their invoice row, so they wait for (or are seen by) a
-- close, reopen, cancel or delete running at the same time.

-- The invoice of an item, locked against status changes, or nothing when it
-- is gone (its own deletion cascading to the items).
CREATE FUNCTION korva_fis.trava_fatura(p_id_cte_fatura numeric) RETURNS korva_fis.cte_fatura
    LANGUAGE sql VOLATILE
AS $$
    SELECT * FROM korva_fis.cte_fatura WHERE id_cte_fatura = p_id_cte_fatura FOR NO KEY UPDATE;
$$;

CREATE FUNCTION korva_fis.recusa_fatura_nao_aberta(f korva_fis.cte_fatura) RETURNS void
    LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    IF f.situacao = 'F' THEN
        RAISE EXCEPTION 'OPERAÇÃO NÃO PERMITIDA! A Fatura já foi Fechada. Por favor verifique.';
    ELSIF f.situacao = 'C' THEN
        RAISE EXCEPTION 'OPERAÇÃO NÃO PERMITIDA! A Fatura está Cancelada. Por favor verifique.';
    END IF;
END
$$;

CREATE FUNCTION korva_fis.cte_fatura_item_inclusao() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    f korva_fis.cte_fatura;
    c record;
    v_outra text;
BEGIN
    f := korva_fis.trava_fatura(NEW.id_cte_fatura);
    IF f.id_cte_fatura IS NULL THEN
        RAISE EXCEPTION 'A fatura % não existe.', NEW.id_cte_fatura;
    END IF;
    PERFORM korva_fis.recusa_fatura_nao_aberta(f);

    SELECT numero_documento, serie, situacao, id_tomador, codigo_empresa INTO c
      FROM korva_fis.cte WHERE id_cte = NEW.id_cte;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'O CT-e % não existe.', NEW.id_cte;
    END IF;
    IF c.situacao = 'C' THEN
        RAISE EXCEPTION 'O CT-e %/% está cancelado e não pode ser faturado.', c.numero_documento, c.serie;
    END IF;
    IF c.id_tomador IS DISTINCT FROM f.id_entidade_tomador THEN
        RAISE EXCEPTION 'O CT-e %/% não é pago pelo tomador da fatura %.', c.numero_documento, c.serie, f.numero_fatura;
    END IF;
    IF c.codigo_empresa IS DISTINCT FROM f.codigo_empresa THEN
        RAISE EXCEPTION 'O CT-e %/% foi emitido pela empresa % e não pode ser faturado na fatura % da empresa %.',
            c.numero_documento, c.serie, c.codigo_empresa, f.numero_fatura, f.codigo_empresa;
    END IF;
    SELECT o.numero_fatura INTO v_outra
      FROM korva_fis.cte_fatura_item i JOIN korva_fis.cte_fatura o ON o.id_cte_fatura = i.id_cte_fatura
     WHERE i.id_cte = NEW.id_cte AND i.cancelado = 0
     LIMIT 1;
    IF v_outra IS NOT NULL THEN
        RAISE EXCEPTION 'O CT-e %/% já pertence à fatura %.', c.numero_documento, c.serie, v_outra;
    END IF;
    NEW.cancelado := 0;
    RETURN NEW;
END
$$;

CREATE FUNCTION korva_fis.cte_fatura_item_exclusao() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    f korva_fis.cte_fatura;
BEGIN
    f := korva_fis.trava_fatura(OLD.id_cte_fatura);
    IF f.id_cte_fatura IS NOT NULL THEN
        PERFORM korva_fis.recusa_fatura_nao_aberta(f);
    END IF;
    RETURN OLD;
END
$$;

-- Items are never changed; only the invoice's cancellation marks them.
CREATE FUNCTION korva_fis.cte_fatura_item_alteracao() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF NEW.id_cte_fatura IS DISTINCT FROM OLD.id_cte_fatura OR NEW.id_cte IS DISTINCT FROM OLD.id_cte
       OR NEW.id_cte_fatura_item IS DISTINCT FROM OLD.id_cte_fatura_item THEN
        RAISE EXCEPTION 'Um CT-e da fatura não pode ser alterado: exclua-o e inclua o documento correto.';
    END IF;
    IF NEW.cancelado IS DISTINCT FROM OLD.cancelado AND pg_trigger_depth() < 2 THEN
        RAISE EXCEPTION 'Os CT-e de uma fatura só ficam livres quando a fatura é cancelada.';
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER cte_fatura_item_inclusao BEFORE INSERT ON korva_fis.cte_fatura_item
    FOR EACH ROW EXECUTE FUNCTION korva_fis.cte_fatura_item_inclusao();
CREATE TRIGGER cte_fatura_item_exclusao BEFORE DELETE ON korva_fis.cte_fatura_item
    FOR EACH ROW EXECUTE FUNCTION korva_fis.cte_fatura_item_exclusao();
CREATE TRIGGER cte_fatura_item_alteracao BEFORE UPDATE ON korva_fis.cte_fatura_item
    FOR EACH ROW EXECUTE FUNCTION korva_fis.cte_fatura_item_alteracao();

CREATE FUNCTION korva_fis.fatura_tem_cte(p_id_cte_fatura numeric) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
    SELECT EXISTS (SELECT 1 FROM korva_fis.cte_fatura_item i JOIN korva_fis.cte c ON c.id_cte = i.id_cte
                    WHERE i.id_cte_fatura = p_id_cte_fatura AND c.situacao <> 'C');
$$;

-- True while the invoice package's entry points run (they execute as the
-- table's owner); false for every client statement.
CREATE FUNCTION korva_fis.alteracao_pela_rotina(p_tabela regclass) RETURNS boolean
    LANGUAGE sql STABLE
    SET search_path = pg_catalog, pg_temp
AS $$
    SELECT current_user = (SELECT pg_get_userbyid(relowner) FROM pg_class WHERE oid = p_tabela);
$$;

-- Columns that only the package writes, whatever the status: status, title,
-- cancellation and the totals recomputed from the items.
CREATE FUNCTION korva_fis.colunas_da_rotina(f korva_fis.cte_fatura) RETURNS jsonb
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT jsonb_build_array(f.situacao, f.sequencial_titulo_convertido, f.cancelamento_data,
                             f.cancelamento_motivo, f.quantidade_cte, f.valor_total, f.valor_quebra_peso,
                             f.valor_liquido);
$$;

CREATE FUNCTION korva_fis.cte_fatura_alteracao() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF NEW.id_cte_fatura IS DISTINCT FROM OLD.id_cte_fatura THEN
        RAISE EXCEPTION 'O identificador da fatura % não pode ser alterado.', OLD.numero_fatura;
    END IF;
    IF NOT korva_fis.alteracao_pela_rotina(TG_RELID) THEN
        IF NEW.situacao IS DISTINCT FROM OLD.situacao THEN
            RAISE EXCEPTION 'A situação da fatura % só muda pelos comandos Fechar, Reabrir e Cancelar.', OLD.numero_fatura;
        END IF;
        IF NEW.sequencial_titulo_convertido IS DISTINCT FROM OLD.sequencial_titulo_convertido THEN
            RAISE EXCEPTION 'O título convertido da fatura % só muda ao fechar, reabrir ou cancelar a fatura.', OLD.numero_fatura;
        END IF;
        IF korva_fis.colunas_da_rotina(NEW) IS DISTINCT FROM korva_fis.colunas_da_rotina(OLD) THEN
            RAISE EXCEPTION 'Os totais e o cancelamento da fatura % são calculados pelo sistema e não podem ser alterados.',
                OLD.numero_fatura;
        END IF;
        -- A closed invoice keeps everything its title was made from; only its
        -- observation stays editable. A cancelled one is final.
        IF OLD.situacao = 'F' AND (to_jsonb(NEW) - 'observacao') IS DISTINCT FROM (to_jsonb(OLD) - 'observacao')
           OR OLD.situacao = 'C' AND to_jsonb(NEW) IS DISTINCT FROM to_jsonb(OLD) THEN
            RAISE EXCEPTION 'A fatura % está %: reabra-a para alterar seus dados.', OLD.numero_fatura,
                CASE OLD.situacao WHEN 'F' THEN 'fechada' ELSE 'cancelada' END;
        END IF;
    END IF;
    IF NEW.id_entidade_tomador IS DISTINCT FROM OLD.id_entidade_tomador
       AND korva_fis.fatura_tem_cte(OLD.id_cte_fatura) THEN
        RAISE EXCEPTION 'A fatura % possui CT-e: o tomador não pode ser alterado.', OLD.numero_fatura;
    END IF;
    IF NEW.codigo_empresa IS DISTINCT FROM OLD.codigo_empresa
       AND EXISTS (SELECT 1 FROM korva_fis.cte_fatura_item WHERE id_cte_fatura = OLD.id_cte_fatura) THEN
        RAISE EXCEPTION 'A fatura % possui CT-e: a empresa não pode ser alterada.', OLD.numero_fatura;
    END IF;
    RETURN NEW;
END
$$;

-- A cancelled invoice lets its CT-e go.
CREATE FUNCTION korva_fis.cte_fatura_cancelamento() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    UPDATE korva_fis.cte_fatura_item SET cancelado = 1 WHERE id_cte_fatura = NEW.id_cte_fatura AND cancelado = 0;
    RETURN NULL;
END
$$;

CREATE FUNCTION korva_fis.cte_fatura_exclusao() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF OLD.situacao = 'F' THEN
        RAISE EXCEPTION 'A Fatura % esta Fechada, por favor reabra para poder excluir.', OLD.numero_fatura;
    END IF;
    IF coalesce(OLD.sequencial_titulo_convertido, 0) > 0 THEN
        RAISE EXCEPTION 'A Fatura % possui título convertido e não pode ser excluída.', OLD.numero_fatura;
    END IF;
    IF korva_fis.fatura_tem_cte(OLD.id_cte_fatura) THEN
        RAISE EXCEPTION 'Existem Documentos que compõe a fatura %. Exclua os documentos antes de excluir a Fatura!',
            OLD.numero_fatura;
    END IF;
    RETURN OLD;
END
$$;

CREATE TRIGGER cte_fatura_alteracao BEFORE UPDATE ON korva_fis.cte_fatura
    FOR EACH ROW EXECUTE FUNCTION korva_fis.cte_fatura_alteracao();
CREATE TRIGGER cte_fatura_cancelamento AFTER UPDATE OF situacao ON korva_fis.cte_fatura
    FOR EACH ROW WHEN (NEW.situacao = 'C' AND OLD.situacao <> 'C')
    EXECUTE FUNCTION korva_fis.cte_fatura_cancelamento();
CREATE TRIGGER cte_fatura_exclusao BEFORE DELETE ON korva_fis.cte_fatura
    FOR EACH ROW EXECUTE FUNCTION korva_fis.cte_fatura_exclusao();

-- A new invoice starts open, without title and without totals.
CREATE FUNCTION korva_fis.cte_fatura_inclusao() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF NEW.situacao IS DISTINCT FROM 'A' OR coalesce(NEW.sequencial_titulo_convertido, 0) <> 0
       OR NEW.cancelamento_data IS NOT NULL THEN
        RAISE EXCEPTION 'Uma fatura nova começa aberta, sem título convertido e sem cancelamento.';
    END IF;
    NEW.quantidade_cte := 0;
    NEW.valor_total := 0;
    NEW.valor_quebra_peso := 0;
    NEW.valor_liquido := 0;
    RETURN NEW;
END
$$;
CREATE TRIGGER cte_fatura_inclusao BEFORE INSERT ON korva_fis.cte_fatura
    FOR EACH ROW EXECUTE FUNCTION korva_fis.cte_fatura_inclusao();

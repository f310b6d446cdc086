-- A title is never settled beyond its value: money received, replacement by
-- an invoice and cancellation together stay within it. The title row is
-- locked first, so settlements of one title written at once (a receipt while
-- an invoice replaces the title) follow each other and the later one sees
-- what the earlier left open.

CREATE FUNCTION korva_fin.titulo_receber_baixa_limite() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    t record;
    v_baixado numeric;
BEGIN
    SELECT numero_titulo, numero_parcela, valor INTO t FROM korva_fin.titulo_receber
     WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber
       FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RETURN NEW; -- the foreign key refuses it
    END IF;
    SELECT coalesce(sum(valor_baixa), 0) INTO v_baixado FROM korva_fin.titulo_receber_baixa
     WHERE sequencial_titulo_receber = NEW.sequencial_titulo_receber
       AND id_titulo_receber_baixa IS DISTINCT FROM NEW.id_titulo_receber_baixa;
    IF v_baixado + NEW.valor_baixa > t.valor THEN
        RAISE EXCEPTION 'O título % parcela % tem R$ % em aberto: a baixa de R$ % excede esse valor.',
            t.numero_titulo, t.numero_parcela,
            translate(to_char(greatest(t.valor - v_baixado, 0), 'FM999,999,999,990.00'), ',.', '.,'),
            translate(to_char(NEW.valor_baixa, 'FM999,999,999,990.00'), ',.', '.,');
    END IF;
    RETURN NEW;
END
$$;
CREATE TRIGGER titulo_receber_baixa_limite BEFORE INSERT OR UPDATE OF sequencial_titulo_receber, valor_baixa
    ON korva_fin.titulo_receber_baixa
    FOR EACH ROW EXECUTE FUNCTION korva_fin.titulo_receber_baixa_limite();

-- Receivable titles: open and updated amounts, the nosso número, the printed
-- beneficiary code and the instalment text.

-- Amount still to receive: the value less every settlement (money received,
-- replacement by an invoice or cancellation), never below zero; null for an
-- unknown title. Titles are in reais, so the reference date (the base of a
-- monetary correction) does not change the amount.
CREATE FUNCTION pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber numeric, p_data timestamp)
    RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT greatest(t.valor - coalesce((SELECT sum(b.valor_baixa) FROM korva_fin.titulo_receber_baixa b
                                          WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber), 0), 0)
      FROM korva_fin.titulo_receber t
     WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
$$;

-- Open amount on p_data with the title's fine (percentage of the open amount)
-- and daily interest for every day after the due date. The daily interest is
-- an amount per day, or a percentage of the open amount per day under the
-- configuration's interest method METODO_C.
CREATE FUNCTION pkg_titulo_receber.valor_atualizado(p_sequencial_titulo_receber numeric, p_data timestamp)
    RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT round(a.aberto
                 + CASE WHEN a.dias > 0 AND a.aberto > 0 THEN
                       a.aberto * coalesce(t.multa, 0) / 100
                       + a.dias * CASE WHEN (SELECT calculo_mora FROM korva.config_korva) = 'METODO_C'
                                       THEN a.aberto * coalesce(t.mora_diaria, 0) / 100
                                       ELSE coalesce(t.mora_diaria, 0) END
                   ELSE 0 END, 2)
      FROM korva_fin.titulo_receber t
     CROSS JOIN LATERAL (
           SELECT pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, p_data) AS aberto,
                  p_data::date - t.data_vencimento::date AS dias) a
     WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber;
$$;

-- Digits of the nosso número (without check digit) that the bank's slip rule
-- expects; the account's prefix (e.g. a 7-digit agreement of bank 001) counts.
CREATE FUNCTION pkg_titulo_receber.largura_nosso_numero(p_codigo_banco numeric, p_codigo_convenio text)
    RETURNS integer
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE p_codigo_banco::integer
               WHEN 1 THEN CASE WHEN length(trim(coalesce(p_codigo_convenio, ''))) = 7 THEN 17 ELSE 11 END
               WHEN 4 THEN 7
               WHEN 21 THEN 8
               WHEN 33 THEN 12
               WHEN 94 THEN 10
               WHEN 104 THEN 17
               WHEN 107 THEN 11
               WHEN 237 THEN 11
               WHEN 275 THEN 15
               WHEN 329 THEN 11
               WHEN 341 THEN 8
               WHEN 347 THEN 13
               WHEN 356 THEN 13
               WHEN 399 THEN 10
               WHEN 409 THEN 10
               WHEN 422 THEN 8
               WHEN 453 THEN 7
               WHEN 457 THEN 11
               WHEN 479 THEN 14
               WHEN 653 THEN 8
               WHEN 741 THEN 11
               WHEN 745 THEN 11
               WHEN 748 THEN 8
               WHEN 756 THEN 7
               ELSE 10
           END;
$$;

-- Writes the title's nosso número and returns it. The numbering bank and
-- account are the correspondent ones when the title has a correspondent bank,
-- else the title's bank and account (the bank's default account when the title
-- names none). The counter is the bank's or the account's by the bank's
-- tipo_numeracao_boleto; it is locked while the number is drawn, so concurrent
-- callers never get the same number. Numbers stay within the account's range.
-- A title that already has its number keeps it.
CREATE FUNCTION pkg_titulo_receber.geranossonumero(p_sequencial_titulo_receber numeric) RETURNS varchar
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    t record;
    b record;
    c record;
    v_banco numeric;
    v_conta numeric;
    v_atual numeric;
    v_proximo numeric;
    v_largura integer;
    v_prefixo text;
    v_numero text;
BEGIN
    SELECT * INTO t FROM korva_fin.titulo_receber
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Título a receber % não encontrado.', p_sequencial_titulo_receber;
    END IF;
    IF t.numero_titulo_banco IS NOT NULL THEN
        RETURN t.numero_titulo_banco;
    END IF;

    IF t.banco_correspondente IS NOT NULL THEN
        v_banco := t.banco_correspondente;
        v_conta := t.seq_conta_correspondente;
    ELSE
        v_banco := t.codigo_banco;
        v_conta := coalesce(t.sequencial_conta_corrente,
                            (SELECT sequencial_conta_corrente FROM korva_fin.banco WHERE codigo_banco = v_banco));
    END IF;
    IF v_banco IS NULL THEN
        RAISE EXCEPTION 'O título % não está relacionado a nenhum banco.', t.numero_titulo;
    END IF;
    SELECT * INTO b FROM korva_fin.banco WHERE codigo_banco = v_banco;
    SELECT cc.* INTO c
      FROM korva_fin.conta_corrente cc JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
     WHERE cc.sequencial_conta_corrente = v_conta AND ag.codigo_banco = v_banco;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Não existe conta corrente do banco % para gerar o nosso número do título %.',
            lpad(v_banco::text, 3, '0'), t.numero_titulo;
    END IF;

    IF b.tipo_numeracao_boleto = 'C' THEN
        SELECT numero_boleto INTO v_atual FROM korva_fin.conta_corrente
         WHERE sequencial_conta_corrente = v_conta FOR UPDATE;
    ELSE
        SELECT numero_boleto INTO v_atual FROM korva_fin.banco WHERE codigo_banco = v_banco FOR UPDATE;
    END IF;
    v_proximo := greatest(coalesce(v_atual, 0) + 1, coalesce(c.nosso_numero_ini, 1));
    IF v_proximo > c.nosso_numero_fim THEN
        RAISE EXCEPTION '%', pkg_titulo_receber.mensagem_fim_faixa(b.tipo_numeracao_boleto, c.numero_conta, c.digito,
                                                                   c.nome, v_proximo, c.nosso_numero_fim, b.nome);
    END IF;

    v_prefixo := coalesce(trim(c.prefixo_boleto), '');
    v_largura := pkg_titulo_receber.largura_nosso_numero(v_banco, c.codigo_empresa_banco) - length(v_prefixo);
    IF length(v_proximo::text) > v_largura THEN
        RAISE EXCEPTION 'O nosso número % não cabe nos % dígitos do banco %.', v_proximo, v_largura, b.nome;
    END IF;
    v_numero := v_prefixo || lpad(v_proximo::text, v_largura, '0');

    IF b.tipo_numeracao_boleto = 'C' THEN
        UPDATE korva_fin.conta_corrente SET numero_boleto = v_proximo WHERE sequencial_conta_corrente = v_conta;
    ELSE
        UPDATE korva_fin.banco SET numero_boleto = v_proximo WHERE codigo_banco = v_banco;
    END IF;
    UPDATE korva_fin.titulo_receber SET numero_titulo_banco = v_numero
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
    RETURN v_numero;
END
$$;

-- The beneficiary code as printed: code and check digit separated by a
-- hyphen, the code zero-padded to the bank's width.
CREATE FUNCTION pkg_remessa.formata_codigo_cedente(p_codigo_banco numeric, p_codigo_cedente text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    v text := regexp_replace(coalesce(p_codigo_cedente, ''), '[^0-9A-Za-z]', '', 'g');
    v_codigo text;
    v_largura integer;
BEGIN
    IF length(v) < 2 THEN
        RETURN v;
    END IF;
    v_codigo := left(v, -1);
    v_largura := CASE p_codigo_banco::integer
                     WHEN 1 THEN 8 WHEN 33 THEN 7 WHEN 104 THEN 6 WHEN 237 THEN 7
                     WHEN 341 THEN 5 WHEN 756 THEN 6 ELSE length(v_codigo) END;
    RETURN lpad(v_codigo, greatest(v_largura, length(v_codigo)), '0') || '-' || right(v, 1);
END
$$;

-- Instalment of a title as three digits.
CREATE FUNCTION korva_fin.parcela(p_sequencial_titulo_receber numeric) RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT lpad(numero_parcela::text, 3, '0') FROM korva_fin.titulo_receber
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
$$;

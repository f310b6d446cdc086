-- Freight invoices: recomputing, closing into one receivable title, reopening
-- and cancelling. Each call is one statement, so it takes effect whole or not
-- at all. The entry points run as the owner of the invoice table, which is
-- how the invoice guards know that a status change comes from them.

-- The shipment invoice numbers of a CT-e as one text (one row, null without
-- notes). A statement over many CT-e joins it laterally: being a set-returning
-- SQL function, the planner folds it into the statement as an index read per
-- CT-e, where a call per row would run a routine per row.
CREATE FUNCTION korva_fis.notas_embarque_cte(p_id_cte numeric) RETURNS TABLE (nota_embarcada varchar)
    LANGUAGE sql STABLE
AS $$
    SELECT CAST(string_agg(n.numero_nota::text, ', ' ORDER BY n.numero_nota) AS varchar)
      FROM (SELECT DISTINCT numero_nota FROM korva_fis.cte_nota_embarque WHERE id_cte = p_id_cte) n;
$$;

-- The same text for one CT-e.
CREATE FUNCTION korva_fis.concatena_nota_embarque(p_id_cte numeric) RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT nota_embarcada FROM korva_fis.notas_embarque_cte(p_id_cte);
$$;

-- The invoice, locked, when the connected user may act on its company.
CREATE FUNCTION pkg_cte_fatura.trava_fatura_da_empresa(p_id_cte_fatura numeric) RETURNS korva_fis.cte_fatura
    LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    f korva_fis.cte_fatura;
BEGIN
    SELECT * INTO f FROM korva_fis.cte_fatura WHERE id_cte_fatura = p_id_cte_fatura FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Fatura % não encontrada.', p_id_cte_fatura;
    END IF;
    IF korva.permissao_empresa(f.codigo_empresa) <> 1 THEN
        RAISE EXCEPTION 'O usuário % não tem acesso à empresa % da fatura %.',
            session_user, f.codigo_empresa, f.numero_fatura;
    END IF;
    RETURN f;
END
$$;

-- A converted title registered at the bank leaves the invoice only after it
-- was withdrawn: a cancellation instruction created after the registration
-- that went to the bank in a remittance, or that the bank never receives.
-- Refuses otherwise, naming the operation (reaberta, cancelada).
CREATE FUNCTION pkg_cte_fatura.verifica_retirada_do_banco(f korva_fis.cte_fatura, p_operacao text) RETURNS void
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_registro record;
    v_instrucao numeric;
    v_cancelamento record;
BEGIN
    SELECT i.sequencial_titulo_receber, i.data_criacao INTO v_registro
      FROM korva_fin.instrucao_titulo i
     WHERE i.sequencial_titulo_receber = f.sequencial_titulo_convertido
       AND i.codigo_instrucao_cobranca = 1 AND i.sequencial_remessa IS NOT NULL
     ORDER BY i.data_criacao DESC, i.sequencial_instrucao_receber DESC
     LIMIT 1;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    SELECT codigo_instrucao_cancelamento INTO v_instrucao
      FROM korva_ven.parametros WHERE codigo_empresa = f.codigo_empresa;
    SELECT i.sequencial_remessa,
           CASE WHEN coalesce(t.banco_correspondente, 0) <> 0 THEN t.banco_correspondente
                ELSE t.codigo_banco END AS codigo_banco
      INTO v_cancelamento
      FROM korva_fin.instrucao_titulo i
      JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_receber
     WHERE i.codigo_instrucao_cobranca = v_instrucao
       AND i.sequencial_titulo_receber = v_registro.sequencial_titulo_receber
       AND i.data_criacao > v_registro.data_criacao
     ORDER BY i.sequencial_remessa IS NULL, i.data_criacao DESC
     LIMIT 1;
    IF NOT FOUND
       OR v_cancelamento.sequencial_remessa IS NULL
          AND NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_banco
                           WHERE codigo_instrucao_cobranca = v_instrucao
                             AND codigo_banco = v_cancelamento.codigo_banco AND nao_enviar = 1) THEN
        RAISE EXCEPTION 'O título convertido da fatura % foi registrado no banco e não foi retirado de lá por uma '
                        'instrução de cancelamento. A fatura não pode ser %.',
            f.numero_fatura, p_operacao;
    END IF;
END
$$;

-- Totals of an invoice from its items whose CT-e is not cancelled.
CREATE FUNCTION pkg_cte_fatura.recalcula(p_id_cte_fatura numeric) RETURNS void
    LANGUAGE sql VOLATILE
AS $$
    UPDATE korva_fis.cte_fatura f
       SET quantidade_cte = s.quantidade,
           valor_total = s.total,
           valor_quebra_peso = s.quebra,
           valor_liquido = s.total - CASE WHEN f.desconta_quebra_peso = 1 THEN s.quebra ELSE 0 END
      FROM (SELECT count(*) AS quantidade,
                   coalesce(sum(coalesce(c.valor_prestacao_serv_receber, 0)), 0) AS total,
                   coalesce(sum(abs(coalesce(c.valor_quebra_peso, 0))), 0) AS quebra
              FROM korva_fis.cte_fatura_item i
              JOIN korva_fis.cte c ON c.id_cte = i.id_cte
             WHERE i.id_cte_fatura = p_id_cte_fatura AND c.situacao <> 'C') s
     WHERE f.id_cte_fatura = p_id_cte_fatura;
$$;

-- The company's settlement type for the given purpose, or a refusal.
CREATE FUNCTION pkg_cte_fatura.tipo_baixa_cancelamento(p_codigo_empresa numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v numeric;
BEGIN
    SELECT codigo_baixa_cancelamento_nota INTO v FROM korva_ven.parametros WHERE codigo_empresa = p_codigo_empresa;
    IF v IS NULL THEN
        RAISE EXCEPTION 'ATENÇÃO: É necessário informar o Tipo de Baixa de Cancelamento nos Parametros de Vendas, '
                        'Abas Faturamento / Cancelamento Nota! Por favor, verifique!';
    END IF;
    RETURN v;
END
$$;

CREATE FUNCTION pkg_cte_fatura.tipo_baixa_fatura(p_codigo_empresa numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v numeric;
BEGIN
    SELECT codigo_baixa_fatura INTO v FROM korva_fin.parametros WHERE codigo_empresa = p_codigo_empresa;
    IF v IS NULL THEN
        RAISE EXCEPTION 'ATENÇÃO: É necessário informar o Tipo de Baixa por Fatura de CT-e nos Parâmetros Financeiros '
                        'da empresa %! Por favor, verifique!', p_codigo_empresa;
    END IF;
    RETURN v;
END
$$;

-- How far ahead of today a due date may lie: a slip's barcode carries the due
-- date as a day count that repeats every 9000 days, which a reader takes as
-- the date within 3000 days back and 5999 ahead of the day it reads.
CREATE FUNCTION pkg_cte_fatura.prazo_maximo_vencimento() RETURNS interval
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT interval '5999 days';
$$;

-- Settles a title's whole open amount with a settlement of the given type.
CREATE FUNCTION pkg_cte_fatura.baixa_titulo(p_sequencial_titulo_receber numeric, p_codigo_tipo_baixa numeric,
                                            p_id_cte_fatura numeric, p_observacao text) RETURNS void
    LANGUAGE sql VOLATILE
AS $$
    INSERT INTO korva_fin.titulo_receber_baixa
           (sequencial_titulo_receber, codigo_tipo_baixa, data_baixa, valor_baixa, id_cte_fatura, observacao)
    SELECT p_sequencial_titulo_receber, p_codigo_tipo_baixa, LOCALTIMESTAMP(0),
           pkg_titulo_receber.valor_aberto(p_sequencial_titulo_receber, LOCALTIMESTAMP(0)),
           p_id_cte_fatura, p_observacao;
    UPDATE korva_fin.titulo_receber SET data_baixa = LOCALTIMESTAMP(0)
     WHERE sequencial_titulo_receber = p_sequencial_titulo_receber;
$$;

-- Gives the CT-e back their titles: undoes the settlements by which the
-- invoice replaced them.
CREATE FUNCTION pkg_cte_fatura.restaura_titulos_cte(p_id_cte_fatura numeric) RETURNS void
    LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_titulos numeric[];
BEGIN
    WITH removidas AS (
        DELETE FROM korva_fin.titulo_receber_baixa b
         USING korva_fin.tipo_baixa tb
         WHERE b.id_cte_fatura = p_id_cte_fatura AND tb.codigo_tipo_baixa = b.codigo_tipo_baixa AND tb.tipo = 'F'
        RETURNING b.sequencial_titulo_receber)
    SELECT array_agg(DISTINCT sequencial_titulo_receber) INTO v_titulos FROM removidas;

    UPDATE korva_fin.titulo_receber t SET data_baixa = NULL
     WHERE t.sequencial_titulo_receber = ANY (v_titulos)
       AND pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, LOCALTIMESTAMP(0)) > 0;
END
$$;

-- True when money was received on the title.
CREATE FUNCTION pkg_cte_fatura.titulo_com_recebimento(p_sequencial_titulo_receber numeric) RETURNS boolean
    LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (SELECT 1 FROM korva_fin.titulo_receber_baixa b
                     JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = b.codigo_tipo_baixa
                    WHERE b.sequencial_titulo_receber = p_sequencial_titulo_receber AND tb.tipo = 'R');
$$;

-- Closing: one receivable title for the invoice's paying customer, and the
-- CT-e's own open titles settled as replaced by it.
CREATE FUNCTION pkg_cte_fatura.fecha(f korva_fis.cte_fatura, p_codigo_instrucao numeric, p_data_vencimento timestamp)
    RETURNS void
    LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    v_hoje timestamp := date_trunc('day', LOCALTIMESTAMP(0));
    v_vencimento timestamp := date_trunc('day', coalesce(p_data_vencimento, f.data_vencimento));
    v_instrucao numeric := coalesce(p_codigo_instrucao, f.codigo_instrucao);
    v_sem_titulo text;
    v_recebidos text;
    v_cliente record;
    v_conta record;
    v_especie record;
    v_valor numeric;
    v_mora numeric;
    v_titulo numeric;
    v_tipo_baixa numeric;
    r record;
BEGIN
    PERFORM pkg_cte_fatura.recalcula(f.id_cte_fatura);
    SELECT * INTO f FROM korva_fis.cte_fatura WHERE id_cte_fatura = f.id_cte_fatura;
    IF f.quantidade_cte = 0 THEN
        RAISE EXCEPTION 'A fatura % não possui CT-e. Inclua os documentos antes de fechá-la.', f.numero_fatura;
    END IF;

    -- The CT-e's titles, locked in key order before anything is checked: a
    -- receipt being written waits for this close, or this close waits for it
    -- and then sees it.
    PERFORM 1 FROM korva_fin.titulo_receber t
     WHERE t.sequencial_titulo_receber IN (
               SELECT ct.sequencial_titulo_receber
                 FROM korva_fis.cte_fatura_item i
                 JOIN korva_fis.cte c ON c.id_cte = i.id_cte
                 JOIN korva_fis.cte_titulo_receber ct ON ct.id_cte = c.id_cte
                WHERE i.id_cte_fatura = f.id_cte_fatura AND c.situacao <> 'C')
     ORDER BY t.sequencial_titulo_receber
       FOR UPDATE;

    SELECT string_agg(c.numero_documento::text, ', ' ORDER BY c.numero_documento) INTO v_sem_titulo
      FROM korva_fis.cte_fatura_item i JOIN korva_fis.cte c ON c.id_cte = i.id_cte
     WHERE i.id_cte_fatura = f.id_cte_fatura AND c.situacao <> 'C'
       AND NOT EXISTS (SELECT 1 FROM korva_fis.cte_titulo_receber ct
                         JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = ct.sequencial_titulo_receber
                        WHERE ct.id_cte = c.id_cte AND t.data_baixa IS NULL);
    IF v_sem_titulo IS NOT NULL THEN
        RAISE EXCEPTION 'Os CT-e % da fatura % não possuem título a receber em aberto. Retire-os da fatura antes de fechá-la.',
            v_sem_titulo, f.numero_fatura;
    END IF;
    -- The invoice bills each CT-e's whole amount to receive, so money already
    -- received on any of its titles would be charged twice.
    SELECT string_agg(pr.documento || ' (R$ ' || pr.recebido || ' já recebidos)', ', ' ORDER BY pr.numero_documento)
      INTO v_recebidos
      FROM (SELECT c.numero_documento, c.numero_documento || '/' || c.serie AS documento,
                   translate(to_char(sum(b.valor_baixa), 'FM999,999,999,990.00'), ',.', '.,') AS recebido
              FROM korva_fis.cte_fatura_item i
              JOIN korva_fis.cte c ON c.id_cte = i.id_cte
              JOIN korva_fis.cte_titulo_receber ct ON ct.id_cte = c.id_cte
              JOIN korva_fin.titulo_receber_baixa b ON b.sequencial_titulo_receber = ct.sequencial_titulo_receber
              JOIN korva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = b.codigo_tipo_baixa AND tb.tipo = 'R'
             WHERE i.id_cte_fatura = f.id_cte_fatura AND c.situacao <> 'C'
             GROUP BY c.id_cte, c.numero_documento, c.serie) pr;
    IF v_recebidos IS NOT NULL THEN
        RAISE EXCEPTION 'A fatura % possui CT-e com recebimento parcial: %. Retire-os da fatura ou estorne os recebimentos antes de fechá-la.',
            f.numero_fatura, v_recebidos;
    END IF;

    SELECT cl.codigo_cliente, cl.codigo_representante, cl.utiliza_mora_diaria, cl.percentual_mora_diaria
      INTO v_cliente FROM korva_fin.cliente cl WHERE cl.id_entidade = f.id_entidade_tomador;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'O tomador da fatura % não possui cadastro de cliente no financeiro.', f.numero_fatura;
    END IF;
    SELECT cc.ativa, cc.numero_conta, ag.codigo_banco INTO v_conta
      FROM korva_fin.conta_corrente cc JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
     WHERE cc.sequencial_conta_corrente = f.sequencial_conta_corrente;
    IF v_conta.ativa <> 'S' THEN
        RAISE EXCEPTION 'A conta corrente % da fatura % está inativa.', v_conta.numero_conta, f.numero_fatura;
    END IF;
    SELECT multa, percentual_mora_diaria INTO v_especie
      FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = f.id_especie_cobranca;

    v_valor := f.valor_liquido;
    IF v_valor <= 0 THEN
        RAISE EXCEPTION 'O valor da fatura % deve ser maior que zero para gerar o título.', f.numero_fatura;
    END IF;
    IF v_vencimento < date_trunc('day', f.data_emissao) THEN
        RAISE EXCEPTION 'A data de vencimento da fatura % não pode ser anterior à data de emissão.', f.numero_fatura;
    END IF;
    IF v_vencimento > v_hoje + pkg_cte_fatura.prazo_maximo_vencimento() THEN
        RAISE EXCEPTION 'A data de vencimento da fatura % passa de % (% dias a partir de hoje), o último dia que o código de barras do boleto representa.',
            f.numero_fatura, to_char(v_hoje + pkg_cte_fatura.prazo_maximo_vencimento(), 'DD/MM/YYYY'),
            extract(day FROM pkg_cte_fatura.prazo_maximo_vencimento());
    END IF;
    v_tipo_baixa := pkg_cte_fatura.tipo_baixa_fatura(f.codigo_empresa);
    PERFORM pkg_inconsistencia_contabil.verifica_periodo(f.codigo_empresa, v_hoje,
        pkg_inconsistencia_contabil.op_fechar_fatura(), f.id_cte_fatura, f.numero_fatura);

    -- Daily interest: the customer's own percentage when it uses one, else the
    -- charge type's; stored as a percentage under interest method METODO_C,
    -- otherwise as the amount per day.
    v_mora := CASE WHEN v_cliente.utiliza_mora_diaria = 1 THEN v_cliente.percentual_mora_diaria
                   ELSE v_especie.percentual_mora_diaria END;
    IF coalesce((SELECT calculo_mora FROM korva.config_korva), '') <> 'METODO_C' THEN
        v_mora := round(v_valor * v_mora / 100, 2);
    END IF;

    v_titulo := nextval('korva_fin.sq_titulo_receber');
    INSERT INTO korva_fin.titulo_receber
           (sequencial_titulo_receber, numero_titulo, numero_parcela, codigo_empresa, empresa_local, codigo_cliente,
            codigo_representante, data_emissao, data_vencimento, data_vencimento_original, valor, multa, mora_diaria,
            codigo_indice, id_especie_cobranca, codigo_banco, sequencial_conta_corrente, codigo_instrucao_cobranca,
            situacao_aprovacao, origem)
    VALUES (v_titulo, f.numero_fatura, 1, f.codigo_empresa, f.codigo_empresa, v_cliente.codigo_cliente,
            v_cliente.codigo_representante, v_hoje, v_vencimento, v_vencimento, v_valor, v_especie.multa, v_mora,
            1, f.id_especie_cobranca, v_conta.codigo_banco, f.sequencial_conta_corrente, v_instrucao,
            'A', 'F');
    -- The charge instruction goes to the bank with the next remittance.
    INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca)
    VALUES (v_titulo, v_instrucao);

    FOR r IN SELECT DISTINCT t.sequencial_titulo_receber
               FROM korva_fis.cte_fatura_item i
               JOIN korva_fis.cte c ON c.id_cte = i.id_cte
               JOIN korva_fis.cte_titulo_receber ct ON ct.id_cte = c.id_cte
               JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = ct.sequencial_titulo_receber
              WHERE i.id_cte_fatura = f.id_cte_fatura AND c.situacao <> 'C' AND t.data_baixa IS NULL
              ORDER BY t.sequencial_titulo_receber
    LOOP
        PERFORM pkg_cte_fatura.baixa_titulo(r.sequencial_titulo_receber, v_tipo_baixa, f.id_cte_fatura,
                                            'Substituído pela fatura ' || f.numero_fatura);
    END LOOP;

    UPDATE korva_fis.cte_fatura
       SET situacao = 'F', sequencial_titulo_convertido = v_titulo,
           data_vencimento = v_vencimento, codigo_instrucao = v_instrucao
     WHERE id_cte_fatura = f.id_cte_fatura;
END
$$;

-- Reopening: the converted title goes (deleted, or cancelled when it already
-- reached the bank or has a slip) and the CT-e get their titles back.
CREATE FUNCTION pkg_cte_fatura.reabre(f korva_fis.cte_fatura) RETURNS void
    LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
    t record;
    v_historico boolean;
BEGIN
    SELECT * INTO t FROM korva_fin.titulo_receber
     WHERE sequencial_titulo_receber = f.sequencial_titulo_convertido FOR UPDATE;
    IF pkg_cte_fatura.titulo_com_recebimento(t.sequencial_titulo_receber) THEN
        RAISE EXCEPTION 'O título % da fatura % já possui recebimentos. A fatura não pode ser reaberta.',
            t.numero_titulo, f.numero_fatura;
    END IF;
    PERFORM pkg_cte_fatura.verifica_retirada_do_banco(f, 'reaberta');
    v_historico := EXISTS (SELECT 1 FROM korva_fin.instrucao_titulo
                            WHERE sequencial_titulo_receber = t.sequencial_titulo_receber
                              AND sequencial_remessa IS NOT NULL)
                   OR EXISTS (SELECT 1 FROM korva_fin.titulo_receber_boleto
                               WHERE sequencial_titulo_receber = t.sequencial_titulo_receber);
    PERFORM pkg_inconsistencia_contabil.verifica_periodo(f.codigo_empresa,
        CASE WHEN v_historico THEN LOCALTIMESTAMP(0) ELSE t.data_emissao END,
        pkg_inconsistencia_contabil.op_reabrir_fatura(), f.id_cte_fatura, f.numero_fatura);

    UPDATE korva_fis.cte_fatura SET situacao = 'A', sequencial_titulo_convertido = NULL
     WHERE id_cte_fatura = f.id_cte_fatura;
    PERFORM pkg_cte_fatura.restaura_titulos_cte(f.id_cte_fatura);
    IF v_historico THEN
        PERFORM pkg_cte_fatura.baixa_titulo(t.sequencial_titulo_receber,
                                            pkg_cte_fatura.tipo_baixa_cancelamento(f.codigo_empresa),
                                            f.id_cte_fatura, 'Fatura ' || f.numero_fatura || ' reaberta');
    ELSE
        DELETE FROM korva_fin.instrucao_titulo WHERE sequencial_titulo_receber = t.sequencial_titulo_receber;
        DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = t.sequencial_titulo_receber;
    END IF;
    PERFORM pkg_cte_fatura.recalcula(f.id_cte_fatura);
END
$$;

-- p_situacao 'F' closes an open invoice, 'A' reopens a closed one; the
-- invoice's current status recomputes an open invoice (a closed one keeps the
-- totals of its title). p_id_cte is accepted for callers that pass one (always
-- 0) and not used.
CREATE FUNCTION pkg_cte_fatura.fechar_reabrir_fatura(p_id_cte_fatura numeric, p_situacao varchar,
                                                     p_codigo_instrucao numeric, p_data_vencimento timestamp,
                                                     p_id_cte numeric) RETURNS void
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    f korva_fis.cte_fatura;
BEGIN
    f := pkg_cte_fatura.trava_fatura_da_empresa(p_id_cte_fatura);
    IF p_situacao IS NULL OR p_situacao NOT IN ('A', 'F') THEN
        RAISE EXCEPTION 'Situação "%" inválida para a fatura %: use F para fechar ou A para reabrir.',
            coalesce(p_situacao, ''), f.numero_fatura;
    END IF;
    IF f.situacao = 'C' THEN
        RAISE EXCEPTION 'OPERAÇÃO NÃO PERMITIDA! A Fatura % está Cancelada. Por favor verifique.', f.numero_fatura;
    END IF;

    IF p_situacao = f.situacao THEN
        IF f.situacao = 'A' THEN
            PERFORM pkg_cte_fatura.recalcula(f.id_cte_fatura);
        END IF;
    ELSIF p_situacao = 'F' THEN
        PERFORM pkg_cte_fatura.fecha(f, p_codigo_instrucao, p_data_vencimento);
    ELSE
        PERFORM pkg_cte_fatura.reabre(f);
    END IF;
END
$$;

-- Cancels the invoice for good: its converted title is cancelled, its CT-e are
-- free for other invoices and get their titles back.
CREATE FUNCTION pkg_cte_fatura.cancelar_fatura(p_id_cte_fatura numeric) RETURNS void
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER
    SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    f korva_fis.cte_fatura;
    t record;
    v_motivo text;
BEGIN
    f := pkg_cte_fatura.trava_fatura_da_empresa(p_id_cte_fatura);
    IF f.situacao = 'C' THEN
        RAISE EXCEPTION 'A fatura % já está cancelada.', f.numero_fatura;
    END IF;

    v_motivo := 'Fatura cancelada por ' || session_user;
    IF coalesce(f.sequencial_titulo_convertido, 0) > 0 THEN
        SELECT * INTO t FROM korva_fin.titulo_receber
         WHERE sequencial_titulo_receber = f.sequencial_titulo_convertido FOR UPDATE;
        IF pkg_cte_fatura.titulo_com_recebimento(t.sequencial_titulo_receber) THEN
            RAISE EXCEPTION 'O título % da fatura % já possui recebimentos. A fatura não pode ser cancelada.',
                t.numero_titulo, f.numero_fatura;
        END IF;
        PERFORM pkg_cte_fatura.verifica_retirada_do_banco(f, 'cancelada');
        PERFORM pkg_inconsistencia_contabil.verifica_periodo(f.codigo_empresa, LOCALTIMESTAMP(0),
            pkg_inconsistencia_contabil.op_cancelar_fatura(), f.id_cte_fatura, f.numero_fatura);
        IF t.data_baixa IS NULL THEN
            PERFORM pkg_cte_fatura.baixa_titulo(t.sequencial_titulo_receber,
                                                pkg_cte_fatura.tipo_baixa_cancelamento(f.codigo_empresa),
                                                f.id_cte_fatura, 'Fatura ' || f.numero_fatura || ' cancelada');
        END IF;
        v_motivo := v_motivo || ': título convertido ' || t.numero_titulo || ' retirado do banco e cancelado';
    END IF;
    PERFORM pkg_cte_fatura.restaura_titulos_cte(f.id_cte_fatura);
    UPDATE korva_fis.cte_fatura
       SET situacao = 'C', cancelamento_data = LOCALTIMESTAMP(0), cancelamento_motivo = v_motivo || '.'
     WHERE id_cte_fatura = f.id_cte_fatura;
END
$$;

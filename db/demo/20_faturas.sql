-- Freight invoices of the last nine months, made the way the screens make
-- them: the header is inserted open, the CT-e are added as items, and the
-- invoice package recomputes, closes, reopens or cancels it. The ten biggest
-- payers are billed by invoice (the two biggest every half month, the others
-- monthly) in companies 1 and 2; company 3 has no charge instruction and
-- bills nothing. By age:
--   * older than 45 days: closed, and most of their titles paid later;
--   * 12 to 45 days: closed, titles open; four of company 1 were registered
--     at the bank (see the scenarios below);
--   * current period: open, with their CT-e;
--   * two open invoices created today without CT-e yet.
-- Three closed invoices had their titles registered at the bank, withdrawn
-- and cancelled: one was replaced by a new invoice with the same CT-e, one was
-- cancelled for good (its CT-e were then paid one by one), and a recent one
-- left its CT-e free to be invoiced again.
--
-- The package stamps closings and cancellations with the current time; each
-- invoice's own dates (and the user who acted) are written back afterwards,
-- so the history reads as it happened.

SELECT setseed(0.4711);

-- Who is billed by invoice, into which account, and how.
CREATE TABLE korva_demo.faturado AS
SELECT p.n, p.id_entidade, p.posicao, p.prazo,
       p.posicao <= 2 AS quinzenal,
       p.posicao % 3 = 0 AS desconta_quebra
  FROM korva_demo.pagador p
 WHERE p.posicao <= 10 AND p.ativa = 1;

-- Account and charge type each company uses for each payer.
CREATE TABLE korva_demo.faturado_conta AS
SELECT f.id_entidade, e.codigo_empresa,
       CASE e.codigo_empresa
           WHEN 1 THEN (ARRAY[101, 107, 104, 101, 105, 101])[1 + f.posicao % 6]
           ELSE (ARRAY[201, 203, 204, 202])[1 + f.posicao % 4] END AS conta,
       CASE e.codigo_empresa
           WHEN 1 THEN (ARRAY[1, 7, 4, 21, 5, 1])[1 + f.posicao % 6]
           ELSE (ARRAY[1, 7, 8, 4])[1 + f.posicao % 4] END AS especie
  FROM korva_demo.faturado f CROSS JOIN (VALUES (1), (2)) AS e (codigo_empresa);

-- CT-e of the billed payers in the window, by billing period. About one in
-- twenty is left out (it will be added later or paid on its own).
CREATE TABLE korva_demo.fatura_cte AS
WITH cand AS (
    SELECT c.id_cte, c.codigo_empresa, c.id_tomador, c.data_emissao, f.quinzenal, random() AS r
      FROM korva_fis.cte c
      JOIN korva_demo.faturado f ON f.id_entidade = c.id_tomador
     WHERE c.codigo_empresa IN (1, 2) AND c.situacao <> 'C' AND c.tipo_cte IN (0, 1, 3)
       AND c.data_emissao >= date_trunc('month', current_date) - interval '8 months'
     ORDER BY c.id_cte)
SELECT id_cte, codigo_empresa, id_tomador,
       CASE WHEN quinzenal AND extract(day FROM data_emissao) > 15
            THEN date_trunc('month', data_emissao) + interval '15 days'
            ELSE date_trunc('month', data_emissao) END AS periodo_ini,
       CASE WHEN quinzenal AND extract(day FROM data_emissao) <= 15
            THEN date_trunc('month', data_emissao) + interval '14 days'
            ELSE date_trunc('month', data_emissao) + interval '1 month' - interval '1 day' END AS periodo_fim
  FROM cand
 WHERE r >= 0.05;

-- One invoice per company, payer and period.
CREATE TABLE korva_demo.fatura_plano AS
WITH grupos AS (
    SELECT codigo_empresa, id_tomador, periodo_ini, periodo_fim, array_agg(id_cte ORDER BY id_cte) AS ctes
      FROM korva_demo.fatura_cte
     GROUP BY codigo_empresa, id_tomador, periodo_ini, periodo_fim),
datas AS (
    SELECT g.*, least(g.periodo_fim + interval '1 day', current_date::timestamp) AS emissao
      FROM grupos g)
SELECT row_number() OVER (ORDER BY d.emissao, d.codigo_empresa, d.id_tomador) AS n,
       d.codigo_empresa, d.id_tomador, d.periodo_ini, d.periodo_fim, d.ctes, d.emissao,
       d.emissao + make_interval(days => CASE WHEN f.prazo <= 21 THEN 15 ELSE 28 END) AS vencimento,
       CASE WHEN d.emissao < current_date - 45 THEN 'F'
            WHEN d.emissao < current_date - 12 THEN 'F'
            ELSE 'A' END AS situacao,
       d.emissao < current_date - 45 AS antiga,
       fc.conta, fc.especie, f.desconta_quebra, f.posicao,
       CASE WHEN random() < 0.6 THEN 'asouza' ELSE 'bmartins' END AS usuario,
       random() AS r_pago, random() AS r_dias,
       NULL::text AS cenario
  FROM datas d
  JOIN korva_demo.faturado f ON f.id_entidade = d.id_tomador
  JOIN korva_demo.faturado_conta fc ON fc.id_entidade = d.id_tomador AND fc.codigo_empresa = d.codigo_empresa
 ORDER BY n;

-- Scenarios, each on one invoice picked by its place in the history.
UPDATE korva_demo.fatura_plano SET cenario = 'cancelada_substituida'
 WHERE n = (SELECT n FROM korva_demo.fatura_plano WHERE codigo_empresa = 1 AND antiga ORDER BY n OFFSET 2 LIMIT 1);
UPDATE korva_demo.fatura_plano SET cenario = 'cancelada_fechada'
 WHERE n = (SELECT n FROM korva_demo.fatura_plano WHERE codigo_empresa = 2 AND antiga ORDER BY n OFFSET 1 LIMIT 1);
UPDATE korva_demo.fatura_plano SET cenario = 'cancelada_recente'
 WHERE n = (SELECT n FROM korva_demo.fatura_plano
             WHERE codigo_empresa = 2 AND situacao = 'F' AND NOT antiga ORDER BY n LIMIT 1);
-- Closed invoices of company 1 whose titles went to the bank: registered with
-- no cancellation instruction (R1); with a cancellation instruction already
-- sent (R2); with one not yet sent, at a bank that must receive it (R3) and
-- at one that does not (R4).
UPDATE korva_demo.fatura_plano p
   SET cenario = c.cenario, conta = c.conta, especie = c.especie
  FROM (SELECT n, (ARRAY['R1', 'R2', 'R3', 'R4'])[row_number() OVER (ORDER BY n)] AS cenario,
               (ARRAY[101, 101, 104, 107])[row_number() OVER (ORDER BY n)] AS conta,
               (ARRAY[1, 1, 4, 7])[row_number() OVER (ORDER BY n)] AS especie
          FROM korva_demo.fatura_plano
         WHERE codigo_empresa = 1 AND situacao = 'F' AND NOT antiga
         ORDER BY n LIMIT 4) c
 WHERE c.n = p.n;

-- A converted title goes to the bank: it gets its nosso número and its
-- registration leaves in a remittance the next morning. Optionally a
-- cancellation instruction follows two days later, sent to the bank or not.
CREATE FUNCTION korva_demo.registra_no_banco(p_titulo numeric, p_quando timestamp, p_remessa integer,
                                             p_cancelamento text) RETURNS void
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM pkg_titulo_receber.geranossonumero(p_titulo);
    UPDATE korva_fin.instrucao_titulo
       SET sequencial_remessa = p_remessa
     WHERE sequencial_titulo_receber = p_titulo AND codigo_instrucao_cobranca = 1;
    IF p_cancelamento IN ('enviado', 'pendente') THEN
        INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca, complemento,
                                                data_criacao, usuario_criacao, sequencial_remessa)
        VALUES (p_titulo, 9, 'CANCELAMENTO DA FATURA A PEDIDO DO CLIENTE', p_quando + interval '2 days 1 hour',
                'asouza', CASE WHEN p_cancelamento = 'enviado' THEN p_remessa + 1 END);
    END IF;
END
$$;

-- The replacement of the cancelled invoice: the same CT-e, three days later.
INSERT INTO korva_demo.fatura_plano
SELECT n + 1000, codigo_empresa, id_tomador, periodo_ini, periodo_fim, ctes, emissao + interval '3 days',
       vencimento + interval '3 days', 'F', antiga, conta, especie, desconta_quebra, posicao, usuario, r_pago, r_dias,
       'substituta'
  FROM korva_demo.fatura_plano WHERE cenario = 'cancelada_substituida';

CREATE TABLE korva_demo.fatura_criada (
    n              integer PRIMARY KEY,
    id_cte_fatura  numeric NOT NULL
);

-- The work: every invoice in the order it was created.
DO $$
DECLARE
    p record;
    v_id numeric;
    v_instrucao numeric;
    v_titulo numeric;
    v_quando timestamp;
    v_cte numeric;
BEGIN
    FOR p IN SELECT * FROM korva_demo.fatura_plano ORDER BY emissao, n LOOP
        v_quando := p.emissao + make_interval(hours => 8 + (p.n % 9)::int, mins => (p.n * 7 % 60)::int);
        v_id := nextval('korva_fis.sq_cte_fatura');
        SELECT codigo_instrucao_cobranca INTO v_instrucao
          FROM korva_ven.parametros WHERE codigo_empresa = p.codigo_empresa;

        INSERT INTO korva_fis.cte_fatura (
            id_cte_fatura, numero_fatura, data_vencimento, data_emissao, data_criacao, usuario_criacao,
            codigo_empresa, situacao, id_entidade_tomador, conta_bancaria, sequencial_conta_corrente,
            codigo_instrucao, id_especie_cobranca, desconta_quebra_peso, observacao)
        SELECT v_id, lpad(v_id::text, 6, '0') || '/' || to_char(v_quando, 'YY'),
               date_trunc('day', p.vencimento), date_trunc('day', v_quando), date_trunc('day', v_quando), p.usuario,
               p.codigo_empresa, 'A', p.id_tomador, cc.numero_conta, cc.sequencial_conta_corrente,
               v_instrucao, p.especie, CASE WHEN p.desconta_quebra THEN 1 ELSE 0 END,
               CASE WHEN p.cenario = 'substituta' THEN
                        'Fatura emitida em substituição à fatura ' || (SELECT f.numero_fatura
                                                                          FROM korva_demo.fatura_criada c
                                                                          JOIN korva_fis.cte_fatura f USING (id_cte_fatura)
                                                                         WHERE c.n = p.n - 1000) || ', cancelada.'
                    WHEN p.periodo_fim - p.periodo_ini < interval '20 days' THEN
                        'Fretes da ' || CASE WHEN extract(day FROM p.periodo_ini) = 1 THEN '1ª' ELSE '2ª' END
                        || ' quinzena de ' || to_char(p.periodo_ini, 'MM/YYYY') || '.'
                    WHEN p.n % 4 = 0 THEN
                        'Fretes do mês ' || to_char(p.periodo_ini, 'MM/YYYY') || '. Pagamento somente por boleto bancário.'
               END
          FROM korva_fin.conta_corrente cc WHERE cc.sequencial_conta_corrente = p.conta;
        INSERT INTO korva_demo.fatura_criada (n, id_cte_fatura) VALUES (p.n, v_id);

        -- the CT-e are added, and the invoice recomputed
        FOREACH v_cte IN ARRAY p.ctes LOOP
            INSERT INTO korva_fis.cte_fatura_item (id_cte_fatura_item, id_cte_fatura, id_cte)
            VALUES (nextval('korva_fis.sq_cte_fatura_item'), v_id, v_cte);
        END LOOP;
        PERFORM pkg_cte_fatura.fechar_reabrir_fatura(v_id, 'A', v_instrucao, date_trunc('day', p.vencimento), 0);

        IF p.situacao = 'F' THEN
            PERFORM pkg_cte_fatura.fechar_reabrir_fatura(v_id, 'F', v_instrucao, date_trunc('day', p.vencimento), 0);
            -- closed on the day it was issued, by whoever issued it
            SELECT sequencial_titulo_convertido INTO v_titulo FROM korva_fis.cte_fatura WHERE id_cte_fatura = v_id;
            v_quando := v_quando + interval '20 minutes';
            UPDATE korva_fin.titulo_receber
               SET data_emissao = date_trunc('day', v_quando), data_criacao = v_quando, usuario_criacao = p.usuario
             WHERE sequencial_titulo_receber = v_titulo;
            UPDATE korva_fin.instrucao_titulo
               SET data_criacao = v_quando, usuario_criacao = p.usuario
             WHERE sequencial_titulo_receber = v_titulo;
            UPDATE korva_fin.titulo_receber t
               SET data_baixa = date_trunc('day', v_quando)
              FROM korva_fin.titulo_receber_baixa b
             WHERE b.id_cte_fatura = v_id AND b.codigo_tipo_baixa = 10
               AND t.sequencial_titulo_receber = b.sequencial_titulo_receber;
            UPDATE korva_fin.titulo_receber_baixa
               SET data_baixa = date_trunc('day', v_quando), data_criacao = v_quando, usuario_criacao = p.usuario
             WHERE id_cte_fatura = v_id AND codigo_tipo_baixa = 10;
        END IF;

        IF p.cenario IN ('cancelada_substituida', 'cancelada_fechada', 'cancelada_recente') THEN
            -- the title went to the bank, was withdrawn there, and the invoice
            -- was cancelled for good
            PERFORM korva_demo.registra_no_banco(v_titulo, v_quando, 1000 + 2 * p.n::int, 'enviado');
            PERFORM pkg_cte_fatura.cancelar_fatura(v_id);
            v_quando := v_quando + interval '2 days 4 hours';
            UPDATE korva_fis.cte_fatura
               SET cancelamento_data = v_quando,
                   cancelamento_motivo = replace(cancelamento_motivo, 'cancelada por ' || session_user,
                                                 'cancelada por asouza')
             WHERE id_cte_fatura = v_id;
            UPDATE korva_fin.titulo_receber_baixa
               SET data_baixa = date_trunc('day', v_quando), data_criacao = v_quando, usuario_criacao = 'asouza'
             WHERE id_cte_fatura = v_id AND codigo_tipo_baixa = 20;
            UPDATE korva_fin.titulo_receber t
               SET data_baixa = date_trunc('day', v_quando)
              FROM korva_fin.titulo_receber_baixa b
             WHERE b.id_cte_fatura = v_id AND b.codigo_tipo_baixa = 20
               AND t.sequencial_titulo_receber = b.sequencial_titulo_receber;
        END IF;
    END LOOP;
END
$$;

-- The titles of R1 to R4 went to the bank; then a cancellation instruction
-- was created for R2 (and sent), R3 and R4 (not sent yet).
SELECT korva_demo.registra_no_banco(f.sequencial_titulo_convertido, f.data_criacao + interval '9 hours',
                                    1000 + 2 * p.n::int,
                                    CASE p.cenario WHEN 'R1' THEN 'nenhum' WHEN 'R2' THEN 'enviado' ELSE 'pendente' END)
  FROM korva_demo.fatura_plano p
  JOIN korva_demo.fatura_criada c ON c.n = p.n
  JOIN korva_fis.cte_fatura f ON f.id_cte_fatura = c.id_cte_fatura
 WHERE p.cenario IN ('R1', 'R2', 'R3', 'R4')
 ORDER BY p.n;

-- Two invoices were started this morning and have no CT-e yet.
INSERT INTO korva_fis.cte_fatura (
    id_cte_fatura, numero_fatura, data_vencimento, data_emissao, data_criacao, usuario_criacao, codigo_empresa,
    situacao, id_entidade_tomador, conta_bancaria, sequencial_conta_corrente, codigo_instrucao, id_especie_cobranca,
    desconta_quebra_peso, observacao)
SELECT id, lpad(id::text, 6, '0') || '/' || to_char(current_date, 'YY'), current_date + 28, current_date,
       current_date, usuario, empresa, 'A', pg.id_entidade, cc.numero_conta, cc.sequencial_conta_corrente, 1,
       especie, 0, NULL
  FROM (SELECT nextval('korva_fis.sq_cte_fatura') AS id, empresa, posicao, conta, especie, usuario
          FROM (VALUES (1, 15, 101, 1, 'asouza'), (2, 20, 201, 1, 'bmartins')) AS v (empresa, posicao, conta, especie, usuario)
         ORDER BY empresa) x
  JOIN korva_demo.pagador pg ON pg.posicao = x.posicao
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = x.conta;

-- The demonstration data must be what the screens and routines expect; the
-- build stops here when it is not.
DO $$
DECLARE
    v_erros text[] := ARRAY[]::text[];
    v bigint;
BEGIN
    -- every customer's code differs from its key
    SELECT count(*) INTO v FROM korva_ven.entidade WHERE codigo_entidade = id_entidade;
    IF v > 0 THEN v_erros := v_erros || format('%s entidades com código igual à chave', v); END IF;
    SELECT count(*) INTO v FROM korva_ven.entidade a JOIN korva_ven.entidade b ON b.codigo_entidade = a.id_entidade;
    IF v > 0 THEN v_erros := v_erros || format('%s códigos de entidade iguais à chave de outra', v); END IF;

    -- CPF and CNPJ check digits
    SELECT count(*) INTO v FROM korva_ven.entidade
     WHERE korva.so_numero(cpf_cnpj) <> CASE tipo_pessoa
               WHEN 'J' THEN korva_demo.cnpj_digitos(left(korva.so_numero(cpf_cnpj), 8)::bigint,
                                                     substr(korva.so_numero(cpf_cnpj), 9, 4)::int)
               ELSE korva_demo.cpf_digitos(left(korva.so_numero(cpf_cnpj), 9)::bigint) END;
    IF v > 0 THEN v_erros := v_erros || format('%s CPF/CNPJ com dígito inválido', v); END IF;

    -- CT-e access keys: 44 digits with a valid check digit
    SELECT count(*) INTO v FROM korva_fis.cte
     WHERE length(chave_acesso) <> 44 OR right(chave_acesso, 1)::int <> korva_demo.dv_mod11(left(chave_acesso, 43));
    IF v > 0 THEN v_erros := v_erros || format('%s chaves de CT-e inválidas', v); END IF;

    -- every CEP of a customer is known
    SELECT count(*) INTO v FROM korva_fin.cliente c
     WHERE NOT EXISTS (SELECT 1 FROM korva_fin.cep WHERE cep = c.cep)
        OR (c.cep_cobranca IS NOT NULL AND NOT EXISTS (SELECT 1 FROM korva_fin.cep WHERE cep = c.cep_cobranca));
    IF v > 0 THEN v_erros := v_erros || format('%s clientes com CEP desconhecido', v); END IF;

    -- every paying customer has a finance record
    SELECT count(*) INTO v FROM korva_fis.cte c
     WHERE NOT EXISTS (SELECT 1 FROM korva_fin.cliente WHERE id_entidade = c.id_tomador);
    IF v > 0 THEN v_erros := v_erros || format('%s CT-e com tomador sem cadastro de cliente', v); END IF;

    -- every CT-e role is filled as its tomador_papel says
    SELECT count(*) INTO v FROM korva_fis.cte WHERE id_tomador IS NULL;
    IF v > 0 THEN v_erros := v_erros || format('%s CT-e sem tomador', v); END IF;
    SELECT count(DISTINCT tomador_papel) INTO v FROM korva_fis.cte;
    IF v < 5 THEN v_erros := v_erros || format('apenas %s papéis de tomador nos CT-e', v); END IF;

    -- invoice items belong to CT-e of the invoice's payer; one live invoice per CT-e
    SELECT count(*) INTO v FROM korva_fis.cte_fatura_item i
      JOIN korva_fis.cte_fatura f USING (id_cte_fatura) JOIN korva_fis.cte c USING (id_cte)
     WHERE c.id_tomador <> f.id_entidade_tomador;
    IF v > 0 THEN v_erros := v_erros || format('%s itens com CT-e de outro tomador', v); END IF;
    SELECT count(*) INTO v FROM (SELECT i.id_cte FROM korva_fis.cte_fatura_item i
                                   JOIN korva_fis.cte_fatura f USING (id_cte_fatura)
                                  WHERE f.situacao <> 'C' GROUP BY i.id_cte HAVING count(*) > 1) x;
    IF v > 0 THEN v_erros := v_erros || format('%s CT-e em mais de uma fatura viva', v); END IF;

    -- closed invoices: converted into a title of the invoice's net value, and
    -- their CT-e titles replaced
    SELECT count(*) INTO v FROM korva_fis.cte_fatura f
      LEFT JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = f.sequencial_titulo_convertido
     WHERE f.situacao = 'F' AND (t.valor IS DISTINCT FROM f.valor_liquido OR t.origem <> 'F');
    IF v > 0 THEN v_erros := v_erros || format('%s faturas fechadas sem o título do seu valor', v); END IF;
    SELECT count(*) INTO v FROM korva_fis.cte_fatura f
      JOIN korva_fis.cte_fatura_item i USING (id_cte_fatura)
      JOIN korva_fis.cte_titulo_receber ct ON ct.id_cte = i.id_cte
      JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = ct.sequencial_titulo_receber
     WHERE f.situacao = 'F' AND t.data_baixa IS NULL;
    IF v > 0 THEN v_erros := v_erros || format('%s títulos de CT-e de faturas fechadas em aberto', v); END IF;

    -- totals of open invoices are those of their items
    SELECT count(*) INTO v FROM korva_fis.cte_fatura f
     WHERE f.situacao = 'A'
       AND f.valor_total <> (SELECT coalesce(sum(c.valor_prestacao_serv_receber), 0)
                               FROM korva_fis.cte_fatura_item i JOIN korva_fis.cte c USING (id_cte)
                              WHERE i.id_cte_fatura = f.id_cte_fatura AND c.situacao <> 'C');
    IF v > 0 THEN v_erros := v_erros || format('%s faturas abertas com total diferente dos CT-e', v); END IF;

    -- a title is settled exactly when nothing is left to receive
    SELECT count(*) INTO v FROM korva_fin.titulo_receber t
     WHERE (t.data_baixa IS NULL) <> (pkg_titulo_receber.valor_aberto(t.sequencial_titulo_receber, LOCALTIMESTAMP) > 0);
    IF v > 0 THEN v_erros := v_erros || format('%s títulos com baixa incoerente', v); END IF;

    -- nothing dated in the future
    SELECT count(*) INTO v FROM (
        SELECT data_emissao AS d FROM korva_fis.cte UNION ALL
        SELECT data_criacao FROM korva_fis.cte_fatura UNION ALL
        SELECT cancelamento_data FROM korva_fis.cte_fatura UNION ALL
        SELECT data_baixa FROM korva_fin.titulo_receber_baixa UNION ALL
        SELECT data_criacao FROM korva_fin.instrucao_titulo) x
     WHERE d > LOCALTIMESTAMP;
    IF v > 0 THEN v_erros := v_erros || format('%s datas no futuro', v); END IF;

    -- every status and scenario the screens show is present
    SELECT count(DISTINCT situacao) INTO v FROM korva_fis.cte_fatura;
    IF v < 3 THEN v_erros := v_erros || 'faltam faturas em alguma situação'; END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_fis.cte_fatura f WHERE f.situacao = 'A'
                      AND EXISTS (SELECT 1 FROM korva_fis.cte_fatura_item WHERE id_cte_fatura = f.id_cte_fatura)) THEN
        v_erros := v_erros || 'nenhuma fatura aberta com CT-e';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM korva_ven.parametros WHERE codigo_instrucao_cobranca IS NULL) THEN
        v_erros := v_erros || 'nenhuma empresa sem instrução de cobrança';
    END IF;
    SELECT count(DISTINCT b.codigo_banco) INTO v
      FROM korva_fin.banco b
      JOIN korva_fin.agencia a USING (codigo_banco)
      JOIN korva_fin.conta_corrente cc USING (sequencial_agencia)
      JOIN korva_fin.especie_cobranca e ON e.codigo_banco = b.codigo_banco AND e.tipo = 'CO'
      JOIN korva_fin.carteira ca ON ca.id_carteira = e.id_carteira
     WHERE b.codigo_banco IN (1, 33, 104, 237, 341, 399, 748, 756);
    IF v < 8 THEN v_erros := v_erros || format('apenas %s dos 8 bancos com agência, conta, espécie e carteira', v); END IF;

    IF cardinality(v_erros) > 0 THEN
        RAISE EXCEPTION 'Dados de demonstração inconsistentes: %', array_to_string(v_erros, '; ');
    END IF;
END
$$;

-- The CT-e selection of an invoice reads a company's billable CT-e of one
-- paying customer in issue order, a packet at a time. Its index leads with
-- the company and carries every CT-e column the selection shows, so a packet
-- is read from the index alone: a large customer's billable CT-e lie scattered
-- over thousands of table pages.
DROP INDEX korva_fis.cte_faturavel_ix;
CREATE INDEX cte_faturavel_ix ON korva_fis.cte (codigo_empresa, id_tomador, data_emissao, id_cte)
    INCLUDE (numero_documento, modelo_documento_fiscal, especie, serie, id_cte_viagem, tomador_papel,
             remetente_cidade, remetente_uf, recebedor_cidade, recebedor_uf, produto_predominante,
             valor_prestacao_servico_total, valor_prestacao_serv_receber)
    WHERE faturavel;

-- Just-in-time compilation pays off only on long analytical statements; the
-- invoicing's are short, and a plan whose estimate passes the threshold spent
-- more time compiling than running. Applies to every new session of this
-- database (ALTER DATABASE ... RESET jit undoes it).
DO $$
BEGIN
    EXECUTE format('ALTER DATABASE %I SET jit = off', current_database());
END
$$;

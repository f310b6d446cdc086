-- The refusal of a nosso number past the end of the account's range, in the
-- words of the range warning the clerk knows, so that they ask the bank for a
-- new range. p_tipo: the bank's numbering type ('B' a counter per bank, any
-- other value a counter per account); p_proximo: the number that was asked for.
CREATE FUNCTION pkg_titulo_receber.mensagem_fim_faixa(p_tipo text, p_numero_conta text, p_digito text,
                                                      p_nome_conta text, p_proximo numeric, p_fim numeric,
                                                      p_nome_banco text)
    RETURNS text
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT 'A faixa de nosso-número '
           || CASE WHEN coalesce(p_tipo, 'B') = 'B' THEN 'acabou!'
                   ELSE 'da conta corrente ' || concat(p_numero_conta, '-', p_digito, '(', p_nome_conta, ')')
                        || ' acabou!' END
           || E'\nNosso-Número: \n Atual  -> ' || p_proximo::text
           || E'\n Limite -> ' || p_fim::text
           || E'\n\nEntre em contato com o Banco ' || coalesce(p_nome_banco, '') || ', para obter uma nova faixa.';
$$;

REVOKE EXECUTE ON FUNCTION pkg_titulo_receber.mensagem_fim_faixa(text, text, text, text, numeric, numeric, text)
    FROM PUBLIC;
GRANT EXECUTE ON FUNCTION pkg_titulo_receber.mensagem_fim_faixa(text, text, text, text, numeric, numeric, text)
    TO korva_user;

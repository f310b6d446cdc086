-- Rights of the module's role. It reads every table; it writes only what the
-- module writes itself; titles, settlements and counters change only through
-- the routines, which run with their owner's rights. Session-row tables are
-- reached only through their views, which show a session its own rows.

GRANT USAGE ON SCHEMA korva, korva_fis, korva_fin, korva_ven, korva_mat, korva_rh,
                      pkg_korva, pkg_erro, pkg_inconsistencia_contabil, pkg_cte_fatura,
                      pkg_titulo_receber, pkg_remessa TO korva_user;

GRANT SELECT ON ALL TABLES IN SCHEMA korva, korva_fis, korva_fin, korva_ven, korva_mat, korva_rh TO korva_user;
REVOKE ALL ON korva.korva_session_dados, korva.clausula_in_dados,
              korva_fis.inconsistencia_contabilizacao_dados,
              korva_fin.divergencia_homologacao_boleto_dados FROM korva_user;

GRANT INSERT, UPDATE, DELETE ON korva.korva_session, korva.clausula_in TO korva_user;
GRANT INSERT, DELETE ON korva_fis.inconsistencia_contabilizacao,
                        korva_fin.divergencia_homologacao_boleto TO korva_user;

GRANT INSERT, UPDATE, DELETE ON korva_fis.cte_fatura, korva_fis.cte_fatura_item TO korva_user;

GRANT UPDATE (linha_digitavel_boleto) ON korva_fin.titulo_receber TO korva_user;
GRANT INSERT, UPDATE ON korva_fin.titulo_receber_boleto TO korva_user;
GRANT UPDATE (boleto_impresso, nome_arquivo, linha_digitavel, local_pagamento,
              linha_instrucao_1, linha_instrucao_2, linha_instrucao_3, linha_instrucao_4,
              linha_instrucao_5, linha_instrucao_6, linha_instrucao_7, linha_instrucao_8)
    ON korva_fin.serasa_pefin_item TO korva_user;
GRANT UPDATE (homologado, chave_boleto, data_chave_boleto, usuario_chave_boleto, versao_chave_boleto)
    ON korva_fin.homologacao_boleto TO korva_user;
GRANT INSERT ON korva_fin.historico_homologacao TO korva_user;
GRANT INSERT ON korva.notificacao, korva.notificacao_anexo TO korva_user;

GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA korva, korva_fis, korva_fin TO korva_user;

-- Routines: none for everyone; the module's role gets the ones it calls and
-- those they call in turn. The invoice package's helpers run only inside its
-- two entry points.
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA korva, korva_fis, korva_fin,
                  pkg_korva, pkg_erro, pkg_inconsistencia_contabil, pkg_cte_fatura,
                  pkg_titulo_receber, pkg_remessa FROM PUBLIC;
GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA korva, korva_fis, korva_fin,
                 pkg_korva, pkg_erro, pkg_inconsistencia_contabil,
                 pkg_titulo_receber, pkg_remessa TO korva_user;
GRANT EXECUTE ON FUNCTION pkg_cte_fatura.fechar_reabrir_fatura(numeric, varchar, numeric, timestamp, numeric),
                          pkg_cte_fatura.cancelar_fatura(numeric) TO korva_user;
-- The billable flag is recomputed by the triggers alone: called by hand over
-- many CT-e it would lock them all against every other clerk.
REVOKE EXECUTE ON FUNCTION korva_fis.recalcula_faturavel(numeric[]) FROM korva_user;

#pragma once

// Statements of the e-mail queue. The dispatcher wakes on the channel that a
// trigger of korva.notificacao signals when the inserting transaction commits.

inline constexpr char qryInserirNotificacoes[] = R"SQL(
INSERT INTO korva.notificacao
    (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente,
     destinatario, assunto, mensagem, enviado, tabela, chave, codigo_empresa)
VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, LOCALTIMESTAMP(0), btrim(session_user::text),
        :TIPO, :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA)
)SQL";

inline constexpr char qryInserirAnexoNotificacao[] = R"SQL(
INSERT INTO korva.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)
VALUES (nextval('korva.sq_notificacao_anexo'), :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)
)SQL";

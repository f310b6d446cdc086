-- Session-wide services: configuration, users' rights, session rows and the
-- e-mail notification queue.

CREATE TABLE korva.config_korva (
    id_config_korva      numeric(1)   NOT NULL DEFAULT 1,
    calculo_faturamento  varchar(20),
    calculo_mora         varchar(20),
    calculo_multa        varchar(20),
    CONSTRAINT config_korva_pk PRIMARY KEY (id_config_korva),
    CONSTRAINT config_korva_linha_unica_ck CHECK (id_config_korva = 1)
);
COMMENT ON TABLE korva.config_korva IS 'Configuração do sistema';

-- Rights of a database user on the screens (1 = the user lacks the right).
-- A user without a row has no insert, update or delete rights.
CREATE TABLE korva.usuario_permissao (
    usuario    varchar(63)  NOT NULL,
    no_insert  numeric(1)   NOT NULL DEFAULT 0,
    no_update  numeric(1)   NOT NULL DEFAULT 0,
    no_delete  numeric(1)   NOT NULL DEFAULT 0,
    CONSTRAINT usuario_permissao_pk PRIMARY KEY (usuario),
    CONSTRAINT usuario_permissao_flags_ck CHECK (no_insert IN (0, 1) AND no_update IN (0, 1) AND no_delete IN (0, 1))
);
COMMENT ON TABLE korva.usuario_permissao IS 'Permissões do usuário';

-- Companies a database user may see (foreign key added with the companies).
CREATE TABLE korva.usuario_empresa (
    usuario         varchar(63)  NOT NULL,
    codigo_empresa  numeric(4)   NOT NULL,
    CONSTRAINT usuario_empresa_pk PRIMARY KEY (usuario, codigo_empresa)
);
COMMENT ON TABLE korva.usuario_empresa IS 'Empresas do usuário';

-- Connection parameters the host hands over to the module. The host writes
-- them in the session it then lends to the module, so each session sees only
-- its own rows (two users starting at once never take each other's).
CREATE TABLE korva.korva_session_dados (
    sessao   varchar(40)   NOT NULL DEFAULT korva.sessao_atual(),
    name     varchar(100)  NOT NULL,
    n_value  numeric,
    c_value  varchar(4000)
);
COMMENT ON TABLE korva.korva_session_dados IS 'Parâmetros da sessão';
CREATE INDEX korva_session_dados_sessao_ix ON korva.korva_session_dados (sessao, name);
CREATE TRIGGER korva_session_dados_limpa AFTER DELETE ON korva.korva_session_dados
    FOR EACH STATEMENT EXECUTE FUNCTION korva.limpa_sessoes_encerradas();

-- The views over session rows are security barriers: otherwise a reader's
-- own function or a failing cast in the WHERE clause could run before the
-- session filter and show another session's values.
CREATE VIEW korva.korva_session WITH (security_barrier) AS
    SELECT name, n_value, c_value
      FROM korva.korva_session_dados
     WHERE sessao = korva.sessao_atual()
    WITH LOCAL CHECK OPTION;
COMMENT ON VIEW korva.korva_session IS 'Parâmetros da sessão';

-- Key lists: a screen empties a list, fills it with keys and joins it in SQL.
-- Every user uses the same fixed key numbers, so each session sees only its
-- own rows.
CREATE TABLE korva.clausula_in_dados (
    sessao    varchar(40)   NOT NULL DEFAULT korva.sessao_atual(),
    chave     numeric(6)    NOT NULL,
    numero    numeric,
    data      timestamp(0),
    caracter  varchar(4000)
);
COMMENT ON TABLE korva.clausula_in_dados IS 'Lista de chaves';
CREATE INDEX clausula_in_dados_chave_ix ON korva.clausula_in_dados (sessao, chave, numero);
CREATE TRIGGER clausula_in_dados_limpa AFTER DELETE ON korva.clausula_in_dados
    FOR EACH STATEMENT EXECUTE FUNCTION korva.limpa_sessoes_encerradas();

CREATE VIEW korva.clausula_in WITH (security_barrier) AS
    SELECT chave, numero, data, caracter
      FROM korva.clausula_in_dados
     WHERE sessao = korva.sessao_atual()
    WITH LOCAL CHECK OPTION;
COMMENT ON VIEW korva.clausula_in IS 'Lista de chaves';

-- E-mail notification queue; a dispatcher outside the module sends the rows.
CREATE TABLE korva.processo_notificacao (
    id_processo_notificacao  numeric(10)   NOT NULL,
    descricao                varchar(100)  NOT NULL,
    remetente_default        varchar(200),
    CONSTRAINT processo_notificacao_pk PRIMARY KEY (id_processo_notificacao)
);
COMMENT ON TABLE korva.processo_notificacao IS 'Processo de notificação';

CREATE TABLE korva.auto_texto (
    id_auto_texto            numeric(10)   NOT NULL,
    descricao                varchar(100)  NOT NULL,
    assunto                  varchar(500),
    mensagem                 text,
    id_processo_notificacao  numeric(10),
    CONSTRAINT auto_texto_pk PRIMARY KEY (id_auto_texto),
    CONSTRAINT auto_texto_processo_fk FOREIGN KEY (id_processo_notificacao)
        REFERENCES korva.processo_notificacao (id_processo_notificacao)
);
COMMENT ON TABLE korva.auto_texto IS 'Modelo de e-mail';

CREATE SEQUENCE korva.sq_notificacao;
CREATE SEQUENCE korva.sq_notificacao_anexo;

CREATE TABLE korva.notificacao (
    id_notificacao           numeric(15)   NOT NULL,
    id_processo_notificacao  numeric(10),
    data_criacao             timestamp(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
    usuario_criacao          varchar(63)   NOT NULL DEFAULT session_user,
    tipo                     varchar(1)    NOT NULL,
    remetente                varchar(200),
    destinatario             varchar(4000),
    assunto                  varchar(500),
    mensagem                 text,
    enviado                  numeric(1)    NOT NULL DEFAULT 0,
    data_envio               timestamp(0),
    tabela                   varchar(100),
    chave                    varchar(100),
    codigo_empresa           numeric(4),
    CONSTRAINT notificacao_pk PRIMARY KEY (id_notificacao),
    CONSTRAINT notificacao_processo_fk FOREIGN KEY (id_processo_notificacao)
        REFERENCES korva.processo_notificacao (id_processo_notificacao),
    CONSTRAINT notificacao_tipo_ck CHECK (tipo IN ('E')),
    CONSTRAINT notificacao_enviado_ck CHECK (enviado IN (0, 1))
);
CREATE INDEX notificacao_pendente_ix ON korva.notificacao (enviado, id_notificacao);
CREATE INDEX notificacao_chave_ix ON korva.notificacao (tabela, chave);
COMMENT ON TABLE korva.notificacao IS 'Notificação';

CREATE TABLE korva.notificacao_anexo (
    id_notificacao_anexo  numeric(15)   NOT NULL DEFAULT nextval('korva.sq_notificacao_anexo'),
    id_notificacao        numeric(15)   NOT NULL,
    anexo                 bytea,
    nome_arquivo          varchar(255)  NOT NULL,
    CONSTRAINT notificacao_anexo_pk PRIMARY KEY (id_notificacao_anexo),
    CONSTRAINT notificacao_anexo_notificacao_fk FOREIGN KEY (id_notificacao)
        REFERENCES korva.notificacao (id_notificacao) ON DELETE CASCADE
);
CREATE INDEX notificacao_anexo_notificacao_ix ON korva.notificacao_anexo (id_notificacao);
COMMENT ON TABLE korva.notificacao_anexo IS 'Anexo de notificação';

-- Companies of the group (carriers that issue CT-e and bill them) and the
-- closing of their accounting periods.

CREATE TABLE korva_fis.empresa (
    codigo_empresa    numeric(4)    NOT NULL,
    razao_social      varchar(150)  NOT NULL,
    nome_fantasia     varchar(100),
    cgc               varchar(20),
    inscricao_estadual varchar(20),
    endereco          varchar(150),
    numero            varchar(20),
    complemento       varchar(100),
    bairro            varchar(100),
    cep               varchar(10),
    cidade            varchar(100),
    uf                varchar(2),
    fone              varchar(30),
    email             varchar(200),
    email_financeiro  varchar(200),
    ramo_atividade    varchar(100),
    logotipo          bytea,
    CONSTRAINT empresa_pk PRIMARY KEY (codigo_empresa)
);
COMMENT ON TABLE korva_fis.empresa IS 'Empresa';

ALTER TABLE korva.usuario_empresa
    ADD CONSTRAINT usuario_empresa_empresa_fk FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa) ON DELETE CASCADE;

-- Accounting of a company is closed up to and including data_fechamento: no
-- entry dated on or before it may be made, changed or undone.
CREATE TABLE korva_fis.fechamento_contabil (
    codigo_empresa   numeric(4)    NOT NULL,
    data_fechamento  timestamp(0)  NOT NULL,
    usuario          varchar(63)   NOT NULL DEFAULT session_user,
    data_alteracao   timestamp(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
    CONSTRAINT fechamento_contabil_pk PRIMARY KEY (codigo_empresa),
    CONSTRAINT fechamento_contabil_empresa_fk FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa)
);
COMMENT ON TABLE korva_fis.fechamento_contabil IS 'Fechamento contábil';

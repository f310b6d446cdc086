-- Sales: entities (customers and every other party), products, orders and the
-- sales parameters of each company.

CREATE TABLE korva_ven.entidade (
    id_entidade           numeric(10)   NOT NULL,
    codigo_entidade       numeric(10)   NOT NULL,
    nome                  varchar(150)  NOT NULL,
    fantasia              varchar(100),
    tipo_pessoa           varchar(1)    NOT NULL DEFAULT 'J',
    cpf_cnpj              varchar(20),
    rg_inscricao          varchar(20),
    endereco              varchar(150),
    numero                varchar(20),
    complemento_endereco  varchar(100),
    bairro                varchar(100),
    cidade                varchar(100),
    uf                    varchar(2),
    cep                   varchar(10),
    fone                  varchar(30),
    e_mail                varchar(200),
    ativa                 numeric(1)    NOT NULL DEFAULT 1,
    CONSTRAINT entidade_pk PRIMARY KEY (id_entidade),
    CONSTRAINT entidade_codigo_uk UNIQUE (codigo_entidade),
    CONSTRAINT entidade_tipo_pessoa_ck CHECK (tipo_pessoa IN ('F', 'J')),
    CONSTRAINT entidade_ativa_ck CHECK (ativa IN (0, 1))
);
CREATE INDEX entidade_nome_ix ON korva_ven.entidade (nome);
COMMENT ON TABLE korva_ven.entidade IS 'Entidade';
COMMENT ON CONSTRAINT entidade_codigo_uk ON korva_ven.entidade IS 'Já existe uma entidade com este código.';

-- E-mail addresses of an entity by group ('FI' financial, 'CO' commercial,
-- 'NF' electronic invoices).
CREATE TABLE korva_ven.entidade_email (
    id_entidade_email  numeric(10)   NOT NULL,
    id_entidade        numeric(10)   NOT NULL,
    tipo_mail          varchar(2)    NOT NULL,
    email              varchar(200)  NOT NULL,
    nome_contato       varchar(100),
    CONSTRAINT entidade_email_pk PRIMARY KEY (id_entidade_email),
    CONSTRAINT entidade_email_entidade_fk FOREIGN KEY (id_entidade)
        REFERENCES korva_ven.entidade (id_entidade) ON DELETE CASCADE
);
CREATE INDEX entidade_email_entidade_ix ON korva_ven.entidade_email (id_entidade, tipo_mail);
COMMENT ON TABLE korva_ven.entidade_email IS 'E-mail da entidade';

-- The entity lookup of the screens.
CREATE VIEW korva_ven.v_entidade AS
    SELECT e.id_entidade, e.codigo_entidade, e.nome, e.cpf_cnpj, e.fantasia,
           e.tipo_pessoa, e.cidade, e.uf, e.ativa
      FROM korva_ven.entidade e;
COMMENT ON VIEW korva_ven.v_entidade IS 'Entidades';

-- Carriers among the entities (insurance of a carrier's freight is not charged).
CREATE TABLE korva_ven.transportadora (
    id_entidade  numeric(10)  NOT NULL,
    rntrc        varchar(20),
    CONSTRAINT transportadora_pk PRIMARY KEY (id_entidade),
    CONSTRAINT transportadora_entidade_fk FOREIGN KEY (id_entidade)
        REFERENCES korva_ven.entidade (id_entidade)
);
COMMENT ON TABLE korva_ven.transportadora IS 'Transportadora';

CREATE TABLE korva_ven.produto (
    codigo_produto  numeric(10)   NOT NULL,
    descricao       varchar(100)  NOT NULL,
    CONSTRAINT produto_pk PRIMARY KEY (codigo_produto),
    CONSTRAINT produto_descricao_uk UNIQUE (descricao)
);
COMMENT ON TABLE korva_ven.produto IS 'Produto';

CREATE TABLE korva_ven.pedido (
    sequencial_pedido     numeric(10)   NOT NULL,
    numero_pedido         numeric(10)   NOT NULL,
    codigo_empresa        numeric(4)    NOT NULL,
    id_entidade           numeric(10),
    codigo_representante  numeric(10),
    data_pedido           timestamp(0)  NOT NULL,
    CONSTRAINT pedido_pk PRIMARY KEY (sequencial_pedido),
    CONSTRAINT pedido_empresa_fk FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT pedido_entidade_fk FOREIGN KEY (id_entidade)
        REFERENCES korva_ven.entidade (id_entidade)
);
COMMENT ON TABLE korva_ven.pedido IS 'Pedido de venda';

-- Sales parameters, one row per company (foreign keys to the finance tables
-- are added with them).
CREATE TABLE korva_ven.parametros (
    codigo_empresa                  numeric(4)     NOT NULL,
    emitente_id_entidade            numeric(10),
    codigo_instrucao_cobranca       numeric(5),
    codigo_instrucao_cancelamento   numeric(5),
    codigo_baixa_cancelamento_nota  numeric(5),
    valor_minimo_boleto             numeric(15,2),
    taxa_adicional                  numeric(15,2),
    desconto_abatimento_boleto      numeric(1)     NOT NULL DEFAULT 0,
    CONSTRAINT parametros_ven_pk PRIMARY KEY (codigo_empresa),
    CONSTRAINT parametros_ven_empresa_fk FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT parametros_ven_emitente_fk FOREIGN KEY (emitente_id_entidade)
        REFERENCES korva_ven.entidade (id_entidade)
);
COMMENT ON TABLE korva_ven.parametros IS 'Parâmetros de vendas';

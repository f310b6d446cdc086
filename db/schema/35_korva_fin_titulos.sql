-- Receivable titles with their settlements, collection instructions, stored
-- slips and relations, and the homologation of slip set-ups.

CREATE SEQUENCE korva_fin.sq_titulo_receber;
CREATE SEQUENCE korva_fin.sq_titulo_receber_baixa;
CREATE SEQUENCE korva_fin.sq_instrucao_titulo;
CREATE SEQUENCE korva_fin.sq_titulo_receber_boleto;
CREATE SEQUENCE korva_fin.sq_historico_homologacao;

-- A title is open while data_baixa is null. origem: 'C' a CT-e, 'F' a freight
-- invoice, 'N' an output invoice, 'M' typed by hand. Percentages: desconto,
-- multa; mora_diaria is an amount per day (a percentage under the daily
-- percentage interest method of the configuration).
CREATE TABLE korva_fin.titulo_receber (
    sequencial_titulo_receber    numeric(15)    NOT NULL,
    numero_titulo                varchar(30)    NOT NULL,
    numero_parcela               numeric(3)     NOT NULL DEFAULT 1,
    codigo_empresa               numeric(4)     NOT NULL,
    empresa_local                numeric(4)     NOT NULL,
    codigo_cliente               numeric(10)    NOT NULL,
    codigo_representante         numeric(10),
    data_emissao                 timestamp(0)   NOT NULL,
    data_vencimento              timestamp(0)   NOT NULL,
    data_vencimento_original     timestamp(0),
    valor                        numeric(15,2)  NOT NULL,
    desconto                     numeric(7,4),
    data_desconto                timestamp(0),
    multa                        numeric(7,4),
    mora_diaria                  numeric(15,4),
    codigo_indice                numeric(3),
    id_especie_cobranca          numeric(5),
    codigo_banco                 numeric(3),
    sequencial_conta_corrente    numeric(10),
    banco_correspondente         numeric(3),
    seq_conta_correspondente     numeric(10),
    codigo_instrucao_cobranca    numeric(5),
    numero_titulo_banco          varchar(30),
    linha_digitavel_boleto       varchar(60),
    data_baixa                   timestamp(0),
    nota_saida                   numeric(10),
    supplier_codigo_autorizacao  varchar(30),
    situacao_aprovacao           varchar(1),
    origem                       varchar(1)     NOT NULL DEFAULT 'M',
    usuario_criacao              varchar(63)    NOT NULL DEFAULT session_user,
    data_criacao                 timestamp(0)   NOT NULL DEFAULT LOCALTIMESTAMP(0),
    CONSTRAINT titulo_receber_pk PRIMARY KEY (sequencial_titulo_receber),
    CONSTRAINT titulo_receber_empresa_fk FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT titulo_receber_empresa_local_fk FOREIGN KEY (empresa_local) REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT titulo_receber_cliente_fk FOREIGN KEY (codigo_cliente) REFERENCES korva_fin.cliente (codigo_cliente),
    CONSTRAINT titulo_receber_especie_fk FOREIGN KEY (id_especie_cobranca)
        REFERENCES korva_fin.especie_cobranca (id_especie_cobranca),
    CONSTRAINT titulo_receber_banco_fk FOREIGN KEY (codigo_banco) REFERENCES korva_fin.banco (codigo_banco),
    CONSTRAINT titulo_receber_conta_fk FOREIGN KEY (sequencial_conta_corrente)
        REFERENCES korva_fin.conta_corrente (sequencial_conta_corrente),
    CONSTRAINT titulo_receber_banco_corresp_fk FOREIGN KEY (banco_correspondente)
        REFERENCES korva_fin.banco (codigo_banco),
    CONSTRAINT titulo_receber_conta_corresp_fk FOREIGN KEY (seq_conta_correspondente)
        REFERENCES korva_fin.conta_corrente (sequencial_conta_corrente),
    CONSTRAINT titulo_receber_instrucao_fk FOREIGN KEY (codigo_instrucao_cobranca)
        REFERENCES korva_fin.instrucao_cobranca (codigo_instrucao_cobranca),
    CONSTRAINT titulo_receber_valor_ck CHECK (valor >= 0),
    CONSTRAINT titulo_receber_origem_ck CHECK (origem IN ('C', 'F', 'N', 'M'))
);
CREATE INDEX titulo_receber_cliente_ix ON korva_fin.titulo_receber (codigo_cliente, data_baixa);
CREATE INDEX titulo_receber_empresa_ix ON korva_fin.titulo_receber (codigo_empresa, data_vencimento);
CREATE INDEX titulo_receber_nosso_numero_ix ON korva_fin.titulo_receber (codigo_banco, numero_titulo_banco);
-- A nosso número (the account's agreement prefix included) names one title
-- of the bank that numbers it: the correspondent bank when there is one.
CREATE UNIQUE INDEX titulo_receber_nosso_numero_uk
    ON korva_fin.titulo_receber ((coalesce(banco_correspondente, codigo_banco)), numero_titulo_banco)
    WHERE numero_titulo_banco IS NOT NULL;
COMMENT ON INDEX korva_fin.titulo_receber_nosso_numero_uk IS 'Este nosso número já pertence a outro título do banco.';
COMMENT ON TABLE korva_fin.titulo_receber IS 'Título a receber';
COMMENT ON CONSTRAINT titulo_receber_valor_ck ON korva_fin.titulo_receber
    IS 'O valor do título não pode ser negativo.';

-- Settlements of a title (full or partial). id_cte_fatura: the freight
-- invoice that replaced or cancelled the title (foreign key added with the
-- invoices).
CREATE TABLE korva_fin.titulo_receber_baixa (
    id_titulo_receber_baixa    numeric(15)    NOT NULL DEFAULT nextval('korva_fin.sq_titulo_receber_baixa'),
    sequencial_titulo_receber  numeric(15)    NOT NULL,
    codigo_tipo_baixa          numeric(5)     NOT NULL,
    data_baixa                 timestamp(0)   NOT NULL,
    valor_baixa                numeric(15,2)  NOT NULL,
    valor_juros                numeric(15,2)  NOT NULL DEFAULT 0,
    valor_multa                numeric(15,2)  NOT NULL DEFAULT 0,
    valor_desconto             numeric(15,2)  NOT NULL DEFAULT 0,
    id_cte_fatura              numeric(15),
    observacao                 varchar(500),
    usuario_criacao            varchar(63)    NOT NULL DEFAULT session_user,
    data_criacao               timestamp(0)   NOT NULL DEFAULT LOCALTIMESTAMP(0),
    CONSTRAINT titulo_receber_baixa_pk PRIMARY KEY (id_titulo_receber_baixa),
    CONSTRAINT titulo_receber_baixa_titulo_fk FOREIGN KEY (sequencial_titulo_receber)
        REFERENCES korva_fin.titulo_receber (sequencial_titulo_receber),
    CONSTRAINT titulo_receber_baixa_tipo_fk FOREIGN KEY (codigo_tipo_baixa)
        REFERENCES korva_fin.tipo_baixa (codigo_tipo_baixa),
    CONSTRAINT titulo_receber_baixa_valor_ck CHECK (valor_baixa >= 0)
);
CREATE INDEX titulo_receber_baixa_titulo_ix ON korva_fin.titulo_receber_baixa (sequencial_titulo_receber);
CREATE INDEX titulo_receber_baixa_fatura_ix ON korva_fin.titulo_receber_baixa (id_cte_fatura);
COMMENT ON TABLE korva_fin.titulo_receber_baixa IS 'Baixa de título a receber';

-- Collection instructions of a title; sequencial_remessa is set when the
-- instruction went to the bank in a remittance.
CREATE TABLE korva_fin.instrucao_titulo (
    sequencial_instrucao_receber  numeric(15)   NOT NULL DEFAULT nextval('korva_fin.sq_instrucao_titulo'),
    sequencial_titulo_receber     numeric(15)   NOT NULL,
    codigo_instrucao_cobranca     numeric(5)    NOT NULL,
    complemento                   varchar(100),
    data_criacao                  timestamp(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
    usuario_criacao               varchar(63)   NOT NULL DEFAULT session_user,
    sequencial_remessa            numeric(10),
    CONSTRAINT instrucao_titulo_pk PRIMARY KEY (sequencial_instrucao_receber),
    CONSTRAINT instrucao_titulo_titulo_fk FOREIGN KEY (sequencial_titulo_receber)
        REFERENCES korva_fin.titulo_receber (sequencial_titulo_receber),
    CONSTRAINT instrucao_titulo_instrucao_fk FOREIGN KEY (codigo_instrucao_cobranca)
        REFERENCES korva_fin.instrucao_cobranca (codigo_instrucao_cobranca)
);
CREATE INDEX instrucao_titulo_titulo_ix ON korva_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca);
COMMENT ON TABLE korva_fin.instrucao_titulo IS 'Instrução do título';

-- Generated slips; the newest by data_criacao is the title's current slip.
CREATE TABLE korva_fin.titulo_receber_boleto (
    id_titulo_receber_boleto   numeric(15)    NOT NULL,
    sequencial_titulo_receber  numeric(15)    NOT NULL,
    nome_arquivo               varchar(255),
    boleto_impresso            bytea,
    usuario_criacao            varchar(63)    NOT NULL DEFAULT session_user,
    data_criacao               timestamp(0)   NOT NULL DEFAULT LOCALTIMESTAMP(0),
    origem                     varchar(1),
    valor_boleto               numeric(15,2),
    linha_instrucao_1          varchar(70),
    linha_instrucao_2          varchar(70),
    linha_instrucao_3          varchar(70),
    linha_instrucao_4          varchar(70),
    linha_instrucao_5          varchar(70),
    linha_instrucao_6          varchar(70),
    linha_instrucao_7          varchar(70),
    linha_instrucao_8          varchar(70),
    mensagem_completa          text,
    justificativa              varchar(500),
    CONSTRAINT titulo_receber_boleto_pk PRIMARY KEY (id_titulo_receber_boleto),
    CONSTRAINT titulo_receber_boleto_titulo_fk FOREIGN KEY (sequencial_titulo_receber)
        REFERENCES korva_fin.titulo_receber (sequencial_titulo_receber)
);
CREATE INDEX titulo_receber_boleto_titulo_ix ON korva_fin.titulo_receber_boleto (sequencial_titulo_receber, data_criacao);
COMMENT ON TABLE korva_fin.titulo_receber_boleto IS 'Boleto do título';

-- Output invoices and orders a title came from.
CREATE TABLE korva_fin.relacionamento_titulo_receber (
    sequencial_relacionamento  numeric(15)  NOT NULL,
    sequencial_titulo_receber  numeric(15)  NOT NULL,
    sequencial_nota_saida      numeric(15),
    sequencial_pedido          numeric(10),
    CONSTRAINT relacionamento_titulo_pk PRIMARY KEY (sequencial_relacionamento),
    CONSTRAINT relacionamento_titulo_titulo_fk FOREIGN KEY (sequencial_titulo_receber)
        REFERENCES korva_fin.titulo_receber (sequencial_titulo_receber) ON DELETE CASCADE,
    CONSTRAINT relacionamento_titulo_nota_fk FOREIGN KEY (sequencial_nota_saida)
        REFERENCES korva_mat.nota_saida (sequencial_nota_saida),
    CONSTRAINT relacionamento_titulo_pedido_fk FOREIGN KEY (sequencial_pedido)
        REFERENCES korva_ven.pedido (sequencial_pedido)
);
CREATE INDEX relacionamento_titulo_titulo_ix ON korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber);
COMMENT ON TABLE korva_fin.relacionamento_titulo_receber IS 'Origem do título';

-- Credit-bureau registration items, which may carry a slip of their own.
CREATE TABLE korva_fin.serasa_pefin_item (
    id_serasa_pefin_item       numeric(15)   NOT NULL,
    sequencial_titulo_receber  numeric(15)   NOT NULL,
    boleto_impresso            bytea,
    nome_arquivo               varchar(255),
    linha_digitavel            varchar(60),
    local_pagamento            varchar(70),
    linha_instrucao_1          varchar(70),
    linha_instrucao_2          varchar(70),
    linha_instrucao_3          varchar(70),
    linha_instrucao_4          varchar(70),
    linha_instrucao_5          varchar(70),
    linha_instrucao_6          varchar(70),
    linha_instrucao_7          varchar(70),
    linha_instrucao_8          varchar(70),
    CONSTRAINT serasa_pefin_item_pk PRIMARY KEY (id_serasa_pefin_item),
    CONSTRAINT serasa_pefin_item_titulo_fk FOREIGN KEY (sequencial_titulo_receber)
        REFERENCES korva_fin.titulo_receber (sequencial_titulo_receber)
);
COMMENT ON TABLE korva_fin.serasa_pefin_item IS 'Item de negativação';

-- Homologation of the slips of one account and charge type. homologado null
-- or 0: in homologation; any other value: homologated.
CREATE TABLE korva_fin.homologacao_boleto (
    id_homologacao_boleto      numeric(10)   NOT NULL,
    sequencial_conta_corrente  numeric(10)   NOT NULL,
    id_especie_cobranca        numeric(5)    NOT NULL,
    homologado                 numeric(1),
    chave_boleto               text,
    data_chave_boleto          timestamp(0),
    usuario_chave_boleto       varchar(63),
    versao_chave_boleto        numeric(3),
    versao_patch               varchar(30),
    CONSTRAINT homologacao_boleto_pk PRIMARY KEY (id_homologacao_boleto),
    CONSTRAINT homologacao_boleto_par_uk UNIQUE (sequencial_conta_corrente, id_especie_cobranca),
    CONSTRAINT homologacao_boleto_conta_fk FOREIGN KEY (sequencial_conta_corrente)
        REFERENCES korva_fin.conta_corrente (sequencial_conta_corrente),
    CONSTRAINT homologacao_boleto_especie_fk FOREIGN KEY (id_especie_cobranca)
        REFERENCES korva_fin.especie_cobranca (id_especie_cobranca)
);
COMMENT ON TABLE korva_fin.homologacao_boleto IS 'Homologação de boleto';
COMMENT ON CONSTRAINT homologacao_boleto_par_uk ON korva_fin.homologacao_boleto
    IS 'Esta conta corrente e espécie de cobrança já possuem homologação.';

CREATE TABLE korva_fin.historico_homologacao (
    id_historico_homologacao   numeric(15)   NOT NULL,
    sequencial_conta_corrente  numeric(10)   NOT NULL,
    id_especie_cobranca        numeric(5)    NOT NULL,
    tipo                       varchar(1)    NOT NULL,
    sequencial_titulo_receber  numeric(15),
    usuario                    varchar(63)   NOT NULL DEFAULT session_user,
    data                       timestamp(0)  NOT NULL DEFAULT LOCALTIMESTAMP(0),
    CONSTRAINT historico_homologacao_pk PRIMARY KEY (id_historico_homologacao),
    CONSTRAINT historico_homologacao_conta_fk FOREIGN KEY (sequencial_conta_corrente)
        REFERENCES korva_fin.conta_corrente (sequencial_conta_corrente),
    CONSTRAINT historico_homologacao_especie_fk FOREIGN KEY (id_especie_cobranca)
        REFERENCES korva_fin.especie_cobranca (id_especie_cobranca)
);
CREATE INDEX historico_homologacao_par_ix ON korva_fin.historico_homologacao (sequencial_conta_corrente, id_especie_cobranca);
COMMENT ON TABLE korva_fin.historico_homologacao IS 'Histórico de homologação';

-- Divergences found by the latest homologation check of a session. Every
-- check empties the list first; each session sees only its own, so two users
-- issuing slips at once do not wipe each other's report.
CREATE TABLE korva_fin.divergencia_homologacao_boleto_dados (
    sessao                     varchar(40)   NOT NULL DEFAULT korva.sessao_atual(),
    sequencial_conta_corrente  numeric(10),
    id_especie_cobranca        numeric(5),
    sequencial_titulo_receber  numeric(15),
    campo_alterado             varchar(200),
    valor_antigo               varchar(4000),
    valor_novo                 varchar(4000)
);
COMMENT ON TABLE korva_fin.divergencia_homologacao_boleto_dados IS 'Divergências de homologação';
CREATE INDEX divergencia_homologacao_sessao_ix ON korva_fin.divergencia_homologacao_boleto_dados (sessao);
CREATE TRIGGER divergencia_homologacao_limpa AFTER DELETE ON korva_fin.divergencia_homologacao_boleto_dados
    FOR EACH STATEMENT EXECUTE FUNCTION korva.limpa_sessoes_encerradas();

CREATE VIEW korva_fin.divergencia_homologacao_boleto WITH (security_barrier) AS
    SELECT sequencial_conta_corrente, id_especie_cobranca, sequencial_titulo_receber,
           campo_alterado, valor_antigo, valor_novo
      FROM korva_fin.divergencia_homologacao_boleto_dados
     WHERE sessao = korva.sessao_atual()
    WITH LOCAL CHECK OPTION;
COMMENT ON VIEW korva_fin.divergencia_homologacao_boleto IS 'Divergências de homologação';

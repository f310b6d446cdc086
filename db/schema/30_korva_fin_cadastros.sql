-- Finance registers: places, banks, agencies, current accounts, portfolios,
-- charge types, collection instructions, customers, settlement types and the
-- finance parameters of each company.

CREATE TABLE korva_fin.cidade (
    codigo_cidade  numeric(7)    NOT NULL,
    nome           varchar(100)  NOT NULL,
    uf             varchar(2)    NOT NULL,
    CONSTRAINT cidade_pk PRIMARY KEY (codigo_cidade)
);
COMMENT ON TABLE korva_fin.cidade IS 'Cidade';

CREATE TABLE korva_fin.cep (
    cep            varchar(8)    NOT NULL,
    logradouro     varchar(150),
    bairro         varchar(100),
    codigo_cidade  numeric(7)    NOT NULL,
    CONSTRAINT cep_pk PRIMARY KEY (cep),
    CONSTRAINT cep_cidade_fk FOREIGN KEY (codigo_cidade) REFERENCES korva_fin.cidade (codigo_cidade)
);
COMMENT ON TABLE korva_fin.cep IS 'CEP';

-- tipo_numeracao_boleto: 'B' (or null) one nosso-número counter per bank
-- (numero_boleto here), 'C' one counter per current account.
CREATE TABLE korva_fin.banco (
    codigo_banco               numeric(3)     NOT NULL,
    nome                       varchar(100)   NOT NULL,
    tipo_numeracao_boleto      varchar(1),
    numero_boleto              numeric(20),
    sequencial_conta_corrente  numeric(10),
    numero_documento_boleto    varchar(1),
    local_pagamento            varchar(200),
    observacao_boleto          varchar(4000),
    html_boleto_cobrebemx      text,
    codigo_cedente             varchar(20),
    digito_cedente             varchar(2),
    CONSTRAINT banco_pk PRIMARY KEY (codigo_banco),
    CONSTRAINT banco_tipo_numeracao_ck CHECK (tipo_numeracao_boleto IN ('B', 'C')),
    CONSTRAINT banco_numero_documento_ck CHECK (numero_documento_boleto IN ('P', 'N', 'T')),
    CONSTRAINT banco_numero_boleto_ck CHECK (numero_boleto >= 0)
);
COMMENT ON TABLE korva_fin.banco IS 'Banco';

CREATE TABLE korva_fin.agencia (
    sequencial_agencia  numeric(10)   NOT NULL,
    codigo_banco        numeric(3)    NOT NULL,
    codigo_agencia      varchar(10)   NOT NULL,
    digito_agencia      varchar(2),
    nome                varchar(100)  NOT NULL,
    endereco            varchar(150),
    cidade              varchar(100),
    uf                  varchar(2),
    posto_agencia       varchar(5),
    CONSTRAINT agencia_pk PRIMARY KEY (sequencial_agencia),
    CONSTRAINT agencia_banco_fk FOREIGN KEY (codigo_banco) REFERENCES korva_fin.banco (codigo_banco)
);
CREATE INDEX agencia_banco_ix ON korva_fin.agencia (codigo_banco);
COMMENT ON TABLE korva_fin.agencia IS 'Agência';

-- A company's current account with its slip set-up. numero_boleto is the
-- account's nosso-número counter; nosso_numero_ini/fim the range the bank
-- assigned to the account.
CREATE TABLE korva_fin.conta_corrente (
    sequencial_conta_corrente       numeric(10)    NOT NULL,
    sequencial_agencia              numeric(10)    NOT NULL,
    codigo_empresa                  numeric(4)     NOT NULL,
    numero_conta                    varchar(20)    NOT NULL,
    digito                          varchar(2),
    nome                            varchar(100)   NOT NULL,
    ativa                           varchar(1)     NOT NULL DEFAULT 'S',
    id_tipo_conta                   numeric(2),
    numero_boleto                   numeric(20),
    nosso_numero_ini                numeric(20),
    nosso_numero_fim                numeric(20),
    flag_mensagem                   numeric(1)     NOT NULL DEFAULT 0,
    quantidade_resta_msg            numeric(10),
    prefixo_boleto                  varchar(10),
    codigo_cedente                  varchar(20),
    digito_cedente                  varchar(2),
    codigo_empresa_banco            varchar(20),
    identificacao_empresa_cobranca  varchar(30),
    uso_banco_cobranca              varchar(10),
    imprime_digito_verificador      numeric(1)     NOT NULL DEFAULT 0,
    nosso_numero_regra_padrao       numeric(1)     NOT NULL DEFAULT 0,
    aceite_cobranca                 varchar(1)     NOT NULL DEFAULT 'N',
    imprime_endereco_cedente        numeric(1)     NOT NULL DEFAULT 0,
    endereco                        varchar(150),
    numero                          varchar(20),
    bairro                          varchar(100),
    cidade                          varchar(100),
    uf                              varchar(2),
    cep                             varchar(10),
    imprime_sacador_avalista        numeric(1)     NOT NULL DEFAULT 0,
    sacador_avalista                varchar(150),
    sacador_avalista_cnpj           varchar(20),
    cip                             varchar(3),
    boleto_responsabilidade         varchar(1),
    codigo_convenio_pagamento       varchar(20),
    operacao_daycoval               varchar(20),
    utiliza_cobrebemx               numeric(1)     NOT NULL DEFAULT 0,
    linha_digitavel_recib_pagador   numeric(1)     NOT NULL DEFAULT 0,
    nome_beneficiario               varchar(150),
    utiliza_observacao_boleto       numeric(1)     NOT NULL DEFAULT 0,
    observacao_boleto               varchar(4000),
    gerar_obs_padrao_variaveis      numeric(1),
    tipo_impressao_plugboleto       numeric(2),
    CONSTRAINT conta_corrente_pk PRIMARY KEY (sequencial_conta_corrente),
    CONSTRAINT conta_corrente_agencia_fk FOREIGN KEY (sequencial_agencia)
        REFERENCES korva_fin.agencia (sequencial_agencia),
    CONSTRAINT conta_corrente_empresa_fk FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT conta_corrente_ativa_ck CHECK (ativa IN ('S', 'N')),
    CONSTRAINT conta_corrente_faixa_ck CHECK (nosso_numero_ini IS NULL OR nosso_numero_fim IS NULL
                                              OR nosso_numero_ini <= nosso_numero_fim),
    CONSTRAINT conta_corrente_numero_boleto_ck CHECK (numero_boleto >= 0)
);
CREATE INDEX conta_corrente_empresa_ix ON korva_fin.conta_corrente (codigo_empresa, numero_conta);
CREATE INDEX conta_corrente_agencia_ix ON korva_fin.conta_corrente (sequencial_agencia);
COMMENT ON TABLE korva_fin.conta_corrente IS 'Conta corrente';
COMMENT ON CONSTRAINT conta_corrente_faixa_ck ON korva_fin.conta_corrente
    IS 'O início da faixa de nosso número não pode ser maior que o fim.';

-- The bank's default account.
ALTER TABLE korva_fin.banco
    ADD CONSTRAINT banco_conta_corrente_fk FOREIGN KEY (sequencial_conta_corrente)
        REFERENCES korva_fin.conta_corrente (sequencial_conta_corrente);

CREATE TABLE korva_fin.carteira (
    id_carteira         numeric(10)   NOT NULL,
    codigo_banco        numeric(3)    NOT NULL,
    carteira            varchar(5)    NOT NULL,
    descricao           varchar(100),
    carteira_impressao  varchar(10),
    especie_boleto      varchar(5),
    dias_protesto       numeric(3),
    tipo_cobranca       numeric(2),
    CONSTRAINT carteira_pk PRIMARY KEY (id_carteira),
    CONSTRAINT carteira_banco_fk FOREIGN KEY (codigo_banco) REFERENCES korva_fin.banco (codigo_banco)
);
COMMENT ON TABLE korva_fin.carteira IS 'Carteira de cobrança';

-- Charge type of a title; tipo 'CO' is bank collection (slip).
CREATE TABLE korva_fin.especie_cobranca (
    id_especie_cobranca           numeric(5)     NOT NULL,
    descricao                     varchar(100)   NOT NULL,
    tipo                          varchar(2)     NOT NULL,
    codigo_banco                  numeric(3),
    id_carteira                   numeric(10),
    valor_minimo_boleto           numeric(15,2),
    nao_emite_boleto_faturamento  numeric(1),
    taxa_adicional                numeric(15,2),
    multa                         numeric(7,4),
    percentual_mora_diaria        numeric(7,4),
    impressao_vencimento_fat      varchar(1),
    tipo_identificador_boleto     numeric(2),
    cobranca_registrada           numeric(1),
    CONSTRAINT especie_cobranca_pk PRIMARY KEY (id_especie_cobranca),
    CONSTRAINT especie_cobranca_banco_fk FOREIGN KEY (codigo_banco) REFERENCES korva_fin.banco (codigo_banco),
    CONSTRAINT especie_cobranca_carteira_fk FOREIGN KEY (id_carteira) REFERENCES korva_fin.carteira (id_carteira),
    CONSTRAINT especie_cobranca_banco_ck CHECK (tipo <> 'CO' OR codigo_banco IS NOT NULL)
);
COMMENT ON TABLE korva_fin.especie_cobranca IS 'Espécie de cobrança';
COMMENT ON CONSTRAINT especie_cobranca_banco_ck ON korva_fin.especie_cobranca
    IS 'Uma espécie de cobrança bancária precisa informar o banco.';

-- Accounts that may be used with a charge type.
CREATE TABLE korva_fin.conta_corrente_especie (
    sequencial_conta_corrente  numeric(10)  NOT NULL,
    id_especie_cobranca        numeric(5)   NOT NULL,
    CONSTRAINT conta_corrente_especie_pk PRIMARY KEY (id_especie_cobranca, sequencial_conta_corrente),
    CONSTRAINT conta_corrente_especie_conta_fk FOREIGN KEY (sequencial_conta_corrente)
        REFERENCES korva_fin.conta_corrente (sequencial_conta_corrente) ON DELETE CASCADE,
    CONSTRAINT conta_corrente_especie_especie_fk FOREIGN KEY (id_especie_cobranca)
        REFERENCES korva_fin.especie_cobranca (id_especie_cobranca) ON DELETE CASCADE
);
COMMENT ON TABLE korva_fin.conta_corrente_especie IS 'Conta corrente da espécie de cobrança';

-- Collection instructions (1 = registration at the bank). tipo_complemento
-- 'C' text, 'N' number; campo_modificacao 'A' changes the abatement, with
-- tipo_modificacao 'S' subtracting.
CREATE TABLE korva_fin.instrucao_cobranca (
    codigo_instrucao_cobranca  numeric(5)    NOT NULL,
    descricao                  varchar(100)  NOT NULL,
    tipo_complemento           varchar(1),
    tipo_modificacao           varchar(1),
    campo_modificacao          varchar(1),
    CONSTRAINT instrucao_cobranca_pk PRIMARY KEY (codigo_instrucao_cobranca)
);
COMMENT ON TABLE korva_fin.instrucao_cobranca IS 'Instrução de cobrança';

-- How a bank receives an instruction; nao_enviar 1: never sent in a remittance.
CREATE TABLE korva_fin.instrucao_banco (
    codigo_banco               numeric(3)   NOT NULL,
    codigo_instrucao_cobranca  numeric(5)   NOT NULL,
    codigo_instrucao_banco     varchar(5),
    nao_enviar                 numeric(1)   NOT NULL DEFAULT 0,
    CONSTRAINT instrucao_banco_pk PRIMARY KEY (codigo_banco, codigo_instrucao_cobranca),
    CONSTRAINT instrucao_banco_banco_fk FOREIGN KEY (codigo_banco) REFERENCES korva_fin.banco (codigo_banco),
    CONSTRAINT instrucao_banco_instrucao_fk FOREIGN KEY (codigo_instrucao_cobranca)
        REFERENCES korva_fin.instrucao_cobranca (codigo_instrucao_cobranca)
);
COMMENT ON TABLE korva_fin.instrucao_banco IS 'Instrução por banco';

-- The finance side of a customer entity. tipo_pessoa 'F' natural person.
CREATE TABLE korva_fin.cliente (
    codigo_cliente          numeric(10)   NOT NULL,
    id_entidade             numeric(10)   NOT NULL,
    razao_social            varchar(150)  NOT NULL,
    cgc                     varchar(20),
    tipo_pessoa             varchar(1)    NOT NULL DEFAULT 'J',
    endereco                varchar(150),
    numero                  varchar(20),
    complemento             varchar(100),
    bairro                  varchar(100),
    cep                     varchar(8),
    endereco_cobranca       varchar(150),
    numero_cobranca         varchar(20),
    bairro_cobranca         varchar(100),
    cep_cobranca            varchar(8),
    utiliza_mora_diaria     numeric(1)    NOT NULL DEFAULT 0,
    percentual_mora_diaria  numeric(7,4),
    codigo_representante    numeric(10),
    CONSTRAINT cliente_pk PRIMARY KEY (codigo_cliente),
    CONSTRAINT cliente_entidade_uk UNIQUE (id_entidade),
    CONSTRAINT cliente_entidade_fk FOREIGN KEY (id_entidade) REFERENCES korva_ven.entidade (id_entidade),
    CONSTRAINT cliente_tipo_pessoa_ck CHECK (tipo_pessoa IN ('F', 'J'))
);
COMMENT ON TABLE korva_fin.cliente IS 'Cliente';
COMMENT ON CONSTRAINT cliente_entidade_uk ON korva_fin.cliente IS 'Esta entidade já possui cadastro de cliente.';

CREATE TABLE korva_fin.instrucao_cliente (
    codigo_cliente             numeric(10)   NOT NULL,
    codigo_instrucao_cobranca  numeric(5)    NOT NULL,
    complemento                varchar(100),
    CONSTRAINT instrucao_cliente_pk PRIMARY KEY (codigo_cliente, codigo_instrucao_cobranca),
    CONSTRAINT instrucao_cliente_cliente_fk FOREIGN KEY (codigo_cliente)
        REFERENCES korva_fin.cliente (codigo_cliente) ON DELETE CASCADE,
    CONSTRAINT instrucao_cliente_instrucao_fk FOREIGN KEY (codigo_instrucao_cobranca)
        REFERENCES korva_fin.instrucao_cobranca (codigo_instrucao_cobranca)
);
COMMENT ON TABLE korva_fin.instrucao_cliente IS 'Instrução de cobrança do cliente';

-- Settlement types: 'R' money received, 'F' replaced by a freight invoice,
-- 'C' cancellation.
CREATE TABLE korva_fin.tipo_baixa (
    codigo_tipo_baixa  numeric(5)    NOT NULL,
    descricao          varchar(100)  NOT NULL,
    tipo               varchar(1)    NOT NULL,
    CONSTRAINT tipo_baixa_pk PRIMARY KEY (codigo_tipo_baixa),
    CONSTRAINT tipo_baixa_tipo_ck CHECK (tipo IN ('R', 'F', 'C'))
);
COMMENT ON TABLE korva_fin.tipo_baixa IS 'Tipo de baixa';

-- Finance parameters, one row per company. codigo_baixa_fatura: how the CT-e
-- titles are settled when an invoice replaces them.
CREATE TABLE korva_fin.parametros (
    codigo_empresa               numeric(4)    NOT NULL,
    imprime_comprovante_entrega  numeric(1)    NOT NULL DEFAULT 0,
    caminho_imagens_cobrebemx    varchar(255),
    enviar_email_boleto          numeric(1)    NOT NULL DEFAULT 0,
    id_auto_texto                numeric(10),
    codigo_baixa_fatura          numeric(5),
    CONSTRAINT parametros_fin_pk PRIMARY KEY (codigo_empresa),
    CONSTRAINT parametros_fin_empresa_fk FOREIGN KEY (codigo_empresa)
        REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT parametros_fin_auto_texto_fk FOREIGN KEY (id_auto_texto)
        REFERENCES korva.auto_texto (id_auto_texto),
    CONSTRAINT parametros_fin_baixa_fk FOREIGN KEY (codigo_baixa_fatura)
        REFERENCES korva_fin.tipo_baixa (codigo_tipo_baixa)
);
COMMENT ON TABLE korva_fin.parametros IS 'Parâmetros financeiros';

ALTER TABLE korva_ven.parametros
    ADD CONSTRAINT parametros_ven_instrucao_fk FOREIGN KEY (codigo_instrucao_cobranca)
        REFERENCES korva_fin.instrucao_cobranca (codigo_instrucao_cobranca),
    ADD CONSTRAINT parametros_ven_instrucao_canc_fk FOREIGN KEY (codigo_instrucao_cancelamento)
        REFERENCES korva_fin.instrucao_cobranca (codigo_instrucao_cobranca),
    ADD CONSTRAINT parametros_ven_baixa_canc_fk FOREIGN KEY (codigo_baixa_cancelamento_nota)
        REFERENCES korva_fin.tipo_baixa (codigo_tipo_baixa);

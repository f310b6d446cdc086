-- Transport documents (CT-e) with their trip and order data, weighing
-- tickets, shipped invoices and receivable titles. The invoicing only reads
-- them.

-- tomador_papel names the party that pays the freight: 0 sender, 1 shipper,
-- 2 receiver, 3 addressee, anything else the separately named payer.
-- situacao 'C': cancelled. origem 'M': typed by hand. tipo_cte: 0 normal,
-- 1 complement, 2 annulment, 3 substitute.
CREATE TABLE korva_fis.cte (
    id_cte                         numeric(15)    NOT NULL,
    codigo_empresa                 numeric(4)     NOT NULL,
    id_cte_viagem                  numeric(15),
    numero_documento               numeric(10)    NOT NULL,
    serie                          varchar(3)     NOT NULL,
    especie                        varchar(10)    NOT NULL DEFAULT 'CTE',
    modelo_documento_fiscal        varchar(2)     NOT NULL DEFAULT '57',
    chave_acesso                   varchar(44),
    data_emissao                   timestamp(0)   NOT NULL,
    situacao                       varchar(1)     NOT NULL DEFAULT 'A',
    origem                         varchar(1)     NOT NULL DEFAULT 'A',
    tipo_cte                       numeric(1)     NOT NULL DEFAULT 0,
    tomador_papel                  numeric(1)     NOT NULL,
    emitente_id_entidade           numeric(10),
    remetente_id_entidade          numeric(10),
    expedidor_id_entidade          numeric(10),
    recebedor_id_entidade          numeric(10),
    destinatario_id_entidade       numeric(10),
    tomador_id_entidade            numeric(10),
    remetente_cidade               varchar(100),
    remetente_uf                   varchar(2),
    recebedor_cidade               varchar(100),
    recebedor_uf                   varchar(2),
    produto_predominante           varchar(100),
    valor_prestacao_servico_total  numeric(15,2)  NOT NULL DEFAULT 0,
    valor_prestacao_serv_receber   numeric(15,2),
    valor_quebra_peso              numeric(15,2),
    valor_ganho_peso               numeric(15,2),
    icms_valor                     numeric(15,2),
    -- The paying customer, decoded from tomador_papel; lets the invoicing find
    -- a customer's CT-e by index.
    id_tomador                     numeric(10)    GENERATED ALWAYS AS (
        CASE tomador_papel
            WHEN 0 THEN remetente_id_entidade
            WHEN 1 THEN expedidor_id_entidade
            WHEN 2 THEN recebedor_id_entidade
            WHEN 3 THEN destinatario_id_entidade
            ELSE tomador_id_entidade
        END) STORED,
    -- Whether the CT-e may still be billed in an invoice; kept by the
    -- database itself (61_cte_faturavel.sql), never written by a client.
    faturavel                      boolean        NOT NULL DEFAULT false,
    CONSTRAINT cte_pk PRIMARY KEY (id_cte),
    CONSTRAINT cte_empresa_fk FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT cte_emitente_fk FOREIGN KEY (emitente_id_entidade) REFERENCES korva_ven.entidade (id_entidade),
    CONSTRAINT cte_remetente_fk FOREIGN KEY (remetente_id_entidade) REFERENCES korva_ven.entidade (id_entidade),
    CONSTRAINT cte_expedidor_fk FOREIGN KEY (expedidor_id_entidade) REFERENCES korva_ven.entidade (id_entidade),
    CONSTRAINT cte_recebedor_fk FOREIGN KEY (recebedor_id_entidade) REFERENCES korva_ven.entidade (id_entidade),
    CONSTRAINT cte_destinatario_fk FOREIGN KEY (destinatario_id_entidade) REFERENCES korva_ven.entidade (id_entidade),
    CONSTRAINT cte_tomador_fk FOREIGN KEY (tomador_id_entidade) REFERENCES korva_ven.entidade (id_entidade),
    CONSTRAINT cte_tipo_ck CHECK (tipo_cte IN (0, 1, 2, 3))
);
CREATE INDEX cte_tomador_ix ON korva_fis.cte (id_tomador, data_emissao);
CREATE INDEX cte_empresa_ix ON korva_fis.cte (codigo_empresa, data_emissao);
CREATE INDEX cte_numero_ix ON korva_fis.cte (numero_documento);
-- The CT-e selection of an invoice: a customer's billable CT-e in issue order,
-- without visiting the many it already billed.
CREATE INDEX cte_faturavel_ix ON korva_fis.cte (id_tomador, data_emissao, id_cte) WHERE faturavel;
COMMENT ON TABLE korva_fis.cte IS 'CT-e';

-- Units of measure of a CT-e order, by their code in the CT-e layout.
CREATE VIEW korva_fis.v_cte_unidade_medida (codigo_unidade_medida_cte, descricao) AS
    VALUES ('00'::varchar(2), 'M3'::varchar(10)),
           ('01', 'KG'),
           ('02', 'TON'),
           ('03', 'UN'),
           ('04', 'LTS');
COMMENT ON VIEW korva_fis.v_cte_unidade_medida IS 'Unidades de medida do CT-e';

CREATE TABLE korva_fis.cte_pedido (
    id_cte_pedido              numeric(15)   NOT NULL,
    codigo_empresa             numeric(4)    NOT NULL,
    id_entidade                numeric(10),
    descricao                  varchar(150),
    codigo_unidade_medida_cte  varchar(2),
    CONSTRAINT cte_pedido_pk PRIMARY KEY (id_cte_pedido),
    CONSTRAINT cte_pedido_empresa_fk FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT cte_pedido_entidade_fk FOREIGN KEY (id_entidade) REFERENCES korva_ven.entidade (id_entidade)
);
COMMENT ON TABLE korva_fis.cte_pedido IS 'Pedido de frete';

-- Trip data of a CT-e (at most one row per CT-e).
CREATE TABLE korva_fis.cte_viagem_pedido (
    id_cte_viagem_pedido      numeric(15)    NOT NULL,
    id_cte                    numeric(15)    NOT NULL,
    id_cte_pedido             numeric(15),
    id_modelo_documento       numeric(5),
    quantidade_carga          numeric(15,3),
    peso_chegada              numeric(15,3),
    valor_cte_utilizado       numeric(15,2),
    carta_frete_seguro_valor  numeric(15,2),
    valor_despesas_seguro     numeric(15,2),
    CONSTRAINT cte_viagem_pedido_pk PRIMARY KEY (id_cte_viagem_pedido),
    -- Carries what the CT-e selection shows, so its rows need no table visit.
    CONSTRAINT cte_viagem_pedido_cte_uk UNIQUE (id_cte)
        INCLUDE (quantidade_carga, valor_cte_utilizado, carta_frete_seguro_valor),
    CONSTRAINT cte_viagem_pedido_cte_fk FOREIGN KEY (id_cte) REFERENCES korva_fis.cte (id_cte) ON DELETE CASCADE,
    CONSTRAINT cte_viagem_pedido_pedido_fk FOREIGN KEY (id_cte_pedido) REFERENCES korva_fis.cte_pedido (id_cte_pedido)
);
COMMENT ON TABLE korva_fis.cte_viagem_pedido IS 'Viagem do CT-e';

-- Freight letters of a CT-e with the weighing ticket number.
CREATE TABLE korva_fis.cte_carta_frete (
    id_cte_carta_frete  numeric(15)    NOT NULL,
    id_cte              numeric(15)    NOT NULL,
    numero_pesagem      varchar(20),
    valor               numeric(15,2),
    CONSTRAINT cte_carta_frete_pk PRIMARY KEY (id_cte_carta_frete),
    CONSTRAINT cte_carta_frete_cte_fk FOREIGN KEY (id_cte) REFERENCES korva_fis.cte (id_cte) ON DELETE CASCADE
);
CREATE INDEX cte_carta_frete_cte_ix ON korva_fis.cte_carta_frete (id_cte, numero_pesagem);
COMMENT ON TABLE korva_fis.cte_carta_frete IS 'Carta frete do CT-e';

-- Invoices of the goods carried (shipment invoices).
CREATE TABLE korva_fis.cte_nota_embarque (
    id_cte_nota_embarque  numeric(15)    NOT NULL,
    id_cte                numeric(15)    NOT NULL,
    numero_nota           numeric(10)    NOT NULL,
    serie_nota            varchar(3),
    chave_nfe             varchar(44),
    valor_nota            numeric(15,2),
    CONSTRAINT cte_nota_embarque_pk PRIMARY KEY (id_cte_nota_embarque),
    CONSTRAINT cte_nota_embarque_cte_fk FOREIGN KEY (id_cte) REFERENCES korva_fis.cte (id_cte) ON DELETE CASCADE
);
CREATE INDEX cte_nota_embarque_cte_ix ON korva_fis.cte_nota_embarque (id_cte);
COMMENT ON TABLE korva_fis.cte_nota_embarque IS 'Nota fiscal embarcada no CT-e';

-- Receivable titles of a CT-e.
CREATE TABLE korva_fis.cte_titulo_receber (
    id_cte                     numeric(15)  NOT NULL,
    sequencial_titulo_receber  numeric(15)  NOT NULL,
    CONSTRAINT cte_titulo_receber_pk PRIMARY KEY (id_cte, sequencial_titulo_receber),
    CONSTRAINT cte_titulo_receber_cte_fk FOREIGN KEY (id_cte) REFERENCES korva_fis.cte (id_cte),
    CONSTRAINT cte_titulo_receber_titulo_fk FOREIGN KEY (sequencial_titulo_receber)
        REFERENCES korva_fin.titulo_receber (sequencial_titulo_receber)
);
CREATE INDEX cte_titulo_receber_titulo_ix ON korva_fis.cte_titulo_receber (sequencial_titulo_receber);
COMMENT ON TABLE korva_fis.cte_titulo_receber IS 'Título do CT-e';

-- Freight invoices (a paying customer's CT-e billed together through one
-- receivable title), their items, and the accounting refusals of a session.

CREATE SEQUENCE korva_fis.sq_cte_fatura;
CREATE SEQUENCE korva_fis.sq_cte_fatura_item;

-- situacao: 'A' open, 'F' closed (converted into the receivable title
-- sequencial_titulo_convertido), 'C' cancelled (final). The totals are
-- recomputed from the items by pkg_cte_fatura.
CREATE TABLE korva_fis.cte_fatura (
    id_cte_fatura                 numeric(15)    NOT NULL,
    numero_fatura                 varchar(20)    NOT NULL,
    data_vencimento               timestamp(0)   NOT NULL,
    data_emissao                  timestamp(0)   NOT NULL,
    data_criacao                  timestamp(0)   NOT NULL DEFAULT LOCALTIMESTAMP(0),
    usuario_criacao               varchar(63)    NOT NULL DEFAULT session_user,
    codigo_empresa                numeric(4)     NOT NULL,
    situacao                      varchar(1)     NOT NULL DEFAULT 'A',
    id_entidade_tomador           numeric(10)    NOT NULL,
    conta_bancaria                varchar(20),
    sequencial_conta_corrente     numeric(10)    NOT NULL,
    codigo_instrucao              numeric(5)     NOT NULL,
    id_especie_cobranca           numeric(5)     NOT NULL,
    desconta_quebra_peso          numeric(1)     NOT NULL DEFAULT 0,
    observacao                    text,
    sequencial_titulo_convertido  numeric(15),
    cancelamento_data             timestamp(0),
    cancelamento_motivo           varchar(500),
    quantidade_cte                numeric(6)     NOT NULL DEFAULT 0,
    valor_total                   numeric(15,2)  NOT NULL DEFAULT 0,
    valor_quebra_peso             numeric(15,2)  NOT NULL DEFAULT 0,
    valor_liquido                 numeric(15,2)  NOT NULL DEFAULT 0,
    CONSTRAINT cte_fatura_pk PRIMARY KEY (id_cte_fatura),
    CONSTRAINT cte_fatura_numero_uk UNIQUE (numero_fatura),
    CONSTRAINT cte_fatura_empresa_fk FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT cte_fatura_tomador_fk FOREIGN KEY (id_entidade_tomador) REFERENCES korva_ven.entidade (id_entidade),
    CONSTRAINT cte_fatura_conta_fk FOREIGN KEY (sequencial_conta_corrente)
        REFERENCES korva_fin.conta_corrente (sequencial_conta_corrente),
    CONSTRAINT cte_fatura_instrucao_fk FOREIGN KEY (codigo_instrucao)
        REFERENCES korva_fin.instrucao_cobranca (codigo_instrucao_cobranca),
    CONSTRAINT cte_fatura_especie_fk FOREIGN KEY (id_especie_cobranca)
        REFERENCES korva_fin.especie_cobranca (id_especie_cobranca),
    CONSTRAINT cte_fatura_titulo_fk FOREIGN KEY (sequencial_titulo_convertido)
        REFERENCES korva_fin.titulo_receber (sequencial_titulo_receber),
    CONSTRAINT cte_fatura_situacao_ck CHECK (situacao IN ('A', 'F', 'C')),
    CONSTRAINT cte_fatura_quebra_ck CHECK (desconta_quebra_peso IN (0, 1)),
    CONSTRAINT cte_fatura_aberta_sem_titulo_ck CHECK (situacao <> 'A' OR coalesce(sequencial_titulo_convertido, 0) = 0),
    CONSTRAINT cte_fatura_fechada_com_titulo_ck CHECK (situacao <> 'F' OR sequencial_titulo_convertido > 0),
    CONSTRAINT cte_fatura_cancelada_data_ck CHECK (situacao <> 'C' OR cancelamento_data IS NOT NULL)
);
CREATE INDEX cte_fatura_tomador_ix ON korva_fis.cte_fatura (codigo_empresa, id_entidade_tomador, situacao, data_emissao);
CREATE INDEX cte_fatura_situacao_ix ON korva_fis.cte_fatura (codigo_empresa, situacao, data_emissao);
CREATE INDEX cte_fatura_titulo_ix ON korva_fis.cte_fatura (sequencial_titulo_convertido);
COMMENT ON TABLE korva_fis.cte_fatura IS 'Fatura de CT-e';
COMMENT ON COLUMN korva_fis.cte_fatura.sequencial_conta_corrente IS 'Conta Corrente';
COMMENT ON COLUMN korva_fis.cte_fatura.id_especie_cobranca IS 'Espécie de Cobrança';
COMMENT ON COLUMN korva_fis.cte_fatura.codigo_instrucao IS 'Instrução de Cobrança';
COMMENT ON COLUMN korva_fis.cte_fatura.id_entidade_tomador IS 'Tomador';
COMMENT ON CONSTRAINT cte_fatura_numero_uk ON korva_fis.cte_fatura IS 'Já existe uma fatura com este número.';
COMMENT ON CONSTRAINT cte_fatura_situacao_ck ON korva_fis.cte_fatura
    IS 'A situação da fatura deve ser A (Aberta), F (Fechada) ou C (Cancelada).';
COMMENT ON CONSTRAINT cte_fatura_aberta_sem_titulo_ck ON korva_fis.cte_fatura
    IS 'Uma fatura aberta não pode ter título convertido.';
COMMENT ON CONSTRAINT cte_fatura_fechada_com_titulo_ck ON korva_fis.cte_fatura
    IS 'Uma fatura só fica fechada com o seu título convertido: feche-a pelo comando Fechar.';

-- cancelado mirrors the invoice's cancellation (kept by the database): a CT-e
-- may be an item of any number of cancelled invoices but of one live invoice.
CREATE TABLE korva_fis.cte_fatura_item (
    id_cte_fatura_item  numeric(15)  NOT NULL,
    id_cte_fatura       numeric(15)  NOT NULL,
    id_cte              numeric(15)  NOT NULL,
    cancelado           numeric(1)   NOT NULL DEFAULT 0,
    CONSTRAINT cte_fatura_item_pk PRIMARY KEY (id_cte_fatura_item),
    CONSTRAINT cte_fatura_item_fatura_fk FOREIGN KEY (id_cte_fatura)
        REFERENCES korva_fis.cte_fatura (id_cte_fatura) ON DELETE CASCADE,
    CONSTRAINT cte_fatura_item_cte_fk FOREIGN KEY (id_cte) REFERENCES korva_fis.cte (id_cte),
    CONSTRAINT cte_fatura_item_cancelado_ck CHECK (cancelado IN (0, 1))
);
CREATE UNIQUE INDEX cte_fatura_item_cte_ativo_uk ON korva_fis.cte_fatura_item (id_cte) WHERE cancelado = 0;
CREATE INDEX cte_fatura_item_fatura_ix ON korva_fis.cte_fatura_item (id_cte_fatura, id_cte);
CREATE INDEX cte_fatura_item_cte_ix ON korva_fis.cte_fatura_item (id_cte);
COMMENT ON TABLE korva_fis.cte_fatura_item IS 'CT-e da fatura';
COMMENT ON INDEX korva_fis.cte_fatura_item_cte_ativo_uk IS 'O CT-e já pertence a outra fatura que não está cancelada.';

ALTER TABLE korva_fin.titulo_receber_baixa
    ADD CONSTRAINT titulo_receber_baixa_fatura_fk FOREIGN KEY (id_cte_fatura)
        REFERENCES korva_fis.cte_fatura (id_cte_fatura);

-- Reasons why the online accounting refused an operation of this session.
CREATE TABLE korva_fis.inconsistencia_contabilizacao_dados (
    sessao          varchar(40)    NOT NULL DEFAULT korva.sessao_atual(),
    codigo_empresa  numeric(4),
    data            timestamp(0),
    chave           numeric(15),
    especie         varchar(50),
    documento       varchar(50),
    descricao_erro  text
);
COMMENT ON TABLE korva_fis.inconsistencia_contabilizacao_dados IS 'Inconsistências contábeis';
CREATE INDEX inconsistencia_contabilizacao_sessao_ix ON korva_fis.inconsistencia_contabilizacao_dados (sessao);
CREATE TRIGGER inconsistencia_contabilizacao_limpa AFTER DELETE ON korva_fis.inconsistencia_contabilizacao_dados
    FOR EACH STATEMENT EXECUTE FUNCTION korva.limpa_sessoes_encerradas();

CREATE VIEW korva_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM korva_fis.inconsistencia_contabilizacao_dados
     WHERE sessao = korva.sessao_atual()
    WITH LOCAL CHECK OPTION;
COMMENT ON VIEW korva_fis.inconsistencia_contabilizacao IS 'Inconsistências contábeis';

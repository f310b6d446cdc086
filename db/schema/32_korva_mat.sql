-- Materials: output invoices (titles may originate from them).

CREATE TABLE korva_mat.nota_saida (
    sequencial_nota_saida  numeric(15)    NOT NULL,
    codigo_empresa         numeric(4)     NOT NULL,
    nota_saida             numeric(10)    NOT NULL,
    serie                  varchar(3),
    data_emissao           timestamp(0)   NOT NULL,
    id_entidade            numeric(10),
    valor_total            numeric(15,2),
    CONSTRAINT nota_saida_pk PRIMARY KEY (sequencial_nota_saida),
    CONSTRAINT nota_saida_empresa_fk FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa),
    CONSTRAINT nota_saida_entidade_fk FOREIGN KEY (id_entidade) REFERENCES korva_ven.entidade (id_entidade)
);
COMMENT ON TABLE korva_mat.nota_saida IS 'Nota fiscal de saída';

-- Human resources: employees, with the database user each one logs in as.

CREATE TABLE korva_rh.funcionario (
    id_funcionario               numeric(10)   NOT NULL,
    nome                         varchar(150)  NOT NULL,
    username                     varchar(63),
    codigo_empresa               numeric(4),
    -- 'V': slips and documents are opened for viewing instead of printed.
    modo_emissao_documento_edoc  varchar(1),
    CONSTRAINT funcionario_pk PRIMARY KEY (id_funcionario),
    CONSTRAINT funcionario_empresa_fk FOREIGN KEY (codigo_empresa) REFERENCES korva_fis.empresa (codigo_empresa)
);
CREATE INDEX funcionario_username_ix ON korva_rh.funcionario (username);
COMMENT ON TABLE korva_rh.funcionario IS 'Funcionário';

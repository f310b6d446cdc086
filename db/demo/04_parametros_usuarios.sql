-- Sales and finance parameters of the companies, the boleto e-mail template,
-- and the users of the demonstration with their rights and companies.

INSERT INTO korva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
    (1, 'ENVIO DE BOLETO - EXPRESSO SERRA DOURADA', 'cobranca@serradourada.com.br'),
    (2, 'ENVIO DE BOLETO - RODOCERRADO', 'cobranca@rodocerrado.com.br'),
    (3, 'ENVIO DE BOLETO - SEM REMETENTE', NULL);

INSERT INTO korva.auto_texto (id_auto_texto, descricao, assunto, mensagem, id_processo_notificacao) VALUES
    (1, 'E-MAIL DE BOLETO DE FATURA DE FRETE',
     'Boleto <EMPRESA_RAZAO_SOCIAL> - vencimento em <TITULO_DATA_VENCIMENTO>',
     E'Prezado cliente <CLIENTE_RAZAO_SOCIAL> (CNPJ/CPF <CLIENTE_CNPJ>),\n\n'
     || E'Segue anexo o boleto referente aos serviços de transporte prestados por <EMPRESA_RAZAO_SOCIAL>, '
     || E'com vencimento em <TITULO_DATA_VENCIMENTO>.\n\n'
     || E'Arquivo anexo: <LISTA_ANEXO>\n\n'
     || E'Caso o pagamento já tenha sido efetuado, por favor desconsidere esta mensagem. '
     || E'Dúvidas podem ser tratadas com o nosso setor financeiro respondendo a este e-mail.\n\n'
     || E'Atenciosamente,\n\n'
     || E'<EMPRESA_RAZAO_SOCIAL>\n'
     || E'CNPJ <EMPRESA_CNPJ>\n'
     || E'<EMPRESA_ENDERECO> - <EMPRESA_CIDADE>/<EMPRESA_UF> - CEP <EMPRESA_CEP>',
     1),
    (2, 'E-MAIL DE BOLETO - RODOCERRADO',
     '<EMPRESA_RAZAO_SOCIAL>: boleto com vencimento em <TITULO_DATA_VENCIMENTO>',
     E'Olá, <CLIENTE_RAZAO_SOCIAL>.\n\n'
     || E'Enviamos em anexo (<LISTA_ANEXO>) o boleto da sua fatura de frete, '
     || E'com vencimento em <TITULO_DATA_VENCIMENTO>.\n\n'
     || E'<EMPRESA_RAZAO_SOCIAL> - <EMPRESA_CIDADE>/<EMPRESA_UF>',
     2);

-- Sales parameters. Company 3 has no charge instruction: it cannot create
-- invoices ("Instrução de fatura não parametrizada").
INSERT INTO korva_ven.parametros (codigo_empresa, emitente_id_entidade, codigo_instrucao_cobranca,
                                  codigo_instrucao_cancelamento, codigo_baixa_cancelamento_nota,
                                  valor_minimo_boleto, taxa_adicional, desconto_abatimento_boleto) VALUES
    (1, 100001, 1, 9, 20, 5.00, 0.00, 1),
    (2, 100002, 1, 9, 20, 5.00, 2.50, 0),
    (3, 100003, NULL, 9, 20, 5.00, 0.00, 0);

INSERT INTO korva_fin.parametros (codigo_empresa, imprime_comprovante_entrega, caminho_imagens_cobrebemx,
                                  enviar_email_boleto, id_auto_texto, codigo_baixa_fatura) VALUES
    (1, 0, NULL, 1, 1, 10),
    (2, 1, NULL, 1, 2, 10),
    (3, 0, NULL, 0, NULL, 10);

-- Users. Roles are cluster-wide: created once, reused by every database of
-- the server. They log in without a password (the demonstration server trusts
-- its private socket) and act through the module's role.
DO $$
DECLARE
    v_usuario text;
BEGIN
    FOREACH v_usuario IN ARRAY ARRAY['asouza', 'bmartins', 'clima', 'dferreira', 'eoliveira'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = v_usuario) THEN
            EXECUTE format('CREATE ROLE %I LOGIN', v_usuario);
        END IF;
        IF NOT pg_has_role(v_usuario, 'korva_user', 'MEMBER') THEN
            EXECUTE format('GRANT korva_user TO %I', v_usuario);
        END IF;
    END LOOP;
END
$$;

CREATE TABLE korva_demo.usuario (
    usuario    text PRIMARY KEY,
    nome       text NOT NULL,
    no_insert  integer,   -- null: no rights row at all
    no_update  integer,
    no_delete  integer,
    empresas   integer[] NOT NULL,
    modo_edoc  text
);
-- Ana supervises billing (every right, every company); Bruno bills but does
-- not delete; Carla only consults; Diego changes and deletes but does not
-- create; Eduarda has no rights row, so she has no rights at all. Whoever
-- builds the database (the server's administrator in the demonstration) gets
-- every right and every company.
INSERT INTO korva_demo.usuario VALUES
    ('asouza',    'ANA PAULA SOUZA',       0, 0, 0, ARRAY[1, 2, 3], 'V'),
    ('bmartins',  'BRUNO MARTINS',         0, 0, 1, ARRAY[1, 2],    NULL),
    ('clima',     'CARLA LIMA',            1, 1, 1, ARRAY[1],       'V'),
    ('dferreira', 'DIEGO FERREIRA',        1, 0, 0, ARRAY[2],       NULL),
    ('eoliveira', 'EDUARDA OLIVEIRA',      NULL, NULL, NULL, ARRAY[3], NULL),
    (session_user, 'ADMINISTRADOR DO SISTEMA', 0, 0, 0, ARRAY[1, 2, 3], 'V')
ON CONFLICT (usuario) DO NOTHING;

INSERT INTO korva.usuario_permissao (usuario, no_insert, no_update, no_delete)
SELECT usuario, no_insert, no_update, no_delete FROM korva_demo.usuario WHERE no_insert IS NOT NULL;

INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)
SELECT usuario, unnest(empresas) FROM korva_demo.usuario;

INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, codigo_empresa, modo_emissao_documento_edoc)
SELECT row_number() OVER (ORDER BY usuario = session_user, usuario), nome, usuario, empresas[1], modo_edoc
  FROM korva_demo.usuario;

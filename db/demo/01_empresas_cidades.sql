-- Installation settings, the three carrier companies of the group, and the
-- cities of the demonstration addresses.

INSERT INTO korva.config_korva (id_config_korva, calculo_faturamento, calculo_mora, calculo_multa)
VALUES (1, 'METODO_A', 'METODO_A', 'METODO_A');

-- The installation's scrambling key of the homologation keys (47 characters,
-- the same for every installation sharing the database).
UPDATE korva.config_korva SET chave_embaralhamento = 'm4Rq8Ve2Lx7Tk1Wz9Nc3Hb6Fd0Sg5Jy-Pu+Ao=Ei#Oc@UtZ';

INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf)
SELECT codigo_cidade, upper(nome), uf FROM korva_demo.cidade;

-- The three carriers. Company 3 has no charge instruction in its sales
-- parameters (see the parameters file), so it cannot create invoices.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco, numero,
                               complemento, bairro, cep, cidade, uf, fone, email, email_financeiro, ramo_atividade)
VALUES
    (1, 'EXPRESSO SERRA DOURADA TRANSPORTES LTDA', 'Serra Dourada',
     korva_demo.formata_cnpj(korva_demo.cnpj_digitos(7391845, 1)), '903.48217-62',
     'Avenida Colombo', '8210', 'Pátio 2', 'Jardim Alvorada', '87035-510', 'MARINGÁ', 'PR',
     '(44) 3218-4500', 'contato@serradourada.com.br', 'financeiro@serradourada.com.br',
     'Transporte rodoviário de cargas'),
    (2, 'RODOCERRADO LOGÍSTICA E TRANSPORTES LTDA', 'Rodocerrado',
     korva_demo.formata_cnpj(korva_demo.cnpj_digitos(18462093, 1)), '13.417.862-5',
     'Rodovia BR-364', 'Km 204', 'Galpão 4', 'Distrito Industrial', '78740-275', 'RONDONÓPOLIS', 'MT',
     '(66) 3411-9200', 'contato@rodocerrado.com.br', 'cobranca@rodocerrado.com.br',
     'Transporte rodoviário de cargas'),
    (3, 'TRANSPORTES VALE DO IGUAÇU LTDA', 'Vale do Iguaçu',
     korva_demo.formata_cnpj(korva_demo.cnpj_digitos(3557210, 1)), '418.20735-11',
     'Avenida Tancredo Neves', '3300', NULL, 'Parque Industrial', '85804-260', 'CASCAVEL', 'PR',
     '(45) 3226-7100', 'contato@valedoiguacu.com.br', 'financeiro@valedoiguacu.com.br',
     'Transporte rodoviário de cargas');

-- Company 1 closed its books up to the end of the month before last.
INSERT INTO korva_fis.fechamento_contabil (codigo_empresa, data_fechamento, usuario, data_alteracao)
VALUES (1, date_trunc('month', current_date) - interval '1 month' - interval '1 day', 'asouza',
        date_trunc('month', current_date) - interval '1 month' + interval '5 days');

INSERT INTO korva_fin.cep (cep, logradouro, bairro, codigo_cidade) VALUES
    ('87035510', 'Avenida Colombo', 'Jardim Alvorada', 4115200),
    ('78740275', 'Rodovia BR-364', 'Distrito Industrial', 5107602),
    ('85804260', 'Avenida Tancredo Neves', 'Parque Industrial', 4104808);

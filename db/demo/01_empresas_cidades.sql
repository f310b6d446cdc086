-- Installation settings, the three carrier companies of the group, and the
-- cities and CEPs the demonstration addresses use.

INSERT INTO korva.config_korva (id_config_korva, calculo_faturamento, calculo_mora, calculo_multa)
VALUES (1, 'METODO_A', 'METODO_A', 'METODO_A');

-- The installation's scrambling key of the homologation keys (47 characters,
-- the same for every installation sharing the database).
UPDATE korva.config_korva SET chave_embaralhamento = 'm4Rq8Ve2Lx7Tk1Wz9Nc3Hb6Fd0Sg5Jy-Pu+Ao=Ei#Oc@UtZ';

-- Cities: IBGE code, name, state, the CEP range of the city (first five
-- digits), area code, and a weight for how often the region ships freight.
CREATE TABLE korva_demo.cidade (
    codigo_cidade  integer PRIMARY KEY,
    nome           text NOT NULL,
    uf             text NOT NULL,
    cep_ini        integer NOT NULL,
    cep_fim        integer NOT NULL,
    ddd            text NOT NULL,
    peso           integer NOT NULL,
    ordem          integer NOT NULL UNIQUE
);
INSERT INTO korva_demo.cidade (codigo_cidade, nome, uf, cep_ini, cep_fim, ddd, peso, ordem) VALUES
    (4115200, 'Maringá',                 'PR', 87000, 87099, '44', 9, 1),
    (4106902, 'Curitiba',                'PR', 80000, 82999, '41', 4, 2),
    (4113700, 'Londrina',                'PR', 86000, 86099, '43', 5, 3),
    (4104808, 'Cascavel',                'PR', 85800, 85824, '45', 7, 4),
    (4119905, 'Ponta Grossa',            'PR', 84000, 84099, '42', 5, 5),
    (4118204, 'Paranaguá',               'PR', 83200, 83249, '41', 8, 6),
    (4127700, 'Toledo',                  'PR', 85900, 85919, '45', 4, 7),
    (4109401, 'Guarapuava',              'PR', 85000, 85099, '42', 3, 8),
    (5107602, 'Rondonópolis',            'MT', 78700, 78739, '66', 8, 9),
    (5103403, 'Cuiabá',                  'MT', 78000, 78109, '65', 3, 10),
    (5107925, 'Sorriso',                 'MT', 78890, 78899, '66', 6, 11),
    (5105259, 'Lucas do Rio Verde',      'MT', 78455, 78459, '65', 5, 12),
    (5107909, 'Sinop',                   'MT', 78550, 78559, '66', 4, 13),
    (5218805, 'Rio Verde',               'GO', 75900, 75909, '64', 6, 14),
    (5208707, 'Goiânia',                 'GO', 74000, 74899, '62', 3, 15),
    (5211909, 'Jataí',                   'GO', 75800, 75809, '64', 3, 16),
    (5002704, 'Campo Grande',            'MS', 79000, 79124, '67', 3, 17),
    (5003702, 'Dourados',                'MS', 79800, 79849, '67', 4, 18),
    (3550308, 'São Paulo',               'SP', 1000,  5999,  '11', 4, 19),
    (3548500, 'Santos',                  'SP', 11000, 11099, '13', 7, 20),
    (3509502, 'Campinas',                'SP', 13000, 13139, '19', 3, 21),
    (3543402, 'Ribeirão Preto',          'SP', 14000, 14114, '16', 3, 22),
    (3170206, 'Uberlândia',              'MG', 38400, 38415, '34', 4, 23),
    (3170107, 'Uberaba',                 'MG', 38000, 38099, '34', 2, 24),
    (4204202, 'Chapecó',                 'SC', 89800, 89816, '49', 3, 25),
    (4216206, 'São Francisco do Sul',    'SC', 89240, 89249, '47', 4, 26),
    (4209102, 'Joinville',               'SC', 89200, 89239, '47', 2, 27),
    (4314100, 'Passo Fundo',             'RS', 99000, 99099, '54', 2, 28),
    (4315602, 'Rio Grande',              'RS', 96200, 96219, '53', 3, 29),
    (4314902, 'Porto Alegre',            'RS', 90000, 91999, '51', 2, 30),
    (2919553, 'Luís Eduardo Magalhães',  'BA', 47850, 47859, '77', 3, 31),
    (2903201, 'Barreiras',               'BA', 47800, 47819, '77', 2, 32);

INSERT INTO korva_fin.cidade (codigo_cidade, nome, uf)
SELECT codigo_cidade, upper(nome), uf FROM korva_demo.cidade;

-- Street and district names the addresses are drawn from.
CREATE TABLE korva_demo.palavras (
    lista  text PRIMARY KEY,
    itens  text[] NOT NULL
);
INSERT INTO korva_demo.palavras (lista, itens) VALUES
    ('logradouro', ARRAY[
        'Avenida Brasil', 'Rua XV de Novembro', 'Avenida das Indústrias', 'Rua Sete de Setembro',
        'Avenida Presidente Vargas', 'Rua Tiradentes', 'Avenida Independência', 'Rua Santos Dumont',
        'Avenida dos Pioneiros', 'Rua Marechal Deodoro', 'Avenida Paraná', 'Rua Duque de Caxias',
        'Rodovia BR-163', 'Rodovia BR-364', 'Rodovia BR-277', 'Rodovia PR-317', 'Avenida Getúlio Vargas',
        'Rua Barão do Rio Branco', 'Avenida Castelo Branco', 'Rua Dom Pedro II', 'Avenida Tancredo Neves',
        'Rua João Pessoa', 'Avenida Juscelino Kubitschek', 'Rua das Palmeiras', 'Avenida Mato Grosso',
        'Rua Rui Barbosa', 'Avenida Goiás', 'Rua Floriano Peixoto', 'Avenida dos Expedicionários',
        'Rua Pedro Álvares Cabral', 'Avenida Portuária', 'Rua Anita Garibaldi', 'Estrada Municipal do Silo',
        'Avenida Ayrton Senna', 'Rua Bento Gonçalves', 'Avenida Contorno Norte']),
    ('bairro', ARRAY[
        'Centro', 'Distrito Industrial', 'Parque Industrial', 'Jardim América', 'Vila Nova', 'Zona Rural',
        'Jardim Alvorada', 'Vila Operária', 'Parque das Laranjeiras', 'Jardim Europa', 'Setor Industrial',
        'Bairro Alto', 'Jardim Paraíso', 'Vila Industrial', 'Jardim Primavera', 'Parque Residencial',
        'Área Portuária', 'Cidade Nova', 'São Cristóvão', 'Santa Terezinha']);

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

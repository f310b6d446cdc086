-- Helpers for building the demonstration data: Brazilian tax numbers with
-- their check digits, CT-e and NF-e access keys, cities and word lists. They
-- live in a schema of their own that the last demo file drops again; the
-- scale generator loads this file too.

CREATE SCHEMA korva_demo;

-- Modulus-11 check digit with weights 2..9 from the right (CT-e / NF-e keys).
CREATE FUNCTION korva_demo.dv_mod11(p_digitos text) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT CASE WHEN s % 11 < 2 THEN 0 ELSE 11 - s % 11 END
      FROM (SELECT sum(substr(reverse(p_digitos), i, 1)::int * (2 + (i - 1) % 8)) AS s
              FROM generate_series(1, length(p_digitos)) AS i) AS t;
$$;

-- The 14 digits of a CNPJ from its 8-digit root and 4-digit branch.
CREATE FUNCTION korva_demo.cnpj_digitos(p_raiz bigint, p_filial integer) RETURNS text
    LANGUAGE plpgsql IMMUTABLE STRICT
AS $$
DECLARE
    v_base text := lpad(p_raiz::text, 8, '0') || lpad(p_filial::text, 4, '0');
    v_pesos1 int[] := ARRAY[5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
    v_pesos2 int[] := ARRAY[6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2];
    v_soma int := 0;
    v_dv int;
BEGIN
    FOR i IN 1..12 LOOP
        v_soma := v_soma + substr(v_base, i, 1)::int * v_pesos1[i];
    END LOOP;
    v_dv := CASE WHEN v_soma % 11 < 2 THEN 0 ELSE 11 - v_soma % 11 END;
    v_base := v_base || v_dv;
    v_soma := 0;
    FOR i IN 1..13 LOOP
        v_soma := v_soma + substr(v_base, i, 1)::int * v_pesos2[i];
    END LOOP;
    v_dv := CASE WHEN v_soma % 11 < 2 THEN 0 ELSE 11 - v_soma % 11 END;
    RETURN v_base || v_dv;
END
$$;

-- The 11 digits of a CPF from its 9-digit base.
CREATE FUNCTION korva_demo.cpf_digitos(p_base bigint) RETURNS text
    LANGUAGE plpgsql IMMUTABLE STRICT
AS $$
DECLARE
    v_base text := lpad(p_base::text, 9, '0');
    v_soma int := 0;
    v_dv int;
BEGIN
    FOR i IN 1..9 LOOP
        v_soma := v_soma + substr(v_base, i, 1)::int * (11 - i);
    END LOOP;
    v_dv := (v_soma * 10) % 11 % 10;
    v_base := v_base || v_dv;
    v_soma := 0;
    FOR i IN 1..10 LOOP
        v_soma := v_soma + substr(v_base, i, 1)::int * (12 - i);
    END LOOP;
    v_dv := (v_soma * 10) % 11 % 10;
    RETURN v_base || v_dv;
END
$$;

CREATE FUNCTION korva_demo.formata_cnpj(p_digitos text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT substr(p_digitos, 1, 2) || '.' || substr(p_digitos, 3, 3) || '.' || substr(p_digitos, 6, 3)
           || '/' || substr(p_digitos, 9, 4) || '-' || substr(p_digitos, 13, 2);
$$;

CREATE FUNCTION korva_demo.formata_cpf(p_digitos text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT substr(p_digitos, 1, 3) || '.' || substr(p_digitos, 4, 3) || '.' || substr(p_digitos, 7, 3)
           || '-' || substr(p_digitos, 10, 2);
$$;

-- 44-digit access key of an electronic fiscal document (CT-e model 57,
-- NF-e model 55): state, year and month, issuer's CNPJ, model, series,
-- number, issue form, random code and check digit.
CREATE FUNCTION korva_demo.chave_acesso(p_uf_ibge integer, p_data timestamp, p_cnpj text,
                                                   p_modelo text, p_serie integer, p_numero bigint,
                                                   p_codigo bigint) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT k || korva_demo.dv_mod11(k)
      FROM (SELECT lpad(p_uf_ibge::text, 2, '0') || to_char(p_data, 'YYMM') || lpad(p_cnpj, 14, '0')
                   || lpad(p_modelo, 2, '0') || lpad(p_serie::text, 3, '0') || lpad(p_numero::text, 9, '0')
                   || '1' || lpad((p_codigo % 100000000)::text, 8, '0') AS k) AS t;
$$;

-- IBGE code of a state, the first two digits of an access key.
CREATE FUNCTION korva_demo.uf_ibge(p_uf text) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT CASE p_uf
        WHEN 'RO' THEN 11 WHEN 'AC' THEN 12 WHEN 'AM' THEN 13 WHEN 'RR' THEN 14 WHEN 'PA' THEN 15
        WHEN 'AP' THEN 16 WHEN 'TO' THEN 17 WHEN 'MA' THEN 21 WHEN 'PI' THEN 22 WHEN 'CE' THEN 23
        WHEN 'RN' THEN 24 WHEN 'PB' THEN 25 WHEN 'PE' THEN 26 WHEN 'AL' THEN 27 WHEN 'SE' THEN 28
        WHEN 'BA' THEN 29 WHEN 'MG' THEN 31 WHEN 'ES' THEN 32 WHEN 'RJ' THEN 33 WHEN 'SP' THEN 35
        WHEN 'PR' THEN 41 WHEN 'SC' THEN 42 WHEN 'RS' THEN 43 WHEN 'MS' THEN 50 WHEN 'MT' THEN 51
        WHEN 'GO' THEN 52 WHEN 'DF' THEN 53 END;
$$;

-- Picks element 1 + floor(p_r * n) of an array, for p_r in [0, 1).
CREATE FUNCTION korva_demo.sorteia(p_lista text[], p_r double precision) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT p_lista[1 + least(floor(p_r * cardinality(p_lista))::int, cardinality(p_lista) - 1)];
$$;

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

-- Words the names and addresses are drawn from.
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
        'Área Portuária', 'Cidade Nova', 'São Cristóvão', 'Santa Terezinha']),
    ('nucleo', ARRAY[
        'BOA SAFRA', 'SANTA HELENA', 'TRÊS FRONTEIRAS', 'VALE VERDE', 'PLANALTO', 'SERRA AZUL', 'CAMPO LARGO',
        'TERRA ROXA', 'SOL NASCENTE', 'NOVA ALIANÇA', 'OURO VERDE', 'BOM JESUS', 'SÃO JORGE', 'RIO CLARO',
        'CERRADO FORTE', 'HORIZONTE', 'PIONEIRA', 'INTEGRADA', 'GRANOESTE', 'AGROSUL', 'PARANÁ GRÃOS',
        'VITÓRIA', 'PRIMAVERA', 'ALVORADA', 'BANDEIRANTES', 'GUAPORÉ', 'ARAGUAIA', 'XINGU', 'PANTANAL',
        'ITAIPU', 'IGUAÇU', 'IVAÍ', 'TIBAGI', 'PARANAPANEMA', 'MOURÃO', 'CAMPOS GERAIS', 'NORTE PIONEIRO',
        'VALE DO SOL', 'ESTRELA DO OESTE', 'CRUZEIRO', 'MONTE ALEGRE', 'SANTA ROSA', 'SANTA CLARA',
        'SÃO FRANCISCO', 'ESPERANÇA', 'PROGRESSO', 'UNIÃO', 'AURORA', 'CHAPADÃO', 'PARECIS', 'TERRA NOVA',
        'BOA VISTA', 'ÁGUA BOA', 'CANARANA', 'SERRA DA PETROVINA', 'SÃO LOURENÇO', 'JACARANDÁ', 'IPÊ AMARELO',
        'CASTELO BRANCO', 'RIO DOCE', 'GUARANI', 'TUPÃ', 'ITAMBÉ', 'CAIUÁ', 'PEROBAL', 'ALTO PARANÁ',
        'BELA VISTA', 'CAMPO VERDE', 'CAPIVARI', 'COXILHA', 'DOURADÃO', 'ENTRE RIOS', 'FORMOSA', 'GUAÍRA',
        'ITAPUÃ', 'JACUÍ', 'LAGOA BONITA', 'MARAJÓ', 'NOVA ERA', 'PALMEIRAS', 'PARAÍSO', 'PIQUIRI',
        'PORTO REAL', 'QUATRO MARCOS', 'RIO DAS ANTAS', 'SANTA FÉ', 'SÃO MATEUS', 'SERRANA', 'TABOÃO',
        'TERRA BOA', 'TOCANTINS', 'URUPÊS', 'VERA CRUZ', 'VILA RICA', 'ARAUCÁRIA', 'BURITI', 'CAMBARÁ',
        'CARAJÁS', 'CORUMBATAÍ', 'FLORESTA', 'GRALHA AZUL', 'IBIPORÃ', 'JANGADA', 'LIBERDADE', 'MANDAGUARI',
        'NOVA PRATA', 'PALOTINA', 'PARAGUAÇU', 'PINHEIRO', 'RENASCENÇA', 'SAFRAMAIS', 'SOLAR', 'TAQUARI',
        'TREVO', 'UBIRATÃ', 'VALE DO PIQUIRI', 'AGROVALE', 'CAMPO NOVO', 'COLORADO', 'ESPIGÃO', 'GRÃO DE OURO',
        'OESTE FORTE', 'SAFRA NOVA']),
    ('prenome', ARRAY[
        'JOSÉ ANTÔNIO', 'JOÃO CARLOS', 'MARIA APARECIDA', 'ANTÔNIO MARCOS', 'LUIZ FERNANDO', 'CARLOS ALBERTO',
        'ANA PAULA', 'PAULO ROBERTO', 'MÁRCIO', 'VALDIR', 'ADEMIR', 'NELSON', 'SÉRGIO LUIZ', 'CLÁUDIO', 'ROSÂNGELA',
        'EDSON', 'GILMAR', 'IVONE', 'ROGÉRIO', 'DARCI']),
    ('sobrenome', ARRAY[
        'DA SILVA', 'DOS SANTOS', 'PEREIRA', 'OLIVEIRA', 'SCHMIDT', 'FERREIRA', 'BORTOLOTTO', 'RODRIGUES',
        'ALMEIDA', 'ZANELLA', 'CARVALHO', 'MENEGHETTI', 'SOUZA', 'BECKER', 'LIMA', 'TOMAZELLI', 'GONÇALVES',
        'KLEIN', 'BARBOSA', 'DALL''AGNOL']),
    ('fazenda', ARRAY[
        'Santa Maria', 'Boa Esperança', 'Três Irmãos', 'São José', 'Primavera', 'Recanto', 'Bela Vista',
        'Estância Velha', 'Pinheiral', 'Água Limpa', 'Sete Lagoas', 'Paraíso', 'Capão Bonito', 'Santo Antônio',
        'Rio Bonito', 'Jatobá', 'Cachoeira', 'Barreiro', 'Novo Horizonte', 'Lagoa Seca']);

-- Company names: a line of business around a name ("%").
CREATE TABLE korva_demo.modelo (
    m          text PRIMARY KEY,
    categoria  text NOT NULL
);
INSERT INTO korva_demo.modelo (m, categoria) VALUES
    ('AGROPECUÁRIA % LTDA', 'agro'), ('CEREALISTA % LTDA', 'cereal'), ('% COMÉRCIO DE GRÃOS LTDA', 'cereal'),
    ('COOPERATIVA AGROINDUSTRIAL %', 'coop'), ('% ALIMENTOS S.A.', 'industria'),
    ('% FERTILIZANTES LTDA', 'insumo'), ('INDÚSTRIA DE RAÇÕES % LTDA', 'industria'),
    ('% ARMAZÉNS GERAIS LTDA', 'armazem'), ('USINA % AÇÚCAR E ETANOL S.A.', 'usina'),
    ('% TRADING S.A.', 'trading'), ('MOINHO % LTDA', 'industria'), ('% SEMENTES LTDA', 'insumo'),
    ('MADEIREIRA % LTDA', 'madeira'), ('% DISTRIBUIDORA DE INSUMOS AGRÍCOLAS LTDA', 'insumo'),
    ('% ÓLEOS VEGETAIS S.A.', 'industria'), ('% CALCÁRIO E MINERAÇÃO LTDA', 'insumo'),
    ('TRANSPORTES % LTDA', 'transportadora'), ('% AGRONEGÓCIOS LTDA', 'agro'),
    ('% LOGÍSTICA PORTUÁRIA LTDA', 'armazem'), ('CIMENTOS % S.A.', 'industria');

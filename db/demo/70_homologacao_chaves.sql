-- The keys of the homologated slip set-ups. While a pair of account and charge
-- type is in homologation, every slip records the set-up it was made with as
-- the pair's key; once the bank approved the slips, each new slip is compared
-- with that key and refused when anything changed. These are the keys the
-- demo's homologated pairs recorded (58 fields joined by "|", see
-- boleto/homologation), scrambled here as the module scrambles them;
-- tst_homologacaodemo checks that they still match the demo's set-up.
--
-- To see the refusal: change the portfolio of the Banco do Brasil charge
-- type to the spare portfolio 18 and press "Boleto" on one of its closed
-- invoices:
--   UPDATE korva_fin.especie_cobranca SET id_carteira = 9 WHERE id_especie_cobranca = 1;
-- The Sicredi account of company 1 (107, charge type 7) is in homologation:
-- its slips show the warning and record their key.

-- Scrambles a key text like the module: its UTF-8 bytes, each added to the
-- previous output byte modulo 255 and XORed with the next byte of the
-- installation's key text, as upper-case hexadecimal after a start byte.
CREATE FUNCTION korva_demo.embaralha_chave(p_texto text) RETURNS text
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_chave bytea := convert_to((SELECT chave_embaralhamento FROM korva.config_korva), 'UTF8');
    v_bytes bytea := convert_to(p_texto, 'UTF8');
    v_anterior integer := 90; -- a fixed start byte keeps the demo reproducible
    v_proximo integer;
    v_saida text;
BEGIN
    v_saida := upper(lpad(to_hex(v_anterior), 2, '0'));
    FOR i IN 0 .. length(v_bytes) - 1 LOOP
        v_proximo := ((v_anterior + get_byte(v_bytes, i)) % 255) # get_byte(v_chave, i % length(v_chave));
        v_saida := v_saida || upper(lpad(to_hex(v_proximo), 2, '0'));
        v_anterior := v_proximo;
    END LOOP;
    RETURN v_saida;
END
$$;

-- A second Banco do Brasil portfolio, unused, for the demonstration of a change.
INSERT INTO korva_fin.carteira (id_carteira, codigo_banco, carteira, descricao, carteira_impressao, especie_boleto,
                                dias_protesto, tipo_cobranca) VALUES
    (9, 1, '18', 'COBRANÇA SIMPLES - CARTEIRA 18', NULL, 'DM', 5, 1);

-- {prefixo} stands for the Sicredi prefix, which carries the current year.
UPDATE korva_fin.homologacao_boleto h
   SET chave_boleto = korva_demo.embaralha_chave(replace(d.chave, '{prefixo}', to_char(current_date, 'YY') || '2')),
       versao_chave_boleto = 1,
       usuario_chave_boleto = 'asouza',
       data_chave_boleto = coalesce((SELECT max(hh.data) FROM korva_fin.historico_homologacao hh
                                      WHERE hh.sequencial_conta_corrente = h.sequencial_conta_corrente
                                        AND hh.id_especie_cobranca = h.id_especie_cobranca),
                                    LOCALTIMESTAMP(0) - interval '30 days')
  FROM (VALUES
    (1, 'T|A|87035-510 MARINGÁ PR|5.00|0|0.00|0.0333|PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO|17||DM|BB MARINGÁ - COBRANÇA|0|Avenida Colombo, 8210 Jardim Alvorada|0||0|0|N|00045321-7|00045321|7|2874563||101|45321|7|1|2.0000|4|1|1|000|B|5||0||00045321|7||0|Após o vencimento cobrar multa de R$ <valor_multa> e juros de R$ <valor mora diaria> ao dia. Protestar após <dias protesto> dias corridos do vencimento. Cliente <codigo cliente>.||||3371|6|||||1|1|9999999999|2874563|500|1'),
    (2, 'T|A|87035-510 MARINGÁ PR|5.00|0|2.50|0.0333|PAGÁVEL PREFERENCIALMENTE NA REDE BRADESCO OU BRADESCO EXPRESSO|09||DM|BRADESCO MARINGÁ - COBRANÇA|0|Avenida Colombo, 8210 Jardim Alvorada|0||1|0|N|0071458-2|0071458|2|4418275||104|0071458|2|1|2.0000|4|1|1|000|B|5||0||0071458|2||0|Após o vencimento cobrar multa de R$ <valor multa> e juros de R$ <valor mora diaria> por dia de atraso. Sujeito a protesto após <dias protesto> dias do vencimento.||||2284|3|||||1|1|99999999999|||0'),
    (5, 'T|A|78740-275 RONDONÓPOLIS MT|5.00|0|0.00|0.0333|PAGÁVEL PREFERENCIALMENTE NAS COOPERATIVAS DE CRÉDITO DO SICREDI|1||DM|SICREDI RONDONÓPOLIS - COBRANÇA|0|Rodovia BR-364, Km 204 Distrito Industrial|0||1|0|N|73920-1|73920|1|||203|73920|1|1|2.0000|4|1|1|000|B|0||0||73920|1||1|Após o vencimento cobrar multa de R$ <valor_multa> e juros de R$ <valor mora diaria> ao dia. Não conceder desconto após o vencimento.|14|||0802||||||0|1|99999|{prefixo}||0'),
    (7, 'T|A|87035-510 MARINGÁ PR|5.00|0|0.00|0.0333|PAGÁVEL PREFERENCIALMENTE NO BANCO SANTANDER|101||DM|SANTANDER MARINGÁ - COBRANÇA|0|Avenida Colombo, 8210 Jardim Alvorada|0||0|0|N|4587231-9|4587231|9|4587231||102|13004587|2|1|2.0000|4|1|1|000|B|5||0||4587231|9||0|Após o vencimento cobrar multa de <percentual multa>% e mora de <percentual mora diaria>% ao dia. Não receber após 30 dias do vencimento.||||3842||||||1|1|5000||25|1'),
    (8, 'T|A|87035-510 MARINGÁ PR|5.00|0|0.00|0.0330|PREFERENCIALMENTE NAS CASAS LOTÉRICAS ATÉ O VALOR LIMITE|RG|RG|DM|CAIXA MARINGÁ - COBRANÇA|0|Avenida Colombo, 8210 Jardim Alvorada|0||0|0|N|851247-3|851247|3|851247||103|00003921|4|1|2.0000|4|1|1|000|B|0||0||851247|3||0|Pagamento referente a serviços de transporte rodoviário. Cliente <codigo cliente>, multa de R$ <valor multa> após o vencimento. <dias protesto>.<valor abatimento>||||0396||||||1|1|999999999999999|14||0'),
    (9, 'T|O|87035-510 MARINGÁ PR|5.00|0|0.00|0.0333||109||DM|ITAÚ MARINGÁ - COBRANÇA|1|Avenida Colombo,8210 - Jardim Alvorada - MARINGÁ - PR - CEP: 87035-510|0||0|0|N|24871-5|24871|5|||105|24871|5|1|2.0000|4|1|1|000|B|3||0||24871|5||0|Após o vencimento cobrar multa de <multa>% e juros de R$ <valor mora diaria> ao dia. Protestar após <dias protesto> dias do vencimento.||||0627||||||1|1|99999999|||0'),
    (10, 'T|A|87035-510 MARINGÁ PR|5.00|0|0.00|0.0333|PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO|CSB||DM|HSBC MARINGÁ - COBRANÇA|0|Avenida Colombo, 8210 Jardim Alvorada|0||0|0|N|3541209-4|3541209|4|||106|12745|67|1|2.0000|4|1|0|000|B|0||0||3541209|4||0|||||0213||||||1|1|9999999999|||0'),
    (11, 'T|A|87035-510 MARINGÁ PR|5.00|0|0.00|0.0330|PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO|1||DM|SICOOB MARINGÁ - COBRANÇA|0|Avenida Colombo, 8210 Jardim Alvorada|0||0|0|N|00126983-5|00126983|5|||108|782156|0|1|2.0000|4|1|1|000|B|10||0||00126983|5||0|Após o vencimento cobrar multa de <multa>% e mora de <percentual mora diaria>% ao dia. Protestar após <dias protesto> dias do vencimento.||||4340||||||1|1|9999999|||0')
  ) AS d (id, chave)
 WHERE h.id_homologacao_boleto = d.id;

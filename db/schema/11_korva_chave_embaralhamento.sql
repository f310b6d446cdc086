-- Key text that scrambles the homologation keys of boleto set-ups. Every
-- installation that shares this database must use the same one, so it lives
-- here instead of in the program.
ALTER TABLE korva.config_korva
    ADD COLUMN chave_embaralhamento varchar(47),
    ADD CONSTRAINT config_korva_chave_embaralhamento_ck
        CHECK (chave_embaralhamento IS NULL OR length(chave_embaralhamento) = 47);
COMMENT ON COLUMN korva.config_korva.chave_embaralhamento IS 'Chave de embaralhamento das chaves de homologação (47 caracteres)';

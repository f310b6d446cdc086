-- Hybrid slips: the PIX "copia e cola" payload (EMV) the bank returns when it registers a
-- title; the slip prints it as a QR code beside the barcode. Null: a slip without PIX.
-- Written by whatever registers titles at the bank; the module only reads it.
ALTER TABLE korva_fin.titulo_receber
    ADD COLUMN pix_copia_cola varchar(512),
    -- Printable ASCII ending in the CRC field (id 63, length 04); the CRC itself is checked
    -- before printing.
    ADD CONSTRAINT titulo_receber_pix_ck
        CHECK (pix_copia_cola ~ '^[ -~]*6304[0-9A-Fa-f]{4}$');
COMMENT ON COLUMN korva_fin.titulo_receber.pix_copia_cola IS 'PIX copia e cola do boleto híbrido';
COMMENT ON CONSTRAINT titulo_receber_pix_ck ON korva_fin.titulo_receber
    IS 'O código PIX (copia e cola) deve terminar com o campo CRC16 (6304 e quatro dígitos hexadecimais).';

GRANT SELECT (pix_copia_cola) ON korva_fin.titulo_receber TO korva_user;

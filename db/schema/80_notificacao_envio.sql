-- Delivery state of the e-mail queue, kept by the mail dispatcher
-- (korva-mailer). `enviado` keeps meaning "sent"; a row the dispatcher gave
-- up on has falha_envio = 1 and the server's reply in resposta_envio.

ALTER TABLE korva.notificacao
    ADD COLUMN tentativas_envio   integer        NOT NULL DEFAULT 0,
    ADD COLUMN proxima_tentativa  timestamptz,
    ADD COLUMN falha_envio        numeric(1)     NOT NULL DEFAULT 0,
    ADD COLUMN resposta_envio     varchar(2000),
    ADD COLUMN id_mensagem        varchar(255),
    ADD CONSTRAINT notificacao_falha_envio_ck CHECK (falha_envio IN (0, 1)),
    ADD CONSTRAINT notificacao_enviado_falha_ck CHECK (NOT (enviado = 1 AND falha_envio = 1));

COMMENT ON COLUMN korva.notificacao.tentativas_envio IS 'Tentativas de envio feitas';
COMMENT ON COLUMN korva.notificacao.proxima_tentativa IS 'Não enviar antes deste momento (nova tentativa)';
COMMENT ON COLUMN korva.notificacao.falha_envio IS '1: envio abandonado (erro permanente ou tentativas esgotadas)';
COMMENT ON COLUMN korva.notificacao.resposta_envio IS 'Última resposta do servidor de e-mail ou motivo da falha';
COMMENT ON COLUMN korva.notificacao.id_mensagem IS 'Message-ID do e-mail enviado';

-- What the dispatcher looks for: pending e-mails, oldest first.
CREATE INDEX notificacao_envio_pendente_ix ON korva.notificacao (id_notificacao)
    WHERE enviado = 0 AND falha_envio = 0 AND tipo = 'E';

-- The dispatcher reads attachments in slices; kept uncompressed, a slice is
-- read without decompressing what lies before it (PDFs hardly compress).
ALTER TABLE korva.notificacao_anexo ALTER COLUMN anexo SET STORAGE EXTERNAL;

-- Wakes the dispatchers (LISTEN korva_notificacao) when queued rows commit.
CREATE FUNCTION korva.notificacao_avisa_fila() RETURNS trigger
    LANGUAGE plpgsql AS
$$
BEGIN
    PERFORM pg_notify('korva_notificacao', '');
    RETURN NULL;
END
$$;

CREATE TRIGGER notificacao_avisa_fila
    AFTER INSERT ON korva.notificacao
    FOR EACH STATEMENT EXECUTE FUNCTION korva.notificacao_avisa_fila();

-- The dispatcher's role: reads the queue and records the delivery, nothing
-- else. A login that runs korva-mailer is made a member of it.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_mailer') THEN
        CREATE ROLE korva_mailer NOLOGIN;
    END IF;
END
$$;

GRANT USAGE ON SCHEMA korva TO korva_mailer;
GRANT SELECT ON korva.notificacao, korva.notificacao_anexo TO korva_mailer;
GRANT UPDATE (enviado, data_envio, tentativas_envio, proxima_tentativa, falha_envio, resposta_envio,
              id_mensagem)
    ON korva.notificacao TO korva_mailer;

-- Cluster-wide roles. Several databases share one server, so creation is
-- idempotent.

DO $$
BEGIN
    -- The module's role: the module switches to it (SET ROLE) when it opens a
    -- connection by itself; every login that uses the module is a member.
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'korva_user') THEN
        CREATE ROLE korva_user NOLOGIN;
    END IF;
END
$$;

/*
 * Creates in a test database the routines the screens call, only where they are missing: the
 * per-user insert, update and delete flags, a session company setting, and an error-message
 * passthrough. It also writes the connected user's rights row, which the flag routines read.
 * ensureScreenRoutines must run before the screens query these routines, and setRights sets the
 * values they return for session_user.
 */
#pragma once

#include "testdatabase.h"

// Database routines the screens call, created in a test database that lacks
// them (the real ones are used when the schema has them), and the connected
// user's rights.
inline void ensureScreenRoutines(const TestDatabase& db)
{
    // Each IF checks one signature with to_regprocedure and, when it is missing, creates that
    // routine's whole set together. A user with no rights row gets 1 from every flag routine. The
    // company lives in a session setting, where an empty string reads back as null.
    db.exec(R"SQL(
DO $do$
BEGIN
    IF to_regprocedure('pkg_korva.get_no_insert()') IS NULL THEN
        CREATE FUNCTION pkg_korva.get_no_insert() RETURNS numeric LANGUAGE sql STABLE AS
        $$ SELECT coalesce((SELECT no_insert FROM korva.usuario_permissao WHERE usuario = session_user), 1) $$;
        CREATE FUNCTION pkg_korva.get_no_update() RETURNS numeric LANGUAGE sql STABLE AS
        $$ SELECT coalesce((SELECT no_update FROM korva.usuario_permissao WHERE usuario = session_user), 1) $$;
        CREATE FUNCTION pkg_korva.get_no_delete() RETURNS numeric LANGUAGE sql STABLE AS
        $$ SELECT coalesce((SELECT no_delete FROM korva.usuario_permissao WHERE usuario = session_user), 1) $$;
    END IF;
    IF to_regprocedure('pkg_korva.get_empresa()') IS NULL THEN
        CREATE FUNCTION pkg_korva.set_empresa(p_empresa numeric) RETURNS void LANGUAGE sql AS
        $$ SELECT set_config('korva.empresa', coalesce(p_empresa::text, ''), false) $$;
        CREATE FUNCTION pkg_korva.get_empresa() RETURNS numeric LANGUAGE sql STABLE AS
        $$ SELECT nullif(current_setting('korva.empresa', true), '')::numeric $$;
    END IF;
    IF to_regprocedure('pkg_erro.mensagem_erro(text)') IS NULL THEN
        CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text LANGUAGE sql STABLE AS
        $$ SELECT p_mensagem $$;
    END IF;
END
$do$)SQL");
}

inline void setRights(const TestDatabase& db, bool noInsert, bool noUpdate, bool noDelete)
{
    // Deleting before inserting leaves exactly one row per user, however often this is called.
    // Each bool is written as 0 or 1.
    db.exec(QString("DELETE FROM korva.usuario_permissao WHERE usuario = session_user;"
                    "INSERT INTO korva.usuario_permissao (usuario, no_insert, no_update, no_delete)"
                    " VALUES (session_user, %1, %2, %3)")
                .arg(int(noInsert))
                .arg(int(noUpdate))
                .arg(int(noDelete)));
}

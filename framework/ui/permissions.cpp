/*
 * Reads the three permission flags with one query on the default connection: COALESCE turns a null
 * into 0, execOrThrow passes database errors on, and an empty result leaves all three false.
 */
#include "framework/ui/permissions.h"

#include "framework/data/databaseerror.h"
#include "framework/data/defaultconnection.h"

#include <QSqlQuery>
#include <QVariant>

PermissionFlags readPermissionFlags()
{
    QSqlQuery q(DefaultConnection::get());
    q.prepare("SELECT COALESCE(pkg_korva.get_no_insert(), 0) AS no_insert,"
              " COALESCE(pkg_korva.get_no_update(), 0) AS no_update,"
              " COALESCE(pkg_korva.get_no_delete(), 0) AS no_delete");
    execOrThrow(q);
    PermissionFlags flags;
    if (q.next()) {
        // The values are compared as numbers, so only a value equal to 1 sets a flag and any other
        // value clears it.
        flags.NO_Insert = q.value(0).toDouble() == 1;
        flags.NO_Update = q.value(1).toDouble() == 1;
        flags.NO_Delete = q.value(2).toDouble() == 1;
    }
    return flags;
}

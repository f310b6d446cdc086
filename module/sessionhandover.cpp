/*
 * Reads the parameters that the host left in the session table under a fixed marker, then deletes
 * them. It also looks up single values in the resulting "name=value" list.
 */
#include "module/sessionhandover.h"

#include "module/databaseerror.h"
#include "module/datamodule.h"

#include <QSqlQuery>

namespace {
// Five characters long, matching substr(name, 1, 5) in both statements.
const QString kMarker = QStringLiteral("*BDE*");
}

QStringList consumeSessionParameters(QSqlDatabase& db)
{
    QStringList lines;
    {
        QSqlQuery q(db);
        prepareOrThrow(q, "SELECT name, c_value FROM korva.korva_session "
                  "WHERE substr(name, 1, 5) = :marker ORDER BY n_value");
        q.bindValue(":marker", kMarker);
        execOrThrow(q);
        while (q.next())
            lines << QString(q.value(0).toString()).remove(kMarker) + '=' + q.value(1).toString();
    }
    // The rows are deleted only after a successful read, so each set of parameters is consumed
    // once. The inner scope ends the SELECT query before the delete runs.
    QSqlQuery del(db);
    prepareOrThrow(del, "DELETE FROM korva.korva_session WHERE substr(name, 1, 5) = :marker");
    del.bindValue(":marker", kMarker);
    execOrThrow(del);
    return lines;
}

QString parameterValue(const QStringList& params, const QString& name)
{
    const QString prefix = name + '=';
    for (const QString& line : params)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return {};
}

int languageFromParameters(const QStringList& params)
{
    // 1 is passed to parameterAsInt as the fallback value.
    return parameterAsInt(parameterValue(params, "LANGUAGE"), 1);
}

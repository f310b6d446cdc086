/*
 * Builds one packet statement: the query, its trailing semicolons dropped, becomes a subquery; an
 * optional WHERE compares the key columns with the key parameters, and an optional LIMIT takes the
 * row-count parameter.
 */
#include "framework/data/packetsql.h"

namespace PacketSql {

QString keyParam(int index) {
    // Index 0 gives the name ending in "_1".
    return QString::fromLatin1(kKeyParam) + u'_' + QString::number(index + 1);
}

QString statement(const QString& sql, const QString& columns, const QStringList& keyColumns,
                  bool afterKey, bool limited) {
    QString inner = sql.trimmed();
    // "x ;; " becomes "x".
    while (inner.endsWith(u';'))
        inner = inner.chopped(1).trimmed();
    // The query's own lines stay apart, so a comment on its last line ends there.
    QString text = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM (\n") + inner +
                   QStringLiteral("\n) AS korva_pacote");
    // With no key columns, afterKey adds no WHERE.
    if (afterKey && !keyColumns.isEmpty()) {
        QStringList keys;
        QStringList params;
        for (int i = 0; i < keyColumns.size(); ++i) {
            keys << QStringLiteral("korva_pacote.") + keyColumns.at(i);
            params << u':' + keyParam(i);
        }
        // Several keys use a row comparison, ordered column by column: (a, b) > (1, 5) holds for
        // (1, 6) and (2, 0).
        if (keys.size() == 1)
            text += QStringLiteral("\nWHERE ") + keys.first() + QStringLiteral(" > ") +
                    params.first();
        else
            text += QStringLiteral("\nWHERE (") + keys.join(QStringLiteral(", ")) +
                    QStringLiteral(") > (") + params.join(QStringLiteral(", ")) + u')';
    }
    if (limited)
        text += QStringLiteral("\nLIMIT :") + QString::fromLatin1(kRowsParam);
    return text;
}

} // namespace PacketSql

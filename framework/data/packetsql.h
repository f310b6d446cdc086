#pragma once

#include <QString>
#include <QStringList>

// Statements that read a query's rows a packet at a time. The query stays as
// it is, inside a subquery; the rows continue after the last row read by key
// columns that are the query's ascending ORDER BY (non-null, unique
// together): rows that others insert or delete meanwhile never repeat or hide
// another, and the database starts each packet at the index entry after the
// key instead of skipping rows. Without an outer ORDER BY the subquery's order
// is kept and the planner plans it for the first rows only.
namespace PacketSql {

// Parameter names: the key values of the last row read, "_1" onwards, and
// the number of rows of a packet.
inline constexpr auto kKeyParam = "KORVA_PACOTE_CHAVE";
inline constexpr auto kRowsParam = "KORVA_PACOTE_LINHAS";

// `columns`: what to select from the query's rows ("*" or quoted names);
// `keyColumns`: quoted names; `afterKey`: continue after the key parameters;
// `limited`: at most the packet's rows.
QString statement(const QString& sql, const QString& columns, const QStringList& keyColumns,
                  bool afterKey, bool limited);

// The name of the parameter of the key column `index` (0-based).
QString keyParam(int index);

} // namespace PacketSql

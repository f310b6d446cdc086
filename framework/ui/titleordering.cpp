#include "framework/ui/titleordering.h"

#include "framework/data/dataset.h"
#include "framework/filter/sqlmarkers.h"

#include <QApplication>
#include <QScopeGuard>

QStringList orderedByColumn(const QStringList& sql, const QString& fieldName,
                            const QString& direction, WhereMarkerRule rule)
{
    const bool hadWhereMarker = sql.join('\n').contains(kWhereMarker);
    QStringList lines = sql;
    const qsizetype orderBy = lastLineWith(lines, kOrderByMarker);
    if (orderBy >= 0)
        lines.erase(lines.begin() + orderBy, lines.end());
    const bool addWhereMarker = rule == WhereMarkerRule::WhenNoWhereMarker ? !hadWhereMarker
                                                                           : orderBy < 0;
    if (addWhereMarker)
        lines << kWhereMarker;
    QString clause = "ORDER BY " + quotedIdentifier(fieldName);
    if (!direction.isEmpty())
        clause += ' ' + direction;
    lines << kOrderByMarker << clause;
    return lines;
}

void orderQueryByColumn(TDataSet& query, const QString& fieldName, const QString& direction,
                        WhereMarkerRule rule)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    query.setSql(orderedByColumn(query.sql(), fieldName, direction, rule));
    query.open();
}

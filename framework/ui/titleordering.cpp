/*
 * Rewrites a query's SQL lines so that they end with the framework's ordering, then reopens the
 * query. orderGridByColumn finds the field behind a grid column, reorders the grid's dataset and
 * marks the column sorted. directionAfterClick makes repeated clicks on one column alternate
 * between ASC and DESC.
 */
#include "framework/ui/titleordering.h"

#include "framework/data/dataset.h"
#include "framework/data/datasetmodel.h"
#include "framework/data/dbgrid.h"
#include "framework/filter/sqlmarkers.h"

#include <QApplication>
#include <QScopeGuard>

QStringList orderedByColumn(const QStringList& sql, const QString& fieldName,
                            const QString& direction, WhereMarkerRule rule)
{
    // Checked on the text as given, before the old ordering is cut, because a marker anywhere in
    // the text counts.
    const bool hadWhereMarker = sql.join('\n').contains(kWhereMarker);
    QStringList lines = sql;
    // Everything from the last ORDER BY marker line to the end is dropped; with no marker (-1)
    // nothing is removed.
    const qsizetype orderBy = lastLineWith(lines, kOrderByMarker);
    if (orderBy >= 0)
        lines.erase(lines.begin() + orderBy, lines.end());
    // For a text with a WHERE marker and no ORDER BY marker, the list rule adds nothing and the
    // detail rule adds one. On a second click the detail rule finds the ORDER BY marker and adds
    // none.
    const bool addWhereMarker = rule == WhereMarkerRule::WhenNoWhereMarker ? !hadWhereMarker
                                                                           : orderBy < 0;
    if (addWhereMarker)
        lines << kWhereMarker;
    QString clause = "ORDER BY " + quotedIdentifier(fieldName);
    // With an empty direction the clause has no direction word, so the database's default order
    // applies.
    if (!direction.isEmpty())
        clause += ' ' + direction;
    lines << kOrderByMarker << clause;
    return lines;
}

void orderQueryByColumn(TDataSet& query, const QString& fieldName, const QString& direction,
                        WhereMarkerRule rule)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The scope guard restores the cursor even when setSql or open throws.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    query.setSql(orderedByColumn(query.sql(), fieldName, direction, rule));
    query.open();
}

namespace {

// The field shown in a grid column (the configured column's, or the model's
// when the grid shows every field), spelt as the query's result names it:
// quoted in ORDER BY the name must match exactly.
QString fieldOfColumn(const TDBGrid* grid, int column)
{
    QString name;
    if (column < grid->gridColumnCount())
        name = grid->gridColumn(column).fieldName;
    else if (const auto* model = qobject_cast<const TDataSetModel*>(grid->model()))
        name = model->fieldNameAt(column);
    // On a closed dataset the configured name is used as it is.
    const TField* field = grid->dataSet()->isActive() ? grid->dataSet()->findField(name) : nullptr;
    return field ? field->fieldName() : name;
}

} // namespace

void orderGridByColumn(TDBGrid* grid, int column, const QString& direction,
                       WhereMarkerRule rule)
{
    if (!grid->dataSet())
        return;
    orderQueryByColumn(*grid->dataSet(), fieldOfColumn(grid, column), direction, rule);
    // Columns past the configured ones have no sort mark to set; any direction other than "DESC"
    // is shown as ascending.
    if (!direction.isEmpty() && column < grid->gridColumnCount())
        grid->setColumnSort(column, direction == "DESC" ? TGridColumn::Sort::Descending
                                                        : TGridColumn::Sort::Ascending);
}

QString directionAfterClick(const TDBGrid* grid, int column)
{
    // Trace: an unsorted column gives "ASC", which orderGridByColumn marks Ascending, so the next
    // click gives "DESC"; that column is then Descending, so the click after gives "ASC" again. A
    // column past the configured ones always gives "ASC".
    const bool sortedAscending = column < grid->gridColumnCount()
                                 && grid->gridColumn(column).sort == TGridColumn::Sort::Ascending;
    return sortedAscending ? "DESC" : "ASC";
}

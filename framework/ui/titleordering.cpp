#include "framework/ui/titleordering.h"

#include "framework/data/dataset.h"
#include "framework/data/datasetmodel.h"
#include "framework/filter/sqlmarkers.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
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

namespace {

// The data set behind a grid, through any proxy models, and the source column.
TDataSetModel* dataSetModelOf(const QTableView* grid, int& column)
{
    const QAbstractItemModel* model = grid->model();
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
        column = proxy->mapToSource(proxy->index(0, column)).column();
        model = proxy->sourceModel();
    }
    return qobject_cast<TDataSetModel*>(const_cast<QAbstractItemModel*>(model));
}

} // namespace

void orderGridByColumn(QTableView* grid, int column, const QString& direction,
                       WhereMarkerRule rule)
{
    int sourceColumn = column;
    TDataSetModel* model = dataSetModelOf(grid, sourceColumn);
    if (!model)
        return;
    orderQueryByColumn(*model->dataSet(), model->fieldNameAt(sourceColumn), direction, rule);
    if (direction.isEmpty())
        return;
    grid->horizontalHeader()->setSortIndicatorShown(true);
    grid->horizontalHeader()->setSortIndicator(
        column, direction == "DESC" ? Qt::DescendingOrder : Qt::AscendingOrder);
}

QString directionAfterClick(const QTableView* grid, int column)
{
    const QHeaderView* header = grid->horizontalHeader();
    const bool sortedAscending = header->isSortIndicatorShown()
                                 && header->sortIndicatorSection() == column
                                 && header->sortIndicatorOrder() == Qt::AscendingOrder;
    return sortedAscending ? "DESC" : "ASC";
}

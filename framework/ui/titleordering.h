#pragma once

#include <QString>
#include <QStringList>

class TDataSet;

// Ordering a query by a clicked grid title. The query's text ends with the
// framework's ordering: an ORDER BY marker line and one "ORDER BY" line, so a
// second click replaces the first ordering instead of adding to it.

// When the WHERE marker line is added before the ordering: list screens add it
// when the text holds no WHERE marker anywhere; detail screens whenever the
// text had no ORDER BY marker line yet.
enum class WhereMarkerRule { WhenNoWhereMarker, WhenNoOrderByMarker };

// `direction` is "", "ASC" or "DESC".
QStringList orderedByColumn(const QStringList& sql, const QString& fieldName,
                            const QString& direction, WhereMarkerRule rule);

// Gives `query` the ordering and opens it again, with the hourglass cursor
// shown meanwhile (restored also when opening fails).
void orderQueryByColumn(TDataSet& query, const QString& fieldName, const QString& direction,
                        WhereMarkerRule rule);

class TDBGrid;

// The grid's query ordered by the field of the clicked column, as
// orderQueryByColumn; with a direction the grid shows the column sorted.
void orderGridByColumn(TDBGrid* grid, int column, const QString& direction,
                       WhereMarkerRule rule);

// The direction of a column-header click: "DESC" when the grid shows that
// column sorted ascending, "ASC" otherwise.
QString directionAfterClick(const TDBGrid* grid, int column);

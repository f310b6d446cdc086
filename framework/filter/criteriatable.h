#pragma once

#include "framework/filter/filterclause.h"

#include <QList>

class TDataSet;

// The filter criteria live in an in-memory data set with the text columns
// CONECTOR, CAMPO, OPERADOR, VALOR1 and VALOR2; nothing of it reaches the
// database. A list screen keeps one between two uses of the filter dialog and
// exchanges its rows with the dialog's own.

// Longest text of each column, in column order.
inline constexpr int kCriteriaColumnWidths[] = {2, 30, 15, 40, 40};

// (Re)opens `table` empty with the criteria columns.
void openCriteriaTable(TDataSet& table);

// Makes `to` hold the rows of `from`: `to` is re-opened empty, then each row of
// `from` is appended in order with every column copied by position and posted.
// A pending edit of `from` is posted first.
void copyCriteriaRows(TDataSet& from, TDataSet& to);

// The rows of an open criteria table, in order.
QList<FilterCriterion> criteriaOf(const TDataSet& table);

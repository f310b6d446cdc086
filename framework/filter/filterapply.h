#pragma once

#include "framework/filter/filterclause.h"

#include <QList>

#include <stdexcept>

class TDataSet;

// The filtered statement failed its trial: the criteria do not suit the query
// (a wrong column or value, or a query with its own outer WHERE).
class FilterTrialFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The columns of an open query, each with the kind its values are read as.
QList<FilterColumn> filterColumnsOf(const TDataSet& query);

// The current values of all the query's parameters.
QList<BoundValue> parameterValues(const TDataSet& query);

// Gives `dataSet` those of `values` that name one of its parameters.
void bindValues(TDataSet& dataSet, const QList<BoundValue>& values);

// Filters the open `query` by `criteria`: composes the statement, tries it on
// the query's connection with `ownValues` (the query's parameter values saved
// before) and the criteria values, and only when the trial succeeds gives the
// query the new text, its parameter values back, the criteria values, and
// re-opens it. Throws InvalidFilterDate or InvalidFilterCriterion before
// trying, FilterTrialFailed when the trial fails (the query is then left as it
// was), and whatever the re-opening throws.
void applyFilter(TDataSet& query, const QList<FilterCriterion>& criteria,
                 const QList<BoundValue>& ownValues);

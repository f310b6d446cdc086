#pragma once

#include <QVariant>

#include <functional>
#include <vector>

class QSqlQuery;
class QSqlRecord;

// Reads every row of an executed, scrollable PostgreSQL query straight from
// libpq's result on the driver's handle. Numbers, text, dates and timestamps
// are parsed here, the rest is read through the driver, so each value has the
// type and value the driver gives; a null is an invalid QVariant. Converting
// through the driver costs several times the fetch itself (a text copy and a
// time-zone lookup per timestamp cell).
//
// Calls `row` once per row, in order, with the row's values; `record` is the
// query's (asking the driver for it again costs a catalogue query). Returns
// false, having read nothing, when the query does not hold a libpq result
// (another driver, a forward-only query).
bool readPgRows(QSqlQuery& query, const QSqlRecord& record,
                const std::function<void(std::vector<QVariant>&&)>& row);

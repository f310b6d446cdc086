#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

// How a criterion value is read: by the class of the filtered query's field.
enum class FilterFieldKind { Text, Date, Number };

struct FilterColumn {
    QString name;
    FilterFieldKind kind = FilterFieldKind::Text;
};

// One row of the criteria table (columns CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2).
struct FilterCriterion {
    QString conector;
    QString campo;
    QString operador;
    QString valor1;
    QString valor2;
};

struct BoundValue {
    QString name; // without the colon
    QVariant value;
};

// What a filter turns the query into. `sql` replaces the query's text; `trialSql`
// is the same statement made to return no row, run first to find out whether the
// criteria suit the query. Both take the query's own parameters plus `values`.
struct FilterStatement {
    QStringList sql;
    QStringList trialSql;
    QList<BoundValue> values;
};

// A date criterion whose value is not a date "dd/mm/yyyy".
class InvalidFilterDate : public std::runtime_error {
public:
    explicit InvalidFilterDate(const QString& value);
    QString value() const { return m_value; }

private:
    QString m_value;
};

// A criterion that cannot be expressed: a column the query does not have, an
// unknown operator or connector, a value that is not a number for a number column.
class InvalidFilterCriterion : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The twelve operators in the order of the operator list.
const QStringList& filterOperators();

// Rewrites the query text `sql` for `criteria`: any earlier filter (from the
// last WHERE marker on) is removed, the ORDER BY tail (from the last ORDER BY
// marker on) is kept at the end, and one condition line per criterion is added
// after a WHERE marker. Column names are taken from `columns` only; every value
// becomes a bound parameter named so that it clashes with none of
// `queryParameters`. No criteria give the query without any filter.
FilterStatement composeFilter(const QStringList& sql, const QList<FilterCriterion>& criteria,
                              const QList<FilterColumn>& columns,
                              const QStringList& queryParameters);

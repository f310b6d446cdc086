/*
 * Turns rows of filter criteria into SQL condition lines with bound values, and splices those
 * lines into a query's text between its markers. composeFilter cuts off the ORDER BY tail and any
 * earlier filter. It then feeds each criterion through one ConditionWriter. The writer looks up
 * the operator in kOperators and the column among the query's columns, converts each value by the
 * column's kind, and numbers the parameters as it binds them. The result holds the real statement
 * and a trial statement that returns no row; both use the same list of values.
 */
#include "framework/filter/filterclause.h"

#include "framework/filter/sqlmarkers.h"

#include <QDate>
#include <QRegularExpression>

#include <utility>

namespace {

// Which LIKE wildcards withPattern puts around the typed value; None returns the value unchanged.
enum class Pattern { None, Contains, StartsWith, EndsWith };

struct OperatorRule {
    const char* name;
    const char* sql;
    Pattern pattern;
};

// The operator list's names and the condition each stands for.
const OperatorRule kOperators[] = {
    {"CONTENDO", "LIKE", Pattern::Contains},   {"DENTRO", "IN", Pattern::None},
    {"DIFERENTE", "<>", Pattern::None},        {"ENTRE", "BETWEEN", Pattern::None},
    {"FINALIZADO", "LIKE", Pattern::EndsWith}, {"IGUAL", "=", Pattern::None},
    {"INICIADO", "LIKE", Pattern::StartsWith}, {"MAIOR", ">", Pattern::None},
    {"MAIOR IGUAL", ">=", Pattern::None},      {"MENOR", "<", Pattern::None},
    {"MENOR IGUAL", "<=", Pattern::None},      {"NULO", "IS NULL", Pattern::None},
};

// The name must match exactly and is compared case-sensitively. An unknown name throws
// InvalidFilterCriterion.
const OperatorRule& operatorRule(const QString& name) {
    for (const OperatorRule& rule : kOperators)
        if (name == QLatin1String(rule.name))
            return rule;
    throw InvalidFilterCriterion("unknown filter operator: " + name.toStdString());
}

// Only the query's own column names can reach the statement. Matching is exact, so "nome" does not
// find a column "NOME".
const FilterColumn& column(const QList<FilterColumn>& columns, const QString& name) {
    for (const FilterColumn& c : columns)
        if (c.name == name)
            return c;
    throw InvalidFilterCriterion("the query has no column " + name.toStdString());
}

// The typed text is escaped first, so its own % and _ match literally. For example, Contains with
// "10%" gives "%10\%%". None returns the text unescaped.
QString withPattern(const QString& typed, Pattern pattern) {
    const QString value = likeLiteral(typed);
    switch (pattern) {
    case Pattern::Contains:
        return '%' + value + '%';
    case Pattern::StartsWith:
        return value + '%';
    case Pattern::EndsWith:
        return '%' + value;
    case Pattern::None:
        break;
    }
    return typed;
}

// Date accepts day/month/four-digit year, with one or two digits for day and month; anything else
// throws InvalidFilterDate carrying the text. Number accepts an optional sign and a decimal point,
// as in "-3.5", ".5" or "7."; "1,5" and "1e3" throw InvalidFilterCriterion.
QVariant typedValue(const QString& text, FilterFieldKind kind) {
    switch (kind) {
    case FilterFieldKind::Text:
        return text;
    case FilterFieldKind::Date: {
        // "d" and "M" take one or two digits, so 1/2/2025 and 01/02/2025 both read.
        const QDate date = QDate::fromString(text, QStringLiteral("d/M/yyyy"));
        if (!date.isValid())
            throw InvalidFilterDate(text);
        return date;
    }
    case FilterFieldKind::Number: {
        static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
        if (!number.match(text).hasMatch())
            throw InvalidFilterCriterion("not a number: " + text.toStdString());
        return text.toDouble();
    }
    }
    return text;
}

// After trimming, one pair of enclosing single quotes is removed, so " 'SP' " becomes SP. A lone
// quote is kept.
QString listElement(const QString& element) {
    QString v = element.trimmed();
    if (v.size() >= 2 && v.startsWith('\'') && v.endsWith('\''))
        v = v.mid(1, v.size() - 2);
    return v;
}

// Only "E" and "OU" are accepted after trimming; they give AND and OR.
QString connectorSql(const QString& conector) {
    const QString c = conector.trimmed();
    if (c == QLatin1String("E"))
        return QStringLiteral("AND");
    if (c == QLatin1String("OU"))
        return QStringLiteral("OR");
    throw InvalidFilterCriterion("unknown connector: " + c.toStdString());
}

// Builds condition lines and their bound values, numbering the parameters.
class ConditionWriter {
public:
    // m_columns is held by reference, so the columns list must outlive the writer.
    ConditionWriter(const QList<FilterColumn>& columns, QString prefix)
        : m_columns(columns)
        , m_prefix(std::move(prefix)) {}

    // Checks run in this order: operator, then column, then connector. The first criterion's
    // connector is never checked. Example: a second row OU / NOME / IGUAL / Ana, after one earlier
    // bound value and with prefix korva_filtro, yields 'OR  "NOME" = :korva_filtro2'.
    QString line(const FilterCriterion& criterion, bool first) {
        const OperatorRule& rule = operatorRule(criterion.operador.trimmed());
        const FilterColumn& col = column(m_columns, criterion.campo.trimmed());
        const QString connector = first ? QString() : connectorSql(criterion.conector);
        const QString head = connector + QLatin1String("  ") + quotedIdentifier(col.name) + ' ' +
                             QLatin1String(rule.sql);
        const QString valor1 = criterion.valor1.trimmed();
        const QString op = QLatin1String(rule.name);
        if (op == QLatin1String("NULO"))
            return head;
        // Each comma-separated element becomes its own parameter, so "1, 2,3" yields three
        // placeholders in the parentheses.
        if (op == QLatin1String("DENTRO")) {
            QStringList placeholders;
            for (const QString& element : valor1.split(','))
                placeholders << bind(typedValue(listElement(element), col.kind));
            return head + QLatin1String(" (") + placeholders.join(QLatin1String(", ")) + ')';
        }
        if (op == QLatin1String("ENTRE")) {
            const QString low = bind(typedValue(valor1, col.kind));
            const QString high = bind(typedValue(criterion.valor2.trimmed(), col.kind));
            return head + ' ' + low + QLatin1String(" AND ") + high;
        }
        return head + ' ' + bind(typedValue(withPattern(valor1, rule.pattern), col.kind));
    }

    QList<BoundValue> values() const { return m_values; }

private:
    // Names run prefix1, prefix2 and so on, in the order the values are bound, which is also their
    // order in m_values.
    QString bind(const QVariant& value) {
        const QString name = m_prefix + QString::number(m_values.size() + 1);
        m_values.append({name, value});
        return ':' + name;
    }

    const QList<FilterColumn>& m_columns;
    QString m_prefix;
    QList<BoundValue> m_values;
};

} // namespace

InvalidFilterDate::InvalidFilterDate(const QString& value)
    : std::runtime_error("not a date: " + value.toStdString())
    , m_value(value) {}

// The list is built once, on the first call, in the table's order.
const QStringList& filterOperators() {
    static const QStringList names = [] {
        QStringList list;
        for (const OperatorRule& rule : kOperators)
            list << QLatin1String(rule.name);
        return list;
    }();
    return names;
}

FilterStatement composeFilter(const QStringList& sql, const QList<FilterCriterion>& criteria,
                              const QList<FilterColumn>& columns,
                              const QStringList& queryParameters) {
    // The ORDER BY tail is cut before the WHERE marker is searched, so only a WHERE marker above
    // the ordering counts. Everything from that marker on is discarded as the previous filter.
    QStringList working = sql;
    QStringList tail;
    const qsizetype orderBy = lastLineWith(working, kOrderByMarker);
    if (orderBy >= 0) {
        tail = working.mid(orderBy);
        working.resize(orderBy);
    }
    const qsizetype where = lastLineWith(working, kWhereMarker);
    if (where >= 0)
        working.resize(where);

    // The prefix keeps the new names from clashing with the query's own parameter names, since
    // both sets are bound to the same statement.
    ConditionWriter writer(columns,
                           freeParameterName(QStringLiteral("korva_filtro"), queryParameters));
    QStringList conditions;
    for (const FilterCriterion& criterion : criteria)
        conditions << writer.line(criterion, conditions.isEmpty());

    FilterStatement result;
    result.values = writer.values();
    // With no criteria, the statement is the unfiltered query. The trial still gets a WHERE that
    // matches nothing, so it runs the statement without fetching rows.
    if (conditions.isEmpty()) {
        result.sql = working + tail;
        result.trialSql = working;
        result.trialSql << QStringLiteral("WHERE 1 = 0");
        return result;
    }
    // The marker line comes before the WHERE keyword, so a later composeFilter or
    // hasWhereCondition finds this filter and treats it as the framework's own.
    const QStringList head = working + QStringList{kWhereMarker, QStringLiteral("WHERE ")};
    result.sql = head + conditions + tail;
    // The conditions are bracketed in the trial only, so that an OR among them
    // cannot bring back rows: the trial must stay cheap on a large table.
    result.trialSql = head;
    result.trialSql << QStringLiteral("(") << conditions << QStringLiteral(")")
                    << QStringLiteral("AND 1 = 0");
    return result;
}

/*
 * Applies filter criteria to a query. The filtered statement is composed from the query's SQL,
 * columns and parameters, then opened once as a separate trial data set. The query is changed only
 * if that trial succeeds.
 */
#include "framework/filter/filterapply.h"

#include "framework/data/dataset.h"
#include "framework/data/transaction.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

void execOrThrow(QSqlDatabase db, const QString& statement) {
    QSqlQuery q(db);
    if (!q.exec(statement))
        throw EDatabaseError(q.lastError().text());
}

// Opens and closes the trial statement. Inside a transaction a failing
// statement would spoil the whole transaction, so the trial then runs under a
// savepoint that is rolled back when it fails.
void tryStatement(TDataSet& trial) {
    QSqlDatabase db = trial.database();
    // Checked before the trial, so a transaction this trial itself leaves aborted still gets its
    // rollback.
    const bool inTransaction = DbTransaction::inTransaction(db);
    if (inTransaction)
        execOrThrow(db, QStringLiteral("SAVEPOINT korva_filtro_teste"));
    try {
        trial.open();
        trial.close();
    } catch (const std::exception& e) {
        if (inTransaction)
            execOrThrow(db, QStringLiteral("ROLLBACK TO SAVEPOINT korva_filtro_teste"));
        // Every failure is reported as FilterTrialFailed with the original message, after the
        // transaction has been restored.
        throw FilterTrialFailed(e.what());
    }
    if (inTransaction)
        execOrThrow(db, QStringLiteral("RELEASE SAVEPOINT korva_filtro_teste"));
}

} // namespace

QList<FilterColumn> filterColumnsOf(const TDataSet& query) {
    QList<FilterColumn> columns;
    for (int i = 0; i < query.fieldCount(); ++i) {
        const TField* field = query.field(i);
        // Any field kind other than text, date or date-time is treated as a number.
        FilterFieldKind kind = FilterFieldKind::Number;
        if (field->kind() == FieldKind::Text)
            kind = FilterFieldKind::Text;
        else if (field->kind() == FieldKind::Date || field->kind() == FieldKind::DateTime)
            kind = FilterFieldKind::Date;
        columns.append({field->fieldName(), kind});
    }
    return columns;
}

void bindValues(TDataSet& dataSet, const QList<BoundValue>& values) {
    for (const BoundValue& v : values)
        if (dataSet.hasParam(v.name))
            dataSet.setParam(v.name, v.value);
}

QList<BoundValue> parameterValues(const TDataSet& query) {
    QList<BoundValue> values;
    for (const QString& name : query.paramNames())
        values.append({name, query.param(name)});
    return values;
}

void applyFilter(TDataSet& query, const QList<FilterCriterion>& criteria,
                 const QList<BoundValue>& ownValues) {
    const FilterStatement statement =
        composeFilter(query.sql(), criteria, filterColumnsOf(query), query.paramNames());

    TDataSet trial;
    trial.setObjectName(QStringLiteral("QryTeste"));
    trial.setDatabase(query.database());
    trial.setSql(statement.trialSql);
    bindValues(trial, ownValues);
    // Statement values are bound after the caller's own values, so a name present in both takes
    // the statement's value.
    bindValues(trial, statement.values);
    tryStatement(trial);

    // The query's SQL changes only after the trial passed. If the trial throws, the query keeps
    // its old statement.
    query.setSql(statement.sql);
    bindValues(query, ownValues);
    bindValues(query, statement.values);
    query.open();
}

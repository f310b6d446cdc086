#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>

// Runs SQL text holding ":NAME" parameters with every value bound (never
// written into the text). `valueOf` gives the value of a parameter by name; a
// null QVariant binds NULL. Throws EDatabaseError with the database's text.
// The returned query is positioned before its first row.
QSqlQuery runBoundStatement(const QSqlDatabase& db, const QString& sql,
                            const std::function<QVariant(const QString&)>& valueOf,
                            bool forwardOnly = true);

// A parameter's value as it is bound (null for an invalid or null value).
QVariant bindableValue(const QVariant& value);

// The database's own wording of a failed statement.
QString databaseErrorText(const QSqlQuery& query);

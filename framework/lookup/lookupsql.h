#pragma once

#include <QString>
#include <QStringList>

// The statements of the lookup dialogs, as plain text edits: the caller's
// select wrapped for searching and ordering (by a clicked title: see
// framework/ui/titleordering.h), the word-search condition, and the caller-
// prepared lookup's own ordering. Typed values never enter the text; they are
// returned for binding.

// How the search compares: in upper case, in lower case, or as typed.
enum class SearchCase { Upper, Lower, AsTyped };

// The bound-parameter name of the word search when `taken` does not use it.
QString wordSearchParameterName(const QStringList& taken);

// "SELECT * FROM (", the caller's SQL, ")", the WHERE and ORDER BY markers and,
// when `orderField` is not blank, "ORDER BY" that column.
QStringList lookupStatement(const QString& callerSql, const QString& orderField = {});

// Letters a to z change case; accented letters and everything else stay.
QString upperAsciiLetters(const QString& text);
QString lowerAsciiLetters(const QString& text);

// The typed value in the search's case, trimmed.
QString searchValue(const QString& typed, SearchCase mode);

// The searched column as an SQL expression: the quoted name, inside Upper() or
// Lower() in those modes. A column that does not hold text is compared through
// its text form wherever text is compared (case modes, LIKE).
QString searchColumnExpression(const QString& column, bool holdsText, SearchCase mode,
                               const QString& operador);

// A search condition: the SQL after the column expression (with the
// placeholder) and the value to bind to it.
struct SearchPredicate {
    QString condition;
    QString value;
};

// The operators of the search list ("Contendo", "Iniciado", "Finalizado", "=",
// "<", "<=", ">", ">=", "<>") as a condition on the parameter `parameter`.
// The value is trimmed. An unknown operator throws std::invalid_argument.
SearchPredicate searchPredicate(const QString& operador, const QString& valor,
                                const QString& parameter);

// Replaces the statement's search condition (the lines from the last WHERE
// marker up to the ORDER BY marker) by the marker and `whereLine`.
QStringList withSearchCondition(const QStringList& sql, const QString& whereLine);

// The caller-prepared lookup: the value of its WordSearch parameter for the
// typed text (upper case, trimmed) and the search mode.
enum class WordSearchMode { Contains, StartsWith, EndsWith };
QString wordSearchPattern(const QString& typed, WordSearchMode mode);

// The caller-prepared lookup's ordering by a clicked title, on the whole text:
// keeps the part before the first "where"/"order by" and the condition, and
// orders by `fieldName`, ascending, or descending when the text was ordered
// ascending by it (so repeated clicks alternate).
QString reorderedByTitle(const QString& sql, const QString& fieldName);

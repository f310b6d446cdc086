#pragma once

#include <QString>
#include <QStringList>

// The comment lines at which the framework edits a query's text: everything
// from the WHERE marker on is the framework's condition, everything from the
// ORDER BY marker on its ordering.
inline const QString kWhereMarker = QStringLiteral("/* Clausula WHERE */");
inline const QString kOrderByMarker = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line that contains `marker`, or -1.
qsizetype lastLineWith(const QStringList& lines, const QString& marker);

// Whether the lines hold a condition after the WHERE marker (before the
// ORDER BY marker, if that comes later): the framework's filter or search.
bool hasWhereCondition(const QStringList& lines);

// A column name as a quoted SQL identifier (inner double quotes doubled), so a
// name is always read as a name and never as SQL.
QString quotedIdentifier(const QString& name);

// A prefix for bound-parameter names that no name in `taken` starts with
// (compared case-insensitively): `base` itself, or `base` followed by
// underscores. Names built as prefix + number then never clash with `taken`.
QString freeParameterName(const QString& base, const QStringList& taken);

// `text` for a LIKE pattern that matches it literally: its "%", "_" and "\"
// are escaped with the default escape character, so only the pattern signs
// the program adds are wildcards.
QString likeLiteral(const QString& text);

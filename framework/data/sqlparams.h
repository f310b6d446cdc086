#pragma once

#include <QString>
#include <QStringList>

// Named parameters ":NAME" of SQL text, found the way the database would read
// the text: nothing inside quotes, quoted identifiers, dollar quotes or
// comments is a parameter, and "::" is a cast.
struct ParsedSql {
    // The text to run: every parameter replaced by "$n" (one per occurrence,
    // in order) and every comment by blanks, so no driver rewriting can see a
    // placeholder where the database sees none.
    QString text;
    // The parameter name behind each "$n", n = index + 1.
    QStringList occurrences;
};

ParsedSql parseSqlParams(const QString& sql);

// Distinct parameter names in order of first appearance (case-insensitive).
QStringList sqlParamNames(const QString& sql);

/*
 * Builds and edits the SQL text of lookup searches. It wraps the caller's statement as a subquery
 * with the filter markers, builds the column expression, predicate and bound value of a search,
 * and inserts that condition between the markers. Case changes touch only ASCII letters.
 * searchValue and searchColumnExpression each take a SearchCase, so the value and the column
 * compare in the same case. reorderedByTitle works on plain text and toggles the ordering by a
 * clicked title.
 */
#include "framework/lookup/lookupsql.h"

#include "framework/filter/sqlmarkers.h"

#include <stdexcept>

namespace {

// Only code points from `from` to `to` move by `shift`; accented letters such as "é" stay
// unchanged.
QString withAsciiCase(const QString& text, char from, char to, int shift) {
    QString out = text;
    for (QChar& c : out)
        if (c.unicode() >= ushort(from) && c.unicode() <= ushort(to))
            c = QChar(ushort(c.unicode() + shift));
    return out;
}

bool isPatternOperator(const QString& operador) {
    return operador == QLatin1String("Contendo") || operador == QLatin1String("Iniciado") ||
           operador == QLatin1String("Finalizado");
}

} // namespace

// A prefix for the search parameter that none of the query's own parameter names starts with.
QString wordSearchParameterName(const QStringList& taken) {
    return freeParameterName(QStringLiteral("korva_pesquisa"), taken);
}

QStringList lookupStatement(const QString& callerSql, const QString& orderField) {
    // Wrapping the caller's statement lets the markers, the search condition and ORDER BY refer to
    // its result columns by name. Example: ("SELECT a FROM t", "NOME") gives "SELECT * FROM (",
    // "SELECT a FROM t", ") pesquisa", both markers, then ORDER BY "NOME".
    QStringList lines{QStringLiteral("SELECT * FROM (")};
    lines << callerSql.split('\n');
    // The database wants a name for a select in FROM.
    lines << QStringLiteral(") pesquisa") << kWhereMarker << kOrderByMarker;
    if (!orderField.trimmed().isEmpty())
        lines << QStringLiteral("ORDER BY ") + quotedIdentifier(orderField.trimmed());
    return lines;
}

QString upperAsciiLetters(const QString& text) {
    return withAsciiCase(text, 'a', 'z', -32);
}

QString lowerAsciiLetters(const QString& text) {
    return withAsciiCase(text, 'A', 'Z', 32);
}

// The case is changed before trimming; AsTyped only trims.
QString searchValue(const QString& typed, SearchCase mode) {
    switch (mode) {
    case SearchCase::Upper:
        return upperAsciiLetters(typed).trimmed();
    case SearchCase::Lower:
        return lowerAsciiLetters(typed).trimmed();
    case SearchCase::AsTyped:
        break;
    }
    return typed.trimmed();
}

QString searchColumnExpression(const QString& column, bool holdsText, SearchCase mode,
                               const QString& operador) {
    QString expression = quotedIdentifier(column);
    // A non-text column is cast to text when Upper, Lower or a LIKE will apply to it. A number
    // column CODIGO with Upper gives Upper(CAST("CODIGO" AS text)); with AsTyped and "=" it stays
    // "CODIGO".
    if (!holdsText && (mode != SearchCase::AsTyped || isPatternOperator(operador)))
        expression = QStringLiteral("CAST(") + expression + QStringLiteral(" AS text)");
    switch (mode) {
    case SearchCase::Upper:
        return QStringLiteral("Upper(") + expression + ')';
    case SearchCase::Lower:
        return QStringLiteral("Lower(") + expression + ')';
    case SearchCase::AsTyped:
        break;
    }
    return expression;
}

SearchPredicate searchPredicate(const QString& operador, const QString& valor,
                                const QString& parameter) {
    // The first part is the text after the column and the second is the value to bind. Only the
    // pattern operators escape the value, so "a_b" with Iniciado binds "a\_b%" while "=" binds
    // "a_b". An unknown operator throws std::invalid_argument.
    const QString value = valor.trimmed();
    const QString placeholder = ':' + parameter;
    const QString literal = likeLiteral(value);
    if (operador == QLatin1String("Contendo"))
        return {"LIKE " + placeholder, '%' + literal + '%'};
    if (operador == QLatin1String("Iniciado"))
        return {"LIKE " + placeholder, literal + '%'};
    if (operador == QLatin1String("Finalizado"))
        return {"LIKE " + placeholder, '%' + literal};
    static const QStringList comparisons{"=", "<", "<=", ">", ">=", "<>"};
    if (comparisons.contains(operador))
        return {operador + ' ' + placeholder, value};
    throw std::invalid_argument("unknown search operator: " + operador.toStdString());
}

// Replaces the lines from the WHERE marker up to the ORDER BY marker, or to the end. With no WHERE
// marker, the condition goes just before the ORDER BY marker, or last. On lookupStatement's lines,
// the old marker is removed and the marker plus whereLine take its place, before the ORDER BY
// marker.
QStringList withSearchCondition(const QStringList& sql, const QString& whereLine) {
    QStringList lines = sql;
    const qsizetype where = lastLineWith(lines, kWhereMarker);
    const qsizetype orderBy = lastLineWith(lines, kOrderByMarker);
    qsizetype at = orderBy >= 0 ? orderBy : lines.size();
    if (where >= 0) {
        const qsizetype end = orderBy > where ? orderBy : lines.size();
        lines.remove(where, end - where);
        at = where;
    }
    // whereLine is inserted first and the marker then goes in at the same index, so the marker
    // ends up above the condition.
    lines.insert(at, whereLine);
    lines.insert(at, kWhereMarker);
    return lines;
}

QString wordSearchPattern(const QString& typed, WordSearchMode mode) {
    // Example: "ab%" with Contains gives "%AB\%%".
    const QString text = likeLiteral(upperAsciiLetters(typed).trimmed());
    switch (mode) {
    case WordSearchMode::Contains:
        return '%' + text + '%';
    case WordSearchMode::StartsWith:
        return text + '%';
    case WordSearchMode::EndsWith:
        return '%' + text;
    }
    return text;
}

QString reorderedByTitle(const QString& sql, const QString& fieldName) {
    QString text = sql;
    // One trailing line break, CRLF or LF, is dropped so that it does not stay before the appended
    // clauses.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith('\n'))
        text.chop(1);

    const QString where = QStringLiteral("where ");
    const QString orderBy = QStringLiteral("order by ");
    // Only the first "where" and the first "order by" are found, ignoring case. The text is cut at
    // whichever comes first, and the condition is kept only when "where" comes before "order by".
    const qsizetype w = text.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    const qsizetype o = text.indexOf(QLatin1String("order by"), 0, Qt::CaseInsensitive);
    qsizetype cut = text.size();
    if (w >= 0)
        cut = w;
    if (o >= 0 && o < cut)
        cut = o;

    QString condition;
    if (w >= 0 && (o < 0 || w < o)) {
        const qsizetype start = w + where.size();
        const qsizetype end = o >= 0 ? o : text.size();
        if (end > start)
            condition = text.mid(start, end - start).trimmed();
    }
    const QString orderText = o >= 0 ? text.mid(o + orderBy.size()).trimmed() : QString();

    // Trailing blanks of the first part would pile up with every click.
    QString result = text.left(cut);
    while (!result.isEmpty() && result.back().isSpace())
        result.chop(1);
    if (!condition.isEmpty())
        result += QStringLiteral(" where ") + condition;
    const QString quoted = quotedIdentifier(fieldName);
    const QString ascending = QStringLiteral(" ASC /* ORDER ASC */");
    const bool wasAscending =
        text.contains(QStringLiteral(" order by ") + quoted + ascending, Qt::CaseInsensitive);
    // When the current ordering is exactly the quoted field with no direction, no ORDER BY is
    // appended.
    if (orderText != quoted)
        result += QStringLiteral(" order by ") + quoted +
                  (wasAscending ? QStringLiteral(" DESC /* ORDER DESC */") : ascending);
    return result;
}

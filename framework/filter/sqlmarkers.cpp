/*
 * Finds the marker comments in a query's lines, and builds the quoted names, parameter prefixes
 * and escaped LIKE texts that the filter and lookup code splice into them.
 */
#include "framework/filter/sqlmarkers.h"

// Scans from the end so the last occurrence wins; a marker anywhere inside a line counts.
qsizetype lastLineWith(const QStringList& lines, const QString& marker) {
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        if (lines.at(i).contains(marker))
            return i;
    return -1;
}

bool hasWhereCondition(const QStringList& lines) {
    const qsizetype where = lastLineWith(lines, kWhereMarker);
    if (where < 0)
        return false;
    const qsizetype orderBy = lastLineWith(lines, kOrderByMarker);
    // The ORDER BY marker bounds the range only when it comes after the WHERE marker. Blank lines
    // do not count as a condition.
    const qsizetype end = orderBy > where ? orderBy : lines.size();
    for (qsizetype i = where + 1; i < end; ++i)
        if (!lines.at(i).trimmed().isEmpty())
            return true;
    return false;
}

QString quotedIdentifier(const QString& name) {
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString freeParameterName(const QString& base, const QStringList& taken) {
    QString name = base;
    // Example: a taken name "KORVA_FILTRO1" makes korva_filtro clash, since the prefix comparison
    // ignores case. korva_filtro_ does not clash, because its thirteenth character differs.
    const auto clashes = [&taken](const QString& candidate) {
        for (const QString& t : taken)
            if (t.startsWith(candidate, Qt::CaseInsensitive))
                return true;
        return false;
    };
    while (clashes(name))
        name += QLatin1Char('_');
    return name;
}

QString likeLiteral(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // For example, "50%_" becomes "50\%\_".
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

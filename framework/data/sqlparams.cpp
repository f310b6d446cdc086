/*
 * Rewrites SQL text so each named parameter ":NAME" becomes a numbered "$n" placeholder and each
 * comment becomes blanks. It scans the text once, left to right. Quoted strings, quoted
 * identifiers and dollar-quoted bodies are copied unchanged, so a colon inside them is never taken
 * for a parameter. The helpers each return the exclusive end of one such run, and the scan jumps
 * past it. When a run has no closing mark, its end is the end of the text.
 */
#include "framework/data/sqlparams.h"

namespace {

bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

// End (exclusive) of a quoted run starting at `start` with `quote`; a doubled
// quote stays inside. With backslash escapes (E'...') a backslash escapes the
// next character.
qsizetype skipQuoted(const QString& s, qsizetype start, QChar quote, bool backslashEscapes) {
    const qsizetype n = s.size();
    // Starts after the opening quote, so the quote at `start` is not taken for the closing one.
    qsizetype i = start + 1;
    while (i < n) {
        const QChar c = s.at(i);
        if (backslashEscapes && c == u'\\') {
            // The escaped character is skipped unread, so E'a\'b' does not end at the escaped
            // quote.
            i += 2;
            continue;
        }
        if (c == quote) {
            // Example: in 'it''s' the doubled quote is skipped, and the run ends after the final
            // quote.
            if (i + 1 < n && s.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    return n;
}

// A dollar-quote tag "$tag$" at `start`, or an empty string.
QString dollarTag(const QString& s, qsizetype start) {
    qsizetype i = start + 1;
    // A digit may not follow the first "$", so "$1" yields no tag and stays a positional
    // reference, not a dollar quote.
    while (i < s.size() &&
           (s.at(i).isLetter() || s.at(i) == u'_' || (i > start + 1 && s.at(i).isDigit())))
        ++i;
    if (i < s.size() && s.at(i) == u'$')
        return s.mid(start, i - start + 1);
    return {};
}

// End (exclusive) of a block comment at `start`; the database nests them.
qsizetype skipBlockComment(const QString& s, qsizetype start) {
    const qsizetype n = s.size();
    int depth = 0;
    qsizetype i = start;
    while (i < n) {
        if (s.at(i) == u'/' && i + 1 < n && s.at(i + 1) == u'*') {
            ++depth;
            i += 2;
        } else if (s.at(i) == u'*' && i + 1 < n && s.at(i + 1) == u'/') {
            i += 2;
            if (--depth == 0)
                return i;
        } else {
            ++i;
        }
    }
    return n;
}

// Comments become blanks, line breaks inside them stay (error positions keep
// their line).
void appendBlanked(QString& out, QStringView comment) {
    for (QChar c : comment)
        out += (c == u'\n') ? u'\n' : u' ';
}

bool startsEscapeString(const QString& s, qsizetype quotePos) {
    if (quotePos == 0)
        return false;
    const QChar e = s.at(quotePos - 1);
    if (e != u'E' && e != u'e')
        return false;
    // The E must start a word: in "name'x'" the "e" belongs to an identifier, and the string is
    // not an escape string.
    return quotePos < 2 || !isNameChar(s.at(quotePos - 2));
}

} // namespace

ParsedSql parseSqlParams(const QString& sql) {
    ParsedSql result;
    QString& out = result.text;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype end = skipQuoted(sql, i, c, c == u'\'' && startsEscapeString(sql, i));
            out += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == u'-' && i + 1 < n && sql.at(i + 1) == u'-') {
            qsizetype end = sql.indexOf(u'\n', i);
            if (end < 0)
                end = n;
            // A line comment ends before its line break, which is copied by the next step.
            appendBlanked(out, QStringView(sql).mid(i, end - i));
            i = end;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = skipBlockComment(sql, i);
            appendBlanked(out, QStringView(sql).mid(i, end - i));
            i = end;
        } else if (c == u'$' && (i == 0 || !isNameChar(sql.at(i - 1))) &&
                   !dollarTag(sql, i).isEmpty()) {
            const QString tag = dollarTag(sql, i);
            // The closing tag must match exactly; if it is absent, the quote runs to the end.
            const qsizetype close = sql.indexOf(tag, i + tag.size());
            const qsizetype end = close < 0 ? n : close + tag.size();
            out += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == u':' && i + 1 < n && sql.at(i + 1) == u':') {
            // Both colons are consumed together, so the type name after "::" is never read as a
            // parameter.
            out += QStringLiteral("::");
            i += 2;
        } else if (c == u':' && i + 1 < n && isNameChar(sql.at(i + 1))) {
            qsizetype end = i + 1;
            while (end < n && isNameChar(sql.at(end)))
                ++end;
            // Each occurrence gets its own number: ":a = :a" becomes "$1 = $2", with occurrences
            // [a, a].
            result.occurrences.append(sql.mid(i + 1, end - i - 1));
            out += u'$';
            out += QString::number(result.occurrences.size());
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return result;
}

QStringList sqlParamNames(const QString& sql) {
    QStringList names;
    for (const QString& name : parseSqlParams(sql).occurrences) {
        // Names that differ only in case count once, and the spelling of the first occurrence is
        // kept.
        if (!names.contains(name, Qt::CaseInsensitive))
            names.append(name);
    }
    return names;
}

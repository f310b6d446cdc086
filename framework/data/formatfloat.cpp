/*
 * Formats a double with a picture of up to three sections, split at unquoted ";". Each section is
 * parsed into a Picture with literal prefix and suffix, minimum integer digits, minimum and
 * maximum decimals, and grouping. The number is rounded to the maximum decimals with halves away
 * from zero, then padded, trimmed and grouped. The zero section wins when the positive picture
 * rounds the magnitude to zero. A negative section, when present, gets the magnitude without a
 * sign.
 */
#include "framework/data/formatfloat.h"

#include <algorithm>
#include <cmath>

namespace {

// Splits at ";" outside quotes.
QStringList sections(const QString& format) {
    // Starting with one empty part means a format without ";" gives one section, and a trailing
    // ";" gives an empty last one.
    QStringList parts{QString()};
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u';') {
            parts.append(QString());
            continue;
        }
        parts.last() += c;
    }
    return parts;
}

bool isPictureChar(QChar c) {
    return c == u'0' || c == u'#' || c == u'.' || c == u',';
}

// minInteger counts integer places from the first "0" on, so "#,##0" needs one digit and "000"
// three. minDecimals is the place of the last "0" after the point; maxDecimals counts all decimal
// places.
struct Picture {
    QString prefix;
    QString suffix;
    int minInteger = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool thousands = false;
    bool hasDigits = false;
};

// Copies literal text (quotes removed) from `from` up to `to`.
QString literal(const QString& s, qsizetype from, qsizetype to) {
    QString out;
    QChar quote;
    for (qsizetype i = from; i < to; ++i) {
        const QChar c = s.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else {
            out += c;
        }
    }
    return out;
}

// Finds the first and last unquoted "0" or "#". With none, the whole section is literal text and
// hasDigits stays false.
Picture parsePicture(const QString& section) {
    Picture p;
    qsizetype first = -1;
    qsizetype last = -1;
    QChar quote;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'') {
            quote = c;
            continue;
        }
        if (c == u'0' || c == u'#') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0) {
        p.prefix = literal(section, 0, section.size());
        return p;
    }
    // A separator right before the first digit or after the last belongs to the picture.
    while (first > 0 && isPictureChar(section.at(first - 1)))
        --first;
    while (last + 1 < section.size() && isPictureChar(section.at(last + 1)))
        ++last;
    p.hasDigits = true;
    p.prefix = literal(section, 0, first);
    p.suffix = literal(section, last + 1, section.size());
    bool inDecimals = false;
    bool zeroSeen = false;
    // "." switches to decimals. A "," before it turns grouping on wherever it stands; after it, a
    // "," is ignored.
    for (qsizetype i = first; i <= last; ++i) {
        const QChar c = section.at(i);
        if (c == u'.') {
            inDecimals = true;
        } else if (c == u',') {
            if (!inDecimals)
                p.thousands = true;
        } else if (inDecimals) {
            ++p.maxDecimals;
            if (c == u'0')
                p.minDecimals = p.maxDecimals;
        } else {
            if (c == u'0')
                zeroSeen = true;
            if (zeroSeen)
                ++p.minInteger;
        }
    }
    return p;
}

// Puts the separator before every third digit from the right: "1234567" with "." gives
// "1.234.567".
QString groupDigits(const QString& digits, const QString& separator) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += digits.at(i);
    }
    return out;
}

// Digits of |value| with `decimals` places. The text conversion rounds the
// exact binary value, which is right except on exact halves (0.125), where it
// rounds to even: those go away from zero, as users expect of money.
QString fixedDigits(double magnitude, int decimals) {
    const double scaled = magnitude * std::pow(10.0, decimals + 1);
    // Scaling by one more power of ten turns an exact half into a whole number ending in 5. For
    // example, 0.125 with 2 decimals scales to 125 and gives (12 + 1) / 100 = "0.13". The 9e15
    // bound keeps the check to values a double still holds as exact integers.
    if (scaled < 9e15 && std::floor(scaled) == scaled && std::fmod(scaled, 10.0) == 5.0)
        return QString::number((std::floor(scaled / 10.0) + 1.0) / std::pow(10.0, decimals), 'f',
                               decimals);
    return QString::number(magnitude, 'f', decimals);
}

// A zero integer part is dropped and padded back only to minInteger, so "#.00" prints 0.5 as ",50"
// and "0.00" as "0,50". Zero decimals beyond minDecimals are cut, and the separator is added only
// when decimals remain.
QString applyPicture(const Picture& p, double magnitude, const QLocale& locale) {
    if (!p.hasDigits)
        return p.prefix;
    const QString fixed = fixedDigits(magnitude, p.maxDecimals);
    const qsizetype dot = fixed.indexOf(u'.');
    QString integer = dot < 0 ? fixed : fixed.left(dot);
    QString decimals = dot < 0 ? QString() : fixed.mid(dot + 1);
    while (decimals.size() > p.minDecimals && decimals.endsWith(u'0'))
        decimals.chop(1);
    if (integer == u"0")
        integer.clear();
    while (integer.size() < p.minInteger)
        integer.prepend(u'0');
    if (p.thousands)
        integer = groupDigits(integer, locale.groupSeparator());
    QString text = integer;
    if (!decimals.isEmpty())
        text += locale.decimalPoint() + decimals;
    return p.prefix + text + p.suffix;
}

// True when every digit of the rounded text is zero: 0.004 with "0.00" rounds to "0.00".
bool roundsToZero(const Picture& p, double magnitude) {
    const QString digits = fixedDigits(magnitude, p.maxDecimals);
    return std::all_of(digits.begin(), digits.end(),
                       [](QChar c) { return c == u'0' || c == u'.'; });
}

} // namespace

QString FormatFloat(const QString& format, double value, const QLocale& locale) {
    // NaN and infinities skip the picture and use the locale's own text.
    if (std::isnan(value) || std::isinf(value))
        return locale.toString(value);
    // An empty format prints up to 15 significant digits without grouping.
    if (format.isEmpty()) {
        QLocale plain = locale;
        plain.setNumberOptions(QLocale::OmitGroupSeparator);
        return plain.toString(value, 'g', 15);
    }
    const QStringList parts = sections(format);
    const Picture positive = parsePicture(parts.at(0));
    const double magnitude = std::fabs(value);
    // The zero section is checked before the sign, so it also takes negative values that round to
    // zero.
    if (parts.size() >= 3 && !parts.at(2).isEmpty() && roundsToZero(positive, magnitude))
        return applyPicture(parsePicture(parts.at(2)), 0.0, locale);
    if (value < 0) {
        if (parts.size() >= 2 && !parts.at(1).isEmpty())
            return applyPicture(parsePicture(parts.at(1)), magnitude, locale);
        // Without a negative section, a value that rounds to zero loses its sign: -0.001 with
        // "0.00" prints "0,00", not "-0,00".
        if (!roundsToZero(positive, magnitude))
            return QString(locale.negativeSign()) + applyPicture(positive, magnitude, locale);
    }
    return applyPicture(positive, magnitude, locale);
}

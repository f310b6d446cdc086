/*
 * Converts, formats and compares QVariant field values, with the module's locale for numbers and
 * the dd/MM/yyyy forms for dates. convertToKind turns user input into a field kind's stored type
 * and throws EDataSetError on text it cannot read. valueAsString, valueAsFloat and valueAsDateTime
 * read stored values back, displayTextOf applies a display format, and sameValue compares across
 * types. Parsing takes the module's forms and also falls back to C-locale numbers and ISO dates.
 */
#include "framework/data/fieldvalue.h"

#include "framework/data/formatfloat.h"
#include "framework/data/modulelocale.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

const QString kDateFormat = QStringLiteral("dd/MM/yyyy");
const QString kDateTimeFormat = QStringLiteral("dd/MM/yyyy HH:mm:ss");

QString trField(const char* text) {
    return QCoreApplication::translate("TField", text);
}

// Prints up to 15 significant digits, then swaps the point for the module's decimal separator, so
// 1234.5 becomes "1234,5" with no grouping.
QString plainNumber(double value) {
    QString text = QString::number(value, 'g', 15);
    const QString point = moduleLocale().decimalPoint();
    if (point != u".")
        text.replace(u'.', point);
    return text;
}

// Tries dd/MM/yyyy first, then ISO; an invalid QDate means neither matched.
QDate parseDate(const QString& text) {
    QDate d = QDate::fromString(text, kDateFormat);
    if (!d.isValid())
        d = QDate::fromString(text, Qt::ISODate);
    return d;
}

// Tries date and time with seconds, then without seconds, then a bare date taken at midnight, and
// last an ISO date-time. Returns an invalid QDateTime when none fits.
QDateTime parseDateTime(const QString& text) {
    for (const QString& format : {kDateTimeFormat, QStringLiteral("dd/MM/yyyy HH:mm")}) {
        const QDateTime dt = QDateTime::fromString(text, format);
        if (dt.isValid())
            return dt;
    }
    const QDate d = parseDate(text);
    if (d.isValid())
        return QDateTime(d, QTime(0, 0));
    return QDateTime::fromString(text, Qt::ISODate);
}

bool isDateValue(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

// The text is a translation key: %1 gets the rejected value and %2 the field name.
[[noreturn]] void invalid(const char* text, const QString& value, const QString& fieldName) {
    throw EDataSetError(trField(text).arg(value, fieldName));
}

} // namespace

// Both an invalid QVariant and a typed null count as null.
bool isNullValue(const QVariant& value) {
    return !value.isValid() || value.isNull();
}

bool isNumericValue(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Trims, reads in the module's locale, and on failure tries the C locale, so "1,5" reads as 1.5.
// *ok tells whether either reading worked.
double parseNumberText(const QString& text, bool* ok) {
    const QString t = text.trimmed();
    double v = moduleLocale().toDouble(t, ok);
    if (!*ok)
        v = QLocale::c().toDouble(t, ok);
    return v;
}

QVariant convertToKind(const QVariant& value, FieldKind kind, const QString& fieldName) {
    if (isNullValue(value))
        return QVariant();
    // Only the untrimmed empty string is null. Blank text such as "  " is kept as text by Text
    // fields but rejected by the number, date, time and boolean kinds.
    const bool isText = value.typeId() == QMetaType::QString;
    const QString text = isText ? value.toString().trimmed() : QString();
    if (isText && value.toString().isEmpty())
        return QVariant();
    switch (kind) {
    case FieldKind::Text:
        // Doubles become text as a user would type them, so 2.5 is stored as "2,5".
        return isNumericValue(value) ? QVariant(valueAsString(value)) : QVariant(value.toString());
    case FieldKind::Integer:
    case FieldKind::Float: {
        bool ok = false;
        const double v = isText ? parseNumberText(text, &ok) : value.toDouble(&ok);
        if (!ok)
            invalid(QT_TRANSLATE_NOOP("TField",
                                      "'%1' não é um valor numérico válido para o campo '%2'."),
                    value.toString(), fieldName);
        // Integer kinds round halves away from zero and store a qint64: "2,5" gives 3 and -2.5
        // gives -3.
        if (kind == FieldKind::Integer)
            return QVariant(qint64(qRound64(v)));
        return QVariant(v);
    }
    case FieldKind::Date: {
        const QDate d = isText ? parseDate(text) : value.toDate();
        if (!d.isValid())
            invalid(QT_TRANSLATE_NOOP("TField", "'%1' não é uma data válida para o campo '%2'."),
                    value.toString(), fieldName);
        return d;
    }
    case FieldKind::DateTime: {
        QDateTime dt;
        // A QDate becomes midnight of that day; other non-text values use QVariant's own
        // conversion.
        if (isText)
            dt = parseDateTime(text);
        else if (value.typeId() == QMetaType::QDate)
            dt = QDateTime(value.toDate(), QTime(0, 0));
        else
            dt = value.toDateTime();
        if (!dt.isValid())
            invalid(QT_TRANSLATE_NOOP("TField", "'%1' não é uma data válida para o campo '%2'."),
                    value.toString(), fieldName);
        return dt;
    }
    case FieldKind::Time: {
        // Text is tried as HH:mm:ss and then as HH:mm.
        QTime t = isText ? QTime::fromString(text, QStringLiteral("HH:mm:ss")) : value.toTime();
        if (isText && !t.isValid())
            t = QTime::fromString(text, QStringLiteral("HH:mm"));
        if (!t.isValid())
            invalid(QT_TRANSLATE_NOOP("TField", "'%1' não é uma hora válida para o campo '%2'."),
                    value.toString(), fieldName);
        return t;
    }
    case FieldKind::Boolean:
        // Words are compared upper-case after trimming, and any other text throws. Non-text values
        // use QVariant's bool conversion, so 0 gives false.
        if (isText) {
            const QString u = text.toUpper();
            if (u == u"S" || u == u"1" || u == u"T" || u == u"TRUE" || u == u"Y")
                return true;
            if (u == u"N" || u == u"0" || u == u"F" || u == u"FALSE")
                return false;
            invalid(
                QT_TRANSLATE_NOOP("TField", "'%1' não é um valor lógico válido para o campo '%2'."),
                value.toString(), fieldName);
        }
        return value.toBool();
    // Blob keeps the bytes as given; Other falls through and returns the value unchanged.
    case FieldKind::Blob:
        return value.toByteArray();
    case FieldKind::Other:
        break;
    }
    return value;
}

// Doubles get the module's decimal separator, and a QDateTime at exactly midnight prints without
// its time. Integers and other types use QVariant's toString.
QString valueAsString(const QVariant& value) {
    if (isNullValue(value))
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return plainNumber(value.toDouble());
    case QMetaType::QDate:
        return value.toDate().toString(kDateFormat);
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.toString(kDateFormat) : dt.toString(kDateTimeFormat);
    }
    default:
        return value.toString();
    }
}

// Null and unreadable values both give 0.0, the same as a real zero.
double valueAsFloat(const QVariant& value) {
    if (isNullValue(value))
        return 0.0;
    bool ok = false;
    const double v = value.typeId() == QMetaType::QString ? parseNumberText(value.toString(), &ok)
                                                          : value.toDouble(&ok);
    return ok ? v : 0.0;
}

// Text is trimmed and read with the same formats as convertToKind; a QDate is taken at midnight.
QDateTime valueAsDateTime(const QVariant& value) {
    if (isNullValue(value))
        return QDateTime();
    if (value.typeId() == QMetaType::QDate)
        return QDateTime(value.toDate(), QTime(0, 0));
    if (value.typeId() == QMetaType::QString)
        return parseDateTime(value.toString().trimmed());
    return value.toDateTime();
}

// Number kinds with a format go through FormatFloat, and date kinds through a Qt date pattern. Any
// other case, including an empty format, uses valueAsString.
QString displayTextOf(const QVariant& value, FieldKind kind, const QString& displayFormat) {
    if (isNullValue(value))
        return QString();
    if ((kind == FieldKind::Float || kind == FieldKind::Integer) && !displayFormat.isEmpty())
        return FormatFloat(displayFormat, value.toDouble());
    // Dates take a Qt date format ("dd/MM/yyyy" drops the time of day).
    if ((kind == FieldKind::Date || kind == FieldKind::DateTime) && !displayFormat.isEmpty())
        return valueAsDateTime(value).toString(displayFormat);
    return valueAsString(value);
}

bool sameValue(const QVariant& a, const QVariant& b) {
    const bool aNull = isNullValue(a);
    const bool bNull = isNullValue(b);
    if (aNull || bNull)
        return aNull && bNull;
    // If either side is numeric, both are read as doubles, so int 5, double 5.0 and text "5" are
    // equal. Text that is not a number falls through to the later checks.
    if (isNumericValue(a) || isNumericValue(b)) {
        bool okA = false;
        bool okB = false;
        const double x = a.typeId() == QMetaType::QString ? parseNumberText(a.toString(), &okA)
                                                          : a.toDouble(&okA);
        const double y = b.typeId() == QMetaType::QString ? parseNumberText(b.toString(), &okB)
                                                          : b.toDouble(&okB);
        if (okA && okB)
            return x == y;
    }
    // A QDate equals a QDateTime at midnight of the same day, since both are compared as
    // date-times.
    if (isDateValue(a) && isDateValue(b))
        return valueAsDateTime(a) == valueAsDateTime(b);
    return valueAsString(a) == valueAsString(b);
}

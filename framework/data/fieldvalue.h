#pragma once

#include "framework/data/dataset.h"

#include <QDateTime>
#include <QString>
#include <QVariant>

// Value rules shared by fields, grids and data-aware controls. Numbers use
// the locale's decimal separator; dates are dd/MM/yyyy.

bool isNullValue(const QVariant& value);
bool isNumericValue(const QVariant& value);

// A value converted to a field's kind; "" and null give null. Throws
// EDataSetError naming the field when text is not a number or date.
QVariant convertToKind(const QVariant& value, FieldKind kind, const QString& fieldName);

// Text as a user would type it (no thousands separators).
QString valueAsString(const QVariant& value);
double valueAsFloat(const QVariant& value);
QDateTime valueAsDateTime(const QVariant& value);

QString displayTextOf(const QVariant& value, FieldKind kind, const QString& displayFormat);

// Equality as users see it: numbers as numbers (also against number text),
// dates as dates, everything else by text; null equals only null.
bool sameValue(const QVariant& a, const QVariant& b);

// Reads number text in the locale's form or with a point as decimal separator.
double parseNumberText(const QString& text, bool* ok);

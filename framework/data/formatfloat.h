#pragma once

#include "framework/data/modulelocale.h"

#include <QLocale>
#include <QString>

// Formats a number with a picture such as "##,###,##0.00" or "000000":
// "0" a digit always shown, "#" a digit shown when significant, the first "."
// the decimal separator, any "," the thousands separators. Up to three
// sections "positive;negative;zero"; text in quotes and other characters
// before or after the digits are copied. Separators are the locale's (the module's own
// by default).
QString FormatFloat(const QString& format, double value, const QLocale& locale = moduleLocale());

#pragma once

#include "framework/report/report.h"

#include <QFont>
#include <QRectF>

// Text on report pages is laid out and drawn in one device-independent unit,
// 1/720 inch, so that measuring and drawing agree on every device.
namespace ReportText {

inline constexpr double UnitsPerMillimetre = 720.0 / 25.4;

QFont fontOf(const TReportFont& font);
int flagsOf(Qt::Alignment alignment, bool wordWrap);
// Height in millimetres that `text` needs at `widthMm`, word-wrapped.
double wrappedHeight(const QString& text, const TReportFont& font, double widthMm, bool richText);

} // namespace ReportText

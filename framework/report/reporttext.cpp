/*
 * Converts report fonts and alignments into Qt terms and measures how tall text will be once
 * wrapped, all in the 1/720-inch unit, so that a measured height matches text drawn later with the
 * same font. Plain text is measured with font metrics, and rich text with a QTextDocument that has
 * no margin.
 */
#include "framework/report/reporttext.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QTextDocument>

#include <cmath>

namespace ReportText {

QFont fontOf(const TReportFont& font) {
    QFont f(font.family);
    // Points to 1/720 inch: ten units per point.
    f.setPixelSize(std::max(1, int(std::lround(font.pointSize * 10))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    // Hinting and kerning are turned off so that glyph advances follow the font's outlines and not
    // the resolution of any particular device.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

int flagsOf(Qt::Alignment alignment, bool wordWrap) {
    int flags = int(alignment);
    if (wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

double wrappedHeight(const QString& text, const TReportFont& font, double widthMm, bool richText) {
    // Empty text needs no height, so no font is built.
    if (text.isEmpty())
        return 0;
    const QFont f = fontOf(font);
    // For example, 50 mm becomes about 1417 units, because 1 mm is about 28.35 units.
    const double width = widthMm * UnitsPerMillimetre;
    if (richText) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(f);
        document.setHtml(text);
        document.setTextWidth(width);
        return document.size().height() / UnitsPerMillimetre;
    }
    const QFontMetricsF metrics(f);
    // The 1e9-unit height means only the width limits the layout, so the bounding height is never
    // clipped.
    const QRectF bounds =
        metrics.boundingRect(QRectF(0, 0, width, 1e9), Qt::AlignLeft | Qt::TextWordWrap, text);
    return bounds.height() / UnitsPerMillimetre;
}

} // namespace ReportText

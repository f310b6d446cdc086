#pragma once

#include <QColor>
#include <QFont>

// A colour as the screens' style sheets give it: a 24-bit number with blue in
// the high byte (15593713 is a light grey-blue).
inline QColor delphiColor(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// The look of a grid: contents with even and odd rows, selection, header and
// footer. An invalid colour keeps the platform's.
struct TGridStyle {
    QColor contentText;
    QFont contentFont;
    QColor evenRow;
    QColor oddRow;
    QColor selection;
    QColor selectionText;
    QColor header;
    QColor footer;
    QColor footerText;

    // The "Windows Standard" style sheet of the list screens.
    static TGridStyle windowsStandard() {
        TGridStyle s;
        s.contentText = Qt::black;
        s.contentFont = QFont(QStringLiteral("Verdana"), 8);
        s.evenRow = delphiColor(15593713);
        s.oddRow = Qt::white;
        s.selection = delphiColor(6956042);
        s.selectionText = Qt::white;
        s.header = delphiColor(12377822);
        s.footer = delphiColor(13160660);
        s.footerText = Qt::black;
        return s;
    }
};

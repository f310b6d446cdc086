/*
 * Gives every screen's tool bar its shared look. applyToPanel sizes the strip and paints it white.
 * styleButton and styleButtons make the commands flat, bold and navy, and give each command
 * without an icon a glyph chosen by its object name. Each glyph is drawn by a small painter
 * function on a 32 by 32 pixmap, which glyphFor finds in a static table. glyphFor paints a normal
 * and a faded disabled version on every call, because nothing is cached.
 */
#include "framework/ui/toolbarlook.h"

#include <QFrame>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace ToolBarLook {

namespace {

// Shared by several glyphs and by the caption colour in styleButton.
const QColor Navy(0, 0, 128);

// Glyphs are drawn on a 32 by 32 grid and scaled by QIcon as needed.
using Painter = void (*)(QPainter&);

// The path cuts the top-right corner from (20,3) to (26,9), and the two lines draw the fold. The
// white fill covers the pixmap, so callers draw their own mark after calling this.
void page(QPainter& p)
{
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(26, 9);
    path.lineTo(26, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.drawLine(QPointF(20, 3), QPointF(20, 9));
    p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

// A plus centred at (22,23), over the page's lower right.
void drawNew(QPainter& p)
{
    page(p);
    p.setPen(QPen(QColor(30, 140, 40), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(22, 17), QPointF(22, 29));
    p.drawLine(QPointF(16, 23), QPointF(28, 23));
}

void drawEdit(QPainter& p)
{
    page(p);
    p.save();
    // The pencil is drawn upright around the origin and then turned diagonally about (19,17). save
    // and restore keep the rotation from reaching later drawing.
    p.translate(19, 17);
    p.rotate(45);
    p.setPen(QPen(QColor(120, 70, 0), 1));
    p.setBrush(QColor(240, 190, 60));
    // The body runs from y -13 to 7, and the tip triangle continues from 7 to 12.
    p.drawRect(QRectF(-3, -13, 6, 20));
    p.setBrush(QColor(60, 60, 60));
    p.drawPolygon(QPolygonF({QPointF(-3, 7), QPointF(3, 7), QPointF(0, 12)}));
    p.restore();
}

void drawCross(QPainter& p)
{
    p.setPen(QPen(QColor(200, 30, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(24, 24));
    p.drawLine(QPointF(24, 8), QPointF(8, 24));
}

void drawDelete(QPainter& p)
{
    page(p);
    p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 17), QPointF(27, 28));
    p.drawLine(QPointF(27, 17), QPointF(16, 28));
}

void drawFind(QPainter& p)
{
    // The handle is drawn before the lens, so the lens fill covers its inner end.
    p.setPen(QPen(QColor(60, 60, 60), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(QPen(Navy, 3));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QPointF(13, 13), 8.5, 8.5);
}

void drawPreview(QPainter& p)
{
    page(p);
    p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(20, 20), QPointF(27, 27));
    p.setPen(QPen(Navy, 2));
    p.setBrush(QColor(200, 225, 250));
    p.drawEllipse(QPointF(15, 15), 6, 6);
}

void drawFilter(QPainter& p)
{
    p.setPen(QPen(Navy, 1.5));
    p.setBrush(QColor(90, 150, 220));
    p.drawPolygon(QPolygonF({QPointF(4, 5), QPointF(28, 5), QPointF(18, 17), QPointF(18, 28),
                             QPointF(14, 25), QPointF(14, 17)}));
}

void drawPrint(QPainter& p)
{
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 3, 14, 10));
    p.setBrush(QColor(150, 150, 160));
    p.drawRoundedRect(QRectF(3, 12, 26, 12), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 20, 14, 9));
    p.setPen(QPen(QColor(30, 160, 40), 2));
    p.drawPoint(QPointF(25, 16));
}

void drawExit(QPainter& p)
{
    p.setPen(QPen(QColor(110, 70, 30), 1.5));
    p.setBrush(QColor(190, 140, 80));
    p.drawRect(QRectF(5, 3, 14, 26));
    p.setPen(QPen(QColor(200, 30, 30), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(13, 16), QPointF(28, 16));
    p.drawPolyline(QPolygonF({QPointF(23, 11), QPointF(28, 16), QPointF(23, 21)}));
}

void drawSave(QPainter& p)
{
    p.setPen(QPen(Navy, 1.5));
    p.setBrush(QColor(70, 110, 190));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(200, 200, 210));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void drawOk(QPainter& p)
{
    p.setPen(QPen(QColor(30, 150, 40), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(6, 17), QPointF(13, 24), QPointF(26, 8)}));
}

void drawReopen(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 3));
    p.setBrush(Qt::NoBrush);
    // Qt arcs use sixteenths of a degree, so 180 * 16 draws the upper half. It is drawn before the
    // body, whose fill then covers the arc's lower ends.
    p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
    p.setPen(QPen(QColor(150, 110, 20), 1.5));
    p.setBrush(QColor(235, 185, 50));
    p.drawRoundedRect(QRectF(6, 13, 20, 16), 2, 2);
}

void drawBarcode(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Only even indexes draw a bar, odd ones only widen the gap, and each step adds one more
    // pixel. Trace: a bar at x 4 that is 2 wide, then x 7 and 9, then a bar at 9 that is 3 wide;
    // the last bar, index 8, sits at x 27 and ends at 28.
    const int widths[] = {2, 1, 3, 1, 2, 2, 1, 3, 1, 2};
    qreal x = 4;
    for (int i = 0; i < 10; ++i) {
        if (i % 2 == 0)
            p.drawRect(QRectF(x, 6, widths[i], 20));
        x += widths[i] + 1;
    }
}

const QHash<QString, Painter>& painters()
{
    // Several names share one painter. For an unknown name value() returns a null pointer, which
    // glyphFor checks.
    static const QHash<QString, Painter> table{
        {"B_Novo", drawNew},       {"B_Altera", drawEdit},      {"B_Exclui", drawDelete},
        {"B_Localiza", drawFind},  {"B_Localizar", drawFind},   {"B_Pesquisa_Principal", drawFind},
        {"B_Filtro", drawFilter},  {"B_Print", drawPrint},      {"B_Imprime", drawPrint},
        {"B_Sair", drawExit},      {"B_Grava", drawSave},       {"B_OK", drawOk},
        {"B_Cancela", drawCross},  {"B_Reabrir", drawReopen},   {"btnBoleto", drawBarcode},
        {"B_Visualiza", drawPreview},
    };
    return table;
}

QIcon paintIcon(Painter draw, bool enabled)
{
    QPixmap pixmap(32, 32);
    // A transparent fill means that only the glyph shows on the white bar.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The disabled version is the same drawing at reduced opacity.
    if (!enabled)
        p.setOpacity(0.35);
    draw(p);
    // The painter must be ended before the pixmap is handed to QIcon.
    p.end();
    return QIcon(pixmap);
}

} // namespace

void applyToPanel(QFrame* panel, QFrame* topBand, QWidget* bar, QFrame* bevel)
{
    for (QWidget* w : {static_cast<QWidget*>(panel), static_cast<QWidget*>(topBand), bar}) {
        // Without autoFillBackground the white Window colour of the palette would not be painted.
        w->setAutoFillBackground(true);
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, Qt::white);
        w->setPalette(palette);
    }
    topBand->setFixedHeight(TopBandHeight);
    bar->setFixedHeight(BarHeight);
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setFixedHeight(BevelHeight);
    // The panel is exactly its three parts stacked: 5 + 42 + 3 = 50 pixels.
    panel->setFixedHeight(TopBandHeight + BarHeight + BevelHeight);
}

void styleButton(QToolButton* button, int width, bool glyphAbove)
{
    button->setAutoRaise(true);
    // With NoFocus, clicking a command does not take the keyboard focus from the widget being
    // edited.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolButtonStyle(glyphAbove ? Qt::ToolButtonTextUnderIcon
                                          : Qt::ToolButtonTextBesideIcon);
    // The 32 pixel glyphs are scaled down to this size by QIcon.
    button->setIconSize(QSize(16, 16));
    // At least `width` wide, wider when the caption in the user's language
    // needs it: a caption is never cut off.
    button->setFixedHeight(BarHeight - 2);
    button->setMinimumWidth(width);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    // Navy while the command can be used; a disabled command keeps the
    // greyed caption of the style, so that it does not look clickable.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Active, QPalette::ButtonText, Navy);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, Navy);
    button->setPalette(palette);
    // An icon set on the button beforehand is kept. A name missing from the table gets a null
    // icon, so the button stays without a glyph.
    if (button->icon().isNull())
        button->setIcon(glyphFor(button->objectName()));
}

void styleButtons(QWidget* bar, int width, bool glyphAbove)
{
    // findChildren searches recursively, so commands inside nested containers under the bar are
    // styled too.
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        styleButton(b, width, glyphAbove);
}

void styleGap(QFrame* frame, int width)
{
    frame->setFrameShape(QFrame::NoFrame);
    frame->setFixedWidth(width);
}

void styleDivider(QFrame* frame)
{
    frame->setFrameShape(QFrame::VLine);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setFixedWidth(8);
}

QIcon glyphFor(const QString& commandName)
{
    const Painter draw = painters().value(commandName);
    if (!draw)
        return {};
    QIcon icon = paintIcon(draw, true);
    // The faded pixmap is registered for the Disabled mode, so a disabled command shows it instead
    // of the style's own greyed icon.
    icon.addPixmap(paintIcon(draw, false).pixmap(32, 32), QIcon::Disabled);
    return icon;
}

} // namespace ToolBarLook

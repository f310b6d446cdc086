#pragma once

#include <QIcon>
#include <QString>

class QBoxLayout;
class QFrame;
class QToolButton;
class QWidget;

// The look every screen shares: the white tool bar strip along the top with a
// thin top band and a bottom line, and flat commands with a glyph and a bold
// navy caption.
namespace ToolBarLook {

// Pixel sizes of the strip; the commands are sized to hold glyph and caption.
inline constexpr int TopBandHeight = 5;
inline constexpr int BarHeight = 42;
inline constexpr int BevelHeight = 3;

// Styles the strip made of the panel, its top band, the bar and the bottom line.
void applyToPanel(QFrame* panel, QFrame* topBand, QWidget* bar, QFrame* bevel);

// A command: flat, bold navy caption, glyph above or beside it, hand cursor.
void styleButton(QToolButton* button, int width, bool glyphAbove);

// Styles every command found under `bar` and gives each its glyph.
void styleButtons(QWidget* bar, int width, bool glyphAbove);

// An empty gap of `width` pixels, or a vertical divider line.
void styleGap(QFrame* frame, int width);
void styleDivider(QFrame* frame);

// The glyph of a command by its object name ("B_Novo", "B_Grava"...); a null
// icon for names it does not know.
QIcon glyphFor(const QString& commandName);

} // namespace ToolBarLook

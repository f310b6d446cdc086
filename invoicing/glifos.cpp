/*
 * Supplies the icons of the billing screens' selection strip and lookup buttons. The three
 * selection icons are painted here at 16 by 16 by caixa, all in the two-box form with different
 * marks. The other three are taken from ToolBarLook by glyph name.
 */
#include "invoicing/glifos.h"

#include "framework/ui/toolbarlook.h"

#include <QPainter>

namespace Glifos {

namespace {

// What a box shows: nothing, a tick, or a filled square.
enum class Marca { Nenhuma, Certo, Meia };

// A check box drawn on a 16 by 16 grid.
QIcon caixa(Marca marca, bool dupla) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const auto umaCaixa = [&](QRectF r, Marca m) {
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(Qt::white);
        p.drawRect(r);
        p.setPen(QPen(QColor(30, 140, 40), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (m == Marca::Certo)
            p.drawPolyline(QPolygonF({r.topLeft() + QPointF(2, r.height() / 2),
                                      r.topLeft() + QPointF(r.width() / 2 - 1, r.height() - 3),
                                      r.topRight() + QPointF(-2, 2)}));
        else if (m == Marca::Meia)
            p.fillRect(r.adjusted(3, 3, -3, -3), QColor(30, 140, 40));
    };
    if (dupla) {
        // In the two-box form Meia splits into a ticked back box and an empty front box, which
        // reads as a mixed selection.
        umaCaixa(QRectF(0.5, 0.5, 10, 10), marca == Marca::Meia ? Marca::Certo : marca);
        umaCaixa(QRectF(5.5, 5.5, 10, 10), marca == Marca::Meia ? Marca::Nenhuma : marca);
    } else {
        // One box centred with 2.5 margins. The half-unit offsets put the 1-wide border on pixel
        // centres, so it is not smeared over two pixels.
        umaCaixa(QRectF(2.5, 2.5, 11, 11), marca);
    }
    // The painter is ended before the pixmap is handed to QIcon.
    p.end();
    return QIcon(pixmap);
}

} // namespace

QIcon selecionarTodos() {
    return caixa(Marca::Certo, true);
}
QIcon desmarcarTodos() {
    return caixa(Marca::Nenhuma, true);
}
QIcon inverterSelecao() {
    return caixa(Marca::Meia, true);
}
QIcon pesquisa() {
    return ToolBarLook::glyphFor(QStringLiteral("B_Localiza"));
}
QIcon adicionaDocumento() {
    return ToolBarLook::glyphFor(QStringLiteral("B_Novo"));
}
QIcon excluiDocumento() {
    return ToolBarLook::glyphFor(QStringLiteral("B_Exclui"));
}

} // namespace Glifos

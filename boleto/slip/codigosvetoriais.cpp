/*
 * Draws slip barcodes and PIX QR codes with QPainter from the rectangles libzint lays out. Both
 * public functions go through codificar, which owns the zint symbol through a unique_ptr. They
 * then scale zint's units into painter units: the barcode from the fixed narrow-bar width, the QR
 * code from the target area.
 */
#include "boleto/slip/codigosvetoriais.h"

#include "boleto/banks/erroboleto.h"

#include <QCoreApplication>
#include <QPainter>

#include <zint.h>

#include <algorithm>
#include <memory>
#include <string>

namespace korva::boleto {

namespace {

// Frees the zint symbol on every exit, including the refusals thrown after encoding.
struct LiberaSimbolo {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
using Simbolo = std::unique_ptr<zint_symbol, LiberaSimbolo>;

// The symbol encoded into vector rectangles, or a refusal with zint's reason.
Simbolo codificar(int simbologia, const QByteArray& dados, int correcao = 0) {
    Simbolo simbolo(ZBarcode_Create());
    if (!simbolo)
        throw std::bad_alloc();
    simbolo->symbology = simbologia;
    // Bytes go in unchanged, with no character-set conversion, and no text is printed under the
    // bars.
    simbolo->input_mode = DATA_MODE;
    simbolo->show_hrt = 0;
    simbolo->option_1 = correcao;
    const int erro = ZBarcode_Encode_and_Buffer_Vector(
        simbolo.get(), reinterpret_cast<const unsigned char*>(dados.constData()),
        int(dados.size()), 0);
    // Warnings below ZINT_ERROR are accepted. A symbol without vector output is refused the same
    // way, with zint's error text.
    if (erro >= ZINT_ERROR || !simbolo->vector)
        throw ErroBoleto(QCoreApplication::translate("BoletoSlip",
                                                     "Não foi possível desenhar o código: %1")
                             .arg(QString::fromLatin1(simbolo->errtxt))
                             .toStdString());
    return simbolo;
}

} // namespace

void desenharCodigoBarras(QPainter& painter, QPointF origem, double pontosPorMm,
                          std::string_view digitos44) {
    if (digitos44.size() != 44 ||
        !std::all_of(digitos44.begin(), digitos44.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw ErroBoleto(QCoreApplication::translate("BoletoSlip",
                                                     "O código de barras deve ter 44 dígitos.")
                             .toStdString());
    const Simbolo simbolo = codificar(
        BARCODE_C25INTER, QByteArray(digitos44.data(), qsizetype(digitos44.size())));
    // zint's units per module: the symbol's width over the 405 modules of 44 digits.
    const double unidade = simbolo->vector->width / ModulosCodigoBarras;
    // For example, with 10 painter units per mm and a zint width of 405, unidade is 1 and escala
    // is 2.54, so the 405 modules span 1028.7 units, which is 102.87 mm.
    const double escala = LarguraBarraFinaMm * pontosPorMm / unidade;
    const double altura = AlturaCodigoBarrasMm * pontosPorMm;
    // Only each rectangle's x and width are used; every bar is drawn at the full height from
    // origem's y.
    for (const zint_vector_rect* r = simbolo->vector->rectangles; r; r = r->next)
        painter.fillRect(QRectF(origem.x() + r->x * escala, origem.y(), r->width * escala, altura),
                         Qt::black);
}

void desenharQrCode(QPainter& painter, const QRectF& area, const QByteArray& dados) {
    // Error correction level M (zint's option 2).
    const Simbolo simbolo = codificar(BARCODE_QRCODE, dados, 2);
    // The smaller ratio keeps the modules square; in a non-square area the code sits at the
    // top-left, not centred.
    const double escala =
        std::min(area.width() / simbolo->vector->width, area.height() / simbolo->vector->height);
    for (const zint_vector_rect* r = simbolo->vector->rectangles; r; r = r->next)
        painter.fillRect(QRectF(area.x() + r->x * escala, area.y() + r->y * escala,
                                r->width * escala, r->height * escala),
                         Qt::black);
}

} // namespace korva::boleto

#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>

#include <string_view>

class QPainter;

// Bar codes drawn as vector rectangles; libzint does the encoding.
namespace korva::boleto {

// Collection-slip barcode dimensions: narrow bar 0.254 mm, wide bars three times as wide,
// 13 mm high; 44 digits make 405 narrow widths, 102.87 mm.
inline constexpr double LarguraBarraFinaMm = 0.254;
inline constexpr double AlturaCodigoBarrasMm = 13.0;
inline constexpr int ModulosCodigoBarras = 405;

// Interleaved 2 of 5 of the 44 barcode digits with its top-left corner at `origem`;
// `pontosPorMm` converts millimetres into the painter's units. Refuses (ErroBoleto)
// anything but 44 digits.
void desenharCodigoBarras(QPainter& painter, QPointF origem, double pontosPorMm,
                          std::string_view digitos44);

// A QR code (error correction M) of `dados` filling the square `area`. Refuses (ErroBoleto)
// data that does not fit.
void desenharQrCode(QPainter& painter, const QRectF& area, const QByteArray& dados);

} // namespace korva::boleto

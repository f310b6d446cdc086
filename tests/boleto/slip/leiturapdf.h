#pragma once

#include <QString>
#include <QStringList>

// Reading a slip back the way a person and a bank's reader see it (poppler-utils and
// zbar-tools).
namespace leiturapdf {

// The text of every page, runs of white space folded to one space.
QString texto(const QString& pdf);
// The text of one page (1-based).
QString textoDaPagina(const QString& pdf, int pagina);
int paginas(const QString& pdf);
// The symbols zbarimg finds on the first page rasterised at 300 dpi, as "TYPE:data".
QStringList codigos(const QString& pdf);
// The data of the symbols of one type ("I2/5", "QR-Code").
QStringList codigosDoTipo(const QString& pdf, const QString& tipo);

} // namespace leiturapdf

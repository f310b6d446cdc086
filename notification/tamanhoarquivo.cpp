/*
 * Reads a file's size and formats it with a binary unit and at most two decimals in the current
 * locale.
 */
#include "notification/tamanhoarquivo.h"

#include <QFileInfo>
#include <QLocale>

qint64 TamanhoArquivoBytes(const QString& arquivo) {
    const QFileInfo info(arquivo);
    // A missing file gives −1, which tamanhoFormatado shows as "-1 bytes".
    return info.exists() ? info.size() : -1;
}

namespace {

// "#.##": at most two decimals, no digit for a zero integer part.
QString comAteDuasDecimais(double valor) {
    QLocale local;
    local.setNumberOptions(QLocale::OmitGroupSeparator);
    QString texto = local.toString(valor, 'f', 2);
    const QString decimal = local.decimalPoint();
    // Trailing zeros and then a bare decimal point are dropped: 1.50 gives "1.5", 2.00 gives "2",
    // 0.25 gives ".25", and 0 gives an empty text.
    while (texto.endsWith('0'))
        texto.chop(1);
    if (texto.endsWith(decimal))
        texto.chop(decimal.size());
    const QString zero = QStringLiteral("0") + decimal;
    if (texto.startsWith(zero))
        texto.remove(0, 1);
    else if (texto.startsWith('-' + zero))
        texto.remove(1, 1);
    else if (texto == QLatin1String("0"))
        texto.clear();
    return texto;
}

} // namespace

QString tamanhoFormatado(qint64 bytes) {
    // All 64 bits: files past 2 GB keep their size.
    constexpr qint64 giga = 1073741824, mega = 1048576, kilo = 1024;
    // Thresholds are strict: exactly 1024 bytes shows as "1024 bytes", while 1536 shows as "1.5
    // Kb" where the decimal point is '.'.
    if (bytes > giga)
        return comAteDuasDecimais(double(bytes) / giga) + QStringLiteral(" Gb");
    if (bytes > mega)
        return comAteDuasDecimais(double(bytes) / mega) + QStringLiteral(" Mb");
    if (bytes > kilo)
        return comAteDuasDecimais(double(bytes) / kilo) + QStringLiteral(" Kb");
    return comAteDuasDecimais(double(bytes)) + QStringLiteral(" bytes");
}

QString getTamanhoArquivoFormatado(const QString& Caminho) {
    return tamanhoFormatado(TamanhoArquivoBytes(Caminho));
}

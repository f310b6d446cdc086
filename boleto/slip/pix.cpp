/*
 * Checks a PIX copy-and-paste payload before printing, rejecting non-printable characters, a
 * missing closing CRC field or a wrong checksum; the checksum comes from crc16Pix.
 */
#include "boleto/slip/pix.h"

#include "boleto/banks/erroboleto.h"

#include <QCoreApplication>

namespace korva::boleto {

// CRC-16/CCITT-FALSE, computed bit by bit from the high bit; the standard check input "123456789"
// gives "29B1".
QString crc16Pix(QByteArrayView dados) {
    quint16 crc = 0xFFFF;
    for (const char c : dados) {
        crc ^= quint16(quint8(c)) << 8;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? quint16((crc << 1) ^ 0x1021) : quint16(crc << 1);
    }
    return QStringLiteral("%1").arg(crc, 4, 16, QLatin1Char('0')).toUpper();
}

void conferirPix(const QString& payload) {
    const auto recusar = [&](const char* motivo) {
        throw ErroBoleto(QCoreApplication::translate("BoletoSlip",
                                                     "O código PIX (copia e cola) do título não "
                                                     "pode ser impresso: %1")
                             .arg(QCoreApplication::translate("BoletoSlip", motivo))
                             .toStdString());
    };
    for (const QChar c : payload)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E)
            recusar(QT_TRANSLATE_NOOP("BoletoSlip", "contém caracteres inválidos."));
    // The CRC field is the last one: id 63, length 04, four hexadecimal digits.
    if (payload.size() < 8 || payload.mid(payload.size() - 8, 4) != QLatin1String("6304"))
        recusar(QT_TRANSLATE_NOOP("BoletoSlip", "falta o campo CRC16 no final."));
    const QByteArray dados = payload.toLatin1();
    // After the ASCII check each character is one Latin-1 byte, so dropping four bytes leaves
    // everything through "6304". The given digits are compared in upper case.
    if (crc16Pix(QByteArrayView(dados).first(dados.size() - 4)) !=
        payload.right(4).toUpper())
        recusar(QT_TRANSLATE_NOOP("BoletoSlip", "o CRC16 não confere."));
}

} // namespace korva::boleto

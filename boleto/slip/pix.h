#pragma once

#include <QByteArrayView>
#include <QString>

namespace korva::boleto {

// The CRC16 of an EMV payload (CCITT polynomial 0x1021, start 0xFFFF) as the four
// upper-case hexadecimal digits the payload ends with.
QString crc16Pix(QByteArrayView dados);

// Refuses (ErroBoleto) a PIX "copia e cola" payload that a payer's bank would reject: not
// printable ASCII, without the closing CRC field "6304" + four digits, or whose CRC16 does
// not check.
void conferirPix(const QString& payload);

} // namespace korva::boleto

#pragma once

#include <QString>

// Size of the file in bytes; -1 when it cannot be found.
qint64 TamanhoArquivoBytes(const QString& arquivo);

// The size as shown beside an attachment: "1,5 Kb", "1024 bytes", "-1 bytes".
QString getTamanhoArquivoFormatado(const QString& Caminho);
// The same text for a size already known.
QString tamanhoFormatado(qint64 bytes);

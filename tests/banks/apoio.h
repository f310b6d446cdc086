#pragma once

#include "amostras.h"

#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace korva::boleto::teste {

inline QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

inline Titulo tituloDe(const QString& entrada) {
    return tituloDeArgumentos(entrada.toStdString());
}

// The sample titles, keyed by bank code for test rows.
const std::vector<std::pair<QString, Titulo>>& amostras();

} // namespace korva::boleto::teste

#pragma once

#include "amostras.h"

#include "boleto/banks/erroboleto.h"

#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace korva::boleto::teste {

inline QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The message of the ErroBoleto that f throws; a null string when it throws none.
template <typename F> QString mensagemDoErro(F&& f) {
    try {
        f();
    } catch (const ErroBoleto& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

inline Titulo tituloDe(const QString& entrada) {
    return tituloDeArgumentos(entrada.toStdString());
}

// The sample titles, keyed by bank code for test rows.
const std::vector<std::pair<QString, Titulo>>& amostras();

} // namespace korva::boleto::teste

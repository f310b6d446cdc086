#include "boleto/slip/gerarpdf.h"

#include <stdexcept>

namespace korva::boleto {

QString nomeArquivoBoleto(const QString&, const QString&, const QDateTime&) {
    throw std::logic_error("not implemented");
}

QString GerarPDF(const DadosBoleto&, const QString&, QStringList&) {
    throw std::logic_error("not implemented");
}

} // namespace korva::boleto

#include "boleto/slip/boletosgravados.h"

#include <stdexcept>

namespace korva::boleto {

QString nomePadraoBoletoGravado(double, const QDateTime&) {
    throw std::logic_error("not implemented");
}

QString carregarBoleto(const QSqlDatabase&, double) {
    throw std::logic_error("not implemented");
}

bool ImprimeBoletoGerado(const QSqlDatabase&, double, bool) {
    throw std::logic_error("not implemented");
}

bool ImprimeBoletosGerados(const QSqlDatabase&, const QStringList&, bool, bool) {
    throw std::logic_error("not implemented");
}

} // namespace korva::boleto

#include "boleto/slip/renderizador.h"

#include <stdexcept>

namespace korva::boleto {

BoletoCalculado calcularBoleto(const DadosBoleto&) {
    throw std::logic_error("not implemented");
}

void desenharBoleto(QPainter&, const DadosBoleto&, const BoletoCalculado&, LayoutBoleto) {
    throw std::logic_error("not implemented");
}

BoletoCalculado renderizarBoleto(const DadosBoleto&, QIODevice&, LayoutBoleto) {
    throw std::logic_error("not implemented");
}

} // namespace korva::boleto

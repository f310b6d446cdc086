/*
 * Supplies the refusals a bank class falls back on when it does not override the check digit or
 * the free field, and the caching call of DigitoDoTitulo.
 */
#include "boleto/banks/tgbbanco.h"

#include "boleto/banks/erroboleto.h"

namespace korva::boleto {

DigitoNossoNumero TgbBanco::CalcularDigitoNossoNumero(const Titulo&) const {
    throw ErroBoleto("O cálculo do dígito do nosso número para o banco " + std::string(Codigo()) +
                     " não está disponível");
}

const DigitoNossoNumero& DigitoDoTitulo::operator()() const {
    // A call that throws leaves calculado_ false, so the next call tries again.
    if (!calculado_) {
        digito_ = banco_.CalcularDigitoNossoNumero(titulo_);
        calculado_ = true;
    }
    return digito_;
}

CampoLivre TgbBanco::MontarCampoLivre(const Titulo&, const DigitoDoTitulo&) const {
    throw ErroBoleto("A geração de código de barras para títulos do banco " +
                     std::string(Codigo()) + " não está disponível");
}

} // namespace korva::boleto

#include "boleto/banks/tgbbanco.h"

#include "boleto/banks/erroboleto.h"

namespace korva::boleto {

DigitoNossoNumero TgbBanco::CalcularDigitoNossoNumero(const Titulo&) const
{
    throw ErroBoleto("O cálculo do dígito do nosso número para o banco " + std::string(Codigo())
                     + " não está disponível");
}

CampoLivre TgbBanco::GetCampoLivreCodigoBarra(const Titulo&) const
{
    throw ErroBoleto("A geração de código de barras para títulos do banco "
                     + std::string(Codigo()) + " não está disponível");
}

} // namespace korva::boleto

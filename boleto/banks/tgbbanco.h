#pragma once

#include "boleto/banks/textofixo.h"
#include "boleto/banks/titulo.h"

#include <string>
#include <string_view>

namespace korva::boleto {

// One digit, "P", "." or, for bank 021, two digits.
using DigitoNossoNumero = TextoFixo<2>;
using CampoLivre = TextoFixo<25>;

// The five texts a slip layout prints in the bank's boxes.
struct TextosImpressos {
    std::string AAgenciaCodigoCedente;
    std::string ANossoNumero;
    std::string ACarteira;
    std::string AEspecieDocumento;
    std::string AUsoBanco;
};

// The rules of one bank. Each bank is a class TgbBanco + its three-digit code. A bank that
// does not override one of the two arithmetic operations refuses it with the engine's
// message for that operation.
class TgbBanco {
public:
    virtual ~TgbBanco() = default;

    virtual std::string_view Codigo() const = 0;
    // The name on the print job.
    virtual std::string_view Nome() const = 0;

    virtual DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& titulo) const;
    virtual CampoLivre GetCampoLivreCodigoBarra(const Titulo& titulo) const;
    virtual TextosImpressos FormatarBoleto(const Titulo& titulo) const = 0;
};

} // namespace korva::boleto

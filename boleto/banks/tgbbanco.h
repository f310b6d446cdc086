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

class TgbBanco;

// The nosso-número check digit of one title, computed when first asked for: a slip needs it
// for the free field and for the printed texts, and a bank whose free field does not use it
// never asks.
class DigitoDoTitulo {
public:
    DigitoDoTitulo(const TgbBanco& banco, const Titulo& titulo)
        : banco_(banco)
        , titulo_(titulo) {}
    const DigitoNossoNumero& operator()() const;

private:
    const TgbBanco& banco_;
    const Titulo& titulo_;
    mutable DigitoNossoNumero digito_;
    mutable bool calculado_ = false;
};

// The rules of one bank. Each bank is a class TgbBanco + its three-digit code. A bank that
// does not implement the check digit or the free field refuses that operation with the
// engine's message for it.
class TgbBanco {
public:
    virtual ~TgbBanco() = default;

    virtual std::string_view Codigo() const = 0;
    // The name on the print job.
    virtual std::string_view Nome() const = 0;

    virtual DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& titulo) const;
    CampoLivre GetCampoLivreCodigoBarra(const Titulo& titulo) const {
        return MontarCampoLivre(titulo, DigitoDoTitulo(*this, titulo));
    }
    TextosImpressos FormatarBoleto(const Titulo& titulo) const {
        return MontarTextos(titulo, DigitoDoTitulo(*this, titulo));
    }

    // The two operations with the title's check digit shared between them.
    virtual CampoLivre MontarCampoLivre(const Titulo& titulo, const DigitoDoTitulo& digito) const;
    virtual TextosImpressos MontarTextos(const Titulo& titulo,
                                         const DigitoDoTitulo& digito) const = 0;
};

} // namespace korva::boleto

/*
 * Bank 653 computes a Mod10 digit over the eight-digit nosso número, yet neither its free field
 * nor its printed boxes use the digit they receive.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco653 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "653"; }
    std::string_view Nome() const override { return "Banco Indusval"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return dv(Mod10(CamposTitulo(*this, t).nn(8)));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        // 5 + 8 + 8 + 4 = 25. CodigoEmpresaBanco is read through the shared pad, so a value it
        // refuses throws an error naming that field.
        return f.campoLivre(juntar("30000", f.nn(8),
                                   f.campos().pad(t.CodigoEmpresaBanco, "CodigoEmpresaBanco", 8),
                                   "0000"));
    }

    TextosImpressos MontarTextos(const Titulo& t, const DigitoDoTitulo&) const override {
        return {texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.CodigoCedente, 9), "-",
                       t.DigitoCodigoCedente}),
                PadTexto(t.NossoNumero, 8), PadTexto(t.Carteira, 3), "DM", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco653() {
    return std::make_unique<TgbBanco653>();
}

} // namespace korva::boleto

/*
 * Bank 422's rules: RegraSafra over the nosso número padded to 8 gives the digit, and the free
 * field and printed boxes are fixed layouts of the title's fields.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco422 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "422"; }
    std::string_view Nome() const override { return "Banco Safra"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return dv(RegraSafra(CamposTitulo(*this, t).nn(8)));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        // The widths add to 25: 1 + 5 + 8 + 1 + 8 + 1 + 1. The literals "7" and "2" are fixed
        // positions of this layout.
        return f.campoLivre(
            juntar("7", f.ag(5), f.conta(8), f.digCed(1), f.nn(8), nossoDigito(), "2"));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        return {texto({PadTexto(t.CodigoAgencia, 5), "/", PadTexto(t.CodigoCedente, 8), "-",
                       PadTexto(t.DigitoCodigoCedente, 1)}),
                texto({PadTexto(t.NossoNumero, 8), "-", nossoDigito()}), PadTexto(t.Carteira, 2),
                "DM", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco422() {
    return std::make_unique<TgbBanco422>();
}

} // namespace korva::boleto

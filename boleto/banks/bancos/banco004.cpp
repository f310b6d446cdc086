/*
 * Builds the Banco do Nordeste slip: a Mod11 base 9 digit over nn(7), then a free field that
 * embeds that same digit. MontarCampoLivre does not recompute the digit, so it relies on being
 * given the result of CalcularDigitoNossoNumero.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco004 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "004"; }
    std::string_view Nome() const override { return "Banco do Nordeste"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return dv(Mod11(CamposTitulo(*this, t).nn(7), 9));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        // Widths 4 + 7 + 1 + 7 + 1 + 2 + 3 make 25 positions; the one-position slot after nn(7) is
        // the digit passed in through nossoDigito().
        return f.campoLivre(
            juntar(f.ag(4), f.conta(7), f.digConta(1), f.nn(7), nossoDigito(), f.cart(2), "000"));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        return {texto({PadTexto(t.CodigoAgencia, 4), "-", t.DigitoAgencia, "/",
                       PadTexto(t.CodigoCedente, 7), "-", t.DigitoCodigoCedente}),
                texto({PadTexto(t.NossoNumero, 7), "-", nossoDigito()}), PadTexto(t.Carteira, 2),
                "DM", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco004() {
    return std::make_unique<TgbBanco004>();
}

} // namespace korva::boleto

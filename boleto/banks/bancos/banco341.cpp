/*
 * Builds the Itaú slip. The check digit is Mod10 over agency 4, account 5, carteira 3 and number
 * 8. The free field repeats that digit, so MontarCampoLivre must be given
 * CalcularDigitoNossoNumero's result.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco341 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "341"; }
    std::string_view Nome() const override { return "Itaú"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        const CamposTitulo f(*this, t);
        return dv(Mod10(juntar(f.ag(4), f.conta(5), f.cart(3), f.nn(8))));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        const Numero ag = f.ag(4);
        const Numero conta = f.conta(5);
        // Layout: carteira 3, number 8, digit 1, agency 4, account 5, then a Mod10 digit over
        // agency and account only, then 000, 25 positions. Mod10 weights from the right, so "12"
        // gives 2×2 + 1×1 = 5 and a digit of 10 - 5 = 5.
        return f.campoLivre(juntar(f.cart(3), f.nn(8), nossoDigito(), ag, conta,
                                   dv(Mod10(juntar(ag, conta))), "000"));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        return {
            texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.CodigoCedente, 5), "-",
                   t.DigitoCodigoCedente}),
            texto({PadTexto(t.Carteira, 3), "/", PadTexto(t.NossoNumero, 8), "-", nossoDigito()}),
            PadTexto(t.Carteira, 3), "DM", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco341() {
    return std::make_unique<TgbBanco341>();
}

} // namespace korva::boleto

/*
 * Builds the Banco Finaxis slip, whose check digit is computed over carteira and number together
 * and can be the letter P.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco094 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "094"; }
    std::string_view Nome() const override { return "Banco Finaxis"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        const CamposTitulo f(*this, t);
        // RegraP over 2 + 10 positions: a Mod11 base 7 remainder of 1 gives 'P', a remainder of 0
        // gives '0', any other remainder r gives 11 - r.
        return dv(RegraP(juntar(f.cart(2), f.nn(10))));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        // 12 + 10 + 2 + 1 = 25 positions, ending with a fixed 3.
        return f.campoLivre(juntar(f.ced(12), f.nn(10), f.cart(2), "3"));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        return {texto({PadTexto(t.CodigoAgencia, 4), "-", t.DigitoAgencia, "/",
                       PadMinimo(t.CodigoCedente, 7), "-", t.DigitoCodigoCedente}),
                texto({PadTexto(Trecho(SemBrancos(t.NossoNumero), 1, 10), 10), "-", nossoDigito()}),
                PadTexto(t.Carteira, 2), "DM", PadSeNaoBranco(t.UsoBanco, 7)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco094() {
    return std::make_unique<TgbBanco094>();
}

} // namespace korva::boleto

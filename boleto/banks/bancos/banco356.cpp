/*
 * Builds the slip under code 356. It shares the check-digit helper with code 275 but lays out its
 * free field differently.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco356 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "356"; }
    std::string_view Nome() const override { return "Banco Real"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return digitoNossoNumeroAgenciaConta(CamposTitulo(*this, t));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        const Numero ag = f.ag(4);
        const Numero conta = f.conta(7);
        const Numero nn = f.nn(13);
        // Agency 4, account 7, a Mod10 digit over number 13 + agency + account, then the number 13
        // again, 25 positions in all.
        return f.campoLivre(juntar(ag, conta, dv(Mod10(juntar(nn, ag, conta))), nn));
    }

    TextosImpressos MontarTextos(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        // The printed digit is computed here over nn(7), agency and account, while the free
        // field's digit uses nn(13).
        return {texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.NumeroConta, 7), "-",
                       dv(Mod10(juntar(f.nn(7), f.ag(4), f.conta(7))))}),
                PadTexto(t.NossoNumero, 7), PadTexto(t.Carteira, 2), "DM", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco356() {
    return std::make_unique<TgbBanco356>();
}

} // namespace korva::boleto

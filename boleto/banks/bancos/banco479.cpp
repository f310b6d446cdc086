/*
 * Bank 479's rules: Mod11 with argument 9 over the nosso número padded to 8 gives the digit, while
 * the free field carries the nosso número padded to 14.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco479 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "479"; }
    std::string_view Nome() const override { return "BankBoston"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return dv(Mod11(CamposTitulo(*this, t).nn(8), 9));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        // 9 + 14 + 1 + 1 = 25 positions; the agency does not enter this free field.
        return f.campoLivre(juntar(f.ced(9), f.nn(14), nossoDigito(), "8"));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // Agency and beneficiary code print as given. The nosso número is right-aligned in 14 with
        // spaces and keeps its last 14 characters when it is longer.
        return {texto({t.CodigoAgencia, "/", t.CodigoCedente}),
                texto({ADireita(t.NossoNumero, 14), "-", nossoDigito()}), AEsquerda(t.Carteira, 3),
                "DM", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco479() {
    return std::make_unique<TgbBanco479>();
}

} // namespace korva::boleto

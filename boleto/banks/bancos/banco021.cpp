/*
 * Builds the Banestes slip. Its check digit is a pair of digits, and its free field is an ASBACE
 * key closed by the two digits from ParASBACE.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco021 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "021"; }
    std::string_view Nome() const override { return "Banestes"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        const Numero nn = CamposTitulo(*this, t).nn(8);
        // The first digit is Mod11 base 9 over the 8 positions. The second is Mod11 base 10 over
        // those 8 positions followed by the first digit, so the second step depends on the first.
        const int d1 = Mod11(nn, 9);
        auto comD1 = juntar(nn);
        comD1 += digito(d1);
        DigitoNossoNumero par = dv(d1);
        par += digito(Mod11(comD1, 10));
        return par;
    }

    // The free field is the ASBACE key.
    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        Montagem contaComDigito(Trecho(t.NumeroConta, 1, 11));
        // The account digit may only take the room the account left under 11, so the joined value
        // fits the 11-position pad that follows.
        contaComDigito += Trecho(t.DigitoConta, 1, 11 - contaComDigito.size());
        const Numero conta = f.campos().pad(contaComDigito, "NumeroConta/DigitoConta", 11);
        // The key is 8 + 11 + 1 + 3 = 23 digits; the two digits from ParASBACE bring it to 25.
        const Montagem chave = juntar(f.nn(8), conta, "4", "021");
        return f.campoLivre(juntar(chave, ParASBACE(chave)));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        return {texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.CodigoCedente, 11), "-",
                       t.DigitoCodigoCedente}),
                texto({PadTexto(t.NossoNumero, 8), "-", nossoDigito()}), PadTexto(t.Carteira, 2),
                "DM", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco021() {
    return std::make_unique<TgbBanco021>();
}

} // namespace korva::boleto

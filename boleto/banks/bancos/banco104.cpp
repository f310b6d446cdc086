/*
 * Builds the Caixa slip. The check digit is Mod11 base 9 over nn(17). The free field reorders that
 * number around the beneficiary code and closes with its own check digit. The printed document
 * kind comes from siglaEspecie.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"
#include "boleto/banks/siglasdocumento.h"

namespace korva::boleto {

class TgbBanco104 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "104"; }
    std::string_view Nome() const override { return "Caixa Econômica Federal"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return dv(Mod11(CamposTitulo(*this, t).nn(17), 9));
    }

    // The 17-position nosso número is spread over the field: its first two digits say the
    // kind of collection and travel apart from the sequence.
    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        const Numero nn = f.nn(17);
        const std::string_view n = nn;
        const Montagem beneficiario =
            t.Cedente7posicoes ? juntar(f.ced(7)) : juntar(f.ced(6), f.digCed(1));
        // Number pieces taken zero-based: positions 2–4, then 0, then 5–7, then 1, then 8–16, 17
        // in all. For example, 14000000000000123 becomes 000, 1, 000, 4, 000000123. With the
        // beneficiary that makes 24 positions, and the Mod11 digit makes 25.
        const Montagem semDigito = juntar(beneficiario, n.substr(2, 3), n.substr(0, 1),
                                          n.substr(5, 3), n.substr(1, 1), n.substr(8, 9));
        return f.campoLivre(juntar(semDigito, dv(Mod11(semDigito, 9))));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        return {texto({PadTexto(t.CodigoAgencia, 4), "/",
                       PadTexto(t.CodigoCedente, t.Cedente7posicoes ? 7 : 6), "-",
                       t.DigitoCodigoCedente}),
                texto({PadTexto(t.NossoNumero, 17), "-", nossoDigito()}), AEsquerda(t.Carteira, 2),
                std::string(siglaEspecie(t.Especie)), Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco104() {
    return std::make_unique<TgbBanco104>();
}

} // namespace korva::boleto

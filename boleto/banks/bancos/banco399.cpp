/*
 * Builds the HSBC slip in two variants chosen by registrada: CobrancaRegistrada equal to "1" gives
 * the registered layout, and anything else the unregistered one. In the registered case the free
 * field recomputes the Mod11 base 7 digit instead of taking the one passed in. Correspondent 637
 * with a one-character account digit widens the account to 6 positions. MontarTextos returns empty
 * texts for unregistered collection.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

// HSBC: registered collection ("CSB") and unregistered collection ("CNR") are two
// different slips.
class TgbBanco399 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "399"; }
    std::string_view Nome() const override { return "HSBC"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        const CamposTitulo f(*this, t);
        if (registrada(t))
            return dv(Mod11(f.nn(10), 7));
        // Unregistered numbers go through exato rather than a fixed-width pad.
        return dv(Mod11(f.campos().exato(t.NossoNumero, "NossoNumero"), 9));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        if (registrada(t)) {
            const Numero nn = f.nn(10);
            // With contaSeis, a one-character DigitoConta gives 10 + 1 + 4 + 6 + 1 + 3 = 25
            // positions.
            return f.campoLivre(juntar(nn, dv(Mod11(nn, 7)), f.ag(4), f.conta(contaSeis(t) ? 6 : 5),
                                       f.campos().exato(t.DigitoConta, "DigitoConta"), "001"));
        }
        // The stored number carries three positions that this slip does not print.
        const std::string_view nn = t.NossoNumero;
        // The last three characters are dropped; a value of three or fewer characters becomes
        // empty and is then padded to 13.
        const auto semFinal = nn.substr(0, nn.size() > 3 ? nn.size() - 3 : 0);
        // ced 7, number 13, DataJuliana 4 and a closing 2 make 25 positions.
        return f.campoLivre(juntar(f.ced(7), f.campos().pad(semFinal, "NossoNumero", 13),
                                   f.campos().pad(t.DataJuliana, "DataJuliana", 4), "2"));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        if (!registrada(t))
            return {};
        const std::string conta =
            contaSeis(t) ? texto({PadTexto(t.NumeroConta, 6), "-", t.DigitoConta})
                         : texto({PadTexto(t.NumeroConta, 5), "-", PadTexto(t.DigitoConta, 2)});
        return {texto({PadTexto(t.CodigoAgencia, 4), "/", conta}),
                texto({PadTexto(t.NossoNumero, 10), "-", nossoDigito()}), "", "",
                Aparado(t.UsoBanco)};
    }

private:
    static bool registrada(const Titulo& t) { return SemBrancos(t.CobrancaRegistrada) == "1"; }
    // Correspondent 637 keeps six account positions when the account digit is one character.
    static bool contaSeis(const Titulo& t) {
        return SemBrancos(t.BancoCorrespondente) == "637" && TamanhoNormalizado(t.DigitoConta) == 1;
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco399() {
    return std::make_unique<TgbBanco399>();
}

} // namespace korva::boleto

/*
 * Builds the Banco do Brasil slip parts: the check digit, the free field and the printed boxes.
 * All three switch on whether the agreement code normalizes to 7 characters.
 * CalcularDigitoNossoNumero and MontarTextos share larguraNossoNumero, so the width behind the
 * digit and the printed number agree.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco001 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "001"; }
    std::string_view Nome() const override { return "Banco do Brasil"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        // Mod11 base 9 over the padded number; for example 00000000001 has weighted sum 1×2 = 2,
        // remainder 2, so the digit is 11 - 2 = 9.
        return dv(Mod11(CamposTitulo(*this, t).nn(larguraNossoNumero(t)), 9));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        // With a 7-character agreement the field is six zeros, nn(17) and cart(2), 25 positions;
        // otherwise nn(11), ag(4), ced(8) and cart(2), also 25.
        if (convenio7(t))
            return f.campoLivre(juntar("000000", f.nn(17), f.cart(2)));
        return f.campoLivre(juntar(f.nn(11), f.ag(4), f.ced(8), f.cart(2)));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        std::string nossoNumero = PadTexto(t.NossoNumero, larguraNossoNumero(t));
        // The check digit is appended to the printed number only when ImprimirDigitoBoleto is
        // exactly 1.
        if (t.ImprimirDigitoBoleto == 1)
            nossoNumero = texto({nossoNumero, "-", nossoDigito()});
        return {texto({PadTexto(t.CodigoAgencia, 4), "-", t.DigitoAgencia, "/",
                       PadTexto(t.CodigoCedente, 8), "-", t.DigitoCodigoCedente}),
                nossoNumero, PadTexto(t.Carteira, 2), "DM", Aparado(t.UsoBanco)};
    }

private:
    // Agreements of 7 characters number their slips with 17 positions.
    static bool convenio7(const Titulo& t) { return TamanhoNormalizado(t.CodigoConvenio) == 7; }
    static std::size_t larguraNossoNumero(const Titulo& t) { return convenio7(t) ? 17 : 11; }
};

std::unique_ptr<TgbBanco> criarTgbBanco001() {
    return std::make_unique<TgbBanco001>();
}

} // namespace korva::boleto

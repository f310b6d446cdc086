/*
 * Bank 756's rules: Regra3197 over agency 4 + beneficiary 9 + its digit 1 + nosso número 7 gives
 * the digit. The free field and the beneficiary box both show the beneficiary code with its
 * leading zeros removed, in 6 positions.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco756 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "756"; }
    std::string_view Nome() const override { return "Sicoob"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        // "." stands for a number the bank assigns itself; it has no digit of ours.
        if (SemBrancos(t.NossoNumero) == ".")
            return dv('.');
        const CamposTitulo f(*this, t);
        return dv(Regra3197(juntar(f.ag(4), f.ced(9), f.digCed(1), f.nn(7))));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        // The carteira appears twice, padded to 1 and to 2; 1 + 4 + 2 + 6 + 1 + 7 + 1 + 3 = 25.
        return f.campoLivre(
            juntar(f.cart(1), f.ag(4), f.cart(2), Pad(DigitosSemZerosAEsquerda(t.CodigoCedente), 6),
                   f.digCed(1), f.nn(7), nossoDigito(), f.campos().pad(t.Parcela, "Parcela", 3)));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // The digit is printed only when ImprimirDigitoBoleto is exactly 1; any other value shows
        // the bare seven positions.
        std::string nossoNumero = PadTexto(t.NossoNumero, 7);
        if (t.ImprimirDigitoBoleto == 1)
            nossoNumero = texto({nossoNumero, "-", nossoDigito()});
        return {
            texto({PadTexto(t.CodigoAgencia, 4), "/",
                   PadTexto(DigitosSemZerosAEsquerda(t.CodigoCedente), 6), t.DigitoCodigoCedente}),
            nossoNumero, PadTexto(t.Carteira, 1), "DM", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco756() {
    return std::make_unique<TgbBanco756>();
}

} // namespace korva::boleto

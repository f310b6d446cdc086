/*
 * Bank 745's rules: Mod11 with argument 9 over the nosso número padded to 11 gives the digit. The
 * free field of 1 + 3 + 9 + 11 + 1 = 25 positions carries the carteira, convênio, nosso número and
 * digit.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco745 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "745"; }
    std::string_view Nome() const override { return "Citibank"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return dv(Mod11(CamposTitulo(*this, t).nn(11), 9));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        return f.campoLivre(juntar("3", f.cart(3), f.conv(9), f.nn(11), nossoDigito()));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        using E = EspecieDocumento;
        // Only the two duplicata species have a printed abbreviation; any other species leaves the
        // box empty.
        std::string especie;
        if (t.Especie == E::edDuplicataMercantil)
            especie = "DM";
        else if (t.Especie == E::edDuplicataMercantialIndicacao)
            especie = "DMI";
        // The beneficiary box shows the convênio rather than the beneficiary code, and the
        // carteira box is printed blank.
        return {texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.CodigoConvenio, 9)}),
                texto({PadTexto(t.NossoNumero, 10), "-", nossoDigito()}), "", especie,
                Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco745() {
    return std::make_unique<TgbBanco745>();
}

} // namespace korva::boleto

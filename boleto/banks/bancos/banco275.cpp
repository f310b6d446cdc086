/*
 * Builds the slip under code 275. The check digit comes from digitoNossoNumeroAgenciaConta. The
 * free field does not include that digit: it is agency 4, account 7, account digit 1 and number
 * 13, 25 positions in all.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco275 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "275"; }
    std::string_view Nome() const override { return "Banco Real"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return digitoNossoNumeroAgenciaConta(CamposTitulo(*this, t));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        return f.campoLivre(juntar(f.ag(4), f.conta(7), f.digConta(1), f.nn(13)));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // The printed number uses 15 positions, although the free field carries 13, and the
        // document kind box is left empty.
        return {texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.NumeroConta, 7), "-",
                       t.DigitoConta}),
                texto({PadTexto(t.NossoNumero, 15), "-", nossoDigito()}), PadTexto(t.Carteira, 1),
                "", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco275() {
    return std::make_unique<TgbBanco275>();
}

} // namespace korva::boleto

/*
 * Bank 453's rules are built around a ten-digit contract block that contrato assembles and that
 * both the digit and the free field reuse. The digit applies RegraRural to agency 4 + contract 10
 * + nosso número 7, which is 21 digits in all.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco453 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "453"; }
    std::string_view Nome() const override { return "Banco Rural"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        const CamposTitulo f(*this, t);
        return dv(RegraRural(juntar(f.ag(4), contrato(f, t), f.nn(7))));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        // Here the agency is cut to 3 positions, not 4: 1 + 3 + 10 + 7 + 1 + 3 = 25.
        return f.campoLivre(juntar("0", f.ag(3), contrato(f, t), f.nn(7), nossoDigito(), "000"));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // The carteira box is printed as the fixed text "CV", not taken from the title.
        return {texto({PadTexto(t.CodigoAgencia, 4), " ", PadTexto(t.TipoConta, 2), ".",
                       PadTexto(t.NumeroConta, 7), "-", t.DigitoConta}),
                texto({PadTexto(t.NossoNumero, 7), "-", nossoDigito()}), "CV", "DM",
                PadTexto(t.UsoBanco, 10)};
    }

private:
    // TipoContrato 2 + NumeroContrato 7 + DigitoContrato 1.
    static Montagem contrato(const CamposTitulo& f, const Titulo& t) {
        const auto& c = f.campos();
        // Each part goes through pad, so a contract field that pad refuses throws an error that
        // names it, for example "NumeroContrato".
        return juntar(c.pad(t.TipoContrato, "TipoContrato", 2),
                      c.pad(t.NumeroContrato, "NumeroContrato", 7),
                      c.pad(t.DigitoContrato, "DigitoContrato", 1));
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco453() {
    return std::make_unique<TgbBanco453>();
}

} // namespace korva::boleto

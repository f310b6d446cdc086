/*
 * Bank 707 relies on BancoCarteiraConvenio for the digit and free field and only lays out its
 * printed boxes.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco707 final : public BancoCarteiraConvenio {
public:
    std::string_view Codigo() const override { return "707"; }
    std::string_view Nome() const override { return "Banco Daycoval"; }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // The agency digit follows a hyphen in the beneficiary box but is joined directly to the
        // agency in the nosso-número box.
        return {texto({PadTexto(t.CodigoAgencia, 4), "-", t.DigitoAgencia, "/",
                       PadTexto(t.CodigoCedente, 7), "-", t.DigitoCodigoCedente}),
                texto({PadTexto(t.CodigoAgencia, 4), t.DigitoAgencia, "/", PadTexto(t.Carteira, 3),
                       "/", PadTexto(t.NossoNumero, 10), "-", nossoDigito()}),
                PadTexto(t.Carteira, 3), "DM", t.UsoBanco};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco707() {
    return std::make_unique<TgbBanco707>();
}

} // namespace korva::boleto

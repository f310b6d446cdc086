/*
 * Bank 604 uses the carteira/convênio digit and free field of BancoCarteiraConvenio and defines
 * only its printed boxes.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco604 final : public BancoCarteiraConvenio {
public:
    std::string_view Codigo() const override { return "604"; }
    std::string_view Nome() const override { return "Banco Industrial do Brasil"; }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // The agency and its digit are built once and reused as the prefix of both the beneficiary
        // box and the nosso-número box.
        const std::string agencia =
            texto({PadTexto(t.CodigoAgencia, 4), PadTexto(t.DigitoAgencia, 1)});
        return {
            texto({agencia, "/", PadTexto(t.CodigoCedente, 8), PadTexto(t.DigitoCodigoCedente, 1)}),
            texto({agencia, "/", PadTexto(t.Carteira, 3), "/", PadTexto(t.NossoNumero, 10), "-",
                   nossoDigito()}),
            PadTexto(t.Carteira, 3), "DM", Aparado(t.UsoBanco)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco604() {
    return std::make_unique<TgbBanco604>();
}

} // namespace korva::boleto

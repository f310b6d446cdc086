/*
 * Gives Banco Fibra its code, name and printed boxes; the check digit and free field come from
 * BancoCarteiraConvenio.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco224 final : public BancoCarteiraConvenio {
public:
    std::string_view Codigo() const override { return "224"; }
    std::string_view Nome() const override { return "Banco Fibra"; }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // UsoBanco is passed through as given rather than through Aparado, as the other banks here
        // do.
        return {texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.CodigoCedente, 9),
                       t.DigitoCodigoCedente}),
                texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.Carteira, 3), "/",
                       PadTexto(t.NossoNumero, 10), "-", nossoDigito()}),
                PadTexto(t.Carteira, 3), "DM", t.UsoBanco};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco224() {
    return std::make_unique<TgbBanco224>();
}

} // namespace korva::boleto

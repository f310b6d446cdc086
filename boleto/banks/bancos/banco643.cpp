/*
 * Bank 643 inherits the BancoCarteiraConvenio digit and free field and defines only its code, name
 * and printed boxes.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco643 final : public BancoCarteiraConvenio {
public:
    std::string_view Codigo() const override { return "643"; }
    std::string_view Nome() const override { return "Banco Pine"; }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // The nosso número and its digit print with no hyphen between them, and no agency digit
        // appears in either box.
        return {texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.CodigoCedente, 7)}),
                texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.Carteira, 3), "/",
                       PadTexto(t.NossoNumero, 10), nossoDigito()}),
                PadTexto(t.Carteira, 3), "DM", t.UsoBanco};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco643() {
    return std::make_unique<TgbBanco643>();
}

} // namespace korva::boleto

/*
 * Gives Banco Original its code, name and printed boxes; the check digit and free field come from
 * BancoCarteiraConvenio. TgbBanco246 inherits all of this and overrides only the code and name, so
 * a change to the boxes here also changes bank 246.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco212 : public BancoCarteiraConvenio {
public:
    std::string_view Codigo() const override { return "212"; }
    std::string_view Nome() const override { return "Banco Original"; }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // The agency prints in 5 positions in the beneficiary box, but in 4 positions followed by
        // its digit inside the number box.
        return {texto({PadTexto(t.CodigoAgencia, 5), "/", PadTexto(t.CodigoCedente, 8),
                       t.DigitoCodigoCedente}),
                texto({PadTexto(t.CodigoAgencia, 4), t.DigitoAgencia, "/", PadTexto(t.Carteira, 3),
                       "/", PadTexto(t.NossoNumero, 10), "-", nossoDigito()}),
                PadTexto(t.Carteira, 3), "DM", Aparado(t.UsoBanco)};
    }
};

// Prints its boxes as bank 212 does.
class TgbBanco246 final : public TgbBanco212 {
public:
    std::string_view Codigo() const override { return "246"; }
    std::string_view Nome() const override { return "Banco ABC Brasil"; }
};

std::unique_ptr<TgbBanco> criarTgbBanco212() {
    return std::make_unique<TgbBanco212>();
}
std::unique_ptr<TgbBanco> criarTgbBanco246() {
    return std::make_unique<TgbBanco246>();
}

} // namespace korva::boleto

/*
 * Bank 457 takes its digit and free field from BancoCarteiraConta and defines only its code, name
 * and printed boxes.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco457 final : public BancoCarteiraConta {
public:
    std::string_view Codigo() const override { return "457"; }
    std::string_view Nome() const override { return "UY3 Sociedade de Crédito Direto"; }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // PadMinimo keeps a beneficiary code longer than 7 whole instead of cutting it. The
        // nosso-número box prints the carteira before the number.
        return {
            texto({PadTexto(t.CodigoAgencia, 4), "-", t.DigitoAgencia, "/",
                   PadMinimo(t.CodigoCedente, 7), "-", t.DigitoCodigoCedente}),
            texto({PadTexto(t.Carteira, 2), "/", PadTexto(t.NossoNumero, 11), "-", nossoDigito()}),
            PadTexto(t.Carteira, 2), "DM", t.UsoBanco};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco457() {
    return std::make_unique<TgbBanco457>();
}

} // namespace korva::boleto

/*
 * Gives QI Sociedade de Crédito Direto its code, name and printed boxes; the check digit and free
 * field come from BancoCarteiraConta.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco329 final : public BancoCarteiraConta {
public:
    std::string_view Codigo() const override { return "329"; }
    std::string_view Nome() const override { return "QI Sociedade de Crédito Direto"; }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        return {texto({PadTexto(t.CodigoAgencia, 4), "/", PadMinimo(t.CodigoCedente, 7), "-",
                       t.DigitoCodigoCedente}),
                texto({PadTexto(Trecho(SemBrancos(t.NossoNumero), 1, 11), 11), "-", nossoDigito()}),
                PadTexto(t.Carteira, 3), "DM", PadSeNaoBranco(t.UsoBanco, 7)};
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco329() {
    return std::make_unique<TgbBanco329>();
}

} // namespace korva::boleto

/*
 * Builds the Santander slip. A nosso número that normalizes to more than 7 characters switches the
 * check digit, the free field and the printed number together to 12 positions instead of 7.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco033 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "033"; }
    std::string_view Nome() const override { return "Santander"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return dv(Mod11(CamposTitulo(*this, t).nn(larguraNossoNumero(t)), 9));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        const auto digito = nossoDigito();
        // Both layouts total 25 positions: 1 + 7 + 12 + 1 + 1 + 3, or 1 + 7 + 5 zeros + 7 + 1 + 1
        // + 3.
        if (nossoNumeroLongo(t))
            return f.campoLivre(juntar("9", f.ced(7), f.nn(12), digito, "0", f.cart(3)));
        return f.campoLivre(juntar("9", f.ced(7), "00000", f.nn(7), digito, "0", f.cart(3)));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        // The beneficiary prints in 9 positions when it normalizes to more than 7 characters, else
        // in 7. This width only affects the printed box; the free field always uses ced(7).
        const std::size_t larguraCedente = TamanhoNormalizado(t.CodigoCedente) > 7 ? 9 : 7;
        return {
            texto({PadTexto(t.CodigoAgencia, 4), "/", PadTexto(t.CodigoCedente, larguraCedente)}),
            texto({PadTexto(t.NossoNumero, larguraNossoNumero(t)), "-", nossoDigito()}),
            PadTexto(t.Carteira, 3), "DM", Aparado(t.UsoBanco)};
    }

private:
    static bool nossoNumeroLongo(const Titulo& t) { return TamanhoNormalizado(t.NossoNumero) > 7; }
    static std::size_t larguraNossoNumero(const Titulo& t) { return nossoNumeroLongo(t) ? 12 : 7; }
};

std::unique_ptr<TgbBanco> criarTgbBanco033() {
    return std::make_unique<TgbBanco033>();
}

} // namespace korva::boleto

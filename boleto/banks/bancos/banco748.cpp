/*
 * Bank 748's rules: the digit is Mod11 over agency 4 + posto 2 + beneficiary 5 + nosso número 8.
 * The free field ends with its own Mod11 digit, computed over its first 24 positions. beneficiario
 * picks the five-digit beneficiary number used in both.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco748 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "748"; }
    std::string_view Nome() const override { return "Sicredi"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        const CamposTitulo f(*this, t);
        return dv(Mod11(juntar(f.ag(4), f.posto(2), beneficiario(f), f.nn(8)), 9));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        // The trimmed nosso número, with its digit appended, is padded to 9 as one value, so a
        // short number gains its zeros to the left of the pair.
        Montagem nnComDigito(SemBrancos(t.NossoNumero));
        nnComDigito += nossoDigito();
        // A CobrancaRegistrada that trims to "1" gives "1"; any other value, blank included, gives
        // "3". The parts take 1 + 1 + 9 + 4 + 2 + 5 + 2 = 24 positions.
        const Montagem semDigito = juntar(SemBrancos(t.CobrancaRegistrada) == "1" ? "1" : "3",
                                          f.cart(1), f.campos().pad(nnComDigito, "NossoNumero", 9),
                                          f.ag(4), f.posto(2), beneficiario(f), "10");
        return f.campoLivre(juntar(semDigito, dv(Mod11(semDigito, 9))));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        const std::string_view nn = SemBrancos(t.NossoNumero);
        // The trimmed nosso número prints as characters 1-2 and 3-8, so "24123456" shows as
        // "24/123456" before the digit. A shorter number gives empty or partial slices, which
        // PadTexto then pads.
        return {texto({PadTexto(t.CodigoAgencia, 4), ".", t.PostoAgencia, ".",
                       PadTexto(t.CodigoCedente, 5)}),
                texto({PadTexto(Trecho(nn, 1, 2), 2), "/", PadTexto(Trecho(nn, 3, 6), 6), "-",
                       nossoDigito()}),
                PadTexto(t.Carteira, 3), "DM", PadSeNaoBranco(t.UsoBanco, 7)};
    }

private:
    // Ced 5, or Conta 5 for a beneficiary without a code.
    static Numero beneficiario(const CamposTitulo& f) {
        // A code that pads to all zeros counts as absent, and the account number padded to 5 takes
        // its place.
        const Numero cedente = f.ced(5);
        return cedente == "00000" ? f.conta(5) : cedente;
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco748() {
    return std::make_unique<TgbBanco748>();
}

} // namespace korva::boleto

/*
 * Bank 409's rules: Mod11 with argument 9 over the ten-digit nosso número gives the first digit,
 * segundoDigito chains a second digit from it, and the 25-position free field embeds the due date
 * as YYMMDD. MontarCampoLivre and MontarTextos both receive the first digit from the caller and
 * recompute the second from it, so both show the same pair.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"
#include "boleto/banks/erroboleto.h"

namespace korva::boleto {

class TgbBanco409 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "409"; }
    std::string_view Nome() const override { return "Unibanco"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        return dv(Mod11(CamposTitulo(*this, t).nn(10), 9));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        // The widths add to 25 (2 + 6 + 4 + 1 + 10 + 1 + 1) when each digit is one character; any
        // other total makes campoLivre throw.
        return f.campoLivre(juntar("04", vencimentoAAMMDD(t), f.ag(4), f.digAg(1), f.nn(10),
                                   nossoDigito(), segundoDigito(f, nossoDigito())));
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        const CamposTitulo f(*this, t);
        return {texto({ADireita(t.CodigoAgencia, 4), "-", PadTexto(t.DigitoAgencia, 1), "/",
                       PadTexto(t.CodigoCedente, 6), "-", PadTexto(t.DigitoCodigoCedente, 1)}),
                texto({"1/", PadTexto(t.NossoNumero, 10), nossoDigito(), "/",
                       segundoDigito(f, nossoDigito())}),
                AEsquerda(t.Carteira, 3), "DM", Aparado(t.UsoBanco)};
    }

private:
    // Mod11("1" + NN 10 + first digit, 9).
    static DigitoNossoNumero segundoDigito(const CamposTitulo& f,
                                           const DigitoNossoNumero& primeiro) {
        return dv(Mod11(juntar("1", f.nn(10), primeiro), 9));
    }

    static TextoFixo<6> vencimentoAAMMDD(const Titulo& t) {
        const Data d = t.Vencimento;
        // An invalid date is refused here, before its parts are turned into digits.
        if (!d.ok())
            throw ErroBoleto("Boleto do banco 409: data de vencimento inválida.");
        // Year modulo 100, then month, then day, two digits each: n = 24, 3, 7 writes "24", "03",
        // "07", giving "240307".
        TextoFixo<6> texto;
        for (const int n : {static_cast<int>(d.year()) % 100, static_cast<int>(unsigned(d.month())),
                            static_cast<int>(unsigned(d.day()))}) {
            texto += digito(n / 10);
            texto += digito(n % 10);
        }
        return texto;
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco409() {
    return std::make_unique<TgbBanco409>();
}

} // namespace korva::boleto

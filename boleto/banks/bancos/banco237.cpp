/*
 * Builds the Bradesco slip, whose layout depends on the correspondent bank code. An empty code
 * means none. 229 or 707 put ced(7) where the account goes in the free field. 320 and 422 have
 * their own digit rules, and any other code follows the default paths. Each public method
 * recomputes correspondente from BancoCorrespondente, so all three see the same case for a given
 * title. Only the 422 case reads DataProcessamento, and it throws ErroBoleto when that date is not
 * valid.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"
#include "boleto/banks/erroboleto.h"

namespace korva::boleto {

// Bradesco also collects for correspondent banks, some of which number the slips their
// own way.
class TgbBanco237 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "237"; }
    std::string_view Nome() const override { return "Bradesco"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        const CamposTitulo f(*this, t);
        switch (correspondente(t)) {
        case Correspondente::Banco320:
            // Bank 320: RegraP over carteira 2, correspondent agency 2 and nn 9, 13 positions in
            // all, so the digit may be 'P'.
            return dv(RegraP(juntar(
                f.cart(2),
                f.campos().pad(t.CodigoAgenciaCorrespondente, "CodigoAgenciaCorrespondente", 2),
                f.nn(9))));
        case Correspondente::Banco422:
            return dv(RegraP(juntar(f.cart(2), nossoNumeroSafra(f, t))));
        default:
            // Nenhum, Outro and ContaDoCedente all use the shared carteira-and-number digit.
            return digitoCarteiraNossoNumero11(f);
        }
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        switch (correspondente(t)) {
        case Correspondente::ContaDoCedente:
            return campoAgenciaCarteiraNossoNumero11(f, f.ced(7));
        case Correspondente::Banco422:
            // Agency 4, carteira 2, the 11-position Safra number, account 7 and a trailing 0 make
            // 25 positions.
            return f.campoLivre(
                juntar(f.ag(4), f.cart(2), nossoNumeroSafra(f, t), f.conta(7), "0"));
        default:
            return campoAgenciaCarteiraNossoNumero11(f, f.conta(7));
        }
    }

    TextosImpressos MontarTextos(const Titulo& t,
                                 const DigitoDoTitulo& nossoDigito) const override {
        TextosImpressos textos;
        textos.AAgenciaCodigoCedente =
            texto({PadTexto(t.CodigoAgencia, 4), "-", t.DigitoAgencia, "/",
                   PadMinimo(t.CodigoCedente, 7), "-", t.DigitoCodigoCedente});
        textos.AEspecieDocumento = "DM";
        const auto digito = nossoDigito();
        const auto banco = correspondente(t);
        // Only with no correspondent and NossoNumeroRegraPadrao equal to 1 does the number print
        // as carteira / first four characters / number-digit, with a 3-position carteira.
        if (banco == Correspondente::Nenhum && t.NossoNumeroRegraPadrao == 1) {
            textos.ANossoNumero = texto({PadTexto(t.Carteira, 3), "/",
                                         PadTexto(Trecho(SemBrancos(t.NossoNumero), 1, 4), 4), "/",
                                         PadTexto(t.NossoNumero, 7), "-", digito});
            textos.ACarteira = PadTexto(t.Carteira, 3);
            textos.AUsoBanco = PadSeNaoBranco(t.UsoBanco, 7);
        } else if (banco == Correspondente::Banco422) {
            textos.ANossoNumero = texto({PadTexto(t.Carteira, 2), "/",
                                         nossoNumeroSafra(CamposTitulo(*this, t), t), "-", digito});
            textos.ACarteira = PadTexto(t.Carteira, 2);
            // For 422, a blank UsoBanco prints as CIP130.
            textos.AUsoBanco = Branco(t.UsoBanco) ? "CIP130" : Aparado(t.UsoBanco);
        } else {
            textos.ANossoNumero =
                texto({PadTexto(t.Carteira, 2), "/", PadTexto(t.NossoNumero, 11), "-", digito});
            textos.ACarteira = PadTexto(t.Carteira, 2);
            textos.AUsoBanco = t.UsoBanco;
        }
        return textos;
    }

private:
    // Outro covers any non-blank code not listed above; it takes the default branch in every
    // method.
    enum class Correspondente { Nenhum, Outro, ContaDoCedente, Banco320, Banco422 };

    static Correspondente correspondente(const Titulo& t) {
        const std::string_view banco = SemBrancos(t.BancoCorrespondente);
        if (banco.empty())
            return Correspondente::Nenhum;
        if (banco == "229" || banco == "707")
            return Correspondente::ContaDoCedente;
        if (banco == "320")
            return Correspondente::Banco320;
        if (banco == "422")
            return Correspondente::Banco422;
        return Correspondente::Outro;
    }

    // YY + NN 8 + Safra-rule(NN 8): the year of issue leads the 11 positions.
    Montagem nossoNumeroSafra(const CamposTitulo& f, const Titulo& t) const {
        // The date is checked first because its year supplies the first two positions of the
        // number.
        if (!t.DataProcessamento.ok())
            throw ErroBoleto("Boleto do banco 237 com correspondente 422: falta a data de "
                             "processamento, cujo ano compõe o nosso número.");
        // Only the last two digits of the year are kept. A year ending in 07 gives 7, which is
        // written below as '0' then '7', so the prefix is always two positions.
        const int ano = static_cast<int>(t.DataProcessamento.year()) % 100;
        const Numero nn = f.nn(8);
        Montagem m;
        m += digito(ano / 10);
        m += digito(ano % 10);
        m += nn;
        // The Safra digit covers only the 8 number positions, not the year.
        m += digito(RegraSafra(nn));
        return m;
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco237() {
    return std::make_unique<TgbBanco237>();
}

} // namespace korva::boleto

/*
 * Builds the Sudameris slip. Two check digits are computed: a Mod11 base 9 digit over carteira 2
 * and number 6, and digitoAgenciaCedente. digitoAgenciaCedente goes into both the free field and
 * the printed beneficiary box.
 */
#include "boleto/banks/bancos/bancos.h"
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

class TgbBanco347 final : public TgbBanco {
public:
    std::string_view Codigo() const override { return "347"; }
    std::string_view Nome() const override { return "Banco Sudameris"; }

    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override {
        const CamposTitulo f(*this, t);
        return dv(Mod11(juntar(f.cart(2), f.nn(6)), 9));
    }

    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const override {
        const CamposTitulo f(*this, t);
        // Agency 4, beneficiary 7, the Mod10 digit 1 and number 13 make 25 positions.
        return f.campoLivre(juntar(f.ag(4), f.ced(7), digitoAgenciaCedente(f), f.nn(13)));
    }

    TextosImpressos MontarTextos(const Titulo& t, const DigitoDoTitulo&) const override {
        // The printed number carries no check digit; the beneficiary box ends with the Mod10 digit
        // instead.
        return {texto({PadTexto(t.CodigoAgencia, 4), ".", PadTexto(t.CodigoCedente, 7), ".",
                       digitoAgenciaCedente(CamposTitulo(*this, t))}),
                PadTexto(t.NossoNumero, 13), AEsquerda(t.Carteira, 2), especie(t.Especie),
                Aparado(t.UsoBanco)};
    }

private:
    // Mod10(NN 13 + Ag 4 + Ced 7), printed beside the beneficiary code as well.
    static DigitoNossoNumero digitoAgenciaCedente(const CamposTitulo& f) {
        return dv(Mod10(juntar(f.nn(13), f.ag(4), f.ced(7))));
    }

    // Maps the document kind to a two-digit code; any kind not listed prints an empty box.
    static std::string especie(EspecieDocumento e) {
        using E = EspecieDocumento;
        switch (e) {
        case E::edDuplicataMercantil:
        case E::edDuplicataMercantialIndicacao:
            return "01";
        case E::edDuplicataServico:
        case E::edDuplicataServicoIndicacao:
            return "08";
        case E::edNotaSeguro:
            return "03";
        case E::edRecibo:
            return "05";
        default:
            return {};
        }
    }
};

std::unique_ptr<TgbBanco> criarTgbBanco347() {
    return std::make_unique<TgbBanco347>();
}

} // namespace korva::boleto

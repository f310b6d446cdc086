/*
 * Supplies what the bank classes build on. CamposTitulo reads one title's fields as padded digit
 * strings tagged with a bank's code, juntar concatenates them into a 32-position Montagem, dv
 * wraps one digit, and two base classes hold the digit and free-field rules that several banks
 * share. A bank method builds a CamposTitulo, joins its fields with juntar, runs a check rule, and
 * passes the result to dv or campoLivre.
 */
#pragma once

#include "boleto/banks/campos.h"
#include "boleto/banks/tgbbanco.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Helpers shared by the bank classes.
namespace korva::boleto {

using Montagem = TextoFixo<32>;

// The title's fields as one bank's arithmetic reads them (padded, digits only).
class CamposTitulo {
public:
    // Keeps the view returned by banco.Codigo() and a reference to t, so the bank's code and the
    // title must outlive this object; the bank methods create it inside a single call.
    CamposTitulo(const TgbBanco& banco, const Titulo& t)
        : campos_(banco.Codigo())
        , t_(t) {}

    // Each accessor pads one title field to n digits and throws ErroBoleto naming that field when
    // pad refuses it. Nothing is cached, so every call pads again.
    Numero nn(std::size_t n) const { return campos_.pad(t_.NossoNumero, "NossoNumero", n); }
    Numero ag(std::size_t n) const { return campos_.pad(t_.CodigoAgencia, "CodigoAgencia", n); }
    Numero digAg(std::size_t n) const { return campos_.pad(t_.DigitoAgencia, "DigitoAgencia", n); }
    Numero posto(std::size_t n) const { return campos_.pad(t_.PostoAgencia, "PostoAgencia", n); }
    Numero conta(std::size_t n) const { return campos_.pad(t_.NumeroConta, "NumeroConta", n); }
    Numero digConta(std::size_t n) const { return campos_.pad(t_.DigitoConta, "DigitoConta", n); }
    Numero cart(std::size_t n) const { return campos_.pad(t_.Carteira, "Carteira", n); }
    Numero ced(std::size_t n) const { return campos_.pad(t_.CodigoCedente, "CodigoCedente", n); }
    Numero digCed(std::size_t n) const {
        return campos_.pad(t_.DigitoCodigoCedente, "DigitoCodigoCedente", n);
    }
    Numero conv(std::size_t n) const { return campos_.pad(t_.CodigoConvenio, "CodigoConvenio", n); }

    const CamposDoBanco& campos() const { return campos_; }
    // Refuses anything other than exactly 25 digits, so every bank layout must add up to 25.
    CampoLivre campoLivre(const Montagem& montado) const { return campos_.campoLivre(montado); }

private:
    CamposDoBanco campos_;
    const Titulo& t_;
};

// Each part is converted to std::string_view and appended in order. A total beyond 32 is marked by
// the TextoFixo's excedeu flag, which campoLivre checks.
template <typename... Partes> Montagem juntar(const Partes&... partes) {
    Montagem m;
    ((m += std::string_view(partes)), ...);
    return m;
}

// Wraps a single character, which lets a non-digit such as '.' be returned as the digit.
inline DigitoNossoNumero dv(char c) {
    DigitoNossoNumero d;
    d += c;
    return d;
}
// Converts a numeric check result to its character with digito before wrapping it.
inline DigitoNossoNumero dv(int d) {
    return dv(digito(d));
}

std::string texto(std::initializer_list<std::string_view> partes);

// Mod10(NN 15 + Ag 4 + Conta 7), the nosso-número digit of banks 275 and 356.
DigitoNossoNumero digitoNossoNumeroAgenciaConta(const CamposTitulo& f);
// P-rule(Cart 2 + NN 11).
DigitoNossoNumero digitoCarteiraNossoNumero11(const CamposTitulo& f);
// Ag 4 + Cart 2 + NN 11 + beneficiary account 7 + "0".
CampoLivre campoAgenciaCarteiraNossoNumero11(const CamposTitulo& f, const Numero& conta7);

// The rules shared by banks 212, 224, 246, 604, 643 and 707.
class BancoCarteiraConvenio : public TgbBanco {
public:
    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override;
    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override;
};

// The rules shared by banks 329 and 457.
class BancoCarteiraConta : public TgbBanco {
public:
    DigitoNossoNumero CalcularDigitoNossoNumero(const Titulo& t) const override;
    CampoLivre MontarCampoLivre(const Titulo& t, const DigitoDoTitulo& nossoDigito) const override;
};

} // namespace korva::boleto

/*
 * Defines the helpers shared by the bank classes: a string joiner for printed boxes, two digit
 * rules and a free-field layout reused across banks, and the default digit and free field of
 * BancoCarteiraConvenio and BancoCarteiraConta.
 */
#include "boleto/banks/bancos/comum.h"

namespace korva::boleto {

std::string texto(std::initializer_list<std::string_view> partes) {
    // Summing the sizes first lets one reserve cover every append below.
    std::size_t tamanho = 0;
    for (const auto p : partes)
        tamanho += p.size();
    std::string s;
    s.reserve(tamanho);
    for (const auto p : partes)
        s += p;
    return s;
}

DigitoNossoNumero digitoNossoNumeroAgenciaConta(const CamposTitulo& f) {
    // 15 + 4 + 7 = 26 digits feed Mod10.
    return dv(Mod10(juntar(f.nn(15), f.ag(4), f.conta(7))));
}

DigitoNossoNumero digitoCarteiraNossoNumero11(const CamposTitulo& f) {
    return dv(RegraP(juntar(f.cart(2), f.nn(11))));
}

CampoLivre campoAgenciaCarteiraNossoNumero11(const CamposTitulo& f, const Numero& conta7) {
    return f.campoLivre(juntar(f.ag(4), f.cart(2), f.nn(11), conta7, "0"));
}

DigitoNossoNumero BancoCarteiraConvenio::CalcularDigitoNossoNumero(const Titulo& t) const {
    const CamposTitulo f(*this, t);
    return dv(Mod10(juntar(f.ag(4), f.cart(3), f.nn(10))));
}

CampoLivre BancoCarteiraConvenio::MontarCampoLivre(const Titulo& t,
                                                   const DigitoDoTitulo& nossoDigito) const {
    const CamposTitulo f(*this, t);
    // 4 + 3 + 7 + 10 + 1 = 25 positions, with a one-character digit last.
    return f.campoLivre(juntar(f.ag(4), f.cart(3), f.conv(7), f.nn(10), nossoDigito()));
}

DigitoNossoNumero BancoCarteiraConta::CalcularDigitoNossoNumero(const Titulo& t) const {
    return digitoCarteiraNossoNumero11(CamposTitulo(*this, t));
}

CampoLivre BancoCarteiraConta::MontarCampoLivre(const Titulo& t, const DigitoDoTitulo&) const {
    const CamposTitulo f(*this, t);
    // This free field leaves the digit out; campoAgenciaCarteiraNossoNumero11 fills 4 + 2 + 11 + 7
    // + 1 = 25 positions.
    return campoAgenciaCarteiraNossoNumero11(f, f.conta(7));
}

} // namespace korva::boleto

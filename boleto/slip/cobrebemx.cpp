/*
 * Gives bodies to the alternative engine's entry points for account printing, account
 * configuration, document filling, the bank HTML lookup and the whole print; each body raises
 * std::logic_error at once, before reading any argument.
 */
#include "boleto/slip/cobrebemx.h"

#include <stdexcept>

namespace korva::boleto::cobrebemx {

void ContaCorrente::ImprimeBoletosSemPreview() {
    throw std::logic_error("not implemented");
}

void ConfiguraContaCobreBemX(ContaCorrente&, const ConfiguracaoConta&) {
    throw std::logic_error("not implemented");
}

void PreencheDocumentoCobreBemX(ContaCorrente&, const DadosDocumento&, QDate) {
    throw std::logic_error("not implemented");
}

QString HtmlBoletoBanco(const QSqlDatabase&, double) {
    throw std::logic_error("not implemented");
}

void ImprimeBoletoCobreBemX(const ConfiguracaoConta&, const DadosDocumento&, QDate) {
    throw std::logic_error("not implemented");
}

} // namespace korva::boleto::cobrebemx

/*
 * Binds the print options and the company to qryFatura's named parameters, then reopens the query.
 * Closing it first lets the new values take effect.
 */
#include "invoicing/faturaimpressaoopcoes.h"

#include "framework/data/dataset.h"

#include <QString>

namespace {
// The SQL casts these values to numeric and compares them with 1.
double chave(bool ligada) { return ligada ? 1.0 : 0.0; }
} // namespace

void AbreQryFatura(TDataSet& qryFatura, const OpcoesImpressaoFatura& opcoes, double codigoEmpresa) {
    qryFatura.close();
    qryFatura.setParam(QStringLiteral("PESO_ORIGEM"), chave(opcoes.pesoOrigem));
    qryFatura.setParam(QStringLiteral("PESO_DESTINO"), chave(opcoes.pesoDestino));
    qryFatura.setParam(QStringLiteral("QUEBRA"), chave(opcoes.quebra));
    qryFatura.setParam(QStringLiteral("SEGURO"), chave(opcoes.seguro));
    qryFatura.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    qryFatura.open();
}

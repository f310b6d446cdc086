/*
 * Turns status letters into display texts and target statuses, and builds the invoice number that
 * users see.
 */
#include "invoicing/faturarecords.h"

QString FaturaTextos::descricaoSituacao(const QString& situacao) {
    if (situacao == QLatin1Char(SituacaoFatura::Aberta))
        return tr("Aberta");
    if (situacao == QLatin1Char(SituacaoFatura::Fechada))
        return tr("Fechada");
    if (situacao == QLatin1Char(SituacaoFatura::Cancelada))
        return tr("Cancelada");
    return {};
}

QString NumeroFatura(qint64 idCteFatura, const QDate& dataServidor) {
    // A field width of 6 pads with zeros but never truncates, so 1234567 gives "1234567/" followed
    // by the year.
    return QStringLiteral("%1/%2")
        .arg(idCteFatura, 6, 10, QLatin1Char('0'))
        .arg(dataServidor.toString(QStringLiteral("yy")));
}

char SituacaoAlvoFecharReabrir(const QString& situacaoAtual) {
    // A cancelled or unknown status also yields 'A'.
    return situacaoAtual == QLatin1Char(SituacaoFatura::Aberta) ? SituacaoFatura::Fechada
                                                                : SituacaoFatura::Aberta;
}

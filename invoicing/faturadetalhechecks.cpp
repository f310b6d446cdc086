/*
 * Checks for the invoice detail window, kept apart from any widget. Each check takes the invoice's
 * status and other plain values, and returns the first refusal as an Aviso, or nullopt when the
 * action may go on. ControlesPorSituacao maps the status to the controls that are enabled.
 * Statuses are compared with the single letters of SituacaoFatura, so a string of any other length
 * matches none of them.
 */
#include "invoicing/faturadetalhechecks.h"

#include "invoicing/faturarecords.h"

// Only a closed or a cancelled invoice is refused. An open invoice or any unknown letter passes.
std::optional<Aviso> FaturaDetalheChecks::checaAlteracaoDocumentos(const QString& situacao) {
    if (situacao == QLatin1Char(SituacaoFatura::Fechada))
        return Aviso{MessageKind::Error, tr("OPERAÇÃO NÃO PERMITIDA! A Fatura já foi Fechada. "
                                            "Por favor verifique.")};
    if (situacao == QLatin1Char(SituacaoFatura::Cancelada))
        return Aviso{MessageKind::Error, tr("OPERAÇÃO NÃO PERMITIDA! A Fatura está Cancelada. "
                                            "Por favor verifique.")};
    return std::nullopt;
}

std::optional<Aviso> FaturaDetalheChecks::checaBoleto(const QString& situacao,
                                                      bool temTituloConvertido,
                                                      const QString& tipoEspecieCobranca) {
    if (situacao == QLatin1Char(SituacaoFatura::Aberta))
        return Aviso{MessageKind::Warning,
                     tr("ATENÇÃO: A Fatura está com situação Aberta. É necessário Fechar a Fatura "
                        "para posteriormente gerar o Boleto.")};
    if (!temTituloConvertido)
        return Aviso{MessageKind::Warning,
                     tr("ATENÇÃO: A Fatura não possui um Titulo Convertido, portanto não é "
                        "possível gerar o Boleto.")};
    if (tipoEspecieCobranca != QLatin1String("CO"))
        return Aviso{MessageKind::Warning,
                     tr("ATENÇÃO: O Titulo gerado não possui Espécie de Cobrança para Geração de "
                        "Boleto ou que seja do tipo \"Cobrança Bancária\".")};
    // This is reached only when the invoice is not open, has a converted title and has a 'CO'
    // charge type. The open check runs first, so an open invoice never gets this message.
    if (situacao == QLatin1Char(SituacaoFatura::Cancelada))
        return Aviso{MessageKind::Warning,
                     tr("ATENÇÃO: Não é possivel imprimir o boleto, porque essa Fatura está "
                        "Cancelada e o título já liquidado.")};
    return std::nullopt;
}

Aviso FaturaDetalheChecks::especieInvalida() {
    return {MessageKind::Warning, tr("Espécie de Cobrança inválida ou não cadastrada.")};
}

Aviso FaturaDetalheChecks::contaInvalida() {
    return {MessageKind::Warning, tr("Conta Corrente Inválida ou não cadastrada!")};
}

ControlesFatura ControlesPorSituacao(const QString& situacao) {
    const bool aberta = situacao == QLatin1Char(SituacaoFatura::Aberta);
    const bool cancelada = situacao == QLatin1Char(SituacaoFatura::Cancelada);
    // Field order: panels, reopen, save, close. 'A' gives all true. 'F' gives {false, true, true,
    // false}, so the command reopens. 'C' gives all false.
    return {aberta, !cancelada, !cancelada, aberta};
}

/*
 * Checks and fixed messages for the invoice list window, with no widgets. Each check returns the
 * first reason to refuse, or nullopt, and each message function returns a ready Aviso with its
 * kind. The search check also names the control that should get the focus. Callers show the Aviso,
 * and nothing here touches the database.
 */
#include "invoicing/faturalistachecks.h"

#include "invoicing/faturarecords.h"

std::optional<FaturaListaChecks::RecusaPesquisa>
FaturaListaChecks::checaPesquisa(const Pesquisa& p) {
    if (!p.abertas && !p.fechadas && !p.canceladas)
        return RecusaPesquisa{{MessageKind::Information, tr("Selecione pelo menos uma situação!")},
                              Foco::Situacoes};
    // Dates are checked only when the period box is on. Otherwise invalid or reversed dates pass.
    if (!p.periodo)
        return std::nullopt;
    if (!p.inicio.isValid() || !p.fim.isValid())
        return RecusaPesquisa{{MessageKind::Error, tr("Período inicial e/ou final inválido !")},
                              Foco::DataInicial};
    // Equal dates pass and give a one-day period. Both date failures put the focus on the start
    // date.
    if (p.fim < p.inicio)
        return RecusaPesquisa{
            {MessageKind::Error, tr("Período inicial não pode ser maior que o final !")},
            Foco::DataInicial};
    return std::nullopt;
}

Aviso FaturaListaChecks::informeTomador() {
    return {MessageKind::Information, tr("Atenção! Informe o Tomador!")};
}

Aviso FaturaListaChecks::tomadorInativo() {
    return {MessageKind::Error, tr("Atenção! Esse Tomador encontra-se inativado no Sistema. "
                                   "Verificar o Cadastro de Entidades! ")};
}

Aviso FaturaListaChecks::instrucaoNaoParametrizada() {
    return {MessageKind::Error, tr("Instrução de fatura não parametrizada em:") +
                                    QLatin1Char('\n') +
                                    tr("Parametros de Vendas aba Frete aba CTE!")};
}

std::optional<Aviso> FaturaListaChecks::checaExclusao(bool temDocumentos, const QString& situacao,
                                                      double tituloConvertido) {
    // A closed invoice's documents cannot be removed: the clerk is first told
    // to reopen it, or "remove the documents" would send them nowhere.
    if (situacao == QLatin1Char(SituacaoFatura::Fechada))
        return Aviso{MessageKind::Warning,
                     tr("A Fatura esta Fechada, por favor reabra para poder excluir.")};
    // A closed invoice gets the first message even when it has documents. An open one with
    // documents gets this message before any title test.
    if (temDocumentos)
        return Aviso{MessageKind::Warning,
                     tr("Existem Documentos que compõe essa fatura.") + QLatin1Char('\n') +
                         tr("Exclua os documentos antes de excluir a Fatura!")};
    // A title value of 0 or below counts as no converted title.
    if (tituloConvertido > 0)
        return Aviso{MessageKind::Warning,
                     tr("A Fatura existe titulo convertido, por favor reabra para poder excluir.")};
    return std::nullopt;
}

// The charge type is tested first, so when both are missing only its message shows.
std::optional<Aviso> FaturaListaChecks::checaAntesGravar(bool especieNula, bool contaNula) {
    if (especieNula)
        return Aviso{
            MessageKind::Error,
            tr("Atenção! É necessário informar a Espécie de Cobrança. Por favor, verifique!")};
    if (contaNula)
        return Aviso{MessageKind::Error,
                     tr("Atenção! É necessário informar a Conta Corrente. Por favor, verifique!")};
    return std::nullopt;
}

Aviso FaturaListaChecks::nenhumaFaturaSelecionada() {
    return {MessageKind::Information, tr("Por favor selecione um Fatura para continuar!")};
}

/*
 * Decides whether an invoice whose converted title went to a bank may be cancelled. It asks the
 * source in a fixed order: the registration, then the company's parameters, then the cancellation
 * instruction and the bank's set-up. The first missing piece returns a refusal carrying its text
 * and box kind. Passing every check returns the question that asks the user to cancel the whole
 * invoice.
 */
#include "invoicing/cancelamentotitulo.h"

namespace {

DecisaoCancelamento recusa(MessageKind kind, const QString& texto) {
    return {DecisaoCancelamento::Tipo::Recusada, {kind, texto}};
}

} // namespace

DecisaoCancelamento CancelamentoTitulo::avalia(FonteTituloNoBanco& fonte, double idCteFatura,
                                               double codigoEmpresa) {
    const auto registro = fonte.registroNoBanco(idCteFatura);
    // No registration means the title never reached a bank: the default decision, Livre with an
    // empty aviso.
    if (!registro)
        return {};

    const FonteTituloNoBanco::Parametros p = fonte.parametros(codigoEmpresa);
    // The checks run in this order and the first one missing wins. Only the missing low type is
    // shown as an error; every other refusal is a warning.
    if (p.codigoBaixaCancelamentoNota.isNull())
        return recusa(MessageKind::Error,
                      tr("ATENÇÃO: É necessário informar o Tipo de Baixa de Cancelamento nos "
                         "Parametros de Vendas, Abas Faturamento / Cancelamento Nota! Por favor, "
                         "verifique!"));
    if (p.codigoInstrucaoCancelamento.isNull())
        return recusa(MessageKind::Warning,
                      tr("ATENÇÃO: É necessário informar a Instrução de Cancelamento nos "
                         "Parametros de Vendas, Abas Faturamento / Cancelamento Nota! Por favor, "
                         "verifique!"));
    // Only the exact text "C" passes; an empty or lower-case type is refused.
    if (p.tipoComplemento != QLatin1String("C"))
        return recusa(MessageKind::Warning,
                      tr("ATENÇÃO: A instrução de cancelamento parametrizada dentro do Parâmetro "
                         "de Vendas tem que ser do tipo Caracter.!"));

    const QString tituloNoBanco = tr("ATENÇÃO. O Titulo foi gerado boleto e enviado a banco. Não é "
                                     "possível cancelar uma Fatura com Titulo no Banco, ");
    // Not null here, since the check above already refused a null instruction code.
    const double instrucao = p.codigoInstrucaoCancelamento.toDouble();
    const auto cancelamento = fonte.instrucaoCancelamento(
        instrucao, registro->sequencialTituloReceber, registro->dataCriacao);
    if (!cancelamento)
        return recusa(MessageKind::Warning,
                      tituloNoBanco + QLatin1Char('\n') +
                          tr("para efetuar o Cancelamento é necessário fazer a retirada desse "
                             "titulo no banco e gerar uma instrução de Cancelamento no Cadastro do "
                             "Titulo a Receber. Por Favor Verifique!"));
    // An instruction that was not yet sent still passes when the bank is set never to receive it.
    // For example, enviadaAoBanco false with bancoNaoEnviaInstrucao true goes on to the question.
    if (!cancelamento->enviadaAoBanco &&
        !fonte.bancoNaoEnviaInstrucao(instrucao, cancelamento->codigoBanco))
        return recusa(MessageKind::Warning,
                      tituloNoBanco + QLatin1Char('\n') +
                          tr("para efetuar o Cancelamento é necessário gerar uma remessa para "
                             "banco com a instrução de cancelamento programa Arquivo de Remessa "
                             "Bancária. Por Favor Verifique!"));

    return {DecisaoCancelamento::Tipo::PerguntaCancelamento,
            {MessageKind::Warning,
             tr("O Titulo Convertido foi Gerado Boleto e o processo de Retirada do Titulo do Banco "
                "foi feito Corretamente. Deseja Cancelar a Fatura Por Completo?")}};
}

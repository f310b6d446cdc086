/*
 * Installs ValidaERecusa as the homologation check of TF_eDocImpressaoBoleto. It runs
 * ValidaHomologacaoBoleto, then looks for divergence rows in the slip query's database. If any
 * exist, the title is refused, either by an exception or by an error box followed by the
 * divergence report.
 */
#include "boleto/homologation/recusahomologacao.h"

#include "boleto/homologation/rel_divergenciahomologacao.h"
#include "boleto/homologation/validacaohomologacaoboleto.h"
#include "boleto/issuance/edocimpressaoboleto.h"
#include "framework/data/dataset.h"
#include "framework/ui/messagebox.h"

#include <QCoreApplication>

namespace {

void ValidaERecusa(TF_eDocImpressaoBoleto& componente) {
    ValidaHomologacaoBoleto(componente);
    if (!ExisteDivergenciaHomologacao(componente.Q_Impressao_Boleto_Laser->database()))
        return;
    const QString mensagem = QCoreApplication::translate(
        "ValidacaoHomologacaoBoleto", "Chave inválida! Não é possível gerar o boleto porque a "
                                      "parametrização homologada foi alterada!");
    // Set first: whatever happens to the report, this title gets no slip.
    componente.VDivergenciaHomologacao = true;
    // In this mode the refusal goes to the caller as ERecusaBoleto, and no report is shown.
    if (componente.ImpressaoBoletoPelaTelaTituloReceber)
        throw ERecusaBoleto(mensagem);
    ShowError(mensagem);
    // Parented to the component and shown modally; it is released when the function returns.
    TF_Rel_DivergenciaHomologacao relatorio(&componente);
    relatorio.Pr_ImprimeDivergenciaHomologacao();
}

} // namespace

void InstalaValidacaoHomologacao() {
    TF_eDocImpressaoBoleto::setValidacaoHomologacao(&ValidaERecusa);
}

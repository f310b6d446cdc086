/*
 * A hidden filter window that owns the divergence query and the report laid out on its rows.
 * Pr_ImprimeDivergenciaHomologacao reopens the query, fills the footer through prepara and runs
 * the modal preview. The query is closed afterwards, on both the normal path and the exception
 * path.
 */
#include "boleto/homologation/rel_divergenciahomologacao.h"

#include "framework/data/dataset.h"
#include "framework/report/preview.h"
#include "module/rotinas.h"

namespace {

// This session's divergences with the names of the pair and the title's company.
constexpr const char* kDivergencias = R"(SELECT d.sequencial_conta_corrente,
       concat(d.id_especie_cobranca, ' - ', ec.descricao) AS especie_cobranca,
       d.sequencial_titulo_receber,
       concat('(', lpad(e.codigo_empresa::text, 2, '0'), ')', e.razao_social) AS empresa,
       concat(b.codigo_banco, ' - ', b.nome) AS banco,
       concat(ag.codigo_agencia, ' - ', ag.nome) AS agencia,
       concat(cc.numero_conta, '-', cc.digito, ' - ', cc.nome) AS conta_corrente,
       d.campo_alterado, d.valor_antigo, d.valor_novo
  FROM korva_fin.divergencia_homologacao_boleto d
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = d.sequencial_conta_corrente
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = d.sequencial_titulo_receber
  JOIN korva_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
  JOIN korva_fin.especie_cobranca ec ON ec.id_especie_cobranca = d.id_especie_cobranca
  JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
  JOIN korva_fin.banco b ON b.codigo_banco = ag.codigo_banco
 ORDER BY d.campo_alterado)";

} // namespace

// Relatorio is built from the dataset pointer, so Q_DivergenciaHomologacaoBoleto must stay
// declared before it in the class. The dataset is owned through its Qt parent.
TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(QWidget* parent)
    : TFilter(parent)
    , Q_DivergenciaHomologacaoBoleto(new TDataSet(this))
    , Relatorio(Q_DivergenciaHomologacaoBoleto) {
    setObjectName(QStringLiteral("F_Rel_DivergenciaHomologacao"));
    Q_DivergenciaHomologacaoBoleto->setObjectName(QStringLiteral("Q_DivergenciaHomologacaoBoleto"));
    // Only the SQL is set here; the query is opened when printing.
    Q_DivergenciaHomologacaoBoleto->setSql(QString::fromUtf8(kDivergencias));
    retranslateUi();
}

TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() = default;

// The base retranslation runs first, then the window title is set.
void TF_Rel_DivergenciaHomologacao::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Divergências Homologação Boleto"));
}

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
    // Closing before opening re-runs the query, so rows written by the latest check appear even if
    // it was left open.
    Q_DivergenciaHomologacaoBoleto->close();
    Q_DivergenciaHomologacaoBoleto->open();
    // Fills the user and the server time before the preview lays out the footer.
    Relatorio.prepara(UsuarioConectado(), DataHoraServidor());
    TF_Preview preview(this);
    try {
        preview.Execute(Relatorio.ppR_DivergenciaHomologacao);
    } catch (...) {
        Q_DivergenciaHomologacaoBoleto->close();
        throw;
    }
    Q_DivergenciaHomologacaoBoleto->close();
}

#pragma once

#include "boleto/homologation/relatoriodivergencia.h"
#include "framework/filter/filter.h"

class TDataSet;

// The divergence report of the session's latest homologation check. A worker
// window: created, asked to show the report in the preview and released,
// never shown itself.
class TF_Rel_DivergenciaHomologacao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Rel_DivergenciaHomologacao(QWidget* parent = nullptr);
    ~TF_Rel_DivergenciaHomologacao() override;

    // Shows the report in the preview (modal) and closes the query afterwards.
    void Pr_ImprimeDivergenciaHomologacao();

    TDataSet* const Q_DivergenciaHomologacaoBoleto;
    RelatorioDivergenciaHomologacao Relatorio;

protected:
    void retranslateUi() override;
};

#pragma once

#include "framework/report/report.h"

#include <QCoreApplication>

class TDataSet;

// "Relação Inconsistências Contabilização": one line per refused accounting
// entry with the full description as a memo that grows, under a header with
// the company and the period.
class TRelatorioInconsistencia {
    // The report's texts are translated with its window's.
    Q_DECLARE_TR_FUNCTIONS(TF_ProcessarContabilizacaoInconsistencia)

public:
    explicit TRelatorioInconsistencia(TDataSet* Q_Relatorio);

    TReport Relatorio;
    TReportElement& pplbEmpresa;
    TReportElement& pplbPeriodo;
};

#pragma once

#include "framework/report/report.h"

class TDataSet;

// "Relação Inconsistências Contabilização": one line per refused accounting
// entry with the full description as a memo that grows, under a header with
// the company and the period.
class TRelatorioInconsistencia {
public:
    explicit TRelatorioInconsistencia(TDataSet* Q_Relatorio);

    TReport Relatorio;
    TReportElement& pplbEmpresa;
    TReportElement& pplbPeriodo;
};

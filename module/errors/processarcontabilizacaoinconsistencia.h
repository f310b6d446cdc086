#pragma once

#include "framework/ui/singleform5.h"

class TDataSet;
class TRelatorioInconsistencia;

namespace Ui {
class TF_ProcessarContabilizacaoInconsistencia;
}

// Lists why the online accounting refused an operation, as the database
// recorded it in korva_fis.inconsistencia_contabilizacao. The error dialog
// creates it, re-opens Q_Inconsistencia and shows it only when there are rows.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Every column of the table, plus the first 250 characters of the
    // description as DESCRICAO; by date, then kind of document.
    TDataSet* const Q_Inconsistencia;

    // Shown on the printed report: the current company's name (or "<Todas>")
    // and the period, today's server date twice.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Sends the report to the printer (printer dialog, no preview).
    void B_ImprimeClick();
    // Puts the company and the period on the report.
    void RelatorioBeforePrint();
    // The report on Q_Inconsistencia.
    TRelatorioInconsistencia& relatorio() const { return *m_relatorio; }

protected:
    void retranslateUi() override;

private:
    void setColumnCaptions();

    std::unique_ptr<Ui::TF_ProcessarContabilizacaoInconsistencia> ui;
    std::unique_ptr<TRelatorioInconsistencia> m_relatorio;
};

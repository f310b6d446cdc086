#pragma once

#include "framework/report/printform5.h"
#include "invoicing/faturaimpressaoopcoes.h"
#include "invoicing/relatoriofatura.h"

#include <memory>

class TDataSet;
class TReport;

namespace Ui {
class TF_Fatura_Cte_Impressao;
}

// "Impressão Fatura CTe": the options of the printed freight invoice, then
// its preview or print. Prints the invoices of key list 1 that belong to the
// given company, one document per invoice.
class TF_Fatura_Cte_Impressao : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_Fatura_Cte_Impressao(double codigoEmpresa, QWidget* parent = nullptr);
    ~TF_Fatura_Cte_Impressao() override;

    // The invoice list's print command: the window for one modal showing,
    // for the company of the list's current row, released afterwards.
    static void Executa(QWidget* lista);

    OpcoesImpressaoFatura opcoes() const;

    TDataSet* const qryFatura;
    TReport& ppFatura() { return m_relatorio.ppFatura; }

protected:
    // Either button: "Visualiza" previews, "Imprime" prints.
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override { B_VisualizaClick(sender); }
    void retranslateUi() override;

private:
    void ppFaturaBeforePrint();

    const double m_codigoEmpresa;
    std::unique_ptr<Ui::TF_Fatura_Cte_Impressao> ui;
    QWidget* m_opcoes = nullptr;
    RelatorioFatura m_relatorio;
};

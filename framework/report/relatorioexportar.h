#pragma once

#include "framework/report/consultform5.h"

#include <memory>

class TDataSet;
class TF_Print_Form5;
class TReport;

namespace Ui {
class TF_RelatorioExportar;
}

// Picks the export format ("Excel" or "PDF") and the path, then exports the
// query or the report through TF_Print_Form5.
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget* parent = nullptr);
    ~TF_RelatorioExportar() override;

    TDataSet* Q_Registro = nullptr;
    TReport* ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    // "&Salvar".
    void B_LocalizaClick() override;
    void b_arquivoClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    std::unique_ptr<Ui::TF_RelatorioExportar> ui;
    std::unique_ptr<TF_Print_Form5> m_exporter;
};

#pragma once

#include "framework/ui/detailgrid2.h"

#include <QList>

#include <memory>

class QToolButton;
class TDataSet;
struct TGridCell;
struct TGridCellStyle;

namespace Ui {
class TF_FaturaCTeDetalheCTe;
}

// "Detalhes Fatura Selecionar CTe": the CT-e the invoice's paying customer
// may still be invoiced for, narrowed by number, product and issue period,
// with marks. Opened by the invoice detail on its CT-e list, whose post
// links the marked documents; the dialog itself writes nothing.
class TF_FaturaCTeDetalheCTe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_FaturaCTeDetalheCTe(QWidget* parent = nullptr);
    ~TF_FaturaCTeDetalheCTe() override;

    // The marked CT-e (ID_CTE), in the grid's row order; a mark still being
    // edited counts.
    QList<double> cteMarcados();

    // The candidates; the marks live only in its cache.
    TDataSet* const qrySelecionaCte;

    void ckbPeriodoClick();
    void B_LocalizarClick();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void qrySelecionaCteAfterOpen();
    void cxgSelecionaCTeDBBandedTableView1NUMERO_PESAGEMCustomDrawCell(const TGridCell& cell,
                                                                       TGridCellStyle& style);

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void LocalizarCTe();
    void MarcarTodos(int valor);
    void InverterSelecao();
    void preencheProdutos();

    std::unique_ptr<Ui::TF_FaturaCTeDetalheCTe> ui;
    QToolButton* B_Localizar;
};

// The selection dialog of the invoice detail (created and freed by it).
extern TF_FaturaCTeDetalheCTe* F_FaturaCTeDetalheCTe;

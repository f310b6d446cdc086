#pragma once

#include "framework/ui/detailgrid2.h"

#include <QList>
#include <QSet>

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

    // The marked CT-e (ID_CTE) among the listed rows, in the grid's row
    // order; a mark still being edited counts. Rows not fetched yet are
    // fetched when a mark may lie among them.
    QList<double> cteMarcados();

    // Rows the candidates are read at a time (the grid fetches the next
    // packet as it scrolls).
    void defineLinhasPorPacote(int linhas);

    // Confirming with nothing marked tells the user so and keeps the dialog
    // open: nothing would be linked.
    void Grava() override;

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
    // Marks go with the CT-e key, so that they survive fetching, a new search
    // and the mark buttons' re-reading; SEL of each fetched row shows them.
    void aplicaMarca(int row);
    void aplicaMarcas();
    void guardaMarca();
    qint64 idCteDaLinha(int row) const;

    QSet<qint64> m_marcados;

    std::unique_ptr<Ui::TF_FaturaCTeDetalheCTe> ui;
    QToolButton* B_Localizar;
};

// The selection dialog of the invoice detail (created and freed by it).
extern TF_FaturaCTeDetalheCTe* F_FaturaCTeDetalheCTe;

#pragma once

#include "framework/ui/entrygrid5.h"

#include <functional>
#include <memory>

class QKeyEvent;
class TDBGrid;
class TF_FaturaCTeDetalhe;
struct TGridCell;
struct TGridCellStyle;

namespace Ui {
class TF_Fatura_CTe;
}

// "Fatura CTe": the freight invoices of one company, filtered by paying
// customer, status and issue period. New, change and delete go through the
// invoice detail; the ticked invoices go to print.
class TF_Fatura_CTe : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Fatura_CTe(QWidget* parent = nullptr);
    ~TF_Fatura_CTe() override;

    // Writes a new status for an invoice, and into the list's row when that
    // row is being edited.
    void atualizaSituacaoFatura(const QString& Situacao, double idFatura);

    // The company chosen in the search panel (new invoices belong to it and
    // the detail offers its accounts).
    double empresaSelecionada() const;

    // The invoice print window; the report layer installs it. Runs after
    // the ticked invoices were put under key 1 of the key list.
    using ImpressaoFatura = std::function<void(QWidget* owner)>;
    static ImpressaoFatura setImpressaoFatura(ImpressaoFatura impressao);

    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void B_PrintClick() override;

    void cxgFaturaCTeDBTableView1DblClick();
    void cxgFaturaCTeDBTableView1CustomDrawCell(const TGridCell& cell, TGridCellStyle& style);
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void dblEmpresaCloseUp();
    void b_emitenteClick();
    void edtEmitenteExit();
    void edtEmitenteKeyDown(QKeyEvent* event);
    void ckbPeriodoClick();
    void MainTableAfterInsert();
    void MainTableBeforePost();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void montaGrade();
    void relerLista();
    // The customer check after the name was shown: an inactive customer
    // takes the focus back and aborts.
    void checaTomadorAtivo(double idEntidade);
    // The key the list filters by: 0 for all customers, the customer's
    // id_entidade, or -1 when the code names no customer.
    double tomadorFiltrado() const;
    void marcaTodas(bool marcada);
    void esqueceMarcas();
    void bindStatusTexts();

    std::unique_ptr<Ui::TF_Fatura_CTe> ui;
    TDataSet* const Q_Empresa;
    // Created at the first showing, owned by this window.
    TF_FaturaCTeDetalhe* m_detalhe = nullptr;
    bool m_marcaAlterada = false;
    bool m_marcando = false;
    bool m_cancelando = false;
};

// The open invoice list; the detail, the selection dialog and the print read
// its current invoice and company through it.
extern TF_Fatura_CTe* F_Fatura_CTe;

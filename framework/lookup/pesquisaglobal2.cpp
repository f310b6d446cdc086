/*
 * A word-search lookup whose operator list starts with "Contendo". Open hands the caller's
 * arguments to openLookup with no initial ordering. The search button narrows the rows without
 * acting on how many were found. FormShow puts the focus on the word box when that box can take
 * it, and otherwise on the grid.
 */
#include "framework/lookup/pesquisaglobal2.h"

#include "framework/data/dbgrid.h"
#include "framework/ui/guard.h"
#include "ui_pesquisaglobal2.h"

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent)
    : WordSearchLookup({"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"},
                       parent)
    , ui(std::make_unique<Ui::TF_PesquisaGlobal2>()) {
    ui->setupUi(this);
    setSearchControls({ui->Panel1, ui->ComboBox1, ui->ComboBox2, ui->Word_Search,
                       ui->RadioMaiuscula, ui->RadioMinuscula, ui->B_Pesquisa, ui->Localizar1});
    connect(ui->B_Pesquisa, &QPushButton::clicked, this,
            guarded(this, [this] { B_PesquisaClick(); }));
    retranslateUi();
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2() = default;

QVariant TF_PesquisaGlobal2::Open(const QString& SQL, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QVariantMap& Params,
                                  const LookupCaptions& Captions) {
    return openLookup(
        {SQL, ResultField, DefaultField, DefaultOperator, Style, {}, Params, Captions});
}

void TF_PesquisaGlobal2::B_PesquisaClick() {
    searchWords();
}

void TF_PesquisaGlobal2::FormShow() {
    // isVisibleTo judges visibility inside the dialog, so a word box that is hidden there, or is
    // disabled, sends the focus to the grid.
    if (ui->Word_Search->isVisibleTo(this) && ui->Word_Search->isEnabled())
        ui->Word_Search->setFocus();
    else
        DBGrid1()->setFocus();
}

void TF_PesquisaGlobal2::retranslateUi() {
    WordSearchLookup::retranslateUi();
    ui->retranslateUi(this);
}

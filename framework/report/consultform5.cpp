/*
 * Base of consultation screens. The constructor takes the find, details, print and chart buttons
 * from the form into protected members and adds them to the toolbar after a divider. It hides the
 * chart button and connects each click to a virtual handler that a derived screen overrides.
 */
#include "framework/report/consultform5.h"

#include "framework/ui/guard.h"
#include "framework/ui/titleordering.h"
#include "ui_consultform5.h"

#include <QToolButton>

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent)
    : TF_Single_Form5(parent)
    , ui(std::make_unique<Ui::TF_Consult_Form5>()) {
    ui->setupUi(this);
    // Assigned before the loop below, which reads these members.
    B_Localiza = ui->B_Localiza;
    b_detalhe = ui->b_detalhe;
    b_imprime = ui->b_imprime;
    b_grafico = ui->b_grafico;
    addToolDivider(ui->ToolButton1);
    for (QToolButton* button : {B_Localiza, b_detalhe, b_imprime, b_grafico})
        addToolButton(button);
    b_grafico->hide();
    setBorder(true, true, true);

    connect(B_Localiza, &QToolButton::clicked, this, guarded(this, [this] { B_LocalizaClick(); }));
    connect(b_detalhe, &QToolButton::clicked, this, guarded(this, [this] { b_detalheClick(); }));
    connect(b_imprime, &QToolButton::clicked, this, guarded(this, [this] { b_imprimeClick(); }));
    connect(b_grafico, &QToolButton::clicked, this, guarded(this, [this] { b_graficoClick(); }));
}

TF_Consult_Form5::~TF_Consult_Form5() = default;

void TF_Consult_Form5::B_LocalizaClick() {
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(TDBGrid* grid, int column) {
    // Passes WhenNoOrderByMarker, where WordSearchLookup's title click passes WhenNoWhereMarker.
    orderGridByColumn(grid, column, QString(), WhereMarkerRule::WhenNoOrderByMarker);
}

void TF_Consult_Form5::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    ui->retranslateUi(this);
}

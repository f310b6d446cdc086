/*
 * Sets up the dialog's form, adds OK and Cancela to its tool bar and routes their clicks to
 * virtual handlers that only close the dialog. Key presses pass through FormKeyPress with key
 * preview on.
 */
#include "framework/filter/filter.h"

#include "framework/ui/guard.h"
#include "ui_filter.h"

TFilter::TFilter(QWidget* parent)
    : TF_Global_Form5(parent)
    , ui(std::make_unique<Ui::TFilter>()) {
    ui->setupUi(this);
    addToolButton(ui->B_OK);
    addToolButton(ui->B_Cancela);
    connect(ui->B_OK, &QToolButton::clicked, this, guarded(this, [this] { B_OKClick(); }));
    connect(ui->B_Cancela, &QToolButton::clicked, this,
            guarded(this, [this] { B_CancelaClick(); }));
    setKeyPreview(true);
}

TFilter::~TFilter() = default;

void TFilter::B_OKClick() {
    close();
}

void TFilter::B_CancelaClick() {
    close();
}

bool TFilter::FormKeyPress(QKeyEvent* event) {
    return applyEnterRule(event, true);
}

void TFilter::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    ui->retranslateUi(this);
}

QToolButton* TFilter::B_OK() const {
    return ui->B_OK;
}

QToolButton* TFilter::B_Cancela() const {
    return ui->B_Cancela;
}

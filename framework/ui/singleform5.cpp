/*
 * Builds the one-command screen: the generated UI supplies the B_Sair button and the Sair1 item,
 * and the constructor registers both, binds the item to the button and runs the button's click
 * through the guard.
 */
#include "framework/ui/singleform5.h"

#include "framework/ui/guard.h"
#include "ui_singleform5.h"

#include <QMenu>

TF_Single_Form5::TF_Single_Form5(QWidget* parent)
    : TF_Global_Form5(parent)
    , ui(std::make_unique<Ui::TF_Single_Form5>())
{
    // This must come first, because ui->B_Sair and ui->Sair1 exist only after setupUi.
    ui->setupUi(this);
    addToolButton(ui->B_Sair);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName("PopupMenu3");
    PopupMenu3->addAction(ui->Sair1);
    setPopupMenu(PopupMenu3);
    bindMenuItem(ui->Sair1, ui->B_Sair);
    connect(ui->B_Sair, &QToolButton::clicked, this, guarded(this, [this] { B_SairClick(); }));
    setBorder(true, true, false);
    setKeyPreview(true);
}

TF_Single_Form5::~TF_Single_Form5() = default;

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // click() emits clicked, so the item runs the same guarded slot, and with it any override of
    // B_SairClick.
    ui->B_Sair->click();
}

bool TF_Single_Form5::FormKeyPress(QKeyEvent* event)
{
    return applyEnterRule(event, true);
}

void TF_Single_Form5::retranslateUi()
{
    TF_Global_Form5::retranslateUi();
    ui->retranslateUi(this);
}

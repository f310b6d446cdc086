/*
 * Builds the bare screen frame. The tool bar gets the shared look and a trailing stretch, and the
 * border is fixed, with minimise but no maximise. Derived screens append commands and dividers
 * before that stretch and put their content below the bar.
 */
#include "framework/ui/globalform5.h"

#include "framework/ui/toolbarlook.h"
#include "ui_globalform5.h"

#include <QToolButton>

namespace {
constexpr int ButtonWidth = 65;
}

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : TForm(parent)
    , ui(std::make_unique<Ui::TF_Global_Form5>())
{
    ui->setupUi(this);
    ToolBarLook::applyToPanel(ui->Panel_ToolBar, ui->Panel_TopToolBar, ui->ToolBar1,
                              ui->Bevel_Panel);
    ToolBarLook::styleGap(ui->Panel_Separator_1, 5);
    ui->ToolBar1Layout->addStretch();
    setBorder(false, true, false);
}

TF_Global_Form5::~TF_Global_Form5() = default;

void TF_Global_Form5::addToolButton(QToolButton* button)
{
    ToolBarLook::styleButton(button, ButtonWidth, true);
    // count() - 1 is the stretch added in the constructor, so each item lands just before it, in
    // call order.
    ui->ToolBar1Layout->insertWidget(ui->ToolBar1Layout->count() - 1, button);
}

void TF_Global_Form5::addToolDivider(QFrame* divider)
{
    ToolBarLook::styleDivider(divider);
    ui->ToolBar1Layout->insertWidget(ui->ToolBar1Layout->count() - 1, divider);
}

void TF_Global_Form5::setClientWidget(QWidget* content)
{
    ui->ClientAreaLayout->addWidget(content);
}

void TF_Global_Form5::retranslateUi()
{
    TForm::retranslateUi();
    ui->retranslateUi(this);
}

#pragma once

#include "framework/ui/singleform5.h"

#include <memory>

class QFrame;
class QToolButton;
class TDBGrid;

namespace Ui {
class TF_Consult_Form5;
}

// A consultation screen: "Sair", then find, details, print and chart commands.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);
    ~TF_Consult_Form5() override;

    // Moves the focus off the focused control so that it posts its pending
    // edit; a derived screen calls it first and then searches.
    virtual void B_LocalizaClick();
    virtual void b_detalheClick() {}
    virtual void b_imprimeClick() {}
    virtual void b_graficoClick() {}

    // Title click of a grid: orders its query by the clicked column.
    void CliqueTitulo(TDBGrid* grid, int column);

protected:
    void retranslateUi() override;

    QToolButton* B_Localiza;
    QToolButton* b_detalhe;
    QToolButton* b_imprime;
    QToolButton* b_grafico;

private:
    std::unique_ptr<Ui::TF_Consult_Form5> ui;
};

#pragma once

#include "framework/ui/globalform5.h"

class QMenu;

namespace Ui {
class TF_Single_Form5;
}

// A simple screen or dialog with one command, "&Sair" (Esc), and the Enter
// rule (a memo keeps its Enter).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    virtual void B_SairClick();
    void Sair1Click();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

    QMenu* PopupMenu3 = nullptr;

private:
    std::unique_ptr<Ui::TF_Single_Form5> ui;
};

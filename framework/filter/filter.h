#pragma once

#include "framework/ui/globalform5.h"

#include <memory>

class QToolButton;

namespace Ui {
class TFilter;
}

// The bare parameter dialog: the tool bar with "&OK" and "&Cancela", key
// preview and the Enter rule (a memo keeps its Enter). Both commands only
// close the window; a derived dialog gives them its own actions.
class TFilter : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter(QWidget* parent = nullptr);
    ~TFilter() override;

    virtual void B_OKClick();
    virtual void B_CancelaClick();

protected:
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

    QToolButton* B_OK() const;
    QToolButton* B_Cancela() const;

private:
    std::unique_ptr<Ui::TFilter> ui;
};

#pragma once

#include "framework/ui/form.h"

#include <memory>

class QFrame;
class QToolButton;

namespace Ui {
class TF_Global_Form5;
}

// The bare frame of a screen: a window with the white tool bar strip along
// its top. A derived screen adds its commands to the bar and its content below.
class TF_Global_Form5 : public TForm {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);
    ~TF_Global_Form5() override;

protected:
    // Appends a command (styled like the others) or a divider to the bar.
    void addToolButton(QToolButton* button);
    void addToolDivider(QFrame* divider);
    // Puts the screen's content below the tool bar.
    void setClientWidget(QWidget* content);

    void retranslateUi() override;

private:
    std::unique_ptr<Ui::TF_Global_Form5> ui;
};

#pragma once

#include "framework/ui/form.h"
#include "framework/ui/guard.h"

#include <memory>

namespace Ui {
class TF_Erro;
}

// The one place where errors reach the user. Translate is installed as the
// guard's error handler: it shows the database's wording of the raw message in
// a borderless window and keeps the raw text as technical information to copy.
// Errors of the online accounting ("CTB_ONLINE") open the accounting
// inconsistency window instead.
class TF_Erro : public TForm {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);
    ~TF_Erro() override;

    // The handler for setErrorHandler(): every error goes to Translate while
    // this dialog lives.
    ErrorHandler handler();

    // Errors of the database's wording query or of the accounting statements
    // leave this function (the guard then shows them plainly).
    void Translate(QObject* sender, const QString& message);

    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

    // The raw message of the last error shown.
    QString sMensagemTecnica;

protected:
    void retranslateUi() override;

private:
    // The text "Copiar informações técnicas" puts on the clipboard.
    QString technicalInformation() const;
    void showMessage(const QString& message);
    void showAccountingInconsistencies();

    std::unique_ptr<Ui::TF_Erro> ui;
};

// Created at library load, freed by LibExit.
extern TF_Erro* F_Erro;

#pragma once

#include "framework/ui/singleform5.h"

#include <QVariant>

#include <memory>

namespace Ui {
class TF_MensagemNossoNumero;
}

// Tells the user that the nosso-número range of an account has ended or is
// about to, with a note on how to stop the approaching-end warning.
class TF_MensagemNossoNumero : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MensagemNossoNumero(QWidget* parent = nullptr);
    ~TF_MensagemNossoNumero() override;

    // Lines separated by carriage returns, as the range check builds them.
    void setMensagem(const QString& mensagem);
    QString mensagem() const;

    // The account whose range is meant.
    QVariant SeqNumeroConta;

protected:
    void retranslateUi() override;

private:
    std::unique_ptr<Ui::TF_MensagemNossoNumero> ui;
    QString m_mensagem;
};

// Shows the window modally for one message and releases it.
void MostraMensagemNossoNumero(const QString& mensagem, const QVariant& conta);

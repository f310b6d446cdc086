/*
 * Modal warning window for the nosso-número range. The constructor builds the generated form
 * inside the base form's client area. setMensagem keeps the text as given and shows a copy in
 * which carriage returns are turned into line feeds. MostraMensagemNossoNumero creates, fills,
 * runs and destroys one window per message.
 */
#include "boleto/issuance/mensagemnossonumero.h"

#include "ui_mensagemnossonumero.h"

#include <QApplication>
#include <QToolButton>

TF_MensagemNossoNumero::TF_MensagemNossoNumero(QWidget* parent)
    : TF_Single_Form5(parent)
    , ui(std::make_unique<Ui::TF_MensagemNossoNumero>()) {
    setObjectName(QStringLiteral("F_MensagemNossoNumero"));
    auto* conteudo = new QWidget(this);
    ui->setupUi(conteudo);
    setClientWidget(conteudo);
    resize(520, 260);
    // Called again here, after setupUi has created the labels, so the title, the button and the
    // note get their texts.
    retranslateUi();
}

TF_MensagemNossoNumero::~TF_MensagemNossoNumero() = default;

void TF_MensagemNossoNumero::setMensagem(const QString& mensagem) {
    m_mensagem = mensagem;
    // A carriage return alone does not break a line in a label.
    QString linhas = mensagem;
    linhas.replace(QChar(13), QChar(10));
    ui->lblMensagem->setText(linhas);
}

QString TF_MensagemNossoNumero::mensagem() const {
    return m_mensagem;
}

void TF_MensagemNossoNumero::retranslateUi() {
    TF_Single_Form5::retranslateUi();
    // Returns early while the form's labels do not exist yet, so that only the base form's
    // translation runs.
    if (!ui->Label1)
        return;
    setWindowTitle(tr("Limite da Faixa de Nosso Número atingido ..."));
    // The base form's exit button, when a child with that object name exists, is relabelled as the
    // confirmation button.
    if (auto* sair = findChild<QToolButton*>(QStringLiteral("B_Sair")))
        sair->setText(tr("&Ok"));
    ui->Label1->setText(
        tr("Observação: Caso não deseje visualizar esta mensagem até que se atualize ") +
        QChar(10) + tr("a Faixa de números válidos, acesse o cadastro de Contas Correntes ") +
        QChar(10) + tr("e desmarque a opção de ") + QChar(u'"') +
        tr("Exibir aviso de término da faixa") + QChar(u'"') + QChar(u'.'));
}

void MostraMensagemNossoNumero(const QString& mensagem, const QVariant& conta) {
    auto janela = std::make_unique<TF_MensagemNossoNumero>(QApplication::activeWindow());
    janela->SeqNumeroConta = conta;
    janela->setMensagem(mensagem);
    janela->exec();
}

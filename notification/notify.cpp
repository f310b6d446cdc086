/*
 * Form whose members forward to the free functions for queueing, template replacement and file
 * sizes, so a caller holding a TF_Notify reaches them through it. The constructor also ensures the
 * shared lookup dialog exists.
 */
#include "notification/notify.h"

#include "notification/filanotificacao.h"
#include "notification/substituivariavel.h"
#include "notification/tamanhoarquivo.h"

#include "framework/lookup/pesquisaglobal2.h"

TF_Notify::TF_Notify(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Notify"));
    // The composer's lookups use the module's shared dialog.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // Titles are set after the object name and shared dialog are in place.
    retranslateUi();
}

TF_Notify::~TF_Notify() = default;

bool TF_Notify::notificar(const QList<TNotificacoes*>& pListaNotificacoes) {
    // The global-scope qualifier calls the free function; without it the member would call itself.
    return ::notificar(pListaNotificacoes);
}

QString TF_Notify::SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                             const QString& mensagemOriginal) const {
    return ::SubstituiVariavelMensagem(ListaTags, mensagemOriginal);
}

QString TF_Notify::getTamanhoArquivoFormatado(const QString& Caminho) const {
    return ::getTamanhoArquivoFormatado(Caminho);
}

qint64 TF_Notify::TamanhoArquivoBytes(const QString& arquivo) const {
    return ::TamanhoArquivoBytes(arquivo);
}

void TF_Notify::retranslateUi() {
    // The base form's texts come first, then this form's own title.
    TF_Single_Form5::retranslateUi();
    setWindowTitle(tr("Notificação"));
}

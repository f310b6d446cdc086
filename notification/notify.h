#pragma once

#include "framework/ui/singleform5.h"
#include "notification/notificacoes.h"

#include <QList>
#include <QStringList>

// The notifier ("Notificação"): never shown in this module; a caller creates
// it, fills notifications, queues them with notificar and frees it. Creating
// it makes sure the shared lookup dialog exists.
class TF_Notify : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Notify(QWidget* parent = nullptr);
    ~TF_Notify() override;

    QStringList listaAnexos;

    bool notificar(const QList<TNotificacoes*>& pListaNotificacoes);
    QString SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                      const QString& mensagemOriginal) const;
    QString getTamanhoArquivoFormatado(const QString& Caminho) const;
    qint64 TamanhoArquivoBytes(const QString& arquivo) const;

protected:
    void retranslateUi() override;
};

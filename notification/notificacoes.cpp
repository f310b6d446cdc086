/*
 * Adds tags and attachments to the owned lists and finds tags by name.
 */
#include "notification/notificacoes.h"

TTag& TEntidade::adicionarTag(std::unique_ptr<TTag> tag) {
    ListaTags.push_back(std::move(tag));
    return *ListaTags.back();
}

TTag& TEntidade::adicionarTag(const QString& variavel, const QVariant& valor) {
    return adicionarTag(std::make_unique<TTag>(TTag{variavel, valor}));
}

// Linear scan, so with duplicate names the first one added is found.
TTag* TEntidade::tag(const QString& variavel) const {
    for (const auto& t : ListaTags) {
        if (t->variavel.compare(variavel, Qt::CaseInsensitive) == 0)
            return t.get();
    }
    return nullptr;
}

TAnexo& TNotificacoes::adicionarAnexo(std::unique_ptr<TAnexo> anexo) {
    ListaAnexos.push_back(std::move(anexo));
    return *ListaAnexos.back();
}

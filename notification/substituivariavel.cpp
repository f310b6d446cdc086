/*
 * Fills a template by replacing each tag's placeholder in turn.
 */
#include "notification/substituivariavel.h"

#include "framework/data/fieldvalue.h"

QString SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                  const QString& mensagemOriginal) {
    QString texto = mensagemOriginal;
    for (const auto& tag : ListaTags) {
        // An empty placeholder is skipped instead of being passed to replace as an empty pattern.
        if (tag->variavel.isEmpty())
            continue;
        texto.replace(tag->variavel, valueAsString(tag->valor), Qt::CaseInsensitive);
    }
    return texto;
}

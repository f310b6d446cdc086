#pragma once

#include "notification/notificacoes.h"

#include <QString>

// The template with every tag's placeholder replaced by its value read as
// text (unset or empty: removed), tag after tag in list order and ignoring
// letter case, so a value holding a later tag's placeholder is replaced again.
QString SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                  const QString& mensagemOriginal);

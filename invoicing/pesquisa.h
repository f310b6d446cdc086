#pragma once

#include <QVariant>
#include <QVariantMap>

// The lookups of the billing screens, each on the shared lookup dialog in
// word-search style. Each returns the picked key, or a null QVariant when the
// user cancelled.
namespace Pesquisa {

// A customer's code (entities, searched by name from its start).
QVariant tomador();
// A charge type's key.
QVariant especieCobranca();
// An account's key among the accounts the parameters of the account lookup
// allow (FaturaOperacoes::ParametrosPesquisaConta).
QVariant conta(const QVariantMap& parametros);

} // namespace Pesquisa

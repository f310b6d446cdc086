#include "invoicing/pesquisa.h"

#include "invoicing/faturacte_sql.h"
#include "invoicing/faturactedetalhe_sql.h"

#include "framework/lookup/pesquisaglobal5.h"

namespace Pesquisa {

namespace {

// Operator positions in the lookup's list.
constexpr int Iniciado = 1;
constexpr int Contendo = 3;

// The selects name their columns in Portuguese; their texts in the user's
// language are under this context.
const LookupCaptions Legendas = QStringLiteral("Pesquisa");

} // namespace

QVariant tomador() {
    return F_PesquisaGlobal5->Open(QString::fromUtf8(FaturaCteSql::PesquisaTomador), 1, 2, Iniciado,
                                   pgWordSearch, QString(), {}, Legendas);
}

QVariant especieCobranca() {
    return F_PesquisaGlobal5->Open(QString::fromUtf8(FaturaCteDetalheSql::PesquisaEspecie), 1, 2,
                                   Contendo, pgWordSearch, QString(), {}, Legendas);
}

QVariant conta(const QVariantMap& parametros) {
    return F_PesquisaGlobal5->Open(QString::fromUtf8(FaturaCteDetalheSql::PesquisaConta), 4, 2,
                                   Contendo, pgWordSearch, QString(), parametros, Legendas);
}

} // namespace Pesquisa

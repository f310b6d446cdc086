// The library's only exported symbols: what the host calls.

#include "boleto/homologation/recusahomologacao.h"
#include "boleto/issuance/emissaoboletofatura.h"
#include "module/lifetime.h"

#include <QSqlDatabase>

#include <cstdint>

#define KORVA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
// Runs while the library is being attached, after the host created its QApplication.
__attribute__((constructor)) void libraryLoad() {
    ModuleLifetime::LibraryLoad();
    // The invoice screen's "Boleto" button issues through the slip issuance.
    InstalaEmissaoBoletoFatura();
    // Every slip passes the homologation check of its account's set-up.
    InstalaValidacaoHomologacao();
}
} // namespace

KORVA_EXPORT void DBSync(std::int32_t, QSqlDatabase* host, std::int32_t)
{
    ModuleLifetime::DBSync(*host);
}

KORVA_EXPORT void Ex_F_Fatura_CTe(std::int32_t, bool modal)
{
    ModuleLifetime::ExFaturaCTe(modal);
}

KORVA_EXPORT void LibExit() { ModuleLifetime::LibExit(); }

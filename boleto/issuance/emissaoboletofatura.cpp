/*
 * Registers the invoice screen's slip callback. Each call builds its own issuance component on
 * that screen and either reopens the stored slip or generates a new one.
 */
#include "boleto/issuance/emissaoboletofatura.h"

#include "boleto/issuance/edocimpressaoboleto.h"
#include "invoicing/faturactedetalhe.h"
#include "module/rotinas.h"

#include <memory>

void InstalaEmissaoBoletoFatura() {
    TF_FaturaCTeDetalhe::setEmissaoBoleto([](QWidget* tela, double titulo, bool gerado) {
        // Released when the call ends, also when it fails.
        const auto componente = std::make_unique<TF_eDocImpressaoBoleto>(tela);
        if (gerado) {
            componente->ImprimeBoletoGerado(titulo, true);
            return;
        }
        // Midnight of the server's date, not the client's clock.
        const QDateTime hoje(DataHoraServidor().date(), QTime(0, 0));
        componente->GerarBoleto(QStringLiteral("M"), QStringLiteral("V"), 0, hoje, QString(), true,
                                true, false);
    });
}

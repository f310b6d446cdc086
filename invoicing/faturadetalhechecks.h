#pragma once

#include "invoicing/aviso.h"

#include <QCoreApplication>

#include <optional>

// The checks and status rules of the invoice detail, apart from the window.
class FaturaDetalheChecks {
    Q_DECLARE_TR_FUNCTIONS(FaturaDetalheChecks)
public:
    // Adding or removing CT-e needs an open invoice.
    static std::optional<Aviso> checaAlteracaoDocumentos(const QString& situacao);

    // The boleto command, in this order: open invoice, no converted title,
    // charge type not a bank collection ('CO'), cancelled invoice.
    static std::optional<Aviso> checaBoleto(const QString& situacao, bool temTituloConvertido,
                                            const QString& tipoEspecieCobranca);

    static Aviso especieInvalida();
    static Aviso contaInvalida();
};

// Which commands and panels an invoice's status leaves open on the detail.
struct ControlesFatura {
    bool paineisHabilitados = false; // header panel and CT-e buttons
    bool reabrirHabilitado = false;
    bool gravaHabilitado = false;
    bool fechar = false; // the close/reopen command closes (else reopens)

    friend bool operator==(const ControlesFatura&, const ControlesFatura&) = default;
};
ControlesFatura ControlesPorSituacao(const QString& situacao);

#pragma once

#include "boleto/issuance/linhaboleto.h"

#include <QString>

#include <functional>

// What the observation template reads about the title from the database
// (steps 1 to 3); each may throw, which leaves its placeholders in place.
struct ConsultaObservacao {
    // Output-invoice and order numbers related to the title (empty when none).
    std::function<QString(double titulo)> numeroNota;
    std::function<QString(double titulo)> numeroPedido;
    // The title's customer and representative codes (empty when the title is not found).
    std::function<std::pair<QString, QString>(double titulo)> codigosCliente;
};

// The filled observation and the two flags filling leaves behind.
struct ObservacaoPreenchida {
    QString texto;
    // At least one "<valor abatimento>" was replaced.
    bool valorAbatimento = false;
    // At least one "<dias protesto>" was replaced.
    bool diasProtesto = false;
};

// Fills the placeholders of a bank's or account's observation text with the
// title's data, in a fixed order. `modoFrase` (the account's flag for standard
// variable observations) turns the abatement and protest placeholders into
// whole sentences. Placeholders are matched exactly, case included. A step
// that fails leaves the text as it was before it and the next step goes on.
ObservacaoPreenchida AplicaModeloObservacao(const QString& modelo, double titulo,
                                            const LinhaBoleto& linha, int opcaoValor,
                                            bool modoFrase, const ConsultaObservacao& consulta);

// The reading of steps 1 to 3 on the module's connection.
ConsultaObservacao consultaObservacaoBanco();

#pragma once

#include "boleto/issuance/linhasinstrucao.h"

#include <QSqlDatabase>
#include <QString>

// A generated slip as it is stored.
struct BoletoGerado {
    QString caminho; // the PDF file
    QString origem;
    QString mensagemCompleta; // the printed instruction lines joined by line breaks
    QString localPagamento;   // cut to 70 characters
    LinhasInstrucao linhas;
    QString linhaDigitavel;
    QString justificativa;
    QString valor; // the slip's amount as exact decimal text
    double titulo = 0;
};

// Inserts the slip record and writes the title's digitable line as one unit:
// in the caller's transaction when one is active, else in one of its own, so a
// failure never leaves a record without the title's line. Throws on failure.
void GravaBoletoGerado(const QSqlDatabase& db, const BoletoGerado& boleto);

// The credit-bureau form: the slip goes to the registration item instead;
// neither the slip record nor the title is written.
void GravaBoletoNegativacao(const QSqlDatabase& db, const BoletoGerado& boleto,
                            double idSerasaPefinItem);

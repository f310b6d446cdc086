#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

// Draws the title's nosso número through the database routine and returns it
// (empty when the title has none afterwards). The number is committed at once
// when no transaction was active, so a slip that fails later still consumes
// it; a failure rolls back and reaches the caller.
QString GeraNossoNumero(const QSqlDatabase& db, double sequencialTitulo);

// What the range check reads about the numbering bank and account.
struct FaixaNossoNumero {
    QString tipoNumeracao = QStringLiteral("B"); // "B" a counter per bank, "C" per account
    std::optional<qint64> contador;               // none for an unknown numbering type
    QString nomeBanco;
    QString nomeConta; // NUMERO_CONTA-DIGITO(NOME)
    std::optional<qint64> fim;
    int flagMensagem = 0;
    qint64 quantidadeRestaMsg = 0;
};

// The range of the bank and account given; none when the account is not
// linked to the bank through its agency.
std::optional<FaixaNossoNumero> LeFaixaNossoNumero(const QSqlDatabase& db,
                                                   const QVariant& banco,
                                                   const QVariant& conta);

struct AvaliacaoFaixa {
    // The counter has passed the end of the range.
    bool passou = false;
    // The window's message; empty when nothing is to be shown.
    QString mensagem;
};

// Compares the counter with the end of the range: the end message when the
// next number is the last one or beyond, the approaching-end message (when
// the account asks for it) within the warning quantity. Lines are separated
// by carriage returns.
AvaliacaoFaixa AvaliaFaixaNossoNumero(const FaixaNossoNumero& faixa);

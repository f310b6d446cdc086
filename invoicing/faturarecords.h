#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

// The freight invoice header as every invoicing screen sees it: its number,
// its statuses and their texts.

// The letters stored in korva_fis.cte_fatura.situacao.
namespace SituacaoFatura {
inline constexpr char Aberta = 'A';
inline constexpr char Fechada = 'F';
inline constexpr char Cancelada = 'C';
} // namespace SituacaoFatura

class FaturaTextos {
    Q_DECLARE_TR_FUNCTIONS(FaturaTextos)
public:
    // "Aberta", "Fechada", "Cancelada" in the active language; empty for any
    // other letter.
    static QString descricaoSituacao(const QString& situacao);
};

// The invoice number shown to users: the identifier with at least six digits,
// "/", the last two digits of the year of `dataServidor` (the server's date,
// never the local one): 123 in 2025 gives "000123/25".
QString NumeroFatura(qint64 idCteFatura, const QDate& dataServidor);

// The status an invoice goes to from the close/reopen command: an open
// invoice is closed, any other is reopened.
char SituacaoAlvoFecharReabrir(const QString& situacaoAtual);

#pragma once

#include "boleto/issuance/decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantHash>

class TDataSet;

// One row of the slip data (Q_Impressao_Boleto_Laser), by column name in
// upper case. Money and percentages come as text so that they stay exact.
using LinhaBoleto = QVariantHash;

// The current row of an open data set.
LinhaBoleto linhaAtual(const TDataSet& dados);

namespace Linha {

QVariant valor(const LinhaBoleto& l, const char* coluna);
bool nulo(const LinhaBoleto& l, const char* coluna);
// Null as empty text; whole numbers without decimals ("237", not "237.0").
QString texto(const LinhaBoleto& l, const char* coluna);
Decimal decimal(const LinhaBoleto& l, const char* coluna);
// Null as `padrao`.
int inteiro(const LinhaBoleto& l, const char* coluna, int padrao = 0);
// Null or not a date: an invalid date.
QDate data(const LinhaBoleto& l, const char* coluna);

} // namespace Linha

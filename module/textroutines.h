#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Every occurrence replaced, scanning left to right; replacements are not rescanned.
QString SubstituiTexto(const QString& texto, const QString& procura, const QString& troca);

// Switches named optional blocks of SQL text on or off. On:  /*N(I)*/ … /*N(F)*/
// Off: /*N(R) … N(R)*/ with every ':' doubled inside, so the parameter parser
// does not see the parameters of a switched-off block.
void AlternaBlocosSQL(QString& sql, const QStringList& blocos, bool ligar);

QVariant EscolheValor(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso);

// Line breaks removed, then split at any of the delimiter characters;
// consecutive delimiters give empty pieces.
QStringList SeparaTexto(const QString& texto, const QString& delimitadores);

// Characters a file name may not hold become '-'.
QString NomeArquivoValido(const QString& texto);

// Reversible scrambling of short texts (homologation keys). Mode "E" scrambles,
// "D" unscrambles, anything else gives an empty text. `chaveInterna` is the
// installation-wide key text (see chaveEmbaralhamento()). Characters must have
// codes 1 to 254.
QString EmbaralhaTexto(const QString& modo, const QString& texto, const QString& prefixoChave,
                       const QString& chaveInterna);
// The same with the key text configured for all installations sharing the database.
QString EmbaralhaTexto(const QString& modo, const QString& texto, const QString& prefixoChave);

constexpr int kModuloEmbaralhamento = 255;
constexpr int kTamanhoChaveEmbaralhamento = 47;

#pragma once

#include "mailer/enderecos.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

// Header values in 7-bit form: non-ASCII text as UTF-8 encoded words
// (RFC 2047), folded so that no line grows too long; controls never reach a
// header.
QByteArray textoCabecalho(const QString& texto);
QByteArray enderecoCabecalho(const Endereco& endereco);
QByteArray listaCabecalho(const QList<Endereco>& enderecos);
QByteArray dataCabecalho(const QDateTime& momento);

// The body is HTML when the template wrote it so (a document or common tags).
bool pareceHtml(const QString& corpo);

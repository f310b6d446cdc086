#pragma once

#include <QList>

class TNotificacoes;

// Writes notifications into the outbound e-mail queue (korva.notificacao and
// korva.notificacao_anexo) on the module's connection, in list order. Each
// notification is written with its attachments as one unit: inside the
// caller's transaction when one is open (nothing is committed then),
// otherwise committed at once. A notification or attachment that cannot be
// written is reported in an error box and leaves the others in place.
// Returns the outcome of the last insert attempted (false for an empty list).
bool notificar(const QList<TNotificacoes*>& pListaNotificacoes);

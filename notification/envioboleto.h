#pragma once

#include <QString>

#include <functional>

// Restores the stored slip of a receivable title into a file and returns its
// path; an empty path when the title has none or it cannot be written.
using CarregarBoleto = std::function<QString(double SequencialTitulo)>;

// Queues the boleto e-mail of a receivable title to the customer's financial
// addresses, filled from the company's template, with the slip attached: the
// file at `Caminho` when given, else the stored slip restored through
// `carregarBoleto`. Nothing happens when `Enviar` is false or the title's
// company does not e-mail slips; a company whose notification set-up is
// missing gets a warning; without recipients or sender nothing is queued.
// False only when the queue's last insert failed. Database errors of the
// reading queries are thrown (DatabaseError).
bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar,
                                 const CarregarBoleto& carregarBoleto);
// The same with the stored slip.
bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar,
                                 const CarregarBoleto& carregarBoleto);

#pragma once

#include "boleto/homologation/chavehomologacao.h"

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

class TF_eDocImpressaoBoleto;

// The homologation check of a slip set-up. Once a bank has approved the
// slips of an account and charge type, the set-up of that pair must not
// change: while the pair is in homologation every slip records the current
// set-up as its key; once homologated, every slip compares the set-up with
// that key and records each difference as a divergence of this session.

// The pair's homologation row while a check runs.
struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0; // 0: the pair has no row
    QVariant Homologado;
    QString Chave_boleto;
    QString Versao_chave_boleto;
    double Sequencial_titulo_receber = 0;
    double Id_especie_cobranca = 0;
    double sequencial_conta_corrente = 0;

    // HOMOLOGADO neither null nor "0".
    bool homologado() const;
};

// The check for the current row of the component's slip data. Database
// errors reach the caller.
void ValidaHomologacaoBoleto(TF_eDocImpressaoBoleto& componente);

// The pair's row (Id_homologacao_boleto 0 when there is none).
THomologacaoBoleto CarregaHomologacaoBoleto(const QSqlDatabase& db, double contaCorrente,
                                            double especieCobranca);
// Records the scrambled key of a pair in homologation with a history row,
// both or neither.
void GravaChaveHomologacao(const QSqlDatabase& db, const THomologacaoBoleto& homologacao,
                           const QString& chaveEmbaralhada);
// Compares the recorded key with the current plain key text and records the
// divergences; a changed number of fields is also told to the user.
void ComparaChaveHomologacao(const QSqlDatabase& db, const THomologacaoBoleto& homologacao,
                             const QString& chaveAtual);
void GravaDivergencia(const QSqlDatabase& db, const THomologacaoBoleto& homologacao,
                      const DivergenciaChave& divergencia);
// Empties this session's divergences (other sessions keep theirs).
void LimpaDivergencias(const QSqlDatabase& db);
// This session has divergences from its latest check.
bool ExisteDivergenciaHomologacao(const QSqlDatabase& db);

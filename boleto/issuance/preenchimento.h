#pragma once

#include "boleto/issuance/linhaboleto.h"
#include "boleto/issuance/modeloobservacao.h"
#include "boleto/slip/dadosboleto.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The bank's or account's observation of a title, filled through its template.
struct ObservacaoBanco {
    QString modelo;                  // OBSERVACAO_BOLETO as stored
    int geraObservacaoPadrao = 0;    // GERAR_OBS_PADRAO_VARIAVEIS
    ObservacaoPreenchida preenchida; // the text with the title's data
};

// What filling reads besides the slip data row.
struct ContextoPreenchimento {
    QString metodoFaturamento; // "METODO_B", "METODO_C", "METODO_E", "METODO_H"...
    QString calculoMora;       // "METODO_C": the daily interest is a percentage
    int opcaoValor = 0;
    LinhaBoleto dadosCedente; // Q_DadosCedente (empty when no row)
    LinhaBoleto agencia;      // Q_AgenciaBoleto
    bool descontoAbatimentoBoleto = false;          // DESCONTO_ABATIMENTO_BOLETO is 1
    std::optional<bool> imprimeComprovanteEntrega;  // none when the company has no row
    QString nossoNumero;
    QDateTime agora;
    // None when the bank and account have no observation.
    std::optional<ObservacaoBanco> observacao;
    // Left by the filling of an observation (of this title or an earlier one of the run).
    bool observacaoValorAbatimento = false;
    bool observacaoDiasProtesto = false;
};

// What filling leaves for the homologation key.
struct AgenciaPreenchida {
    QString postoAgencia;
    QString dadosAgencia; // six agency values joined by "|"
};

// Fills the slip engine's title object from the slip data row with the bank
// rules and the instruction rules. Values that no rule sets for this title
// keep what the object held (the previous title's within a run).
AgenciaPreenchida PreencheBoleto(korva::boleto::DadosBoleto& boleto, const LinhaBoleto& linha,
                                 const ContextoPreenchimento& contexto);

// The portfolio printed and used by the engine.
QString CarteiraBoleto(const LinhaBoleto& linha, const QString& metodoFaturamento);

// The instruction items, in the order the rules add them.
QStringList InstrucoesBoleto(korva::boleto::DadosBoleto& boleto, const LinhaBoleto& linha,
                             const ContextoPreenchimento& contexto);

#pragma once

#include "invoicing/aviso.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QVariant>

#include <optional>

// What the rule of a registered title needs to know about an invoice's
// converted title and its company's set-up.
class FonteTituloNoBanco {
public:
    // The registration instruction of the converted title that went to the
    // bank in a remittance.
    struct Registro {
        double sequencialTituloReceber = 0;
        QDateTime dataCriacao;
    };
    // The company's cancellation set-up (null values when the company has no
    // sales parameters).
    struct Parametros {
        QVariant codigoInstrucaoCancelamento;
        QVariant codigoBaixaCancelamentoNota;
        QString tipoComplemento;
    };
    // A cancellation instruction created for the title after its registration.
    struct InstrucaoCancelamento {
        bool enviadaAoBanco = false;
        double codigoBanco = 0;
    };

    virtual ~FonteTituloNoBanco() = default;
    virtual std::optional<Registro> registroNoBanco(double idCteFatura) = 0;
    virtual Parametros parametros(double codigoEmpresa) = 0;
    virtual std::optional<InstrucaoCancelamento>
    instrucaoCancelamento(double codigoInstrucao, double sequencialTituloReceber,
                          const QDateTime& dataRegistro) = 0;
    // The bank is set up never to receive this instruction in a remittance.
    virtual bool bancoNaoEnviaInstrucao(double codigoInstrucao, double codigoBanco) = 0;
};

// The rule that a converted title registered at a bank blocks closing and
// reopening, and allows only the full cancellation of the invoice once the
// title was withdrawn from the bank correctly.
struct DecisaoCancelamento {
    enum class Tipo {
        Livre,                // the title never went to a bank
        Recusada,             // `aviso` says what is missing
        PerguntaCancelamento, // `aviso` holds the question: cancel the invoice?
    };
    Tipo tipo = Tipo::Livre;
    Aviso aviso;
};

class CancelamentoTitulo {
    Q_DECLARE_TR_FUNCTIONS(CancelamentoTitulo)
public:
    static DecisaoCancelamento avalia(FonteTituloNoBanco& fonte, double idCteFatura,
                                      double codigoEmpresa);
};

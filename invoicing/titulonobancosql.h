/*
 * Declares the database-backed FonteTituloNoBanco. Each of its four overrides runs one statement
 * against the company database, so every call reaches the server.
 */
#pragma once

#include "invoicing/cancelamentotitulo.h"

// The registered-title facts as the company database holds them.
class TituloNoBancoSql : public FonteTituloNoBanco {
public:
    std::optional<Registro> registroNoBanco(double idCteFatura) override;
    Parametros parametros(double codigoEmpresa) override;
    std::optional<InstrucaoCancelamento>
    instrucaoCancelamento(double codigoInstrucao, double sequencialTituloReceber,
                          const QDateTime& dataRegistro) override;
    bool bancoNaoEnviaInstrucao(double codigoInstrucao, double codigoBanco) override;
};

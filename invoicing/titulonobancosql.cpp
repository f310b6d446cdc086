/*
 * Answers FonteTituloNoBanco's questions about a title registered with a bank. Each method runs
 * one statement from FaturaCteDetalheSql: it prepares the statement through Consulta, binds by
 * name, executes it and reads only the first row. When no row comes back, the method gives its
 * empty answer.
 */
#include "invoicing/titulonobancosql.h"

#include "invoicing/faturactedetalhe_sql.h"
#include "invoicing/sqlquery.h"

#include "module/databaseerror.h"

auto TituloNoBancoSql::registroNoBanco(double idCteFatura) -> std::optional<Registro> {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::RegistroNoBanco);
    q.bindValue(":ID_CTE_FATURA", idCteFatura);
    execOrThrow(q);
    // No row: the invoice has no bank record.
    if (!q.next())
        return std::nullopt;
    return Registro{q.value(0).toDouble(), q.value(1).toDateTime()};
}

auto TituloNoBancoSql::parametros(double codigoEmpresa) -> Parametros {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::Q_Parametros);
    q.bindValue(":codigo_empresa", codigoEmpresa);
    execOrThrow(q);
    // No parameter row for the company yields default-built Parametros.
    if (!q.next())
        return {};
    return {q.value(0), q.value(1), q.value(2).toString()};
}

auto TituloNoBancoSql::instrucaoCancelamento(double codigoInstrucao, double sequencialTituloReceber,
                                             const QDateTime& dataRegistro)
    -> std::optional<InstrucaoCancelamento> {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::Q_Instrucao_Cancelamento);
    q.bindValue(":cod_instrucao_cancelamento", codigoInstrucao);
    q.bindValue(":sequencial_titulo_receber", sequencialTituloReceber);
    q.bindValue(":data_criacao_remessa", dataRegistro);
    execOrThrow(q);
    if (!q.next())
        return std::nullopt;
    // Column 1 is read only for being null or not; column 0 is not used.
    return InstrucaoCancelamento{!q.value(1).isNull(), q.value(2).toDouble()};
}

bool TituloNoBancoSql::bancoNaoEnviaInstrucao(double codigoInstrucao, double codigoBanco) {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::Q_Instrucao_Banco);
    q.bindValue(":cod_instrucao_cancelamento", codigoInstrucao);
    q.bindValue(":codigo_banco", codigoBanco);
    execOrThrow(q);
    // Any row at all means true; the row's contents are not read.
    return q.next();
}

/*
 * Each function prepares one statement with Consulta, binds named values and runs it through
 * execOrThrow. A database failure therefore leaves the function as an exception and skips the rest
 * of its body. Lookups read only the first row and answer nullopt when there is none.
 * PreparaNovaFatura combines a sequence value and the server date into a header in memory and
 * writes no row. The item and status functions write one statement per call, or one per CT-e for
 * InsereItens.
 */
#include "invoicing/faturaoperacoes.h"

#include "invoicing/faturacte_sql.h"
#include "invoicing/faturactedetalhe_sql.h"
#include "invoicing/faturarecords.h"
#include "invoicing/sqlquery.h"

#include "module/databaseerror.h"
#include "module/rotinas.h"

#include <cmath>

namespace FaturaOperacoes {

std::optional<Tomador> TomadorPorCodigo(double codigoEntidade) {
    QSqlQuery q = Consulta(FaturaCteSql::Tomador);
    q.bindValue(":codigo_entidade", codigoEntidade);
    execOrThrow(q);
    // Only the first row counts: column 0 is the id and column 1 the name.
    if (!q.next())
        return std::nullopt;
    return Tomador{q.value(0).toDouble(), q.value(1).toString()};
}

std::optional<double> InstrucaoFatura(double codigoEmpresa) {
    QSqlQuery q = Consulta(FaturaCteSql::InstrucaoFatura);
    q.bindValue(":codigo_empresa", codigoEmpresa);
    execOrThrow(q);
    if (!q.next())
        return std::nullopt;
    return q.value(0).toDouble();
}

NovaFatura PreparaNovaFatura(double codigoEmpresa, double codigoInstrucao, const Tomador& tomador) {
    NovaFatura f;
    f.idCteFatura = ProximaSequencia(QStringLiteral("korva_fis.sq_cte_fatura"));
    // One reading of the server's clock gives the number's year and the three
    // dates, so they cannot straddle midnight.
    const QDate hoje = DataHoraServidor().date();
    // The identifier comes back as a double and is rounded to an integer for the number, so 4567.0
    // gives "004567/" followed by the year's two digits.
    f.numeroFatura = NumeroFatura(std::llround(f.idCteFatura), hoje);
    f.codigoEmpresa = codigoEmpresa;
    f.dataEmissao = hoje;
    f.dataVencimento = hoje;
    f.dataCriacao = hoje;
    // New invoices start open, with no weight-loss deduction.
    f.situacao = QString(QLatin1Char(SituacaoFatura::Aberta));
    f.idEntidadeTomador = tomador.idEntidade;
    f.usuarioCriacao = UsuarioConectado();
    f.tomador = tomador.nome.trimmed();
    f.codigoInstrucao = codigoInstrucao;
    f.descontaQuebraPeso = 0;
    return f;
}

void AtualizaSituacao(const QString& situacao, double idCteFatura) {
    QSqlQuery q = Consulta(FaturaCteSql::AtualizaSituacao);
    q.bindValue(":situacao", situacao);
    q.bindValue(":id_cte_fatura", idCteFatura);
    execOrThrow(q);
}

void FecharReabrirFatura(const QString& situacao, double idCteFatura, double codigoInstrucao,
                         const QDate& dataVencimento) {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::FecharReabrirFatura);
    q.bindValue(":id_cte_fatura", idCteFatura);
    q.bindValue(":situacao", situacao);
    q.bindValue(":codigo_instrucao", codigoInstrucao);
    q.bindValue(":data_vencimento", dataVencimento);
    // Every call from here binds 0 for :id_cte.
    q.bindValue(":id_cte", 0.0);
    execOrThrow(q);
}

void CancelarFatura(double idCteFatura) {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::CancelarFatura);
    q.bindValue(":id_cte_fatura", idCteFatura);
    execOrThrow(q);
}

QString MensagemDoBanco(const QString& erro) {
    QSqlQuery q = Consulta("SELECT pkg_erro.mensagem_erro(:mensagem)");
    q.bindValue(":mensagem", erro);
    execOrThrow(q);
    // With no row, the caller's own text comes back unchanged.
    return q.next() ? q.value(0).toString() : erro;
}

void InsereItens(double idCteFatura, const QList<double>& idsCte) {
    // A failure part way stops the loop, and the items already inserted stay unless the caller's
    // transaction is rolled back. Each item draws its own key from korva_fis.sq_cte_fatura_item.
    for (double idCte : idsCte) {
        QSqlQuery q = Consulta(FaturaCteDetalheSql::InsereItem);
        q.bindValue(":id_cte_fatura_item",
                    ProximaSequencia(QStringLiteral("korva_fis.sq_cte_fatura_item")));
        q.bindValue(":id_cte_fatura", idCteFatura);
        q.bindValue(":id_cte", idCte);
        execOrThrow(q);
    }
}

void ExcluiItem(double idCteFatura, double idCte) {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::ExcluiItem);
    q.bindValue(":id_cte_fatura", idCteFatura);
    q.bindValue(":id_cte", idCte);
    execOrThrow(q);
}

std::optional<EspecieCobranca> EspeciePorId(double idEspecieCobranca) {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::EspecieCobranca);
    q.bindValue(":id_especie_cobranca", idEspecieCobranca);
    execOrThrow(q);
    if (!q.next())
        return std::nullopt;
    // Columns 0 to 2 are the description, the type and the bank code.
    return EspecieCobranca{q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble()};
}

bool EspecieTemContas(double idEspecieCobranca) {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::Q_ContaCorrenteEspecie);
    q.bindValue(":id_especie_cobranca", idEspecieCobranca);
    execOrThrow(q);
    // True when the lookup returns at least one row. The rows themselves are not read.
    return q.next();
}

std::optional<Conta> ContaPorSequencial(double sequencialContaCorrente) {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::Q_Conta);
    q.bindValue(":sequencial_conta_corrente", sequencialContaCorrente);
    execOrThrow(q);
    if (!q.next())
        return std::nullopt;
    return Conta{q.value(0).toDouble(), q.value(1).toString(), q.value(2).toString(),
                 q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                 q.value(6).toString()};
}

QVariantMap ParametrosPesquisaConta(const FiltroConta& filtro,
                                    const std::optional<QString>& numeroConta) {
    // Flags go in as 1 or 0. Without a number, filtra_numero is 0 and numero_conta is an empty
    // string, so every placeholder is always bound.
    return {
        {QStringLiteral("codigo_empresa"), filtro.codigoEmpresa},
        {QStringLiteral("codigo_banco"), filtro.codigoBanco},
        {QStringLiteral("filtra_especie"), filtro.especieComContas ? 1 : 0},
        {QStringLiteral("id_especie_cobranca"), filtro.idEspecieCobranca},
        {QStringLiteral("filtra_numero"), numeroConta ? 1 : 0},
        {QStringLiteral("numero_conta"), numeroConta.value_or(QString())},
    };
}

QList<double> ContasComNumero(const FiltroConta& filtro, const QString& numeroConta) {
    QSqlQuery q = Consulta(FaturaCteDetalheSql::PesquisaConta);
    const QVariantMap params = ParametrosPesquisaConta(filtro, numeroConta);
    // Each map key gets a leading ':' to match the statement's placeholders. QVariantMap iterates
    // in key order.
    for (auto it = params.begin(); it != params.end(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
    execOrThrow(q);
    QList<double> contas;
    while (q.next())
        contas.append(q.value(3).toDouble());
    return contas;
}

} // namespace FaturaOperacoes

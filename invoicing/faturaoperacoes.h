#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The invoicing's one-off statements, each on a query of its own on the
// module's connection. Database refusals reach the caller as DatabaseError;
// none of these starts or ends a transaction.
namespace FaturaOperacoes {

// A customer by the code users type: the invoices store its id_entidade.
struct Tomador {
    double idEntidade = 0;
    QString nome;
};
std::optional<Tomador> TomadorPorCodigo(double codigoEntidade);

// The charge instruction of a company's new invoices, when its sales
// parameters name one.
std::optional<double> InstrucaoFatura(double codigoEmpresa);

// The header of a new invoice, in the order it is filled.
struct NovaFatura {
    double idCteFatura = 0;
    QString numeroFatura;
    double codigoEmpresa = 0;
    QDate dataEmissao;
    QDate dataVencimento;
    QDate dataCriacao;
    QString situacao;
    double idEntidadeTomador = 0;
    QString usuarioCriacao;
    QString tomador;
    double codigoInstrucao = 0;
    int descontaQuebraPeso = 0;
};
// Draws the identifier from korva_fis.sq_cte_fatura and takes the dates and
// the year of the number from the server's clock.
NovaFatura PreparaNovaFatura(double codigoEmpresa, double codigoInstrucao, const Tomador& tomador);

void AtualizaSituacao(const QString& situacao, double idCteFatura);

// The database recomputes the invoice (with its current status), or closes
// ('F') or reopens ('A') it.
void FecharReabrirFatura(const QString& situacao, double idCteFatura, double codigoInstrucao,
                         const QDate& dataVencimento);
void CancelarFatura(double idCteFatura);

// The database's wording of an error text (what the error dialog shows).
QString MensagemDoBanco(const QString& erro);

// Links CT-e to an invoice, one item each, in the order given.
void InsereItens(double idCteFatura, const QList<double>& idsCte);
void ExcluiItem(double idCteFatura, double idCte);

// A charge type by its key.
struct EspecieCobranca {
    QString descricao;
    QString tipo;
    double codigoBanco = 0;
};
std::optional<EspecieCobranca> EspeciePorId(double idEspecieCobranca);
bool EspecieTemContas(double idEspecieCobranca);

// An active account with its branch and bank.
struct Conta {
    double sequencialContaCorrente = 0;
    QString numeroConta;
    QString nomeConta;
    QString codigoBanco;
    QString nomeBanco;
    QString codigoAgencia;
    QString nomeAgencia;
};
std::optional<Conta> ContaPorSequencial(double sequencialContaCorrente);

// Which accounts may take an invoice: the company's active accounts, of the
// charge type's bank (0: any) and, when `especieComContas`, linked to the
// charge type.
struct FiltroConta {
    double codigoEmpresa = 0;
    double codigoBanco = 0;
    bool especieComContas = false;
    double idEspecieCobranca = 0;
};
// The parameters of the account lookup; `numeroConta` narrows it to one number.
QVariantMap ParametrosPesquisaConta(const FiltroConta& filtro,
                                    const std::optional<QString>& numeroConta);
// The keys of the accounts with this number that may take the invoice.
QList<double> ContasComNumero(const FiltroConta& filtro, const QString& numeroConta);

} // namespace FaturaOperacoes

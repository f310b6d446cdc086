#pragma once

// Small database questions every screen asks, each on its own query on the
// module's connection. Database errors reach the caller as DatabaseError.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

QDateTime DataHoraServidor();
QString UsuarioConectado();
int EmpresaCorrente();
// Next value of a sequence named by the calling code (the name is bound, never
// spliced into the statement). Any failure: "Sequence <name> não existe!".
double ProximaSequencia(const QString& sequencia);
// First value of `coluna` in `tabela` where `colunaChave` equals `valorChave`
// (bound as text), optionally AND (condicao). Table and columns are fixed texts
// of the calling code, checked to be plain identifiers. The condition is fixed
// text too: its values are bound from valoresCondicao as :c0, :c1...; a
// condition holding a quote, a semicolon, a dollar sign or a comment is refused.
QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave,
                    const QVariant& valorChave, const QString& condicao = {},
                    const QVariantList& valoresCondicao = {});
QVariant ValorConfiguracao(const QString& coluna);
QString NomeEmpresa(double empresa);
// The current company's logo; a null image when there is none or reading fails.
QImage LogotipoEmpresa();
QString RamoAtividadeEmpresa(double empresa);
int EntidadeAtiva(double idEntidade);

// Key lists handed to SQL through korva.clausula_in (one list per key number,
// private to this database session).
void LimpaClausulaIn(int chave);
// Numbers go to NUMERO, dates to DATA, texts to CARACTER; any other type is
// refused with "Tipo de dado inválido!" and nothing is inserted.
void InsereClausulaIn(int chave, const QVariant& dado);

// True when boleto printing is homologated for the charge type and current
// account (a homologation row exists). When it is not and `mostraMensagem`
// is set, the user is told that no boleto can be issued.
bool BoletoHomologado(const QString& conta, bool mostraMensagem, double especieCobranca,
                      double sequencialContaCorrente);

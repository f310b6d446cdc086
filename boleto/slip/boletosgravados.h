#pragma once

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Stored slips brought back to the user. None of these raises: failures answer an empty
// path or false. Files go to the user's private file folder (PastaArquivosUsuario()).
namespace korva::boleto {

// "Tit" + the title key + the digits of `agora` + ".pdf": the name of a stored slip
// without one.
QString nomePadraoBoletoGravado(double SequencialTitulo, const QDateTime& agora);

// The title's newest stored slip (korva_fin.titulo_receber_boleto, latest data_criacao)
// written to a file under its stored name, or the default name when that is blank. Empty
// when there is no slip, its bytes are empty or not a PDF, or anything fails.
QString carregarBoleto(const QSqlDatabase& db, double SequencialTitulo);

// Restores the slip and opens it (Visualizar) or prints it; false without a slip or on
// failure.
bool ImprimeBoletoGerado(const QSqlDatabase& db, double SequencialTitulo, bool Visualizar);

// The batch at the end of an issuance run: the files merged in list order into
// "Merge.pdf", opened when the user's emission mode (korva_rh.funcionario) is "V" or
// Imprimir is false, else printed. Nothing to merge: "Nenhum Boleto a Ser Impresso!" in an
// information box, or, with levantaExcecao (the component's exception mode), as an error
// that makes the answer false. Any failure answers false.
bool ImprimeBoletosGerados(const QSqlDatabase& db, const QStringList& Boletos, bool Imprimir,
                           bool levantaExcecao);

} // namespace korva::boleto

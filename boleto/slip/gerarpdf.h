#pragma once

#include "boleto/slip/dadosboleto.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace korva::boleto {

// "Tit" + nosso número + document number (file-name characters replaced) + the digits of
// `agora` as dd/MM/yyyy hh:mm:ss + ".pdf".
QString nomeArquivoBoleto(const QString& nossoNumero, const QString& numeroDocumento,
                          const QDateTime& agora);

// Renders the slip into the user's private file folder (PastaArquivosUsuario(), file mode
// 0600) under nomeArquivoBoleto(.., now) and returns the file's full path; the printed
// instruction lines go to MensagemInstrucao. Operacao "X" only writes, "I" also hands the
// file to the printer, "V" opens it for viewing. Refusals of the engine or of the slip
// checks (ErroBoleto) and write failures (std::runtime_error) are thrown; then no file is
// left behind.
QString GerarPDF(const DadosBoleto& dados, const QString& Operacao, QStringList& MensagemInstrucao);

} // namespace korva::boleto

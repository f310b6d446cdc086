#pragma once

#include <QStandardPaths>
#include <QString>
#include <QStringList>

// One PDF made of the input files' pages, in list order, written in the user's
// temporary folder under `nomeSaida` (reduced to a plain file name). Returns
// its path; throws std::runtime_error when an input cannot be read or the
// output cannot be written.
QString MesclaArquivosPDF(const QStringList& arquivos, const QString& nomeSaida);

// True when the file exists and was handed to the desktop to open / to print.
bool AbreArquivo(const QString& arquivo);
bool ImprimeArquivo(const QString& arquivo);

QString PastaEspecial(QStandardPaths::StandardLocation pasta);
// The machine-wide application data folder.
QString PastaDadosComuns();
// The folder of the system's shared libraries.
QString DiretorioSistema();
// True when the shared library at `caminho` can be loaded.
bool BibliotecaDisponivel(const QString& caminho);

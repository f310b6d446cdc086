#pragma once

#include <QByteArray>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <memory>

// The user's private folder for the files the module writes (slips, merged
// batches): a folder of the user's cache location that only the user may enter
// (mode 0700), created when missing. Throws std::runtime_error when it cannot be
// made private (a symbolic link, another owner).
QString PastaArquivosUsuario();

// The path in PastaArquivosUsuario() for `nome` reduced to a plain file name
// (characters a file name may not hold become '-'), so a name from data never
// leaves the folder.
QString CaminhoArquivoUsuario(const QString& nome);

// CaminhoArquivoUsuario(nome) opened for writing, emptied, readable by the user
// only (0600). Throws std::runtime_error when it cannot be opened.
std::unique_ptr<QFile> CriaArquivoUsuario(const QString& nome);

// Writes `dados` to CaminhoArquivoUsuario(nome), replacing it, readable by the
// user only (0600); returns the path. Throws std::runtime_error on failure.
QString GravaArquivoUsuario(const QString& nome, const QByteArray& dados);

// One PDF made of the input files' pages, in list order, written in the user's
// private folder under `nomeSaida` (reduced to a plain file name, mode 0600).
// Returns its path; throws std::runtime_error when an input cannot be read or
// the output cannot be written.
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

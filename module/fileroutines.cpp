#include "module/fileroutines.h"

#include "module/desktopshell.h"
#include "module/textroutines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QLibraryInfo>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <list>
#include <memory>
#include <stdexcept>

QString MesclaArquivosPDF(const QStringList& arquivos, const QString& nomeSaida)
{
    // A name, not a path: whatever it holds stays inside the temporary folder.
    const QString name = NomeArquivoValido(QFileInfo(nomeSaida).fileName());
    const QString output = QDir(QDir::tempPath()).filePath(name);
    try {
        QPDF merged;
        merged.emptyPDF();
        QPDFPageDocumentHelper pages(merged);
        // Pages copied from an input refer to it until the output is written.
        std::list<QPDF> inputs;
        for (const QString& file : arquivos) {
            QPDF& input = inputs.emplace_back();
            input.processFile(QFile::encodeName(file).constData());
            for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(input).getAllPages())
                pages.addPage(page, false);
        }
        // The writer keeps the name's pointer until it writes.
        const QByteArray outputName = QFile::encodeName(output);
        QPDFWriter writer(merged, outputName.constData());
        writer.write();
    } catch (const std::exception& e) {
        throw std::runtime_error(
            QCoreApplication::translate("Rotinas", "Não foi possível unir os arquivos PDF: %1")
                .arg(QString::fromLocal8Bit(e.what()))
                .toStdString());
    }
    return output;
}

bool AbreArquivo(const QString& arquivo)
{
    return QFileInfo::exists(arquivo) && desktopShell().open(arquivo);
}

bool ImprimeArquivo(const QString& arquivo)
{
    return QFileInfo::exists(arquivo) && desktopShell().print(arquivo);
}

QString PastaEspecial(QStandardPaths::StandardLocation pasta)
{
    return QStandardPaths::writableLocation(pasta);
}

QString PastaDadosComuns()
{
    const QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    return dirs.isEmpty() ? QString() : dirs.last();
}

QString DiretorioSistema()
{
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath);
}

bool BibliotecaDisponivel(const QString& caminho)
{
    QLibrary library(caminho);
    const bool loaded = library.load();
    if (loaded)
        library.unload();
    return loaded;
}

/*
 * Writes the module's output files into a private folder in the user's cache location and merges
 * PDFs there, plus small wrappers for opening, printing, standard folders and library checks.
 * PastaArquivosUsuario makes and checks the folder, CaminhoArquivoUsuario turns a name into a path
 * inside it, and CriaArquivoUsuario opens that path with mode 0600. GravaArquivoUsuario and
 * MesclaArquivosPDF both build on CriaArquivoUsuario, so everything they write takes the same path
 * through these checks. Each failure throws std::runtime_error with a translated message that
 * names the path.
 */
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

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <memory>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// `text` is marked for translation where it is written (context "Rotinas").
std::runtime_error fileError(const char* text, const QString& path)
{
    return std::runtime_error(
        QCoreApplication::translate("Rotinas", text).arg(QDir::toNativeSeparators(path)).toStdString());
}

} // namespace

QString PastaArquivosUsuario()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString folder = QDir(base).filePath(QStringLiteral("korva-fatura"));
    // The parent folder is made with mkpath, but the last folder is made with mkdir so that it is
    // created with mode 0700; an existing one (EEXIST) is accepted and then checked.
    QDir().mkpath(base);
    const QByteArray name = QFile::encodeName(folder);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        throw fileError(QT_TRANSLATE_NOOP("Rotinas", "Não foi possível criar a pasta %1."), folder);
    // Only a real folder of this user, closed to everyone else, may hold slips.
    struct stat info {};
    // lstat does not follow a symbolic link, so a link in the folder's place fails S_ISDIR. A
    // folder owned by another user is refused as well.
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
        throw fileError(QT_TRANSLATE_NOOP("Rotinas", "A pasta %1 não pertence ao usuário."),
                        folder);
    // chmod runs only when group or other bits are set, such as on an older folder with mode 0755.
    if ((info.st_mode & 0077) != 0 && ::chmod(name.constData(), 0700) != 0)
        throw fileError(QT_TRANSLATE_NOOP("Rotinas", "Não foi possível proteger a pasta %1."),
                        folder);
    return folder;
}

QString CaminhoArquivoUsuario(const QString& nome)
{
    // A name, not a path: whatever it holds stays inside the private folder.
    const QString name = NomeArquivoValido(QFileInfo(nome).fileName());
    // QFileInfo::fileName drops any directories, so "../x/a.pdf" becomes "a.pdf". "." and ".."
    // would name the folder itself or its parent.
    if (name.isEmpty() || name == "." || name == "..")
        throw fileError(QT_TRANSLATE_NOOP("Rotinas", "Nome de arquivo inválido: %1."), nome);
    return QDir(PastaArquivosUsuario()).filePath(name);
}

std::unique_ptr<QFile> CriaArquivoUsuario(const QString& nome)
{
    const QString path = CaminhoArquivoUsuario(nome);
    // O_NOFOLLOW refuses a symbolic link at the path. O_TRUNC empties an existing file, and the
    // 0600 mode applies only when the file is newly created.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    // An older file keeps its mode when replaced: close it to others as well.
    const bool closed = fd >= 0 && ::fchmod(fd, 0600) == 0;
    if (fd >= 0)
        ::close(fd);
    // Nobody else can enter the folder, so the file is still the one made above.
    auto file = std::make_unique<QFile>(path);
    // The file is then reopened through QFile; a failed open, or a failed fchmod, throws the same
    // "cannot write" error.
    if (!closed || !file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw fileError(QT_TRANSLATE_NOOP("Rotinas", "Não foi possível gravar o arquivo %1."),
                        path);
    return file;
}

QString GravaArquivoUsuario(const QString& nome, const QByteArray& dados)
{
    const std::unique_ptr<QFile> file = CriaArquivoUsuario(nome);
    // A short write or a failed flush both throw. The file closes when the unique_ptr goes out of
    // scope.
    if (file->write(dados) != dados.size() || !file->flush())
        throw fileError(QT_TRANSLATE_NOOP("Rotinas", "Não foi possível gravar o arquivo %1."),
                        file->fileName());
    return file->fileName();
}

QString MesclaArquivosPDF(const QStringList& arquivos, const QString& nomeSaida)
{
    // The output is created and checked first, so a bad output name fails before any input is
    // read.
    const std::unique_ptr<QFile> outputFile = CriaArquivoUsuario(nomeSaida);
    const QString output = outputFile->fileName();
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
        // The writer closes its own copy of the private file's descriptor.
        const int fd = ::dup(outputFile->handle());
        std::FILE* stream = fd < 0 ? nullptr : ::fdopen(fd, "wb");
        if (!stream) {
            if (fd >= 0)
                ::close(fd);
            throw std::runtime_error(std::strerror(errno));
        }
        QPDFWriter writer(merged);
        writer.setOutputFile(outputName.constData(), stream, true);
        writer.write();
    } catch (const std::exception& e) {
        // Any failure, reading or writing, removes the partly written output before the error is
        // thrown again with the cause attached.
        outputFile->remove();
        throw std::runtime_error(
            QCoreApplication::translate("Rotinas", "Não foi possível unir os arquivos PDF: %1")
                .arg(QString::fromLocal8Bit(e.what()))
                .toStdString());
    }
    return output;
}

bool AbreArquivo(const QString& arquivo)
{
    // The existence check keeps a missing path from reaching the desktop shell; the result is
    // false then.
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
    // Takes the last of Qt's generic data locations; the result is an empty string when Qt lists
    // none.
    return dirs.isEmpty() ? QString() : dirs.last();
}

QString DiretorioSistema()
{
    return QLibraryInfo::path(QLibraryInfo::LibrariesPath);
}

bool BibliotecaDisponivel(const QString& caminho)
{
    QLibrary library(caminho);
    // The library is unloaded again at once; only whether it loaded is kept.
    const bool loaded = library.load();
    if (loaded)
        library.unload();
    return loaded;
}

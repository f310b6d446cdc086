/*
 * Tests the file routines: merging PDFs, the per-user private folder and the modes it enforces,
 * cleaning of file names, refusal of a linked folder, opening and printing through a replaceable
 * DesktopShell, and checks for loadable libraries. Helpers in the anonymous namespace write
 * labelled PDFs with QPdfWriter, read permission bits with stat, and count pages with qpdf.
 * initTestCase must run first, because it points XDG_CACHE_HOME at the test's own directory, and
 * the private folder is resolved under korva-fatura there.
 */
#include "module/desktopshell.h"
#include "module/fileroutines.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <sys/stat.h>

namespace {

// Writes one page per count, each drawn with the label and a 1-based index, and returns the path
// so that calls can be chained.
QString writePdf(const QString& path, int pages, const QString& label)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        // QPdfWriter already starts on a first page, so a new page is added only between pages.
        if (i > 0)
            writer.newPage();
        painter.drawText(100, 100, label + QString::number(i + 1));
    }
    return path;
}

// Permission bits as the system keeps them.
int mode(const QString& path)
{
    struct stat info {};
    // Masking with 0777 keeps only the rwx bits; -1 means stat failed, for example because the
    // path is missing.
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : -1;
}

int pageCount(const QString& path)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(path).constData());
    return int(QPDFPageDocumentHelper(pdf).getAllPages().size());
}

// Records every path handed to it and reports success, so no desktop application is launched.
class RecordingShell : public DesktopShell {
public:
    QStringList opened, printed;
    bool open(const QString& path) override { opened << path; return true; }
    bool print(const QString& path) override { printed << path; return true; }
};

} // namespace

class FileRoutinesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void mergeKeepsEveryPageInOrder();
    void mergeNameStaysInTemporaryFolder();
    void mergeOfUnreadableInputFails();
    void privateFolderIsClosedToOthers();
    void privateFolderRefusesALink();
    void openAndPrintOnlyExistingFiles();
    void libraryAvailability();

private:
    // m_dir holds the input files; m_cache serves as the user's cache root for the whole run.
    QTemporaryDir m_dir;
    QTemporaryDir m_cache;
};

void FileRoutinesTest::initTestCase()
{
    // The user's cache location, where the private folder lives, is the test's own.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void FileRoutinesTest::mergeKeepsEveryPageInOrder()
{
    const QString a = writePdf(m_dir.filePath("a.pdf"), 2, "A");
    const QString b = writePdf(m_dir.filePath("b.pdf"), 3, "B");
    const QString c = writePdf(m_dir.filePath("c.pdf"), 1, "C");
    // The merged file must hold 2 + 3 + 1 = 6 pages, and it is written under the private folder
    // with the given name.
    const QString merged = MesclaArquivosPDF({a, b, c}, "lote_teste.pdf");
    QCOMPARE(merged, QDir(m_cache.path()).filePath("korva-fatura/lote_teste.pdf"));
    QCOMPARE(pageCount(merged), 6);
    // Merged output is 0600, and its folder is 0700.
    QCOMPARE(mode(merged), 0600);
    QCOMPARE(mode(QFileInfo(merged).absolutePath()), 0700);
    QFile::remove(merged);
}

void FileRoutinesTest::mergeNameStaysInTemporaryFolder()
{
    const QString a = writePdf(m_dir.filePath("one.pdf"), 1, "A");
    // The "../../" components are dropped and ':' becomes '-', so the result is x-y.pdf inside the
    // private folder.
    const QString merged = MesclaArquivosPDF({a}, "../../etc/x:y.pdf");
    QCOMPARE(QFileInfo(merged).absolutePath(), PastaArquivosUsuario());
    QCOMPARE(QFileInfo(merged).fileName(), QString("x-y.pdf"));
    QFile::remove(merged);
}

void FileRoutinesTest::mergeOfUnreadableInputFails()
{
    QFile notPdf(m_dir.filePath("not.pdf"));
    QVERIFY(notPdf.open(QIODevice::WriteOnly));
    notPdf.write("plain text");
    notPdf.close();
    // Unparseable input and a missing input both throw std::runtime_error, and no output file
    // named bad.pdf is left behind.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, MesclaArquivosPDF({notPdf.fileName()}, "bad.pdf"));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, MesclaArquivosPDF({m_dir.filePath("missing.pdf")}, "bad.pdf"));
    QVERIFY(!QFileInfo::exists(CaminhoArquivoUsuario("bad.pdf")));
}

void FileRoutinesTest::privateFolderIsClosedToOthers()
{
    const QString folder = PastaArquivosUsuario();
    // In Qt's permission flags, 0x7755 corresponds to mode 0755, which opens the folder to group
    // and others.
    QFile::setPermissions(folder, QFileDevice::Permissions(0x7755));
    const QString loose = folder + "/antigo.pdf";
    QFile old(loose);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    // 0x6644 corresponds to mode 0644, a file readable by everyone.
    QFile::setPermissions(loose, QFileDevice::Permissions(0x6644));

    // A file written again is closed too, and the folder with it.
    QCOMPARE(GravaArquivoUsuario("antigo.pdf", "%PDF"), loose);
    QCOMPARE(mode(loose), 0600);
    QCOMPARE(mode(folder), 0700);
    QFile::remove(loose);
}

void FileRoutinesTest::privateFolderRefusesALink()
{
    QTemporaryDir cache;
    QTemporaryDir elsewhere;
    // korva-fatura is made a symbolic link to another directory.
    QVERIFY(QFile::link(elsewhere.path(), cache.filePath("korva-fatura")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, PastaArquivosUsuario());
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, GravaArquivoUsuario("x.pdf", "%PDF"));
    // The test's cache root is restored so that later slots use m_cache again.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
    // Neither refusal leaves a file behind through the link.
    QVERIFY(!QFileInfo::exists(elsewhere.filePath("x.pdf")));
}

void FileRoutinesTest::openAndPrintOnlyExistingFiles()
{
    auto shell = std::make_unique<RecordingShell>();
    RecordingShell* recorder = shell.get();
    // The previous shell returned here is put back at the end; recorder stays usable while the
    // recording shell is installed.
    auto previous = setDesktopShell(std::move(shell));
    const QString existing = writePdf(m_dir.filePath("x.pdf"), 1, "X");
    QVERIFY(AbreArquivo(existing));
    QVERIFY(ImprimeArquivo(existing));
    // A missing path returns false and is never handed to the shell, so each recorded list holds
    // only the existing file.
    QVERIFY(!AbreArquivo(m_dir.filePath("nope.pdf")));
    QVERIFY(!ImprimeArquivo(m_dir.filePath("nope.pdf")));
    QCOMPARE(recorder->opened, QStringList{existing});
    QCOMPARE(recorder->printed, QStringList{existing});
    setDesktopShell(std::move(previous));
}

void FileRoutinesTest::libraryAvailability()
{
    // A bare soname is found through the loader's search, while an absolute path that does not
    // exist is reported unavailable.
    QVERIFY(BibliotecaDisponivel("libc.so.6"));
    QVERIFY(!BibliotecaDisponivel(m_dir.filePath("no-such-library.so")));
}

QTEST_MAIN(FileRoutinesTest)
#include "tst_fileroutines.moc"

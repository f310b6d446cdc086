/*
 * Runs the poppler and zbar command-line tools as child processes and parses what they print.
 * Tests use this to check a generated PDF's text, page count and barcodes. Text has its white
 * space folded; barcodes are read only from a grayscale raster of page one.
 */
#include "leiturapdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <stdexcept>

namespace leiturapdf {

namespace {

QByteArray executar(const QString& programa, const QStringList& argumentos) {
    QProcess p;
    p.start(programa, argumentos);
    // A tool that runs past 60 seconds or crashes raises, so no partial output is read; a nonzero
    // exit code alone passes.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error((programa + " falhou").toStdString());
    return p.readAllStandardOutput();
}

QString dobrar(const QString& s) {
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    return QString(s).replace(brancos, QStringLiteral(" ")).trimmed();
}

} // namespace

QString texto(const QString& pdf) {
    return dobrar(QString::fromUtf8(executar("pdftotext", {"-enc", "UTF-8", pdf, "-"})));
}

QString textoDaPagina(const QString& pdf, int pagina) {
    const QString n = QString::number(pagina);
    return dobrar(QString::fromUtf8(
        executar("pdftotext", {"-enc", "UTF-8", "-f", n, "-l", n, pdf, "-"})));
}

int paginas(const QString& pdf) {
    const QString info = QString::fromUtf8(executar("pdfinfo", {pdf}));
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    // -1 when pdfinfo prints no "Pages:" line.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QStringList codigos(const QString& pdf) {
    // The raster lives in a temporary folder that is removed on return, after zbarimg has read it.
    QTemporaryDir pasta;
    const QString base = pasta.filePath("pagina");
    executar("pdftoppm", {"-r", "300", "-gray", "-singlefile", "-f", "1", "-l", "1", pdf, base});
    // zbarimg answers 4 when it finds nothing: that is an empty answer, not a failure.
    QProcess p;
    // All symbologies are disabled first, so only interleaved 2 of 5 and QR codes are reported.
    p.start("zbarimg", {"--quiet", "-Sdisable", "-Si25.enable", "-Sqrcode.enable", base + ".pgm"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList codigosDoTipo(const QString& pdf, const QString& tipo) {
    QStringList dados;
    for (const QString& c : codigos(pdf))
        if (c.startsWith(tipo + ':'))
            dados << c.mid(tipo.size() + 1);
    return dados;
}

} // namespace leiturapdf

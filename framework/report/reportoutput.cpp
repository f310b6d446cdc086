/*
 * Sends a laid-out TReportDocument to a PDF file or a printer, and routes printReport either to an
 * installed ReportPrinter or to the print dialog. Both devices get a page layout with zero margins
 * and are painted over the full paper, because paintPage applies the document's own margins
 * itself. The installed printer lives in a function-local static that setReportPrinter swaps.
 */
#include "framework/report/reportoutput.h"

#include "framework/report/report.h"
#include "framework/report/reportdocument.h"
#include "framework/report/reporterror.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include <utility>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("TReport", text);
}

QPageLayout fullPage(const QPageLayout& layout) {
    QPageLayout full = layout;
    // Minimum margins are cleared first; otherwise setMargins would be held to the old minimum.
    full.setMinimumMargins(QMarginsF());
    full.setMargins(QMarginsF());
    return full;
}

// A document passed in is printed as it is, so the printout matches the preview; otherwise one is
// generated before the dialog opens.
void printWithDialog(TReport& report, const TReportDocument* ready) {
    TReportDocument generated;
    if (!ready) {
        generated = generateReport(report);
        ready = &generated;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(fullPage(ready->pageLayout));
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // The range is at least 1..1, so an empty document still opens a valid dialog.
    dialog.setMinMax(1, std::max(1, ready->pageCount()));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // When the user picks all pages, fromPage and toPage are 0, which printDocument reads as the
    // whole document.
    printDocument(*ready, printer, printer.fromPage(), printer.toPage());
}

ReportPrinter& installedPrinter() {
    static ReportPrinter printer;
    return printer;
}

} // namespace

void writeDocumentToPdf(const TReportDocument& document, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EReportError(tr("Não foi possível gravar o arquivo \"%1\": %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString()));
    {
        QPdfWriter writer(&file);
        // At 1200 dpi one millimetre is about 47.2 device units.
        writer.setResolution(1200);
        writer.setCreator(QStringLiteral("Korva"));
        writer.setPageLayout(fullPage(document.pageLayout));
        QPainter painter;
        if (!painter.begin(&writer))
            throw EReportError(tr("Não foi possível gravar o arquivo \"%1\".")
                                   .arg(QDir::toNativeSeparators(path)));
        // An empty document still gets one blank page, so the PDF always has at least one page.
        for (int page = 0; page < std::max(1, document.pageCount()); ++page) {
            if (page > 0)
                writer.newPage();
            if (page < document.pageCount())
                document.paintPageOn(painter, writer, page);
        }
        painter.end();
    }
    // The writer's block has closed by now, and only now is the target replaced; on any earlier
    // throw the QSaveFile is discarded and the old file stays.
    if (!file.commit())
        throw EReportError(tr("Não foi possível gravar o arquivo \"%1\": %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString()));
}

void renderReportToPdf(TReport& report, const QString& path) {
    writeDocumentToPdf(generateReport(report), path);
}

void printDocument(const TReportDocument& document, QPrinter& printer, int from, int to) {
    printer.setFullPage(true);
    printer.setPageLayout(fullPage(document.pageLayout));
    // Example: from 2 and to 5 on a 3-page document give first 1 and last 2; 0 and 0 give every
    // page, and an empty document prints none.
    const int first = from > 0 ? from - 1 : 0;
    const int last = to > 0 ? std::min(to, document.pageCount()) - 1 : document.pageCount() - 1;
    QPainter painter;
    if (!painter.begin(&printer))
        throw EReportError(
            tr("Não foi possível iniciar a impressão em \"%1\".").arg(printer.printerName()));
    for (int page = first; page <= last; ++page) {
        if (page > first)
            printer.newPage();
        document.paintPageOn(painter, printer, page);
    }
    painter.end();
}

void printReport(TReport& report, const TReportDocument* document) {
    // An empty installed printer falls back to the dialog.
    if (const ReportPrinter printer = installedPrinter())
        printer(report, document);
    else
        printWithDialog(report, document);
}

ReportPrinter setReportPrinter(ReportPrinter printer) {
    return std::exchange(installedPrinter(), std::move(printer));
}

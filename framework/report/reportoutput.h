#pragma once

#include <QString>

#include <functional>

class QPrinter;
class TReport;
class TReportDocument;

// Writing a report to its devices. All of them draw with TReportDocument.

// Generates the report and writes it as a PDF file. The file is replaced only
// when everything was written; a folder that cannot be written throws
// EReportError with a message naming the path.
void renderReportToPdf(TReport& report, const QString& path);
void writeDocumentToPdf(const TReportDocument& document, const QString& path);

// Prints the pages `from`..`to` (1-based, 0 and 0: all) on a configured printer.
void printDocument(const TReportDocument& document, QPrinter& printer, int from = 0, int to = 0);

// Sends a report to the printer: the printer dialog (the system's CUPS queues,
// with page numbers) then printing; cancelling prints nothing.
// `document` may be one already generated (the preview's), else it is generated.
using ReportPrinter = std::function<void(TReport& report, const TReportDocument* document)>;
void printReport(TReport& report, const TReportDocument* document = nullptr);
// Test seam: replaces what printReport does; returns the previous one
// (an empty one restores the printer dialog).
ReportPrinter setReportPrinter(ReportPrinter printer);

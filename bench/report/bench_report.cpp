// Times the report layer: a 1,000-row, 15-column listing written to PDF, the
// preview showing the first page of that listing, and a 20,000-row, 20-column
// .xlsx export. In-memory data sets, no database.
//   QT_QPA_PLATFORM=offscreen bench_report [repetitions]
#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/report/listagem5.h"
#include "framework/report/preview.h"
#include "framework/report/reportoutput.h"
#include "framework/report/reportviewer.h"
#include "framework/report/xlsxexport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Rows of text, integer, float and date columns in turn.
void fill(TDataSet& ds, int rows, int columns) {
    // Column kinds cycle by index, so column 5 is Integer (5 % 4 = 1) and column 7 is Date.
    std::vector<TFieldDef> defs;
    const FieldKind kinds[] = {FieldKind::Text, FieldKind::Integer, FieldKind::Float,
                               FieldKind::Date};
    for (int c = 0; c < columns; ++c)
        defs.push_back({QString("C%1").arg(c), kinds[c % 4]});
    ds.openLocal(defs);
    // Each row is appended, filled field by field and posted. The final first() leaves readers on
    // row 1.
    for (int r = 0; r < rows; ++r) {
        ds.append();
        for (int c = 0; c < columns; ++c) {
            TField& f = *ds.field(c);
            switch (f.kind()) {
            case FieldKind::Text:
                f.setValue(QString("Cliente %1 linha %2").arg(c).arg(r));
                break;
            case FieldKind::Integer:
                // Row 2, column 1 holds 15.
                f.setValue(r * 7 + c);
                break;
            case FieldKind::Float:
                // Row 2, column 2 holds 2471.12.
                f.setValue(r * 1234.56 + c);
                break;
            default:
                // Dates cycle through one year: row 365 wraps back to 1 January.
                f.setValue(QDate(2025, 1, 1).addDays(r % 365));
                break;
            }
        }
        ds.post();
    }
    ds.first();
}

// Takes its own copy and sorts it: min is the first element, max the last, and the median is the
// upper middle element.
void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("%-52s min %8.1f ms  median %8.1f ms  max %8.1f ms  (%zu runs)\n", what, ms.front(),
                ms[ms.size() / 2], ms.back(), ms.size());
}

// Every call gets its own timer, so each element of the vector is the time of one call.
std::vector<double> repeat(int times, const std::function<void()>& run) {
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer timer;
        timer.start();
        run();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // QByteArray::toInt gives 0 for text that is not a number, and that is raised to 1.
    const int times = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    QTemporaryDir dir;

    TDataSet listed;
    fill(listed, 1000, 15);
    // The grid is built, sized and shown once outside the timers. The listing takes its columns
    // from the grid through CriaRelatorio.
    TDBGrid grid;
    grid.setDataSet(&listed);
    for (int c = 0; c < 15; ++c) {
        TGridColumn column;
        column.fieldName = QString("C%1").arg(c);
        column.caption = QString("Coluna %1").arg(c);
        column.width = 60;
        grid.addColumn(column);
    }
    grid.resize(1400, 400);
    grid.show();

    // Each run builds the listing, lays it out and overwrites the same PDF file.
    report("listing 1,000 x 15 to PDF (build, lay out, write)", repeat(times, [&] {
               TF_Listagem5 listing;
               listing.CriaRelatorio(&grid);
               listing.setTitle("Listagem");
               renderReportToPdf(listing.QuickRep, dir.filePath("listagem.pdf"));
           }));

    report("preview of that listing, first page painted", repeat(times, [&] {
               TF_Listagem5 listing;
               listing.CriaRelatorio(&grid);
               TF_Preview preview;
               // Zero delay queues the callback, so it runs from the event loop once Execute is
               // under way. It paints the viewport and closes the preview, which ends Execute.
               QTimer::singleShot(0, &preview, [&] {
                   preview.viewer()->viewport()->repaint();
                   preview.close();
               });
               preview.Execute(listing.QuickRep);
           }));

    TDataSet exported;
    // The export data is filled once, outside the timer.
    fill(exported, 20000, 20);
    report("export 20,000 x 20 to .xlsx",
           repeat(times, [&] { writeDataSetToXlsx(exported, dir.filePath("export.xlsx")); }));
    return 0;
}

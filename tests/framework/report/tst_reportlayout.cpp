// The banded report layer: pages, bands, groups and sums, memos that grow,
// system data, read back from the PDF it writes.

#include "framework/data/dataset.h"
#include "framework/report/report.h"
#include "framework/report/reportdocument.h"
#include "framework/report/reporterror.h"
#include "framework/report/reportoutput.h"
#include "pdftext.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Rows of (GRUPO, NOME, VALOR).
void fill(TDataSet& ds, const std::vector<std::tuple<QString, QString, double>>& rows) {
    // Opens an in-memory data set with these three columns, then appends and posts each tuple as a
    // row.
    ds.openLocal(
        {{"GRUPO", FieldKind::Text}, {"NOME", FieldKind::Text}, {"VALOR", FieldKind::Float}});
    for (const auto& [grupo, nome, valor] : rows) {
        ds.append();
        ds.fieldByName("GRUPO").setValue(grupo);
        ds.fieldByName("NOME").setValue(nome);
        ds.fieldByName("VALOR").setValue(valor);
        ds.post();
    }
    // Leaves the cursor on the first row.
    ds.first();
}

// Header, a detail line of name and value, footer with "page x of y".
void describe(TReport& r, TDataSet* ds) {
    // Geometries are {left, top, width, height}. Band heights are in the same units as the 277 mm
    // page arithmetic below.
    r.dataSet = ds;
    r.pageHeader.height = 10;
    r.pageHeader.addLabel("Titulo", {0, 0, 190, 8}, "CABECALHO DO RELATORIO");
    r.detail.height = 6;
    r.detail.addDBText("Nome", {0, 0, 80, 6}, "NOME");
    auto& valor = r.detail.addDBText("Valor", {100, 0, 40, 6}, "VALOR");
    // With the Brazilian locale, row 100's value 100 × 1000.5 prints as "100.050,00", which the
    // page check expects.
    valor.displayFormat = "#,0.00;-#,0.00";
    valor.alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.pageFooter.height = 8;
    // A page-N-of-M element needs the total page count, so the footer text depends on the whole
    // report having been laid out first.
    TReportElement pages;
    pages.kind = TElementKind::SystemData;
    pages.systemData = TSystemData::PageNofM;
    pages.geometry = {140, 0, 50, 6};
    pages.alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.pageFooter.add(pages);
}

} // namespace

class TestReportLayout : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // Writes into the temporary folder that lives as long as the test object.
    QString pdf(TReport& r, const QString& name) {
        const QString path = m_dir.filePath(name);
        renderReportToPdf(r, path);
        return path;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(m_dir.isValid());
    }

    void pagesHeaderAndFooter() {
        TDataSet ds;
        std::vector<std::tuple<QString, QString, double>> rows;
        // Names are padded to three digits so that "Linha 1" can't match inside "Linha 10" or
        // "Linha 100" in the contains checks.
        for (int i = 1; i <= 100; ++i)
            rows.emplace_back("G", QString("Linha %1").arg(i, 3, 10, QChar('0')), i * 1000.5);
        fill(ds, rows);
        // Moves the cursor off the first row, so the test can check that rendering restores it.
        ds.setRecNo(42);
        TReport r;
        describe(r, &ds);
        const QStringList pages = pdfPages(pdf(r, "pages.pdf"));
        // 277 mm of paper less 18 mm of header and footer: 43 lines of 6 mm a page.
        QCOMPARE(pages.size(), 3);
        for (int p = 0; p < pages.size(); ++p) {
            QVERIFY(pages[p].contains("CABECALHO DO RELATORIO"));
            QVERIFY2(pages[p].contains(QString("Página %1 de 3").arg(p + 1)), qPrintable(pages[p]));
        }
        // 100 rows split 43 + 43 + 14, so page 2 begins at row 44 and page 3 holds rows 87 to 100.
        QVERIFY(pages[0].contains("Linha 001") && pages[0].contains("Linha 043"));
        QVERIFY(!pages[0].contains("Linha 044"));
        QVERIFY(pages[1].contains("Linha 044") && pages[2].contains("Linha 100"));
        QVERIFY(pages[2].contains("100.050,00"));
        // The data set is back on the row it stood on.
        QCOMPARE(ds.recNo(), 42);
    }

    // Covers an open data set with no rows and a report with no data set at all.
    void emptyDataSetPrintsHeaderAndFooter_data() {
        QTest::addColumn<bool>("withDataSet");
        QTest::newRow("no rows") << true;
        QTest::newRow("no data set") << false;
    }

    void emptyDataSetPrintsHeaderAndFooter() {
        QFETCH(bool, withDataSet);
        TDataSet ds;
        fill(ds, {});
        TReport r;
        describe(r, withDataSet ? &ds : nullptr);
        // The summary band must print once at the end even when no detail row printed.
        r.summary.height = 6;
        r.summary.addLabel("Fim", {0, 0, 50, 6}, "FIM DA LISTA");
        const QStringList pages = pdfPages(pdf(r, "empty.pdf"));
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("CABECALHO DO RELATORIO"));
        QVERIFY(pages[0].contains("Página 1 de 1"));
        QVERIFY(pages[0].contains("FIM DA LISTA"));
    }

    void groupSumsRestartAndNewPage() {
        TDataSet ds;
        fill(
            ds,
            {{"A", "a1", 10}, {"A", "a2", 5.25}, {"B", "b1", 100}, {"C", "c1", 1}, {"C", "c2", 2}});
        TReport r;
        describe(r, &ds);
        // A group keyed on GRUPO. With newPage, each of A, B and C starts a page, giving three
        // pages.
        TReportGroup& g = r.addGroup("Grupo", "GRUPO");
        g.newPage = true;
        g.header.height = 6;
        g.header.addDBText("Chave", {0, 0, 60, 6}, "GRUPO");
        g.header.addLabel("Rotulo", {60, 0, 30, 6}, "Grupo:");
        g.footer.height = 6;
        TReportElement sub;
        sub.kind = TElementKind::Sum;
        sub.fieldName = "VALOR";
        // Resetting on the group restarts the sum per group: A gives 10 + 5.25 = 15.25, B gives
        // 100, and C gives 1 + 2 = 3.
        sub.resetGroup = "Grupo";
        sub.geometry = {100, 0, 40, 6};
        sub.displayFormat = "#,0.00;-#,0.00";
        g.footer.addLabel("SubRotulo", {0, 0, 40, 6}, "Sub Total:");
        g.footer.add(sub);
        r.summary.height = 6;
        r.summary.addLabel("TotRotulo", {0, 0, 40, 6}, "Total Geral:");
        // A copy with no reset group never restarts, so it accumulates every row: 15.25 + 100 + 3
        // = 118.25.
        TReportElement total = sub;
        total.resetGroup.clear();
        r.summary.add(total);

        const QStringList pages = pdfPages(pdf(r, "groups.pdf"));
        QCOMPARE(pages.size(), 3);
        QVERIFY(pages[0].contains("a2") && !pages[0].contains("b1"));
        QVERIFY(pages[0].contains(QRegularExpression("Sub Total:\\s+15,25")));
        QVERIFY(pages[1].contains(QRegularExpression("Sub Total:\\s+100,00")));
        QVERIFY(pages[2].contains(QRegularExpression("Sub Total:\\s+3,00")));
        QVERIFY(pages[2].contains(QRegularExpression("Total Geral:\\s+118,25")));
        QVERIFY(pages[2].contains("Página 3 de 3"));
    }

    void growingMemoPushesTheNextLineDown() {
        TDataSet ds;
        // 120 words of 8 characters, less the trailing space, make 959 characters. That cannot fit
        // a 60-wide, 4-high memo, so it must stretch.
        const QString longText = QString("palavra ").repeated(120).trimmed();
        fill(ds, {{"G", longText, 1}, {"G", "curto", 2}});
        TReport r;
        r.dataSet = &ds;
        r.detail.height = 10;
        TReportElement memo;
        memo.kind = TElementKind::Memo;
        memo.fieldName = "NOME";
        memo.stretch = true;
        memo.geometry = {0, 0, 60, 4};
        r.detail.add(memo);
        // The label starts at 5, just below the memo's original bottom at 4, so the memo's growth
        // must push it down. The value at left 70 sits beside the memo and must not move.
        r.detail.addLabel("Depois", {0, 5, 60, 4}, "ABAIXO DO MEMO");
        r.detail.addDBText("Lado", {70, 0, 20, 4}, "VALOR");

        const TReportDocument doc = generateReport(r);
        QCOMPARE(doc.pageCount(), 1);
        const auto& items = doc.pages[0].items;
        // Row 1: memo, label, value; row 2 the same.
        QCOMPARE(int(items.size()), 6);
        const double memoHeight = items[0].rect.height();
        // More than five times the memo's original height of 4.
        QVERIFY2(memoHeight > 20, qPrintable(QString::number(memoHeight)));
        QCOMPARE(items[1].text, QString("ABAIXO DO MEMO"));
        QVERIFY(items[1].rect.top() >= items[0].rect.bottom());
        // An element beside the memo stays where it was.
        QCOMPARE(items[2].rect.top(), 0.0);
        // The second row starts below the grown band, its short memo keeps its height.
        QVERIFY(items[3].rect.top() >= items[1].rect.bottom());
        // "curto" fits in one line, so stretching neither grows nor shrinks this memo.
        QCOMPARE(items[3].rect.height(), 4.0);

        const QStringList pages = pdfPages(pdf(r, "memo.pdf"));
        // In the extracted text, the label must follow the last word of the memo.
        const int memoEnd = pages[0].lastIndexOf("palavra");
        QVERIFY(memoEnd > 0);
        QVERIFY(pages[0].indexOf("ABAIXO DO MEMO") > memoEnd);
    }

    void hiddenElementsAndBandEvents() {
        TDataSet ds;
        fill(ds, {{"G", "um", 1}, {"G", "dois", 2}});
        TReport r;
        describe(r, &ds);
        // findElement searches across the bands. A hidden element prints nothing, so row 1's
        // "1,00" must be absent.
        r.findElement("Valor")->visible = false;
        int beforePrint = 0;
        // The report event runs once, before the first band, with the data set on row 0. Text set
        // here is what the page header prints.
        r.BeforePrint = [&](TReport& rep) {
            ++beforePrint;
            QCOMPARE(ds.recNo(), 0);
            rep.findElement("Titulo")->text = "TITULO POSTO NO EVENTO";
        };
        // The band event runs before each detail row prints and bolds only the name of row 1.
        r.detail.BeforePrint = [&](TReportBand& band) {
            band.findElement("Nome")->font.bold = ds.recNo() == 1;
        };
        const QStringList pages = pdfPages(pdf(r, "events.pdf"));
        QCOMPARE(beforePrint, 1);
        QVERIFY(pages[0].contains("TITULO POSTO NO EVENTO"));
        QVERIFY(pages[0].contains("dois"));
        QVERIFY(!pages[0].contains("1,00"));
    }

    void landscapeLetter() {
        TReport r;
        // Letter in landscape is 11 × 8.5 inches, which is 792 × 612 points at 72 points per inch.
        r.paper = TPaper::Letter;
        r.orientation = QPageLayout::Landscape;
        r.pageHeader.height = 10;
        r.pageHeader.addLabel("T", {0, 0, 100, 8}, "CARTA");
        const QSizeF size = pdfPageSize(pdf(r, "letter.pdf"));
        QCOMPARE(qRound(size.width()), 792);
        QCOMPARE(qRound(size.height()), 612);
    }

    void unknownFieldIsAnEngineError() {
        TDataSet ds;
        fill(ds, {{"G", "um", 1}});
        TReport r;
        describe(r, &ds);
        // A text bound to a field the data set lacks makes generateReport throw.
        r.detail.addDBText("Errado", {0, 0, 10, 5}, "NAO_EXISTE");
        QVERIFY_THROWS_EXCEPTION(std::exception, generateReport(r));
    }

    void unwritableFolderLeavesNothing() {
        TReport r;
        describe(r, nullptr);
        // The folders on this path don't exist. Rendering must throw EReportError and leave no
        // file behind.
        const QString path = m_dir.filePath("nao/existe/relatorio.pdf");
        QVERIFY_THROWS_EXCEPTION(EReportError, renderReportToPdf(r, path));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestReportLayout)
#include "tst_reportlayout.moc"

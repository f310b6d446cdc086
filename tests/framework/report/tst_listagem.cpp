// The automatic listing: columns taken from a grid, alignment by field kind,
// the landscape switch and columns left out, the logo read once.

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/report/listagem5.h"
#include "framework/report/reportdocument.h"
#include "framework/report/reportoutput.h"
#include "framework/report/reportservices.h"
#include "pdftext.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

namespace {

// One grid column for the fixture. visible defaults to true, so only hidden columns need to say
// so.
struct Col {
    QString field;
    FieldKind kind;
    int width;
    bool visible = true;
};

// A grid over an in-memory data set with one column per entry and `rows` rows.
struct GridFixture {
    TDataSet ds;
    TDBGrid grid;

    // Text fields get "FIELD n" and other kinds get the row number n, counted from 1. For example,
    // row 60 of C1 reads "C1 60" and row 1 of VALOR is 1. Every caption is "Titulo " plus the
    // field name.
    GridFixture(const std::vector<Col>& cols, int rows) {
        std::vector<TFieldDef> defs;
        for (const Col& c : cols)
            defs.push_back({c.field, c.kind});
        ds.openLocal(defs);
        for (int r = 0; r < rows; ++r) {
            ds.append();
            for (const Col& c : cols) {
                if (c.kind == FieldKind::Text)
                    ds.fieldByName(c.field).setValue(QString("%1 %2").arg(c.field).arg(r + 1));
                else
                    ds.fieldByName(c.field).setValue(r + 1);
            }
            ds.post();
        }
        grid.setDataSet(&ds);
        for (const Col& c : cols) {
            TGridColumn column;
            column.fieldName = c.field;
            column.caption = "Titulo " + c.field;
            column.width = c.width;
            column.visible = c.visible;
            grid.addColumn(column);
        }
        grid.resize(2000, 300);
        grid.show();
    }
};

// The text of every element in a band, in band order, which for headings is column order.
QStringList captions(const TReportBand& band) {
    QStringList out;
    for (int i = 0; i < band.elementCount(); ++i)
        out << band.element(i).text;
    return out;
}

} // namespace

class TestListagem : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        // A Brazilian locale, so text in the generated PDFs such as "Emissão:" and "Página:" is in
        // Portuguese.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(m_dir.isValid());
    }

    void alignmentByGridKind_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("textRight");
        QTest::newRow("plain grid") << int(TListingGridKind::Plain) << false;
        QTest::newRow("table view") << int(TListingGridKind::TableView) << true;
        QTest::newRow("banded view") << int(TListingGridKind::BandedView) << true;
    }

    // Numbers are always right-aligned and booleans never are. Text is right-aligned only for the
    // table and banded grid kinds.
    void alignmentByGridKind() {
        QFETCH(int, kind);
        QFETCH(bool, textRight);
        GridFixture f({{"NOME", FieldKind::Text, 120},
                       {"VALOR", FieldKind::Float, 80},
                       {"QTD", FieldKind::Integer, 50},
                       {"ATIVO", FieldKind::Boolean, 50}},
                      3);
        TF_Listagem5 listing;
        switch (TListingGridKind(kind)) {
        case TListingGridKind::Plain:
            listing.CriaRelatorio(&f.grid);
            break;
        case TListingGridKind::TableView:
            listing.CriaRelatorio_2(&f.grid);
            break;
        case TListingGridKind::BandedView:
            listing.CriaRelatorio_3(&f.grid);
            break;
        }
        QCOMPARE(listing.DetailBand1.elementCount(), 4);
        const auto right = [&](int i) {
            return bool(listing.DetailBand1.element(i).alignment & Qt::AlignRight);
        };
        QCOMPARE(right(0), textRight);
        QVERIFY(right(1) && right(2));
        QVERIFY(!right(3));
        // The heading takes the detail's place and alignment; the next column
        // starts 10 pixels to the right of the previous one.
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(listing.ColumnHeaderBand1.element(i).geometry.left(),
                     listing.DetailBand1.element(i).geometry.left());
            QCOMPARE(listing.ColumnHeaderBand1.element(i).alignment,
                     listing.DetailBand1.element(i).alignment);
        }
        // Column 1 starts after column 0's 120 px plus the 10 px gap. At 96 px per inch that is
        // 130 × 25.4 / 96 ≈ 34.40 mm.
        QCOMPARE(listing.DetailBand1.element(1).geometry.left(), (120 + 10) * 25.4 / 96);
        QVERIFY(listing.ColumnHeaderBand1.element(0).font.bold);
    }

    void wideGridTurnsLandscapeOnceAndLeavesOutWhatDoesNotFit() {
        // 7 columns of 180 px and 10 px gaps: 3 fit a portrait page (718 px), 5 a
        // landscape one (1047 px).
        std::vector<Col> cols;
        for (int i = 1; i <= 7; ++i)
            cols.push_back({QString("C%1").arg(i), FieldKind::Text, 180});
        GridFixture f(cols, 60);
        TF_Listagem5 listing;
        const double footerBefore = listing.QRSysData2.geometry.left();
        listing.CriaRelatorio(&f.grid);
        listing.setTitle("Listagem Teste");
        // A portrait page fits 3 columns (3×180 + 2×10 = 560 ≤ 718, while 4 would need 750).
        // Landscape fits 5 (940 ≤ 1047, while 6 would need 1130). So the page turns landscape and
        // C6 and C7 are left out.
        QCOMPARE(listing.QuickRep.orientation, QPageLayout::Landscape);
        QCOMPARE(captions(listing.ColumnHeaderBand1),
                 QStringList({"Titulo C1", "Titulo C2", "Titulo C3", "Titulo C4", "Titulo C5"}));
        // The footer field measured before CriaRelatorio moves right by 87.0 once the page is
        // landscape.
        QCOMPARE(listing.QRSysData2.geometry.left() - footerBefore, 87.0);

        const QString path = m_dir.filePath("wide.pdf");
        renderReportToPdf(listing.QuickRep, path);
        const QSizeF size = pdfPageSize(path);
        QVERIFY2(size.width() > size.height(), "landscape page");
        // Sixty rows fill more than one page. Every page repeats the column headings, page 1 shows
        // C5 but not C6, and the last page holds row 60.
        const QStringList pages = pdfPages(path);
        QVERIFY(pages.size() >= 2);
        QVERIFY(pages[0].contains("Listagem Teste"));
        QVERIFY(pages[0].contains("Titulo C5") && pages[0].contains("C5 1"));
        QVERIFY(!pages[0].contains("Titulo C6") && !pages[0].contains("C6 1"));
        QVERIFY(pages[1].contains("Titulo C1"));
        QVERIFY(pages.last().contains("C1 60"));
        // The page header carries the company line and the issue label alongside the title.
        QVERIFY(pages[0].contains("KORVA - Sistemas Corporativos"));
        QVERIFY(pages[0].contains("Emissão:"));
    }

    void narrowGridStaysPortrait() {
        GridFixture f({{"NOME", FieldKind::Text, 300}, {"VALOR", FieldKind::Float, 300}}, 1);
        TF_Listagem5 listing;
        listing.CriaRelatorio_2(&f.grid);
        QCOMPARE(listing.QuickRep.orientation, QPageLayout::Portrait);
        QCOMPARE(listing.DetailBand1.elementCount(), 2);
    }

    // The banded kind leaves out the hidden column B. The table kind still lists it.
    void bandedViewSkipsHiddenColumns() {
        GridFixture f({{"A", FieldKind::Text, 80},
                       {"B", FieldKind::Text, 80, false},
                       {"C", FieldKind::Float, 80}},
                      1);
        TF_Listagem5 banded;
        banded.CriaRelatorio_3(&f.grid);
        QCOMPARE(captions(banded.ColumnHeaderBand1), QStringList({"Titulo A", "Titulo C"}));
        TF_Listagem5 table;
        table.CriaRelatorio_2(&f.grid);
        QCOMPARE(captions(table.ColumnHeaderBand1),
                 QStringList({"Titulo A", "Titulo B", "Titulo C"}));
    }

    // A grid with no data set gives no detail elements, yet still renders one page with the title
    // and the page footer.
    void gridWithoutDataSetPrintsHeaderAndFooter() {
        TDBGrid grid;
        TF_Listagem5 listing;
        listing.CriaRelatorio(&grid);
        listing.setTitle("Listagem Vazia");
        QCOMPARE(listing.DetailBand1.elementCount(), 0);
        const QString path = m_dir.filePath("empty.pdf");
        renderReportToPdf(listing.QuickRep, path);
        const QStringList pages = pdfPages(path);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Listagem Vazia"));
        QVERIFY(pages[0].contains("Página:"));
    }

    // The logo provider is asked only once, even though the report spans two or more pages. Every
    // page still carries a non-null image.
    void logoReadOnceAndMissingLogoIsNoError() {
        int reads = 0;
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        const auto previous = setCompanyLogoProvider([&] {
            ++reads;
            return logo;
        });
        GridFixture f({{"NOME", FieldKind::Text, 100}}, 120);
        TF_Listagem5 listing;
        listing.CriaRelatorio(&f.grid);
        const TReportDocument doc = generateReport(listing.QuickRep);
        QVERIFY(doc.pageCount() >= 2);
        QCOMPARE(reads, 1);
        int logos = 0;
        for (const TReportPage& page : doc.pages)
            for (const TPlacedItem& item : page.items)
                logos += item.kind == TElementKind::Image && !item.image.isNull();
        QCOMPARE(logos, doc.pageCount());

        // A provider that throws yields a report with the same page count as the one with a logo,
        // and no error is raised.
        setCompanyLogoProvider([&]() -> QImage { throw std::runtime_error("sem logotipo"); });
        TF_Listagem5 withoutLogo;
        withoutLogo.CriaRelatorio(&f.grid);
        QCOMPARE(generateReport(withoutLogo.QuickRep).pageCount(), doc.pageCount());
        // Puts back the provider that was installed before this test.
        setCompanyLogoProvider(previous);
    }
};

QTEST_MAIN(TestListagem)
#include "tst_listagem.moc"

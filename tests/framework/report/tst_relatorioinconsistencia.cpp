// The accounting inconsistency window prints its report: header texts, the
// full description as a growing memo, footer; straight to the printer. The
// window follows the language.

#include "module/errors/processarcontabilizacaoinconsistencia.h"

#include "framework/data/dataset.h"
#include "framework/report/reportdocument.h"
#include "framework/report/reportoutput.h"
#include "module/datamodule.h"
#include "modulesession.h"
#include "pdftext.h"
#include "screentexts.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// Sets Brazilian Portuguese as the default locale, so the report's dates and numbers come out in
// the form that the page checks below search for.
class TestRelatorioInconsistencia : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }

    void printsWithoutPreview() {
        ModuleSession session;
        // Eight copies of a 50-character sentence plus the end marker make 416 characters. The
        // DESCRICAO field the window reads is asserted to hold only 250 of them, yet the printed
        // page must still end with the marker.
        const QString longDescription =
            QString("Conta contábil sem vínculo com o centro de custo. ").repeated(8) +
            "FIM-DA-DESCRICAO";
        QVERIFY(longDescription.size() > 250);
        QSqlQuery insert(session.db().database());
        insert.prepare("INSERT INTO korva_fis.inconsistencia_contabilizacao "
                       "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                       "VALUES (?, ?, ?, ?, ?, ?)");
        // Binds six values in the column order of the prepared INSERT and executes it. The one
        // prepared query is reused for every row.
        const auto row = [&](int company, QDate date, int key, const QString& kind,
                             const QString& description) {
            insert.addBindValue(company);
            // A date at midnight, bound as a date-time for the timestamp column.
            insert.addBindValue(QDateTime(date, QTime()));
            insert.addBindValue(key);
            insert.addBindValue(kind);
            insert.addBindValue("DOC-" + QString::number(key));
            insert.addBindValue(description);
            QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
        };
        // Key 901 is inserted first but carries the later date, and key 77 the earlier one. The
        // page-order check below therefore shows that the report sorts by date, not by insertion
        // order.
        row(1, QDate(2025, 3, 5), 901, "Fatura", longDescription);
        row(12, QDate(2025, 3, 4), 77, "Título", "Histórico padrão ausente");

        TF_ProcessarContabilizacaoInconsistencia window;
        // The two rows belong to companies 1 and 12 and are both counted, which fits the "Empresa:
        // <Todas>" header the page must show.
        window.Q_Inconsistencia->open();
        QCOMPARE(window.Q_Inconsistencia->recordCount(), 2);
        QVERIFY(window.Q_Inconsistencia->locate("CHAVE", 901));
        QCOMPARE(window.Q_Inconsistencia->fieldByName("DESCRICAO").asString().size(), 250);
        window.show();

        QTemporaryDir dir;
        const QString pdf = dir.filePath("inconsistencias.pdf");
        int prints = 0;
        // Swaps the printer hook so that the print command renders to a PDF instead of a printer.
        // It keeps the old hook for restoring, and counts calls so that exactly one print, with no
        // preview step, can be asserted.
        const auto previous = setReportPrinter([&](TReport& report, const TReportDocument*) {
            ++prints;
            renderReportToPdf(report, pdf);
        });
        // The print command is found by its object name.
        auto* button = window.findChild<QToolButton*>("B_Imprime");
        QVERIFY(button->isEnabled());
        button->click();
        setReportPrinter(previous);
        QCOMPARE(prints, 1);

        const QStringList pages = pdfPages(pdf);
        QCOMPARE(pages.size(), 1);
        const QString& page = pages[0];
        QVERIFY(page.contains("Relação Inconsistências Contabilização"));
        QVERIFY(page.contains(QRegularExpression("Empresa:\\s+<Todas>")));
        // The period text is taken from the window itself, so the check holds whatever period the
        // window computed.
        QVERIFY(page.contains(QRegularExpression("Período:\\s+" + window.sPeriodoContabil)));
        QVERIFY(page.contains(
            QRegularExpression("Empresa\\s+Data\\s+Chave\\s+Espécie\\s+Documento\\s+Descrição")));
        // Ordered by date: the 04/03 row first; the description in full.
        QVERIFY(page.indexOf("04/03/2025") < page.indexOf("05/03/2025"));
        QVERIFY(page.contains("FIM-DA-DESCRICAO"));
        // Footer text and page number show that the page footer was printed.
        QVERIFY(page.contains("Korva - Sistemas Corporativos - RB"));
        QVERIFY(page.contains(QRegularExpression("Pag.:\\s+1")));
        // The long description wraps over several lines of its growing memo.
        QVERIFY(page.count("centro de custo") >= 2);
        // Each of the eight sentences holds both words. A description printed on one line would
        // give a count of 1, so three or more lines means the memo wrapped and grew.
        int wrapped = 0;
        for (const QString& line : page.split('\n'))
            wrapped += line.contains("vínculo") || line.contains("custo");
        QVERIFY(wrapped >= 3);
    }

    // The window with a row, in Spanish and English: caption, command and
    // column titles follow; nothing is cut off.
    void followsTheLanguage() {
        ModuleSession session;
        QSqlQuery insert(session.db().database());
        QVERIFY2(insert.exec("INSERT INTO korva_fis.inconsistencia_contabilizacao "
                             "(codigo_empresa, data, chave, especie, documento, descricao_erro) "
                             "VALUES (1, '2025-03-05', 901, 'Fatura', 'DOC-901', 'Sem conta')"),
                 qPrintable(insert.lastError().text()));
        TF_ProcessarContabilizacaoInconsistencia window;
        window.Q_Inconsistencia->open();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // check calls this with 1, 2 and 3 to switch the language through the data module, and
        // ends back in 1.
        const ScreenTexts::Faults faults =
            ScreenTexts::check(&window, [](int l) { DataModule_Library->setLanguage(l); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(TestRelatorioInconsistencia)
#include "tst_relatorioinconsistencia.moc"

// The print base: the guard of its two commands, the preview, the spreadsheet
// and PDF exports with their questions, the export dialog, and both windows
// in every language.

#include "framework/data/dataset.h"
#include "framework/report/preview.h"
#include "framework/report/printform5.h"
#include "framework/report/relatorioexportar.h"
#include "framework/report/report.h"
#include "framework/report/reporterror.h"
#include "framework/report/reportservices.h"
#include "framework/report/reportviewer.h"
#include "framework/ui/guard.h"
#include "messagescript.h"
#include "modalhelper.h"
#include "module/datamodule.h"
#include "pdftext.h"
#include "screentexts.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

// A report-option screen whose two commands count their runs.
class SamplePrint : public TF_Print_Form5 {
public:
    using TF_Print_Form5::B_Imprime;
    using TF_Print_Form5::B_Visualiza;
    // Each test assigns the callbacks of the buttons it clicks. An unset std::function throws
    // std::bad_function_call when it is called.
    std::function<void(QObject*)> onVisualiza;
    std::function<void(QObject*)> onImprime;

protected:
    // Forwards the click, with the button as sender, to the test's callback.
    void B_VisualizaClick(QObject* sender) override { onVisualiza(sender); }
    void B_ImprimeClick(QObject* sender) override { onImprime(sender); }
};

// Fields of every kind the export tells apart.
void fillSample(TDataSet& ds, int rows) {
    // Five columns: text, integer, float, date and date-time.
    ds.openLocal({{"NOME", FieldKind::Text},
                  {"QUANTIDADE", FieldKind::Integer},
                  {"VALOR", FieldKind::Float},
                  {"VENCIMENTO", FieldKind::Date},
                  {"EMITIDO_EM", FieldKind::DateTime}});
    for (int r = 0; r < rows; ++r) {
        ds.append();
        // Only row 0 has the long name, so it alone sets the width of the first column. Each later
        // row adds 1 to the quantity, the value and the due day.
        ds.fieldByName("NOME").setValue(r == 0 ? QString("Transportes Águia Ltda") : "X");
        ds.fieldByName("QUANTIDADE").setValue(r + 7);
        ds.fieldByName("VALOR").setValue(1234.5 + r);
        ds.fieldByName("VENCIMENTO").setValue(QDate(2025, 3, 5 + r));
        ds.fieldByName("EMITIDO_EM").setValue(QDateTime(QDate(2025, 3, 1), QTime(14, 30)));
        ds.post();
    }
}

// The sheets, column widths and typed cells of an .xlsx, read by openpyxl.
QJsonObject readXlsx(const QString& path) {
    // Writes each cell as a pair of openpyxl's Python type name and its text, for example ["int",
    // "7"]. It also writes one width per column up to max_column.
    const char* script = R"(
import json, sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
out = {"sheets": wb.sheetnames, "rows": [], "widths": []}
for row in ws.iter_rows():
    out["rows"].append([[type(c.value).__name__, str(c.value)] for c in row])
for col in range(1, ws.max_column + 1):
    letter = openpyxl.utils.get_column_letter(col)
    out["widths"].append(ws.column_dimensions[letter].width)
print(json.dumps(out))
)";
    QProcess python;
    // Needs python3 at that path with openpyxl installed.
    python.start("/usr/bin/python3", {"-c", script, path});
    // Waits up to 60 s. On a timeout or a nonzero exit, qFatal aborts the whole run and prints the
    // script's error output.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        qFatal("openpyxl failed: %s", python.readAllStandardError().constData());
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// An empty array when the file cannot be opened, so a missing file compares unequal to any
// expected content.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The header label text is what exportDialog later looks for in the PDF.
void simpleReport(TReport& r, TDataSet* ds) {
    r.dataSet = ds;
    r.pageHeader.height = 10;
    r.pageHeader.addLabel("T", {0, 0, 100, 8}, "RELATORIO EXPORTADO");
    r.detail.height = 5;
    r.detail.addDBText("N", {0, 0, 80, 5}, "NOME");
}

} // namespace

// m_dir holds every file the tests write, and QTemporaryDir removes it when the test object is
// destroyed.
class TestPrintForm5 : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        QVERIFY(m_dir.isValid());
    }

    void buttonsAndHints() {
        SamplePrint form;
        QCOMPARE(form.windowTitle(), QString("Relatorio"));
        const auto button = [&](const char* name) { return form.findChild<QToolButton*>(name); };
        QCOMPARE(button("B_Visualiza")->toolTip(), QString("Exibir o relatório em vídeo"));
        QCOMPARE(button("B_Imprime")->toolTip(), QString("Imprimir o relatório"));
        // Visibility can only be checked after show. The view and exit buttons appear, while
        // export and send stay hidden.
        form.show();
        QVERIFY(button("B_Visualiza")->isVisible() && button("B_Sair")->isVisible());
        QVERIFY(!button("B_Exportar")->isVisible() && !button("B_Envia")->isVisible());
    }

    // While the view handler runs, BotaoClicado is set and the clicks made inside it on either
    // button are ignored. After it returns, the flag is clear and a later print click runs.
    void secondClickWhileRunningDoesNothing() {
        SamplePrint form;
        form.show();
        int runs = 0;
        QList<QObject*> senders;
        form.onVisualiza = [&](QObject* sender) {
            ++runs;
            senders << sender;
            QVERIFY(form.BotaoClicado);
            form.B_Visualiza->click(); // the user clicks again meanwhile
            form.B_Imprime->click();
        };
        form.onImprime = [&](QObject* sender) { senders << sender; };
        form.B_Visualiza->click();
        QCOMPARE(runs, 1);
        QVERIFY(!form.BotaoClicado);
        form.B_Imprime->click();
        // Only the outer view click and the later print click reached a handler, each receiving
        // its own button as sender.
        QCOMPARE(senders, (QList<QObject*>{form.B_Visualiza, form.B_Imprime}));
    }

    // An exception from the handler goes, with its message, to the installed error handler. The
    // flag is still cleared, so the next click runs. The previous handler is put back at the end.
    void failingHandlerClearsTheFlagAndReachesTheErrorHandler() {
        QStringList errors;
        const auto previous =
            setErrorHandler([&](QObject*, const QString& message) { errors << message; });
        SamplePrint form;
        form.show();
        form.onVisualiza = [](QObject*) { throw std::runtime_error("falha no relatório"); };
        form.B_Visualiza->click();
        QCOMPARE(errors, QStringList{"falha no relatório"});
        QVERIFY(!form.BotaoClicado);
        int runs = 0;
        form.onVisualiza = [&](QObject*) { ++runs; };
        form.B_Visualiza->click();
        QCOMPARE(runs, 1);
        setErrorHandler(previous);
    }

    void previewShowsTheReportAndReleasesTheWindow() {
        TDataSet ds;
        fillSample(ds, 3);
        TReport report;
        simpleReport(report, &ds);
        SamplePrint form;
        form.show();
        int pages = -1;
        // The view handler calls Preview, which shows the preview modally, so the modal callback
        // must be set before the click.
        form.onVisualiza = [&](QObject* sender) { form.Preview(sender, report); };
        onNextModal([&](QWidget* modal) {
            auto* preview = qobject_cast<TF_Preview*>(modal);
            QVERIFY(preview);
            QCOMPARE(preview->windowTitle(), QString("Visualização"));
            // The preview opens maximized. The three 5 mm rows all fit on one page.
            QVERIFY(preview->windowState() & Qt::WindowMaximized);
            pages = preview->viewer()->pageCount();
            modal->close();
        });
        form.B_Visualiza->click();
        QCOMPARE(pages, 1);
        // Once closed, no TF_Preview is left among the form's children.
        QVERIFY(!form.findChild<TF_Preview*>());
        QVERIFY(!form.BotaoClicado);
    }

    void spreadsheetTypesWidthsAndColumnLimit() {
        TDataSet ds;
        fillSample(ds, 2);
        ds.setRecNo(1);
        SamplePrint form;
        MessageScript messages;
        const QString path = m_dir.filePath("limite.xlsx");
        // With 2 as the last argument only the first two columns are written: a heading row plus
        // two data rows, two cells wide.
        form.exportar_excel(&ds, path, 2);
        QCOMPARE(messages.texts(), QStringList{"Relatório exportado com sucesso"});
        QCOMPARE(ds.recNo(), 1);
        const QJsonObject limited = readXlsx(path);
        QCOMPARE(limited["sheets"].toArray(), QJsonArray{"Relatório"});
        const QJsonArray rows = limited["rows"].toArray();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].toArray().size(), 2);
        QCOMPARE(rows[0].toArray()[1].toArray()[1].toString(), QString("QUANTIDADE"));
        // Row 1 is the first data row, and its quantity keeps the integer type: 0 + 7 gives 7.
        QCOMPARE(rows[1].toArray()[1].toArray(), (QJsonArray{"int", "7"}));

        messages.clear();
        messages.then(QMessageBox::No); // do not open it
        const QString all = m_dir.filePath("todos.xlsx");
        // This export writes every column, then asks whether to open the sheet. The scripted No
        // keeps it from opening.
        form.exportar_excel2(&ds, all);
        QCOMPARE(messages.shown().size(), 1);
        QCOMPARE(messages.shown()[0].title, QString(".:: Processo Concluído ::."));
        QCOMPARE(messages.shown()[0].text,
                 QString("Exportação concluída! \nDeseja visualizar a planilha?"));
        const QJsonObject sheet = readXlsx(all);
        QCOMPARE(sheet["sheets"].toArray().size(), 1);
        const QJsonArray first = sheet["rows"].toArray()[1].toArray();
        QCOMPARE(first[0].toArray(), (QJsonArray{"str", "Transportes Águia Ltda"}));
        QCOMPARE(first[1].toArray(), (QJsonArray{"int", "7"}));
        QCOMPARE(first[2].toArray(), (QJsonArray{"float", "1234.5"}));
        // A date column comes back as a datetime at midnight, and a date-time keeps its time.
        QCOMPARE(first[3].toArray(), (QJsonArray{"datetime", "2025-03-05 00:00:00"}));
        QCOMPARE(first[4].toArray(), (QJsonArray{"datetime", "2025-03-01 14:30:00"}));
        // Widths: the heading's length + 3, or a longer value's length + 10 (the
        // file stores them with the cell padding added, under one character).
        const QJsonArray widths = sheet["widths"].toArray();
        // The values are truncated with int() so the padding below one character is dropped.
        // "Transportes Águia Ltda" has 22 characters, above the heading's 10, so the width is 22 +
        // 10.
        QCOMPARE(int(widths[0].toDouble()), 22 + 10); // "Transportes Águia Ltda"
        QCOMPARE(int(widths[1].toDouble()), 10 + 3);  // "QUANTIDADE"
        // Heading and date text both have 10 characters. The value is not longer, so the heading
        // rule applies: 10 + 3.
        QCOMPARE(int(widths[3].toDouble()), 10 + 3);  // "VENCIMENTO" over "05/03/2025"
        QCOMPARE(int(widths[4].toDouble()), 19 + 10); // "01/03/2025 14:30:00" over "EMITIDO_EM"
    }

    // A column is as wide as its longest display text + 10 once that passes
    // the default width, whatever kind and picture made the text.
    void spreadsheetWidthFollowsTheDisplayText_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("width");
        const auto row = [](const char* name, FieldKind kind, const char* format,
                            const QVariant& value, int width) {
            QTest::newRow(name) << int(kind) << QString(format) << value << width;
        };
        // The expected text uses the Brazilian decimal comma, set as the default locale in
        // initTestCase.
        row("real", FieldKind::Float, "", 1234567.891, 11 + 10); // "1234567,891"
        row("real in exponent form", FieldKind::Float, "", -1.23456789012345e-7,
            21 + 10); // "-1,23456789012345e-07"
        row("real with picture", FieldKind::Float, "#,0.00;-#,0.00", -1234567.891,
            13 + 10); // "-1.234.567,89"
        // "-1234567890" has 11 characters, so the width is 11 + 10.
        row("negative whole number", FieldKind::Integer, "", QVariant(qint64(-1234567890)),
            11 + 10);
        row("whole number with picture", FieldKind::Integer, "#,0", QVariant(qint64(1234567890)),
            13 + 10); // "1.234.567.890"
        row("date with picture", FieldKind::Date, "dd/MM/yyyy hh:mm", QDate(2025, 9, 15),
            16 + 10); // "15/09/2025 00:00"
        // At midnight the date-time is shown as the 10-character date alone: 10 + 10.
        row("date-time at midnight", FieldKind::DateTime, "",
            QDateTime(QDate(2025, 9, 15), QTime(0, 0)), 10 + 10);
        // The width is computed with QDate::toString, so the length of a five-digit-year date is
        // not hard-coded.
        row("date of a five-digit year", FieldKind::Date, "", QDate(12025, 1, 2),
            QDate(12025, 1, 2).toString("dd/MM/yyyy").size() + 10);
    }
    void spreadsheetWidthFollowsTheDisplayText() {
        QFETCH(int, kind);
        QFETCH(QString, format);
        QFETCH(QVariant, value);
        QFETCH(int, width);
        TDataSet ds;
        // One column named X, of the row's kind and with the row's display format.
        ds.openLocal({{"X", FieldKind(kind)}});
        ds.fieldByName("X").setDisplayFormat(format);
        ds.append();
        ds.fieldByName("X").setValue(value);
        ds.post();
        SamplePrint form;
        MessageScript messages;
        // A file name per data row, so the rows do not overwrite each other's files.
        const QString path =
            m_dir.filePath(QString("largura %1.xlsx").arg(QTest::currentDataTag()));
        form.exportar_excel(&ds, path, 0);
        const QJsonArray widths = readXlsx(path)["widths"].toArray();
        QCOMPARE(int(widths[0].toDouble()), width);
    }

    void openingTheSpreadsheetAndItsFailure() {
        TDataSet ds;
        fillSample(ds, 1);
        SamplePrint form;
        QStringList opened;
        bool opens = true;
        // The file opener is replaced to record each path and answer as opens says. The previous
        // opener is restored at the end.
        const auto previous = setFileOpener([&](const QString& path) {
            opened << path;
            return opens;
        });
        MessageScript messages;
        const QString path = m_dir.filePath("abrir.xlsx");
        messages.then(QMessageBox::Yes);
        form.exportar_excel2(&ds, path);
        // Answering Yes hands the written path to the opener exactly once, with no message after
        // the question.
        QCOMPARE(opened, QStringList{path});
        QCOMPARE(messages.shown().size(), 1);

        opens = false;
        messages.clear();
        messages.then(QMessageBox::Yes);
        // When the opener reports failure, a warning follows the question as the second message.
        form.exportar_excel2(&ds, path);
        QCOMPARE(messages.shown().size(), 2);
        QCOMPARE(messages.shown()[1].kind, MessageKind::Warning);
        QCOMPARE(messages.shown()[1].title, QString(".:: Advertência ::."));
        QCOMPARE(messages.shown()[1].text,
                 QString("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                         "Verifique se algum destes softwares estão instalado!"));
        setFileOpener(previous);
    }

    void overwriteAnsweredNoLeavesTheFile_data() {
        QTest::addColumn<bool>("pdf");
        QTest::newRow("spreadsheet") << false;
        QTest::newRow("pdf") << true;
    }

    // An existing file is met with the overwrite question. No leaves its bytes, and no other file
    // starting with its name appears. Yes replaces it with a real export.
    void overwriteAnsweredNoLeavesTheFile() {
        QFETCH(bool, pdf);
        TDataSet ds;
        fillSample(ds, 2);
        TReport report;
        simpleReport(report, &ds);
        const QString name = pdf ? "existe.pdf" : "existe.xlsx";
        const QString path = m_dir.filePath(name);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("conteudo anterior");
        }
        SamplePrint form;
        MessageScript messages;
        messages.then(QMessageBox::No);
        if (pdf)
            form.exportar_pdf(report, path);
        else
            form.exportar_excel(&ds, path, 0);
        QCOMPARE(messages.texts(), QStringList{"O Arquivo informado já existe. \n"
                                               "Deseja sobrescrever o arquivo existente?"});
        QCOMPARE(contents(path), QByteArray("conteudo anterior"));
        QCOMPARE(QDir(m_dir.path()).entryList({name + "*"}, QDir::Files).size(), 1);

        messages.clear();
        messages.then(QMessageBox::Yes);
        if (pdf)
            form.exportar_pdf(report, path);
        else
            form.exportar_excel(&ds, path, 0);
        QCOMPARE(messages.texts().last(), QString("Relatório exportado com sucesso"));
        // An .xlsx is a zip archive, whose data starts with "PK". A PDF starts with "%PDF".
        QVERIFY(contents(path).startsWith(pdf ? "%PDF" : "PK"));
    }

    // The folder does not exist. The spreadsheet export reports this in a message, while the PDF
    // export throws EReportError. Neither creates the folder.
    void unwritableFolder() {
        TDataSet ds;
        fillSample(ds, 1);
        TReport report;
        simpleReport(report, &ds);
        SamplePrint form;
        MessageScript messages;
        const QString folder = m_dir.filePath("naoexiste");
        form.exportar_excel2(&ds, folder + "/planilha.xlsx");
        QCOMPARE(messages.shown().size(), 1);
        QVERIFY(messages.shown()[0].text.startsWith(
            "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: "
            "Office ou OpenOffice.\nNão foi possível gravar o arquivo"));
        QVERIFY_THROWS_EXCEPTION(EReportError, form.exportar_pdf(report, folder + "/r.pdf"));
        QVERIFY(!QDir(folder).exists());
    }

    void exportDialog_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("no extension") << "saida"
                                      << "saida.pdf";
        QTest::newRow("pdf extension") << "outro.pdf"
                                       << "outro.pdf";
        QTest::newRow("upper case") << "MAIUSCULO.PDF"
                                    << "MAIUSCULO.PDF";
    }

    void exportDialog() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        TDataSet ds;
        fillSample(ds, 2);
        TReport report;
        simpleReport(report, &ds);
        TF_RelatorioExportar dialog;
        dialog.Q_Registro = &ds;
        dialog.ppRelatorio = &report;
        dialog.show();
        auto* format = dialog.findChild<QComboBox*>("cxComboFormaExportar");
        auto* path = dialog.findChild<QLineEdit*>("caminho");
        // The dialog starts on Excel, and B_Localiza's caption is "&Salvar".
        QCOMPARE(format->currentText(), QString("Excel"));
        QCOMPARE(dialog.findChild<QToolButton*>("B_Localiza")->text(), QString("&Salvar"));
        QVERIFY(!dialog.findChild<QToolButton*>("b_imprime")->isVisible());

        MessageScript messages;
        // With no path typed, the click only shows the message asking for one.
        dialog.B_LocalizaClick();
        QCOMPARE(messages.texts(),
                 QStringList{"Não foi informado o caminho para salvar o arquivo. Por favor, "
                             "verifique!"});

        messages.clear();
        // Index 1 is the PDF format: the file written is read back as a PDF.
        format->setCurrentIndex(1);
        path->setText(m_dir.filePath(typed));
        dialog.B_LocalizaClick();
        QCOMPARE(messages.texts(), QStringList{"Relatório exportado com sucesso"});
        // ".pdf" is appended only when the name has no such extension, whatever its case, so it is
        // never doubled.
        QVERIFY(QFile::exists(m_dir.filePath(written)));
        QVERIFY(!QFile::exists(m_dir.filePath(written + ".pdf")));
        // The header label appears in the text of the first page.
        QVERIFY(pdfPages(m_dir.filePath(written))[0].contains("RELATORIO EXPORTADO"));
    }

    void followsTheLanguage_data() {
        QTest::addColumn<bool>("exportDialog");
        QTest::newRow("print form") << false;
        QTest::newRow("export dialog") << true;
    }

    // The open window in Spanish and English: nothing left Portuguese, no
    // caption cut off.
    void followsTheLanguage() {
        // Runs once for the print form and once for the export dialog.
        QFETCH(bool, exportDialog);
        TDataModule_Library module;
        std::unique_ptr<TForm> window;
        if (exportDialog)
            window = std::make_unique<TF_RelatorioExportar>();
        else
            window = std::make_unique<TF_Print_Form5>();
        window->show();
        // Waits until the window is exposed, so its widgets have their real geometry before the
        // texts are checked for being cut off.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const ScreenTexts::Faults faults = ScreenTexts::check(
            window.get(), [&module](int l) { module.setLanguage(l); }, {{}, {"Excel", "PDF"}});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(TestPrintForm5)
#include "tst_printform5.moc"

/*
 * Serves as the base screen for report options. Its preview and print buttons call virtual
 * handlers through runGuardedCommand, which commits pending edits and refuses to start a command
 * while another is running, using the shared BotaoClicado flag. It also offers services for
 * derived screens. Preview runs a TF_Preview. Spreadsheet and PDF exports ask before overwriting a
 * file and show a wait cursor while writing. exportar_relatorio opens the export dialog with the
 * given query and report.
 */
#include "framework/report/printform5.h"

#include "framework/report/preview.h"
#include "framework/report/relatorioexportar.h"
#include "framework/report/reportoutput.h"
#include "framework/report/reportservices.h"
#include "framework/report/xlsxexport.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "ui_printform5.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QToolButton>

namespace {

// The wait cursor for a scope, restored also on error.
class WaitCursor {
public:
    // Pairs each setOverrideCursor with one restore; copying is deleted so a copy cannot restore
    // the cursor twice.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget* parent)
    : TF_Global_Form5(parent)
    , ui(std::make_unique<Ui::TF_Print_Form5>()) {
    ui->setupUi(this);
    B_Visualiza = ui->B_Visualiza;
    B_Imprime = ui->B_Imprime;
    B_Exportar = ui->B_Exportar;
    B_Envia = ui->B_Envia;
    B_Sair = ui->B_Sair;
    for (QToolButton* button : {B_Visualiza, B_Imprime, B_Exportar, B_Envia, B_Sair})
        addToolButton(button);
    // The export and send buttons start hidden.
    B_Exportar->hide();
    B_Envia->hide();
    setClientWidget(ui->ClientArea);
    setBorder(false, false, false);
    setKeyPreview(true);

    // Both commands run behind one guard: a second click while one runs does
    // nothing, and the flag is cleared however the handler ends.
    connect(B_Visualiza, &QToolButton::clicked, this, guarded(this, [this] { clickVisualiza(); }));
    connect(B_Imprime, &QToolButton::clicked, this, guarded(this, [this] { clickImprime(); }));
    connect(B_Sair, &QToolButton::clicked, this, guarded(this, [this] { B_SairClick(); }));
    BotaoClicado = false;
}

TF_Print_Form5::~TF_Print_Form5() = default;

QWidget* TF_Print_Form5::clientArea() const {
    return ui->ClientArea;
}

void TF_Print_Form5::clickVisualiza() {
    runGuardedCommand(B_Visualiza, &TF_Print_Form5::B_VisualizaClick);
}

void TF_Print_Form5::clickImprime() {
    runGuardedCommand(B_Imprime, &TF_Print_Form5::B_ImprimeClick);
}

void TF_Print_Form5::runGuardedCommand(QObject* sender, void (TF_Print_Form5::*handler)(QObject*)) {
    // Pending edits are posted before the command reads them.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
    // A click arriving while a command is still running, for example from the event loop of a
    // modal preview, is ignored.
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    // The destructor resets the flag on return and when the handler throws.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{BotaoClicado};
    (this->*handler)(sender);
}

void TF_Print_Form5::B_SairClick() {
    close();
}

void TF_Print_Form5::Preview(QObject* sender, TReport& report) {
    Q_UNUSED(sender);
    // Lives on the stack, so it is destroyed when Execute returns or rethrows a report error.
    TF_Preview preview(this);
    preview.Execute(report);
}

bool TF_Print_Form5::podeSobrescrever(const QString& caminho) {
    // A path that does not exist needs no question; for an existing file only Yes allows writing.
    if (!QFileInfo::exists(caminho))
        return true;
    return MessageBox(MessageKind::Warning,
                      tr("O Arquivo informado já existe. ") + "\n" +
                          tr("Deseja sobrescrever o arquivo existente?"),
                      QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void TF_Print_Form5::exportar_excel(TDataSet* Q_Registro, const QString& caminho,
                                    int NumeroTotalColunas) {
    if (!podeSobrescrever(caminho))
        return;
    {
        // The cursor is restored before the success message. If writing throws, the error leaves
        // this method with the cursor restored and no message.
        const WaitCursor wait;
        writeDataSetToXlsx(*Q_Registro, caminho, NumeroTotalColunas);
    }
    ShowInformation(tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_excel2(TDataSet* Q_Registro, const QString& caminho) {
    // No overwrite question here. Only std::exception failures are caught and shown; other
    // exceptions propagate.
    try {
        const WaitCursor wait;
        writeDataSetToXlsx(*Q_Registro, caminho);
    } catch (const std::exception& error) {
        ShowInformation(tr("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o "
                           "programa: Office ou OpenOffice.") +
                        "\n" + QString::fromUtf8(error.what()));
        return;
    }
    // Offered only after a successful write.
    if (MessageBox(MessageKind::Question,
                   tr("Exportação concluída! ") + "\n" + tr("Deseja visualizar a planilha?"),
                   QMessageBox::Yes | QMessageBox::No,
                   tr(".:: Processo Concluído ::.")) == QMessageBox::Yes)
        abrirArquivoExportado(caminho);
}

void TF_Print_Form5::abrirArquivoExportado(const QString& caminho) {
    // The warning appears only when the file could not be opened.
    if (openWithAssociatedProgram(caminho))
        return;
    MessageBox(MessageKind::Warning,
               tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + "\n" +
                   tr("Verifique se algum destes softwares estão instalado!"),
               QMessageBox::Ok, tr(".:: Advertência ::."));
}

void TF_Print_Form5::exportar_pdf(TReport& ppRelatorio, const QString& caminho) {
    if (!podeSobrescrever(caminho))
        return;
    {
        const WaitCursor wait;
        // Same order as the spreadsheet export: overwrite question, writing under the wait cursor,
        // then the message outside it.
        renderReportToPdf(ppRelatorio, caminho);
    }
    ShowInformation(tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_relatorio(TDataSet* Q_Registro, TReport* ppRelatorio,
                                        int NumeroTotalColunas) {
    TF_RelatorioExportar dialog(this);
    // Set before exec so the dialog has the query, report and column count when it shows; it is
    // destroyed on return.
    dialog.Q_Registro = Q_Registro;
    dialog.ppRelatorio = ppRelatorio;
    dialog.NumeroTotalColunas = NumeroTotalColunas;
    dialog.exec();
}

bool TF_Print_Form5::FormKeyPress(QKeyEvent* event) {
    return applyEnterRule(event, true);
}

void TF_Print_Form5::retranslateUi() {
    // Base texts first, then this screen's own widgets.
    TF_Global_Form5::retranslateUi();
    ui->retranslateUi(this);
}

/*
 * Runs a dialog that exports a query or a report to a file, built on the consult form with its own
 * panel. The find command is relabelled as save. B_LocalizaClick checks the path, picks
 * spreadsheet or PDF by the format combo's index, and delegates the writing to a TF_Print_Form5
 * owned by the dialog. The file button fills the path from a save dialog.
 */
#include "framework/report/relatorioexportar.h"

#include "framework/report/printform5.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "framework/ui/toolbarlook.h"
#include "ui_relatorioexportar.h"

#include <QFileDialog>
#include <QToolButton>

namespace {
// These values are the format combo's indexes: 0 spreadsheet, 1 PDF.
enum Formato { Excel, Pdf };
}

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent)
    : TF_Consult_Form5(parent)
    , ui(std::make_unique<Ui::TF_RelatorioExportar>()) {
    ui->setupUi(this);
    setClientWidget(ui->Panel1);
    b_detalhe->hide();
    b_imprime->hide();
    // The find command saves here, and shows so.
    B_Localiza->setIcon(ToolBarLook::glyphFor(QStringLiteral("B_Grava")));
    // Applies the "&Salvar" caption over the texts that setupUi set.
    retranslateUi();
    connect(ui->b_arquivo, &QToolButton::clicked, this,
            guarded(this, [this] { b_arquivoClick(); }));
    // The exports run through a print form that lives as long as this dialog.
    m_exporter = std::make_unique<TF_Print_Form5>(this);
}

TF_RelatorioExportar::~TF_RelatorioExportar() = default;

void TF_RelatorioExportar::FormShow() {
    TF_Consult_Form5::FormShow();
    // Every showing starts on the spreadsheet format.
    ui->cxComboFormaExportar->setCurrentIndex(Excel);
}

void TF_RelatorioExportar::b_arquivoClick() {
    QFileDialog dialog(this);
    dialog.setObjectName("SaveDialog1");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("xlsx");
    // The path changes only when a file was accepted.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ui->caminho->setText(dialog.selectedFiles().constFirst());
}

void TF_RelatorioExportar::B_LocalizaClick() {
    TF_Consult_Form5::B_LocalizaClick();
    const QString path = ui->caminho->text();
    if (path.isEmpty()) {
        ShowInformation(
            tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        ui->caminho->setFocus();
        return;
    }
    // A missing report or query makes the save do nothing.
    if (ui->cxComboFormaExportar->currentIndex() == Pdf) {
        if (!ppRelatorio)
            return;
        // A path that already names a PDF keeps its one extension.
        const QString pdf = path.endsWith(".pdf", Qt::CaseInsensitive) ? path : path + ".pdf";
        m_exporter->exportar_pdf(*ppRelatorio, pdf);
    } else if (Q_Registro) {
        m_exporter->exportar_excel2(Q_Registro, path);
    }
}

void TF_RelatorioExportar::retranslateUi() {
    TF_Consult_Form5::retranslateUi();
    ui->retranslateUi(this);
    // The find command saves here.
    B_Localiza->setText(tr("&Salvar"));
    B_Localiza->setToolTip(tr("Salvar"));
}

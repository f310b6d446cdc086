#pragma once

#include "framework/ui/globalform5.h"

#include <memory>

class QToolButton;
class TDataSet;
class TReport;

namespace Ui {
class TF_Print_Form5;
}

// The base of report-option screens: "Visualiza" (preview) and "Imprime"
// (print) commands whose handlers the derived screen supplies, guarded
// against a second click while one runs, and the preview and export services.
//
// A derived screen overrides B_VisualizaClick and/or B_ImprimeClick; both get
// the clicked button as `sender`, so one handler may serve both buttons:
//
//   class TF_Exemplo : public TF_Print_Form5 {
//       void B_VisualizaClick(QObject* sender) override {
//           ...open the query...
//           if (sender == B_Visualiza) Preview(sender, m_report);
//           else printReport(m_report);
//       }
//       void B_ImprimeClick(QObject* sender) override { B_VisualizaClick(sender); }
//   };
//
// Its own controls go into clientArea() below the tool bar.
class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget* parent = nullptr);
    ~TF_Print_Form5() override;

    // A preview or print command is running.
    bool BotaoClicado = false;

    // Shows `report` in a preview window owned by this screen and releases
    // the window afterwards, also on error.
    void Preview(QObject* sender, TReport& report);

    // Spreadsheet export of the first `NumeroTotalColunas` fields (0: all):
    // the overwrite question, then "Relatório exportado com sucesso".
    void exportar_excel(TDataSet* Q_Registro, const QString& caminho, int NumeroTotalColunas);
    // Spreadsheet export of every field, then the offer to open the file;
    // any failure shows the "Erro ao Gerar Arquivo!" message.
    void exportar_excel2(TDataSet* Q_Registro, const QString& caminho);
    // PDF export of a report: the overwrite question, then the success message.
    void exportar_pdf(TReport& ppRelatorio, const QString& caminho);
    // The export dialog for that query and report (either may be nullptr).
    void exportar_relatorio(TDataSet* Q_Registro, TReport* ppRelatorio, int NumeroTotalColunas);

    // Opens an exported file with the desktop's associated program; tells the
    // user when there is none.
    static void abrirArquivoExportado(const QString& caminho);
    // Asks whether an existing file may be replaced; true when it does not exist.
    static bool podeSobrescrever(const QString& caminho);

    // Run a command as its button would (behind the guard).
    void clickVisualiza();
    void clickImprime();

protected:
    // Empty here; the derived screen supplies them.
    virtual void B_VisualizaClick(QObject* sender) { Q_UNUSED(sender); }
    virtual void B_ImprimeClick(QObject* sender) { Q_UNUSED(sender); }
    virtual void B_SairClick();

    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

    // Where the derived screen puts its options.
    QWidget* clientArea() const;

    QToolButton* B_Visualiza;
    QToolButton* B_Imprime;
    QToolButton* B_Exportar;
    QToolButton* B_Envia;
    QToolButton* B_Sair;

private:
    void runGuardedCommand(QObject* sender, void (TF_Print_Form5::*handler)(QObject*));

    std::unique_ptr<Ui::TF_Print_Form5> ui;
};

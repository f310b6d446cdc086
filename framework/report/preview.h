#pragma once

#include "framework/report/reportdocument.h"
#include "framework/ui/form.h"

#include <QPointer>

#include <exception>
#include <memory>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QToolButton;
class TNumEdit;
class TReport;
class TReportViewer;

namespace Ui {
class TF_Preview;
}

// The print preview of a report: pages shown one at a time, paging buttons,
// the page box, the zoom list and printing through the printer dialog.
//
//   TF_Preview preview;           // or owned by the calling screen
//   preview.Execute(report);      // modal; returns when the user closes it
//
// The report is generated once per showing, when the page box first receives
// the focus (at showing). The report is not owned. An error of the report
// engine closes the window and leaves Execute.
class TF_Preview : public TForm {
    Q_OBJECT
public:
    explicit TF_Preview(QWidget* parent = nullptr);
    ~TF_Preview() override;

    void Execute(TReport& report);

    // The report has been generated onto the viewer during this showing.
    bool Executed = false;

    // The zoom entries in order.
    enum ZoomEntry {
        LarguraDaPagina,
        PaginaInteira,
        TamanhoNormal,
        Zoom10,
        Zoom25,
        Zoom50,
        Zoom75,
        Zoom100,
        Zoom150
    };

    TReportViewer* viewer() const;

    void NumEdit1Enter();
    void NumEdit1Exit();
    // Returns true when the key was handled here (the table of paging keys).
    bool NumEdit1KeyDown(QKeyEvent* event);
    void AdrockComboBox1Change();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void B_ImprimeClick();
    void B_SairClick();

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void ppViewer1PageChange();
    void ppViewer1StatusChange();
    void fillZoomList();

    std::unique_ptr<Ui::TF_Preview> ui;
    TReport* m_report = nullptr;
    std::unique_ptr<TReportDocument> m_document;
    std::exception_ptr m_error;
};

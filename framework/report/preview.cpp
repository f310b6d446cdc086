/*
 * Runs a modal print preview for a report that is not owned. Execute stores the report, shows the
 * dialog maximized and blocks in exec. FormShow resets the per-showing state and calls
 * NumEdit1Enter, which generates the document once and attaches it to the viewer. A generation
 * error is kept in m_error and a queued close ends exec, and Execute rethrows it after detaching
 * and freeing the document. The page box, paging buttons, zoom list and viewer signals keep the
 * page number, zoom and status text in step. Keys reach NumEdit1KeyDown only while the page box
 * has the focus.
 */
#include "framework/report/preview.h"

#include "framework/data/numedit.h"
#include "framework/report/report.h"
#include "framework/report/reportoutput.h"
#include "framework/report/reportviewer.h"
#include "framework/ui/guard.h"
#include "framework/ui/toolbarlook.h"
#include "ui_preview.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Pairs a viewer zoom mode with a percentage; the percentage is read only when the mode is
// Percentage. Zooms holds one entry per item that fillZoomList adds, so a combo index selects its
// zoom directly.
struct Zoom {
    TReportViewer::ZoomSetting setting;
    int percentage;
};

// Viewer setting of each zoom entry, in the list's order.
const Zoom Zooms[] = {
    {TReportViewer::ZoomSetting::PageWidth, 100},  {TReportViewer::ZoomSetting::WholePage, 100},
    {TReportViewer::ZoomSetting::Percentage, 100}, {TReportViewer::ZoomSetting::Percentage, 10},
    {TReportViewer::ZoomSetting::Percentage, 25},  {TReportViewer::ZoomSetting::Percentage, 50},
    {TReportViewer::ZoomSetting::Percentage, 75},  {TReportViewer::ZoomSetting::Percentage, 100},
    {TReportViewer::ZoomSetting::Percentage, 150},
};

// PageUp and PageDown scroll by this many single steps: with a single step of 20 a press moves the
// scroll bar by 200.
constexpr int PageKeySteps = 10;

// A paging arrow: a triangle pointing forward or back, with a bar at its tip
// for the first and the last page.
QIcon pagingGlyph(bool forward, bool toEnd, const QColor& colour) {
    // The glyph is drawn on a transparent 16x16 pixmap so only the triangle and bar take the given
    // colour.
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    // Drawn pointing forward; mirrored to point back.
    if (!forward)
        painter.setTransform(QTransform(-1, 0, 0, 1, 16, 0));
    painter.drawPolygon(QPolygonF({QPointF(4, 3), QPointF(11, 8), QPointF(4, 13)}));
    if (toEnd)
        painter.drawRect(QRectF(11.5, 3, 2, 10));
    return QIcon(pixmap);
}

} // namespace

TF_Preview::TF_Preview(QWidget* parent)
    : TForm(parent)
    , ui(std::make_unique<Ui::TF_Preview>()) {
    ui->setupUi(this);
    setBorder(true, true, true);
    setKeyPreview(true);

    // 65 wide at least, wider when the caption in the user's language needs it.
    ToolBarLook::styleButton(ui->B_Sair, 65, true);
    ToolBarLook::styleButton(ui->B_Imprime, 65, true);
    ui->B_Sair->setFixedHeight(50);
    ui->B_Imprime->setFixedHeight(50);
    // Each button's glyph matches its handler below: 3 first page, 4 prior, 5 next, 6 last.
    const struct {
        QToolButton* button;
        bool forward;
        bool toEnd;
    } arrows[] = {{ui->SpeedButton3, false, true},
                  {ui->SpeedButton4, false, false},
                  {ui->SpeedButton5, true, false},
                  {ui->SpeedButton6, true, true}};
    for (const auto& arrow : arrows) {
        arrow.button->setFixedSize(25, 25);
        arrow.button->setAutoRaise(true);
        // The colour comes from the button's own text colour, so the arrows match its caption.
        arrow.button->setIcon(pagingGlyph(arrow.forward, arrow.toEnd,
                                          arrow.button->palette().color(QPalette::ButtonText)));
    }
    ui->ToolBar1->setFrameShape(QFrame::NoFrame);
    ui->ToolBar1->setStyleSheet("#ToolBar1 { border-bottom: 1px solid palette(mid); }");

    ui->NumEdit1->setDecimals(0);
    ui->NumEdit1->setAlignmentMode(Qt::AlignHCenter);
    ui->NumEdit1->setShowSeparator(true);
    ui->NumEdit1->setValue(1);
    // Entering the page box triggers the one-time report generation; leaving it jumps the viewer
    // to the typed page.
    ui->NumEdit1->OnEnter = [this](QObject*) { NumEdit1Enter(); };
    ui->NumEdit1->OnExit = [this](QObject*) { NumEdit1Exit(); };

    ui->AdrockComboBox1->setEditable(false);
    fillZoomList();

    auto* menu = new QMenu(this);
    menu->setObjectName("PopupMenu1");
    menu->addActions({ui->Imprime1, ui->Irparapgina1, ui->Zoom1, ui->Sair1});
    setPopupMenu(menu);
    bindMenuItem(ui->Imprime1, ui->B_Imprime);
    bindMenuItem(ui->Sair1, ui->B_Sair);
    // Adding the actions to the form lets their shortcuts fire anywhere in the window, not only
    // while the popup menu is open.
    for (QAction* item : {ui->Irparapgina1, ui->Zoom1}) {
        addAction(item);
        item->setShortcutContext(Qt::WindowShortcut);
    }
    connect(ui->Irparapgina1, &QAction::triggered, this,
            guarded(this, [this] { ui->NumEdit1->setFocus(Qt::ShortcutFocusReason); }));
    connect(ui->Zoom1, &QAction::triggered, this,
            guarded(this, [this] { ui->AdrockComboBox1->setFocus(Qt::ShortcutFocusReason); }));

    // One helper connects all six buttons: the pointer-to-member picks the handler and guarded
    // wraps the call.
    const auto onClick = [this](QToolButton* button, void (TF_Preview::*handler)()) {
        connect(button, &QToolButton::clicked, this,
                guarded(this, [this, handler] { (this->*handler)(); }));
    };
    onClick(ui->B_Sair, &TF_Preview::B_SairClick);
    onClick(ui->B_Imprime, &TF_Preview::B_ImprimeClick);
    onClick(ui->SpeedButton3, &TF_Preview::SpeedButton3Click);
    onClick(ui->SpeedButton4, &TF_Preview::SpeedButton4Click);
    onClick(ui->SpeedButton5, &TF_Preview::SpeedButton5Click);
    onClick(ui->SpeedButton6, &TF_Preview::SpeedButton6Click);
    connect(ui->AdrockComboBox1, &QComboBox::currentIndexChanged, this,
            guarded(this, [this] { AdrockComboBox1Change(); }));
    connect(ui->ppViewer1, &TReportViewer::pageChanged, this,
            guarded(this, [this] { ppViewer1PageChange(); }));
    connect(ui->ppViewer1, &TReportViewer::statusChanged, this,
            guarded(this, [this] { ppViewer1StatusChange(); }));
}

TF_Preview::~TF_Preview() = default;

TReportViewer* TF_Preview::viewer() const {
    return ui->ppViewer1;
}

void TF_Preview::Execute(TReport& report) {
    m_report = &report;
    // Drops any document left from an earlier call before the dialog shows.
    m_document.reset();
    m_error = nullptr;
    setWindowState(windowState() | Qt::WindowMaximized);
    exec();
    // The viewer is detached before the document is freed, so it never holds a pointer to a
    // destroyed document.
    ui->ppViewer1->setDocument(nullptr);
    m_document.reset();
    m_report = nullptr;
    if (m_error)
        std::rethrow_exception(std::exchange(m_error, nullptr));
}

void TF_Preview::fillZoomList() {
    // Blocks signals so clearing and refilling the list does not run AdrockComboBox1Change and
    // change the viewer's zoom.
    const QSignalBlocker quiet(ui->AdrockComboBox1);
    const int current = ui->AdrockComboBox1->currentIndex();
    ui->AdrockComboBox1->clear();
    ui->AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"),
                                   tr("Tamanho Normal"), "10%", "25%", "50%", "75%", "100%",
                                   "150%"});
    // Keeps the selection across a refill: on retranslation with "50%" selected, index 5 is
    // restored. On the first fill the empty combo reports -1, and that becomes 0, page width.
    ui->AdrockComboBox1->setCurrentIndex(std::max(0, current));
}

void TF_Preview::FormShow() {
    // Cleared on every showing, so each showing generates the report anew.
    Executed = false;
    {
        // The viewer starts at page width; the entry is only shown.
        const QSignalBlocker quiet(ui->AdrockComboBox1);
        ui->AdrockComboBox1->setCurrentIndex(LarguraDaPagina);
    }
    // Set directly because the combo's signal was blocked above.
    ui->ppViewer1->setZoomSetting(TReportViewer::ZoomSetting::PageWidth);
    ui->L_Status->setText("...");
    ui->NumEdit1->setFocus(Qt::OtherFocusReason);
    // The page box has the focus from the start: its first entry renders.
    NumEdit1Enter();
}

void TF_Preview::NumEdit1Enter() {
    // Generates at most once per showing, and never without a report.
    if (Executed || !m_report)
        return;
    // Set before generating, so a failed generation is not retried when the page box regains the
    // focus.
    Executed = true;
    try {
        m_document = std::make_unique<TReportDocument>(generateReport(*m_report));
        ui->ppViewer1->setDocument(m_document.get());
    } catch (...) {
        // The window closes and Execute hands the error to its caller.
        m_error = std::current_exception();
        // Queued so the dialog closes from the event loop after the current handler returns, even
        // when this runs during the showing.
        QMetaObject::invokeMethod(
            this, [this] { QDialog::done(QDialog::Rejected); }, Qt::QueuedConnection);
    }
}

void TF_Preview::NumEdit1Exit() {
    // Fractions are cut off: a typed 3.7 goes to page 3.
    ui->ppViewer1->gotoPage(int(std::trunc(ui->NumEdit1->Value())));
}

void TF_Preview::ppViewer1PageChange() {
    // Keeps the page box in step when the page changes through the buttons, keys or viewer.
    ui->NumEdit1->setValue(ui->ppViewer1->absolutePageNo());
}

void TF_Preview::ppViewer1StatusChange() {
    ui->L_Status->setText(ui->ppViewer1->statusText());
}

void TF_Preview::AdrockComboBox1Change() {
    const int entry = ui->AdrockComboBox1->currentIndex();
    // Index -1, reported while the list is empty, changes nothing. Entry 1 sets whole page; entry
    // 4 sets 25 percent.
    if (entry >= 0 && entry < int(std::size(Zooms))) {
        const Zoom& zoom = Zooms[entry];
        if (zoom.setting == TReportViewer::ZoomSetting::Percentage)
            ui->ppViewer1->setZoomPercentage(zoom.percentage);
        else
            ui->ppViewer1->setZoomSetting(zoom.setting);
    }
    // The focus goes back to the page box because paging keys are handled only while it has the
    // focus.
    ui->NumEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Preview::SpeedButton3Click() {
    ui->ppViewer1->firstPage();
}

void TF_Preview::SpeedButton4Click() {
    ui->ppViewer1->priorPage();
}

void TF_Preview::SpeedButton5Click() {
    ui->ppViewer1->nextPage();
}

void TF_Preview::SpeedButton6Click() {
    ui->ppViewer1->lastPage();
}

void TF_Preview::B_ImprimeClick() {
    // Passes the document already generated for this showing; it is null when generation has not
    // happened.
    if (m_report)
        printReport(*m_report, m_document.get());
}

void TF_Preview::B_SairClick() {
    close();
}

bool TF_Preview::FormKeyPress(QKeyEvent* event) {
    // Returning false leaves the key to normal processing.
    if (focusWidget() != ui->NumEdit1)
        return false;
    return NumEdit1KeyDown(event);
}

bool TF_Preview::NumEdit1KeyDown(QKeyEvent* event) {
    TReportViewer* viewer = ui->ppViewer1;
    QScrollBar* vertical = viewer->verticalScrollBar();
    QScrollBar* horizontal = viewer->horizontalScrollBar();
    // True only for Control with no other modifier, so Ctrl+Shift+End scrolls instead of going to
    // the last page.
    const bool ctrlAlone = event->modifiers() == Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter commits the typed page without leaving the box.
        NumEdit1Exit();
        return true;
    case Qt::Key_PageUp:
        // At the top of a page, PageUp moves to the previous page and shows its bottom, so reading
        // continues backwards. Otherwise it scrolls; setValue clamps, so from 30 a 200 step lands
        // on the minimum.
        if (vertical->value() > vertical->minimum()) {
            vertical->setValue(vertical->value() - PageKeySteps * vertical->singleStep());
        } else {
            viewer->priorPage();
            vertical->setValue(vertical->maximum());
        }
        return true;
    case Qt::Key_PageDown:
        // Mirrors PageUp: at the bottom it moves to the next page and shows its top.
        if (vertical->value() < vertical->maximum()) {
            vertical->setValue(vertical->value() + PageKeySteps * vertical->singleStep());
        } else {
            viewer->nextPage();
            vertical->setValue(vertical->minimum());
        }
        return true;
    case Qt::Key_End:
        // Ctrl+End goes to the last page; End alone goes to the bottom of the current one.
        if (ctrlAlone)
            viewer->lastPage();
        else
            vertical->setValue(vertical->maximum());
        return true;
    case Qt::Key_Home:
        if (ctrlAlone)
            viewer->firstPage();
        else
            vertical->setValue(vertical->minimum());
        return true;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        return true;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        return true;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - vertical->singleStep());
        return true;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + vertical->singleStep());
        return true;
    default:
        // Digits and editing keys fall through to the page box itself.
        return false;
    }
}

void TF_Preview::retranslateUi() {
    TForm::retranslateUi();
    ui->retranslateUi(this);
    // The zoom captions are translated texts, so the list is refilled; fillZoomList keeps the
    // selected entry.
    fillZoomList();
}

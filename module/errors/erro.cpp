/*
 * Brings every error to the user. Translate sends any message carrying the accounting marker to
 * the inconsistency window. Any other message is reworded by the database and shown in this modal,
 * borderless dialog. The handler closure holds a QPointer, so once the dialog is gone, errors fall
 * back to a plain ShowError of the raw text. All database work here runs on DataModule_Library's
 * Database1 connection, so the data module must exist before any error is handled.
 */
#include "module/errors/erro.h"

#include "module/databaseerror.h"
#include "module/datamodule.h"
#include "module/errors/processarcontabilizacaoinconsistencia.h"
#include "ui_erro.h"

#include "framework/data/dataset.h"
#include "framework/ui/messagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QSqlQuery>
#include <QStyle>

TF_Erro* F_Erro = nullptr;

namespace {

// The accounting routines raise errors carrying this marker.
const QString AccountingMarker = QStringLiteral("CTB_ONLINE");

void runStatement(const QString& sql)
{
    QSqlQuery q(DataModule_Library->Database1());
    q.prepare(sql);
    execOrThrow(q);
}

QString userMessageFor(const QString& raw)
{
    QSqlQuery q(DataModule_Library->Database1());
    q.prepare("SELECT pkg_erro.mensagem_erro(:mensagem) AS mensagem");
    q.bindValue(":mensagem", raw);
    execOrThrow(q);
    // An empty result gives an empty string. The dialog then shows no text, while the raw message
    // is still kept as technical information.
    return q.next() ? q.value(0).toString() : QString();
}

// Light band with the icon on the left, white message area, thin frame: the
// window has no border of its own.
QPixmap artwork(QSize size)
{
    // Painted at the dialog's fixed size. A 90-pixel gradient band on the left holds the icon, and
    // a 6-pixel navy strip runs across the top of the rest. A separator sits 60 pixels above the
    // bottom, from x 110 to 30 pixels short of the right edge. The frame is drawn at width-1 and
    // height-1 so it stays inside the pixmap.
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    QLinearGradient band(0, 0, 0, size.height());
    band.setColorAt(0, QColor(222, 228, 240));
    band.setColorAt(1, QColor(190, 200, 220));
    p.fillRect(QRect(0, 0, 90, size.height()), band);
    p.fillRect(QRect(90, 0, size.width() - 90, 6), QColor(0, 0, 128));
    p.setPen(QColor(210, 214, 222));
    p.drawLine(110, size.height() - 60, size.width() - 30, size.height() - 60);
    p.setPen(QColor(90, 100, 120));
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return pixmap;
}

} // namespace

TF_Erro::TF_Erro(QWidget* parent)
    : TForm(parent)
    , ui(std::make_unique<Ui::TF_Erro>())
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    // Runs after setFixedSize, so size() is 479 by 208 and the painted band and frame match the
    // frameless window exactly.
    ui->Image1->setPixmap(artwork(size()));
    ui->Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    ui->Memo1->setStyleSheet("QPlainTextEdit { background: white; }");
    ui->SpeedButton1->setStyleSheet(
        "QPushButton { border: 1px solid #7a8aa6; border-radius: 3px; color: #000080;"
        " font-weight: bold; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 #ffffff, stop:1 #dde3ee); }"
        "QPushButton:hover { background: #e8eefa; }");

    auto* PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addAction(ui->Copiarinformaestcnicas1);
    PopupMenu1->addAction(ui->Fechar1);
    // customContextMenuRequested is emitted only when the memo's context-menu policy is custom.
    // The click point is mapped from memo coordinates to the screen.
    connect(ui->Memo1, &QWidget::customContextMenuRequested, PopupMenu1,
            [this, PopupMenu1](const QPoint& at) { PopupMenu1->popup(ui->Memo1->mapToGlobal(at)); });
    ui->Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Return and Enter trigger Fechar1, which closes the dialog. Adding the action to the window
    // lets these shortcuts work anywhere in the dialog, not only when the popup menu is open.
    addAction(ui->Fechar1);

    connect(ui->SpeedButton1, &QPushButton::clicked, this,
            guarded(this, [this] { SpeedButton1Click(); }));
    connect(ui->Fechar1, &QAction::triggered, this, guarded(this, [this] { SpeedButton1Click(); }));
    connect(ui->Copiarinformaestcnicas1, &QAction::triggered, this,
            guarded(this, [this] { Copiarinformaestcnicas1Click(); }));
}

TF_Erro::~TF_Erro() = default;

ErrorHandler TF_Erro::handler()
{
    // Captures a QPointer rather than this. After the dialog is deleted, the pointer reads null
    // and the raw message goes to ShowError without the database's wording.
    return [dialog = QPointer<TF_Erro>(this)](QObject* sender, const QString& message) {
        if (dialog)
            dialog->Translate(sender, message);
        else
            ShowError(message);
    };
}

void TF_Erro::Translate(QObject* sender, const QString& message)
{
    Q_UNUSED(sender);
    // A plain substring test: a message containing CTB_ONLINE anywhere takes the accounting path
    // and never reaches showMessage.
    if (message.contains(AccountingMarker))
        showAccountingInconsistencies();
    else
        showMessage(message);
}

void TF_Erro::showMessage(const QString& message)
{
    // The wording query runs first. If it throws, neither the technical text nor the memo changes,
    // and the exception leaves Translate.
    const QString text = userMessageFor(message);
    // An error raised while the dialog is up (a timer, a nested window) must
    // not replace the message the user is reading.
    if (isVisible()) {
        ShowError(text);
        return;
    }
    // Stored only on this path. A second error shown while the dialog is visible leaves the
    // technical text of the message on screen untouched.
    sMensagemTecnica = message;
    ui->Memo1->setPlainText(text);
    // Blocks in a nested event loop until accept() is called by the button or the Return/Enter
    // action.
    exec();
}

void TF_Erro::showAccountingInconsistencies()
{
    // Runs outside the try. If it throws, no window opens and the cleanup statements below are not
    // reached.
    runStatement("SELECT pkg_inconsistencia_contabil.grava_inconsistencia()");
    // An exception from the window is held so that both cleanup statements still run, then
    // rethrown unchanged. An exception from the cleanup itself replaces it.
    std::exception_ptr failure;
    try {
        TF_ProcessarContabilizacaoInconsistencia window;
        window.Q_Inconsistencia->refresh();
        // With no rows, the window is destroyed without being shown and only the cleanup runs.
        if (!window.Q_Inconsistencia->isEmpty())
            window.exec();
    } catch (...) {
        failure = std::current_exception();
    }
    // The database's state is reset and the table emptied on every path.
    runStatement("SELECT pkg_inconsistencia_contabil.zera_inconsistencia()");
    runStatement("DELETE FROM korva_fis.inconsistencia_contabilizacao");
    if (failure)
        std::rethrow_exception(failure);
}

void TF_Erro::SpeedButton1Click()
{
    accept();
}

QString TF_Erro::technicalInformation() const
{
    // Example: a shown text "X" and a raw text "Y" give the five lines heading, X, an empty line,
    // heading, Y. These are joined by newlines, and a final newline is added.
    const QStringList lines{"****** Mensagem Exibida ******", ui->Memo1->toPlainText(), QString(),
                            "****** Mensagem Técnica ******", sMensagemTecnica};
    return lines.join('\n') + '\n';
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QApplication::clipboard()->setText(technicalInformation());
}

void TF_Erro::retranslateUi()
{
    TForm::retranslateUi();
    ui->retranslateUi(this);
}

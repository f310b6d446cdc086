/*
 * Routes every message box through MessageBox, which fills in the kind's title and an Ok button
 * when none is given, then asks the installed answerer or, with none installed, shows a real modal
 * QMessageBox. The answerer is a function-local static that only MessageBox and setMessageAnswerer
 * touch. The Show and Ask helpers only fix the kind and the buttons. showBox picks the parent and
 * the default and escape buttons, so every way of closing the box maps to a button the caller
 * offered.
 */
#include "framework/ui/messagebox.h"

#include <QApplication>

namespace {

// The static is built on first use, so an answerer installed before any box is shown lands in the
// same object that MessageBox reads.
MessageAnswerer& installedAnswerer()
{
    static MessageAnswerer answerer;
    return answerer;
}

// The final NoIcon return only covers a value outside the enum.
QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QMessageBox::Information;
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The priority is Yes, Ok, No, Cancel: Yes|No|Cancel gives Yes and No|Cancel gives No. With none
// of the four offered, Ok is returned even though the box lacks it.
QMessageBox::StandardButton firstOf(QMessageBox::StandardButtons buttons)
{
    for (const auto b : {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::No, QMessageBox::Cancel})
        if (buttons.testFlag(b))
            return b;
    return QMessageBox::Ok;
}

// Cancel wins over No and the default comes last: Yes|No gives No, and Ok alone gives Ok, so a
// one-button box answers with that button.
QMessageBox::StandardButton escapeOf(QMessageBox::StandardButtons buttons)
{
    if (buttons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    if (buttons.testFlag(QMessageBox::No))
        return QMessageBox::No;
    return firstOf(buttons);
}

QMessageBox::StandardButton showBox(const MessageRequest& request)
{
    // The modal widget comes first, so a box raised from inside a dialog sits over that dialog and
    // not over the main window.
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(iconOf(request.kind), request.title, request.text, request.buttons, parent);
    box.setObjectName("MessageBox");
    box.setDefaultButton(firstOf(request.buttons));
    box.setEscapeButton(escapeOf(request.buttons));
    const int result = box.exec();
    const auto answer = static_cast<QMessageBox::StandardButton>(result);
    // A result that is not among the offered buttons, as when the window is closed, becomes the
    // escape answer, so callers only ever see buttons they offered.
    return request.buttons.testFlag(answer) ? answer : escapeOf(request.buttons);
}

} // namespace

QString defaultMessageTitle(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Information: return QApplication::translate("MessageBox", "Informação");
    case MessageKind::Warning: return QApplication::translate("MessageBox", "Aviso");
    case MessageKind::Error: return QApplication::translate("MessageBox", "Erro");
    case MessageKind::Question: return QApplication::translate("MessageBox", "Confirmação");
    }
    return {};
}

QMessageBox::StandardButton MessageBox(MessageKind kind, const QString& text,
                                       QMessageBox::StandardButtons buttons, const QString& title)
{
    // The request already holds the final title and buttons, so an answerer sees the same request
    // a real box would show.
    const MessageRequest request{kind, title.isEmpty() ? defaultMessageTitle(kind) : title, text,
                                 buttons ? buttons : QMessageBox::Ok};
    // A copy: an answerer may install another one while it runs.
    if (const MessageAnswerer answerer = installedAnswerer())
        return answerer(request);
    return showBox(request);
}

void ShowInformation(const QString& text, const QString& title)
{
    MessageBox(MessageKind::Information, text, QMessageBox::Ok, title);
}

void ShowWarning(const QString& text, const QString& title)
{
    MessageBox(MessageKind::Warning, text, QMessageBox::Ok, title);
}

void ShowError(const QString& text, const QString& title)
{
    MessageBox(MessageKind::Error, text, QMessageBox::Ok, title);
}

bool AskYesNo(const QString& text, const QString& title)
{
    // Any answer other than Yes is false, including Esc, which maps to No here.
    return MessageBox(MessageKind::Question, text, QMessageBox::Yes | QMessageBox::No, title)
           == QMessageBox::Yes;
}

QMessageBox::StandardButton AskYesNoCancel(const QString& text, const QString& title)
{
    return MessageBox(MessageKind::Question, text,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, title);
}

MessageAnswerer setMessageAnswerer(MessageAnswerer answerer)
{
    // The previous answerer is returned so that a test can put it back when it ends.
    return std::exchange(installedAnswerer(), std::move(answerer));
}

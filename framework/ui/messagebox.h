#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

// The one way screens talk to the user in a box. Screens never create a
// QMessageBox themselves: this keeps titles and icons uniform and lets tests
// script the answers.

enum class MessageKind { Information, Warning, Error, Question };

struct MessageRequest {
    MessageKind kind = MessageKind::Information;
    QString title; // as shown: the caller's title, or the kind's own
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
};

// Shows a modal box over the active window and returns the button pressed
// (Esc or closing the window answers No or Cancel when offered, else the only
// button). An empty title gives the kind's title ("Aviso", "Erro"...).
QMessageBox::StandardButton MessageBox(MessageKind kind, const QString& text,
                                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                       const QString& title = {});

void ShowInformation(const QString& text, const QString& title = {});
void ShowWarning(const QString& text, const QString& title = {});
void ShowError(const QString& text, const QString& title = {});
// A confirmation with Yes and No; true for Yes.
bool AskYesNo(const QString& text, const QString& title = {});
// A confirmation with Yes, No and Cancel.
QMessageBox::StandardButton AskYesNoCancel(const QString& text, const QString& title = {});

// The kind's own title, translated.
QString defaultMessageTitle(MessageKind kind);

// Test seam: while an answerer is installed it is asked instead of showing a
// box. Returns the answerer it replaces; an empty one restores the real boxes.
using MessageAnswerer = std::function<QMessageBox::StandardButton(const MessageRequest&)>;
MessageAnswerer setMessageAnswerer(MessageAnswerer answerer);

#pragma once

#include "framework/ui/messagebox.h"

#include <QList>
#include <QStringList>
#include <QTest>

// Replaces the message boxes for the lifetime of the object: every box is
// recorded, and answered from the script in order. A box with a single button
// needs no scripted answer; a question that finds the script empty fails the
// test and is answered with its escape button.
class MessageScript {
public:
    MessageScript()
        : m_previous(setMessageAnswerer([this](const MessageRequest& r) { return answer(r); }))
    {
    }
    ~MessageScript() { setMessageAnswerer(std::move(m_previous)); }
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    // Queues the answer of the next question.
    MessageScript& then(QMessageBox::StandardButton answer)
    {
        m_answers.append(answer);
        return *this;
    }

    const QList<MessageRequest>& shown() const { return m_shown; }
    QStringList texts() const
    {
        QStringList t;
        for (const MessageRequest& r : m_shown)
            t << r.text;
        return t;
    }
    int pendingAnswers() const { return int(m_answers.size()); }
    void clear()
    {
        m_shown.clear();
        m_answers.clear();
    }

private:
    QMessageBox::StandardButton answer(const MessageRequest& request)
    {
        m_shown.append(request);
        const bool singleButton = (int(request.buttons) & (int(request.buttons) - 1)) == 0;
        if (!m_answers.isEmpty() && !singleButton)
            return m_answers.takeFirst();
        if (singleButton)
            return static_cast<QMessageBox::StandardButton>(int(request.buttons));
        QTest::qFail(qPrintable("unscripted question: " + request.text), __FILE__, __LINE__);
        return request.buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
                                                             : QMessageBox::No;
    }

    MessageAnswerer m_previous;
    QList<QMessageBox::StandardButton> m_answers;
    QList<MessageRequest> m_shown;
};

#include "framework/data/numedit.h"

#include "framework/data/focusreason.h"
#include "framework/ui/guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QTimer>

namespace {

QChar decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent)
    : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    showValue(0);
}

double TNumEdit::parseValue(const QString& text) {
    const QChar separator = decimalSeparator();
    QString number = QStringLiteral("0");
    bool separatorSeen = false;
    for (QChar c : text) {
        if (c.isDigit()) {
            number += c;
        } else if (c == separator && !separatorSeen) {
            number += u'.';
            separatorSeen = true;
        }
    }
    const double value = number.toDouble();
    return (value != 0 && text.startsWith(u'-')) ? -value : value;
}

double TNumEdit::Value() const {
    return parseValue(text());
}

QString TNumEdit::fixedText(double value) const {
    QString t = QString::number(value, 'f', m_decimals);
    t.replace(u'.', decimalSeparator());
    return t;
}

QString TNumEdit::displayText(double value) const {
    if (!m_showSeparator)
        return fixedText(value);
    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QString t = locale.toString(std::abs(value), 'f', m_decimals);
    return (value < 0 && parseValue(t) != 0) ? QStringLiteral("-") + t : t;
}

void TNumEdit::showValue(double value) {
    if (hasFocus()) {
        setText(fixedText(value));
        selectAll();
    } else {
        setText(displayText(value));
    }
}

void TNumEdit::setValue(double value) {
    showValue(value);
}

void TNumEdit::setDecimals(int decimals) {
    const double value = Value();
    m_decimals = std::max(0, decimals);
    showValue(value);
}

void TNumEdit::setAlignmentMode(Qt::Alignment alignment) {
    setAlignment(alignment | Qt::AlignVCenter);
    if (hasFocus())
        selectAll();
}

void TNumEdit::setShowSeparator(bool show) {
    m_showSeparator = show;
    if (!hasFocus())
        showValue(Value());
}

bool TNumEdit::inRange() const {
    if (m_minValue == 0 && m_maxValue == 0)
        return true;
    const double value = Value();
    return m_minValue <= value && value <= m_maxValue;
}

bool TNumEdit::allSelected() const {
    return hasSelectedText() && selectedText().size() == text().size();
}

void TNumEdit::beep() {
    QApplication::beep();
    emit beeped();
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isPassingFocusChange(event->reason()))
        return;
    setText(fixedText(Value()));
    if (OnEnter)
        runGuarded(this, [this] { OnEnter(this); });
    selectAll();
    m_selectAllOnRelease = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isPassingFocusChange(event->reason()))
        return;
    if (inRange()) {
        setText(displayText(Value()));
        if (OnExit)
            runGuarded(this, [this] { OnExit(this); });
        return;
    }
    if (OnOutOfRange)
        runGuarded(this, [this] { OnOutOfRange(this); });
    else
        beep();
    // The focus is on its way elsewhere; take it back once it arrived.
    QTimer::singleShot(0, this, [this] {
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

void TNumEdit::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (m_selectAllOnRelease) {
        m_selectAllOnRelease = false;
        selectAll();
    }
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    if (OnKeyDown)
        runGuarded(this, [this, event] { OnKeyDown(this, event); });
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
        event->matches(QKeySequence::Cut)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QString typed = event->text();
    const bool isBackspace = event->key() == Qt::Key_Backspace;
    // Keys that type nothing (arrows, Delete, Enter, Tab, Esc) keep their
    // usual meaning; the window's shortcuts see them.
    if (!isBackspace && (typed.isEmpty() || event->key() == Qt::Key_Return ||
                         event->key() == Qt::Key_Enter || event->key() == Qt::Key_Tab ||
                         event->key() == Qt::Key_Escape || event->key() == Qt::Key_Delete)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (isBackspace) {
        if (Value() < 0 && cursorPosition() == 0 && !hasSelectedText()) {
            beep();
            return;
        }
        if (beforeDigitOrBackspace(true))
            backspace();
        return;
    }
    filterKey(typed.at(0));
}

void TNumEdit::filterKey(QChar key) {
    const QChar separator = decimalSeparator();
    if (key == u',' || key == u'.')
        key = separator;
    const bool isMinus = key == u'-';
    if (!key.isDigit() && key != separator && !isMinus) {
        beep();
        return;
    }
    if (!isMinus && Value() < 0 && cursorPosition() == 0 && !hasSelectedText()) {
        beep();
        return;
    }
    if (key == separator && m_decimals == 0) {
        beep();
        return;
    }
    if (isMinus) {
        if (allSelected())
            setText(QStringLiteral("-"));
        else
            toggleSign();
        return;
    }
    if (key == separator) {
        typeDecimalSeparator();
        return;
    }
    if (beforeDigitOrBackspace(false))
        insert(QString(key));
    else
        beep();
}

void TNumEdit::toggleSign() {
    const double value = Value();
    QString t = text();
    int position = cursorPosition();
    if (value < 0 && t.startsWith(u'-')) {
        t.remove(0, 1);
        position = std::max(0, position - 1);
    } else if (value > 0) {
        t.prepend(u'-');
        ++position;
    } else {
        return;
    }
    setText(t);
    setCursorPosition(position);
}

void TNumEdit::typeDecimalSeparator() {
    const QChar separator = decimalSeparator();
    const bool all = allSelected();
    QString t = text();
    const int existing = int(t.indexOf(separator));
    if (existing >= 0 && !all) {
        setCursorPosition(existing + 1);
        return;
    }
    const int position = cursorPosition();
    if (!all && position + m_decimals < t.size()) {
        t.truncate(position + m_decimals);
        setText(t);
        setCursorPosition(position);
    }
    insert(QString(separator));
}

// The decimals are complete and the caret stands among them: a digit takes
// the place of the last decimal; at the end nothing more is typed. Backspace
// only deletes. Returns whether the key may go on.
bool TNumEdit::beforeDigitOrBackspace(bool backspace) {
    QString t = text();
    const int separatorAt = int(t.indexOf(decimalSeparator()));
    const int position = cursorPosition();
    if (separatorAt < 0 || position <= separatorAt || hasSelectedText() ||
        t.size() - separatorAt - 1 < m_decimals)
        return true;
    if (backspace)
        return true;
    if (position == t.size())
        return false;
    t.chop(1);
    setText(t);
    setCursorPosition(position);
    return true;
}

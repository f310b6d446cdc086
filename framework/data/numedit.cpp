#include "framework/data/numedit.h"

#include "framework/data/focusreason.h"
#include "framework/data/modulelocale.h"
#include "framework/ui/guard.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QScopedValueRollback>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace {

QChar decimalSeparator() {
    const QString point = moduleLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

// Only these are digits of a value: a digit of another script would be shown
// but not read.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Whether `text` is the plain number being edited: an optional leading "-",
// digits, at most one decimal separator with at most `decimals` digits after
// it, and at most `maxDigits` significant digits before it. Edits (typing,
// pasting, cutting) that would leave anything else are refused, so the text
// always shows the number it holds.
bool isEditableNumber(const QString& text, int decimals, int maxDigits) {
    const QChar separator = decimalSeparator();
    int integerDigits = 0;
    int decimalDigits = 0;
    bool leadingZeros = true;
    bool separatorSeen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'-' && i == 0)
            continue;
        if (c == separator && !separatorSeen && decimals > 0) {
            separatorSeen = true;
            continue;
        }
        if (!isDigit(c))
            return false;
        if (separatorSeen) {
            ++decimalDigits;
        } else if (c != u'0' || !leadingZeros) {
            leadingZeros = false;
            ++integerDigits;
        }
    }
    return decimalDigits <= decimals && integerDigits <= maxDigits;
}

class NumberValidator : public QValidator {
public:
    explicit NumberValidator(TNumEdit* edit)
        : QValidator(edit)
        , m_edit(edit) {}

    State validate(QString& input, int&) const override {
        // The formatted text shown without the focus is set by the program.
        if (!m_edit->hasFocus())
            return Acceptable;
        return isEditableNumber(input, m_edit->Decimals(), m_edit->MaxDigits()) ? Acceptable
                                                                                : Invalid;
    }

private:
    TNumEdit* m_edit;
};

// A box taking the focus back; the box that loses it to the retake does not
// check its own range then, or two boxes out of range would pass the focus
// to each other for ever.
bool g_retakingFocus = false;

} // namespace

TNumEdit::TNumEdit(QWidget* parent)
    : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setValidator(new NumberValidator(this));
    showValue(0);
}

int TNumEdit::MaxDigits() const {
    return m_maxDigits >= 0 ? m_maxDigits : std::max(1, 15 - m_decimals);
}

double TNumEdit::parseValue(const QString& text) {
    const QChar separator = decimalSeparator();
    QString number = QStringLiteral("0");
    bool separatorSeen = false;
    for (QChar c : text) {
        if (isDigit(c)) {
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
    QLocale locale = moduleLocale();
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
    // Focus that comes back from a menu or another window finds the box as
    // it was left; a window shown with the focus in this box is entered.
    if (isPassingFocusChange(event->reason()) && m_editing)
        return;
    enter();
    m_selectAllOnRelease = event->reason() == Qt::MouseFocusReason;
}

void TNumEdit::enter() {
    m_editing = true;
    setText(fixedText(Value()));
    if (OnEnter)
        runGuarded(this, [this] { OnEnter(this); });
    selectAll();
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isPassingFocusChange(event->reason()))
        return;
    m_editing = false;
    if (g_retakingFocus) {
        setText(displayText(Value()));
        return;
    }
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
    QTimer::singleShot(0, this, &TNumEdit::retakeFocus);
}

void TNumEdit::retakeFocus() {
    {
        const QScopedValueRollback retaking(g_retakingFocus, true);
        setFocus(Qt::OtherFocusReason);
    }
    selectAll();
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
        event->matches(QKeySequence::Cut) || event->matches(QKeySequence::SelectAll)) {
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
    if (!isDigit(key) && key != separator && !isMinus) {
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
    if (!beforeDigitOrBackspace(false)) {
        beep();
        return;
    }
    // A digit beyond the column's size is refused.
    QString after = text();
    if (hasSelectedText())
        after.replace(selectionStart(), selectedText().size(), key);
    else
        after.insert(cursorPosition(), key);
    if (isEditableNumber(after, m_decimals, MaxDigits()))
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

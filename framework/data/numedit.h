#pragma once

#include <QLineEdit>

#include <functional>

// The numeric entry box: accepts a signed number with a fixed number of
// decimals, shows it with thousands separators while it has no focus and as
// plain digits while it is edited, and can keep the focus until the value is
// inside a range. The number is never stored apart from the text.
class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // The text read as a number: its digits and first decimal separator,
    // negative when the text starts with "-".
    double Value() const;
    void setValue(double value);

    int Decimals() const { return m_decimals; }
    void setDecimals(int decimals);

    // Left, right (default) or centred, also while editing.
    Qt::Alignment Alignment() const { return alignment(); }
    void setAlignmentMode(Qt::Alignment alignment);

    // Digits allowed before the decimal separator: what the column holds
    // (numeric(10) with no decimals: 10). By default as many as a double
    // keeps exactly, 15 less the decimals; more are refused when typed or
    // pasted.
    int MaxDigits() const;
    void setMaxDigits(int digits) { m_maxDigits = digits; }

    bool ShowSeparator() const { return m_showSeparator; }
    void setShowSeparator(bool show);

    // Both 0: no range.
    double MinValue() const { return m_minValue; }
    double MaxValue() const { return m_maxValue; }
    void setMinValue(double value) { m_minValue = value; }
    void setMaxValue(double value) { m_maxValue = value; }
    bool inRange() const;

    // Events, run through the guard. OnOutOfRange replaces the beep when the
    // focus leaves with a value outside the range (OnExit is not run then).
    std::function<void(TNumEdit*)> OnOutOfRange;
    std::function<void(QObject* sender)> OnEnter;
    std::function<void(QObject* sender)> OnExit;
    std::function<void(QObject* sender, QKeyEvent* event)> OnKeyDown;

    // Text parsing as Value() does, for any text. Only the digits 0 to 9
    // count (no other script's).
    static double parseValue(const QString& text);

signals:
    // A key was refused or the range check failed without OnOutOfRange.
    void beeped();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void beep();
    QString fixedText(double value) const;
    QString displayText(double value) const;
    void showValue(double value);
    bool allSelected() const;
    // Key rules for one typed character: applied, or refused with a beep.
    void filterKey(QChar key);
    void toggleSign();
    void typeDecimalSeparator();
    bool beforeDigitOrBackspace(bool backspace);
    // Takes the focus back after leaving out of range.
    void retakeFocus();
    // The user's entering and leaving, as opposed to focus that passes by.
    void enter();

    int m_decimals = 2;
    bool m_showSeparator = true;
    double m_minValue = 0;
    double m_maxValue = 0;
    int m_maxDigits = -1;
    bool m_selectAllOnRelease = false;
    // Between the user's entering and leaving: the text is the plain number.
    bool m_editing = false;
};

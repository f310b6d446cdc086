/*
 * Binds a masked date line edit to one field through FieldLink: the field's date is shown as
 * day/month/year, and on write the typed text goes into the field, or a null string when no digit
 * was typed.
 */
#include "framework/data/dbdateedit.h"

#include "framework/data/dataset.h"

#include <algorithm>

namespace {
// Used both to parse the text in date() and to show a date in setDate(), so it must match the
// mask's digit groups.
const QString kFormat = QStringLiteral("dd/MM/yyyy");
}

TDBDateEdit::TDBDateEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_link(
          this, this, [this] { showField(); },
          [this] { field()->setValue(isEmpty() ? QString() : text()); }) {
    setInputMask(QStringLiteral("99/99/9999;_"));
    connect(this, &QLineEdit::textEdited, this, [this] { m_link.lineEditChanged(this); });
}

void TDBDateEdit::setDataField(TDataSet* dataSet, const QString& fieldName) {
    m_link.bind(dataSet, fieldName);
}

// Only digits count, so a box showing just the mask's separators and blanks is empty.
bool TDBDateEdit::isEmpty() const {
    const QString t = text();
    return std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

QDate TDBDateEdit::date() const {
    return QDate::fromString(text(), kFormat);
}

void TDBDateEdit::setDate(const QDate& date) {
    if (date.isValid())
        setText(date.toString(kFormat));
    else
        clear();
}

void TDBDateEdit::showField() {
    if (!m_link.isBound())
        return;
    const TField* f = field();
    // An unbound or null field empties the box; a date-time field shows only its date part.
    setDate(f && !f->isNull() ? f->asDateTime().date() : QDate());
}

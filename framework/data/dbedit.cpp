/*
 * Binds a line edit to one field through FieldLink, which calls showField to fill it and writes
 * text() into the field.
 */
#include "framework/data/dbedit.h"

#include "framework/data/dataset.h"

TDBEdit::TDBEdit(QWidget* parent)
    : QLineEdit(parent)
    , m_link(
          this, this, [this] { showField(); }, [this] { field()->setValue(text()); }) {
    connect(this, &QLineEdit::textEdited, this, [this] { m_link.lineEditChanged(this); });
}

void TDBEdit::setDataField(TDataSet* dataSet, const QString& fieldName) {
    m_link.bind(dataSet, fieldName);
}

void TDBEdit::showField() {
    if (!m_link.isBound())
        return;
    const TField* f = field();
    // Focused, the editable plain string is shown; unfocused, the field's formatted display text.
    setText(!f ? QString() : hasFocus() ? f->asString() : f->displayText());
}

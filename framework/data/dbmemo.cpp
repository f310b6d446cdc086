/*
 * Binds a plain-text editor to one field through a FieldLink, whose callbacks show the field's
 * text and write the whole text back. Typing marks the link as modified, and m_showing mutes the
 * change handler while the program itself sets the text.
 */
#include "framework/data/dbmemo.h"

#include "framework/data/dataset.h"

TDBMemo::TDBMemo(QWidget* parent)
    : QPlainTextEdit(parent)
    , m_link(
          this, this, [this] { showField(); }, [this] { field()->setValue(toPlainText()); }) {
    connect(this, &QPlainTextEdit::textChanged, this, &TDBMemo::onTextChanged);
}

void TDBMemo::setDataField(TDataSet* dataSet, const QString& fieldName) {
    m_link.bind(dataSet, fieldName);
}

void TDBMemo::showField() {
    if (!m_link.isBound())
        return;
    const TField* f = field();
    m_showing = true;
    setPlainText(f ? f->asString() : QString());
    m_showing = false;
}

void TDBMemo::onTextChanged() {
    // Only the user's first change of an edit starts a user change; later keystrokes, program
    // updates and refreshes pass through.
    if (m_showing || m_link.isRefreshing() || !m_link.isBound() || m_link.isModified())
        return;
    const QString typed = toPlainText();
    const int cursor = textCursor().position();
    // If the link refuses the change, the field's value is shown again.
    if (!m_link.beginUserChange()) {
        m_link.refresh();
        return;
    }
    // If starting the change replaced the text, the typed text and the caret position are put
    // back.
    if (toPlainText() != typed) {
        m_showing = true;
        setPlainText(typed);
        QTextCursor c = textCursor();
        c.setPosition(cursor);
        setTextCursor(c);
        m_showing = false;
    }
    m_link.setModified(true);
}

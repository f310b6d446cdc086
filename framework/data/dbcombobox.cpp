/*
 * A combo box bound to one field through FieldLink. A choice from the list starts a change on the
 * data set and is written at once; text typed into an editable box goes through lineEditChanged
 * and is written when the link writes its pending value.
 */
#include "framework/data/dbcombobox.h"

#include "framework/data/dataset.h"
#include "framework/ui/guard.h"

#include <QLineEdit>

TDBComboBox::TDBComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_link(
          this, this, [this] { showField(); }, [this] { field()->setValue(currentText()); }) {
    connect(this, &QComboBox::activated, this, &TDBComboBox::onActivated);
}

void TDBComboBox::setDataField(TDataSet* dataSet, const QString& fieldName) {
    m_link.bind(dataSet, fieldName);
    // UniqueConnection keeps a second setDataField from connecting the same handler twice.
    if (lineEdit())
        connect(
            lineEdit(), &QLineEdit::textEdited, this,
            [this] { m_link.lineEditChanged(lineEdit()); }, Qt::UniqueConnection);
}

void TDBComboBox::showField() {
    if (!m_link.isBound())
        return;
    const TField* f = field();
    const QString text = f ? f->asString() : QString();
    if (isEditable())
        setEditText(text);
    else
        setCurrentIndex(findText(text));
}

void TDBComboBox::onActivated() {
    if (!m_link.isBound())
        return;
    // Taken before beginUserChange, because starting an insert refreshes the box with the empty
    // new row.
    const QString chosen = currentText();
    if (!m_link.beginUserChange()) {
        m_link.refresh();
        return;
    }
    if (isEditable())
        setEditText(chosen);
    else
        setCurrentIndex(findText(chosen));
    m_link.setModified(true);
    runGuarded(this, [this] { m_link.writePending(); });
}

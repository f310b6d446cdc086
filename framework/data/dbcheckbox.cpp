/*
 * A check box bound to one field through FieldLink, which calls showField to show the field and
 * the write lambda to store ValueChecked or ValueUnchecked. A click must first start a change on
 * the data set; it is then marked modified and written at once.
 */
#include "framework/data/dbcheckbox.h"

#include "framework/data/dataset.h"
#include "framework/ui/guard.h"

TDBCheckBox::TDBCheckBox(QWidget* parent)
    : QCheckBox(parent)
    , m_link(
          this, this, [this] { showField(); },
          [this] { field()->setValue(isChecked() ? ValueChecked : ValueUnchecked); }) {
    connect(this, &QCheckBox::clicked, this, &TDBCheckBox::onClicked);
}

void TDBCheckBox::setDataField(TDataSet* dataSet, const QString& fieldName) {
    m_link.bind(dataSet, fieldName);
}

void TDBCheckBox::showField() {
    if (!m_link.isBound())
        return;
    const TField* f = field();
    // A null field or any other text, such as "", shows unchecked.
    setChecked(f && f->asString().compare(ValueChecked, Qt::CaseInsensitive) == 0);
}

void TDBCheckBox::onClicked(bool checked) {
    if (!m_link.isBound())
        return;
    if (!m_link.beginUserChange()) {
        // No change could start, so the box returns to the field's value and the click is undone.
        m_link.refresh();
        return;
    }
    // Starting an insert shows the empty new row: keep the click.
    setChecked(checked);
    m_link.setModified(true);
    runGuarded(this, [this] { m_link.writePending(); });
}

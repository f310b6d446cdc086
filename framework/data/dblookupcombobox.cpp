/*
 * Binds a combo box to a key field, with its items taken from a second, list data set: each item
 * shows the list field's display text and holds the key field's value as item data. A choice by
 * the user puts the bound data set into Edit, writes the chosen key at once and moves the list
 * data set to that key. When the bound field changes, showField selects the item whose key
 * matches.
 */
#include "framework/data/dblookupcombobox.h"

#include "framework/data/dataset.h"
#include "framework/data/fieldvalue.h"
#include "framework/ui/guard.h"

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_link(
          this, this, [this] { showField(); }, [this] { field()->setValue(KeyValue()); }) {
    connect(this, &QComboBox::activated, this, &TDBLookupComboBox::onActivated);
}

void TDBLookupComboBox::setDataField(TDataSet* dataSet, const QString& fieldName) {
    m_link.bind(dataSet, fieldName);
}

void TDBLookupComboBox::setListSource(TDataSet* list, const QString& keyField,
                                      const QString& listField) {
    if (m_list)
        disconnect(m_list, nullptr, this, nullptr);
    m_list = list;
    m_keyField = keyField;
    m_listField = listField;
    if (list) {
        // The list follows the rows of its data set, not its current row.
        connect(list, &TDataSet::reset, this, &TDBLookupComboBox::fillList);
        connect(list, &TDataSet::rowInserted, this, &TDBLookupComboBox::fillList);
        connect(list, &TDataSet::rowRemoved, this, &TDBLookupComboBox::fillList);
        connect(list, &TDataSet::rowChanged, this, &TDBLookupComboBox::fillList);
    }
    fillList();
}

void TDBLookupComboBox::fillList() {
    // The current key is saved before clearing and selected again after refilling, so the choice
    // survives when the key is still in the list.
    const QVariant key = KeyValue();
    clear();
    const TField* keyField = m_list ? m_list->findField(m_keyField) : nullptr;
    const TField* listField = m_list ? m_list->findField(m_listField) : nullptr;
    // Without a list data set, or when either field is missing, the combo stays empty.
    if (keyField && listField) {
        for (int row = 0; row < m_list->recordCount(); ++row) {
            addItem(listField->displayText(m_list->valueAt(row, listField->index())),
                    m_list->valueAt(row, keyField->index()));
        }
    }
    setKeyValue(key);
}

QVariant TDBLookupComboBox::KeyValue() const {
    // No current item gives a null value, so writing it stores null.
    return currentIndex() < 0 ? QVariant() : currentData();
}

void TDBLookupComboBox::setKeyValue(const QVariant& key) {
    int found = -1;
    // A null key matches nothing; the loop stops at the first match, and -1 shows no item.
    for (int i = 0; i < count() && found < 0 && !isNullValue(key); ++i) {
        if (sameValue(itemData(i), key))
            found = i;
    }
    setCurrentIndex(found);
    locateInList();
}

void TDBLookupComboBox::locateInList() {
    if (m_list && m_list->isActive() && currentIndex() >= 0)
        m_list->locate(m_keyField, currentData());
}

void TDBLookupComboBox::showField() {
    if (!m_link.isBound())
        return;
    const TField* f = field();
    setKeyValue(f ? f->value() : QVariant());
}

void TDBLookupComboBox::onActivated() {
    runGuarded(this, [this] {
        locateInList();
        if (m_link.isBound()) {
            const int chosen = currentIndex();
            // When Edit is refused, the field's value is shown again, undoing the choice, and
            // OnCloseUp is not called.
            if (!m_link.beginUserChange()) {
                m_link.refresh();
                return;
            }
            // The chosen item is restored in case entering Edit refilled the control from the
            // field.
            setCurrentIndex(chosen);
            m_link.setModified(true);
            // The key is written right away, not when the focus leaves.
            m_link.writePending();
        }
        if (OnCloseUp)
            OnCloseUp(this);
    });
}

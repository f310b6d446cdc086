#pragma once

#include "framework/data/dbcontrol.h"

#include <QComboBox>
#include <QPointer>
#include <QVariant>

// A drop-down list of the rows of a list data set: shows ListField, stands
// for KeyField. Choosing a row sets KeyValue, moves the list data set to that
// row, writes the key into the bound field (when bound) and runs OnCloseUp.
class TDBLookupComboBox : public QComboBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);

    void setDataField(TDataSet* dataSet, const QString& fieldName) override;
    TDataSet* dataSet() const override { return m_link.dataSet(); }
    QString dataField() const override { return m_link.fieldName(); }
    TField* field() const override { return m_link.field(); }
    void updateRecord() override { m_link.writePending(); }

    void setListSource(TDataSet* list, const QString& keyField, const QString& listField);
    TDataSet* listSource() const { return m_list; }

    // The chosen row's key; null when no row is chosen.
    QVariant KeyValue() const;
    // Chooses the row with that key (none when no row has it).
    void setKeyValue(const QVariant& key);

    std::function<void(QObject* sender)> OnCloseUp;

private:
    void fillList();
    void showField();
    void locateInList();
    void onActivated();

    FieldLink m_link;
    QPointer<TDataSet> m_list;
    QString m_keyField;
    QString m_listField;
};

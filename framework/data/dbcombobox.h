#pragma once

#include "framework/data/dbcontrol.h"

#include <QComboBox>

// A combo box on one text field. A choice from the list is written into the
// field at once; text typed into an editable box is written like TDBEdit.
class TDBComboBox : public QComboBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBComboBox(QWidget* parent = nullptr);

    void setDataField(TDataSet* dataSet, const QString& fieldName) override;
    TDataSet* dataSet() const override { return m_link.dataSet(); }
    QString dataField() const override { return m_link.fieldName(); }
    TField* field() const override { return m_link.field(); }
    void updateRecord() override { m_link.writePending(); }

private:
    void showField();
    void onActivated();

    FieldLink m_link;
};

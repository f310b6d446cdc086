#pragma once

#include "framework/data/dbcontrol.h"

#include <QCheckBox>

// A check box on one field: checked when the field's text equals
// ValueChecked (case-insensitive); a click writes ValueChecked or
// ValueUnchecked into the field at once.
class TDBCheckBox : public QCheckBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget* parent = nullptr);

    void setDataField(TDataSet* dataSet, const QString& fieldName) override;
    TDataSet* dataSet() const override { return m_link.dataSet(); }
    QString dataField() const override { return m_link.fieldName(); }
    TField* field() const override { return m_link.field(); }
    void updateRecord() override { m_link.writePending(); }

    QString ValueChecked = QStringLiteral("1");
    QString ValueUnchecked = QStringLiteral("0");

private:
    void showField();
    void onClicked(bool checked);

    FieldLink m_link;
};

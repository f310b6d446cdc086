#pragma once

#include "framework/data/dbcontrol.h"

#include <QLineEdit>

// A line edit on one field: shows the field's display text, the plain text
// while focused; typing puts the data set into Edit; the text is written into
// the field when the focus leaves (or before the record is posted).
class TDBEdit : public QLineEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent = nullptr);

    void setDataField(TDataSet* dataSet, const QString& fieldName) override;
    TDataSet* dataSet() const override { return m_link.dataSet(); }
    QString dataField() const override { return m_link.fieldName(); }
    TField* field() const override { return m_link.field(); }
    void updateRecord() override { m_link.writePending(); }

private:
    void showField();

    FieldLink m_link;
};

#pragma once

#include "framework/data/dbcontrol.h"

#include <QPlainTextEdit>

// A multi-line text on one field; Enter stays in it. Writes like TDBEdit.
class TDBMemo : public QPlainTextEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);

    void setDataField(TDataSet* dataSet, const QString& fieldName) override;
    TDataSet* dataSet() const override { return m_link.dataSet(); }
    QString dataField() const override { return m_link.fieldName(); }
    TField* field() const override { return m_link.field(); }
    void updateRecord() override { m_link.writePending(); }

private:
    void showField();
    void onTextChanged();

    FieldLink m_link;
    bool m_showing = false;
};

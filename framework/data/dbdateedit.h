#pragma once

#include "framework/data/dbcontrol.h"

#include <QDate>
#include <QLineEdit>

// A date typed as "dd/mm/yyyy" through a mask; it may be empty. Bound to a
// date or date-time field it writes like TDBEdit (empty gives null); unbound
// it is a plain date box read with date().
class TDBDateEdit : public QLineEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBDateEdit(QWidget* parent = nullptr);

    void setDataField(TDataSet* dataSet, const QString& fieldName) override;
    TDataSet* dataSet() const override { return m_link.dataSet(); }
    QString dataField() const override { return m_link.fieldName(); }
    TField* field() const override { return m_link.field(); }
    void updateRecord() override { m_link.writePending(); }

    // No digit typed.
    bool isEmpty() const;
    // The typed date; invalid when empty, incomplete or no date.
    QDate date() const;
    // An invalid date empties the box.
    void setDate(const QDate& date);

private:
    void showField();

    FieldLink m_link;
};

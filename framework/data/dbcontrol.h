#pragma once

// QPointer needs the complete data set type.
#include "framework/data/dataset.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QKeyEvent;
class QLineEdit;
class QWidget;
class TField;

// What every data-aware control offers the screens: its binding to one field
// of a data set, its enter and exit handlers (run through the guard; a screen
// may detach OnExit for a while, as the detail screens do before saving),
// and writing of a pending text into the field.
class TDBControl {
public:
    virtual ~TDBControl() = default;

    virtual void setDataField(TDataSet* dataSet, const QString& fieldName) = 0;
    virtual TDataSet* dataSet() const = 0;
    virtual QString dataField() const = 0;
    // The bound field of the open data set, or nullptr.
    virtual TField* field() const = 0;
    // Writes what the user typed since the control last showed the field;
    // throws EDataSetError when the text does not fit the field.
    virtual void updateRecord() = 0;

    std::function<void(QObject* sender)> OnEnter;
    std::function<void(QObject* sender)> OnExit;
    // Every key pressed in the control, before the control handles it (F3
    // runs the lookup beside a code field).
    std::function<void(QObject* sender, QKeyEvent* event)> OnKeyDown;
};

// The link between a control and its field, shared by every data-aware
// control: follows the data set (row moves, restored records, writes of this
// field) and asks the control to show the field again; registers the control
// as a writer of its pending text before posts; starts the Edit state when
// the user changes the control; runs the enter and exit handling when the
// user moves the focus (a text the field refuses is reported and the focus
// goes back to the control).
class FieldLink : public QObject {
    Q_OBJECT
public:
    FieldLink(QWidget* control, TDBControl* handlers, std::function<void()> refresh,
              std::function<void()> write);

    void bind(TDataSet* dataSet, const QString& fieldName);
    TDataSet* dataSet() const { return m_dataSet; }
    const QString& fieldName() const { return m_fieldName; }
    bool isBound() const { return m_dataSet && !m_fieldName.isEmpty(); }
    TField* field() const;

    // The control was changed by the user: puts the data set into Edit (or
    // Insert when empty). False when that is refused (closed data set, a
    // BeforeEdit that throws); the refusal is reported through the guard.
    bool beginUserChange();
    bool isModified() const { return m_modified; }
    void setModified(bool modified) { m_modified = modified; }
    // True while the control is being filled from the field.
    bool isRefreshing() const { return m_refreshing; }

    // The user changed a line edit: edit state, keeping what was typed.
    void lineEditChanged(QLineEdit* edit);

    // Writes the pending change, if any (record writer, focus leaving).
    void writePending();

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void enter();
    void exit();

    QWidget* m_control;
    TDBControl* m_handlers;
    std::function<void()> m_refresh;
    std::function<void()> m_write;
    QPointer<TDataSet> m_dataSet;
    QString m_fieldName;
    QList<QMetaObject::Connection> m_connections;
    bool m_modified = false;
    bool m_refreshing = false;
};

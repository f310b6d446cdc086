/*
 * FieldLink joins a control to one field. bind connects the data set's row and field signals to
 * refresh and registers writePending as a record writer, so the data set can collect pending input
 * before a post. User input sets m_modified; writePending hands it to the control's write callback
 * on focus loss or when the data set asks. refresh clears m_modified, and m_refreshing keeps the
 * control's own refresh from counting as user input.
 */
#include "framework/data/dbcontrol.h"

#include "framework/data/dataset.h"
#include "framework/ui/guard.h"

#include "framework/data/focusreason.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

FieldLink::FieldLink(QWidget* control, TDBControl* handlers, std::function<void()> refresh,
                     std::function<void()> write)
    : QObject(control)
    , m_control(control)
    , m_handlers(handlers)
    , m_refresh(std::move(refresh))
    , m_write(std::move(write)) {
    control->installEventFilter(this);
}

bool FieldLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_control && event->type() == QEvent::KeyPress && m_handlers->OnKeyDown) {
        runGuarded(m_control,
                   [&] { m_handlers->OnKeyDown(m_control, static_cast<QKeyEvent*>(event)); });
        // The key event is not consumed, so the control still handles it after OnKeyDown.
        return QObject::eventFilter(watched, event);
    }
    if (watched == m_control &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
        !isPassingFocusChange(static_cast<QFocusEvent*>(event)->reason())) {
        if (event->type() == QEvent::FocusIn)
            enter();
        else
            exit();
    }
    return QObject::eventFilter(watched, event);
}

void FieldLink::lineEditChanged(QLineEdit* edit) {
    // Changes made while the link itself refreshes the control are not user input.
    if (m_refreshing || !isBound())
        return;
    // Text and cursor are saved first, because beginUserChange may refresh the control with an
    // empty new row.
    const QString typed = edit->text();
    const int cursor = edit->cursorPosition();
    if (!beginUserChange()) {
        refresh();
        return;
    }
    // Starting an insert shows the empty new row: keep what was typed.
    if (edit->text() != typed) {
        edit->setText(typed);
        edit->setCursorPosition(cursor);
    }
    m_modified = true;
}

void FieldLink::bind(TDataSet* dataSet, const QString& fieldName) {
    // Drops the old data set's signals and writer, so a previous binding no longer drives this
    // control.
    for (const auto& c : m_connections)
        disconnect(c);
    m_connections.clear();
    if (m_dataSet)
        m_dataSet->removeRecordWriter(this);
    m_dataSet = dataSet;
    m_fieldName = fieldName;
    m_modified = false;
    if (dataSet) {
        m_connections << connect(dataSet, &TDataSet::currentRowChanged, this, &FieldLink::refresh)
                      << connect(dataSet, &TDataSet::recordChanged, this, &FieldLink::refresh)
                      << connect(dataSet, &TDataSet::fieldChanged, this, [this](int index) {
                             const TField* f = field();
                             // Only a write to this link's own field refreshes it.
                             if (f && f->index() == index)
                                 refresh();
                         });
        dataSet->addRecordWriter(this, [this] { writePending(); });
    }
    refresh();
}

TField* FieldLink::field() const {
    if (!isBound() || !m_dataSet->isActive())
        return nullptr;
    // Looked up by name on each call, since a data set's fields exist only between open and close.
    return m_dataSet->findField(m_fieldName);
}

void FieldLink::refresh() {
    m_refreshing = true;
    // Showing the field's value discards any text not yet written.
    m_modified = false;
    m_refresh();
    m_refreshing = false;
}

bool FieldLink::beginUserChange() {
    if (!isBound())
        return true;
    // Without an open data set there is nothing to change: the control
    // behaves as read-only.
    if (!m_dataSet->isActive()) {
        QApplication::beep();
        return false;
    }
    runGuarded(m_control, [this] { m_dataSet->edit(); });
    // The result is judged by the state after edit(), not by the call itself: anything other than
    // Edit or Insert refuses the change.
    const DataSetState state = m_dataSet ? m_dataSet->state() : DataSetState::Inactive;
    return state == DataSetState::Edit || state == DataSetState::Insert;
}

void FieldLink::writePending() {
    if (!m_modified || !field())
        return;
    // A post or cancel may have left the data set in Browse since the text was typed, so editing
    // starts again before writing.
    if (m_dataSet->state() == DataSetState::Browse)
        m_dataSet->edit();
    m_write();
    // Cleared only after a successful write; if m_write throws, the input stays pending.
    m_modified = false;
}

// A field shows its plain text while focused and its display text otherwise.
void FieldLink::enter() {
    if (isBound() && !m_modified)
        refresh();
    if (m_handlers->OnEnter)
        runGuarded(m_control, [this] { m_handlers->OnEnter(m_control); });
}

void FieldLink::exit() {
    try {
        writePending();
    } catch (...) {
        reportException(m_control, std::current_exception());
        // Focus is put back on the next event-loop pass, after the current focus change is done;
        // returning early keeps the rejected text on screen.
        QTimer::singleShot(0, m_control, [c = m_control] { c->setFocus(Qt::OtherFocusReason); });
        return;
    }
    if (isBound() && !m_modified)
        refresh();
    if (m_handlers->OnExit)
        runGuarded(m_control, [this] { m_handlers->OnExit(m_control); });
}

#include "framework/ui/form.h"

#include "framework/data/dbgrid.h"
#include "framework/ui/guard.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

bool isMemo(const QWidget* w)
{
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
}

// Lays out `window` for the texts it holds now, innermost layouts first: Qt
// would pass a change up one level per turn of the event loop.
void settleLayouts(QWidget* window) {
    QList<QWidget*> widgets{window};
    widgets += window->findChildren<QWidget*>(); // every parent before its children
    for (auto w = widgets.rbegin(); w != widgets.rend(); ++w) {
        if (QLayout* layout = (*w)->layout()) {
            layout->invalidate();
            layout->activate();
        }
    }
}

} // namespace

// Keys of an item grid's menu: the grid takes them from the window's
// shortcuts (a Ctrl+Del of the grid is not the window's) and triggers the item.
class TForm::ItemMenuKeys : public QObject {
public:
    explicit ItemMenuKeys(TForm* form)
        : QObject(form)
        , m_form(form)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        QAction* item = m_form->itemMenuAction(watched, static_cast<QKeyEvent*>(event));
        if (!item)
            return false;
        event->accept();
        if (event->type() == QEvent::KeyPress)
            item->trigger();
        return true;
    }

private:
    TForm* m_form;
};

TForm::TForm(QWidget* parent)
    : QDialog(parent)
    , m_itemMenuKeys(new ItemMenuKeys(this))
{
    OnShow = [this] { FormShow(); };
    // Right-clicks that no control handles open the window's menu, if any.
    setContextMenuPolicy(Qt::NoContextMenu);
}

TForm::~TForm()
{
    // QDialog's destructor still hides the window and deletes the grids; this
    // part of the object is gone by then.
    for (QObject* grid : m_itemMenus.keys())
        disconnect(grid, &QObject::destroyed, this, nullptr);
    if (m_keyPreview)
        qApp->removeEventFilter(this);
}

void TForm::setBorder(bool sizeable, bool minimize, bool maximize)
{
    m_sizeable = sizeable;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    if (!sizeable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    setWindowFlags(flags);
}

void TForm::placeOnFirstShow()
{
    if (m_placed)
        return;
    m_placed = true;
    if (!m_sizeable)
        setFixedSize(size());
    // Centred on the screen; a window with a parent is centred on it by QDialog.
    if (!parentWidget()) {
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
}

void TForm::setKeyPreview(bool on)
{
    if (on == m_keyPreview)
        return;
    m_keyPreview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void TForm::bindMenuItem(QAction* item, QAbstractButton* button)
{
    addAction(item);
    item->setShortcutContext(Qt::WindowShortcut);
    connect(item, &QAction::triggered, button, [button] { button->click(); });
}

void TForm::attachItemMenu(QWidget* grid, QMenu* menu)
{
    m_itemMenus.insert(grid, menu);
    grid->installEventFilter(m_itemMenuKeys);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid, &QWidget::customContextMenuRequested, menu,
            [grid, menu](const QPoint& at) { menu->popup(grid->mapToGlobal(at)); });
    connect(grid, &QObject::destroyed, this, [this, grid] { m_itemMenus.remove(grid); });
}

QAction* TForm::itemMenuAction(QObject* grid, const QKeyEvent* key) const
{
    const QMenu* menu = m_itemMenus.value(grid);
    if (!menu)
        return nullptr;
    const QKeySequence pressed(key->keyCombination());
    for (QAction* item : menu->actions()) {
        if (!item->isEnabled() || item->isSeparator())
            continue;
        for (const QKeySequence& shortcut : item->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch)
                return item;
    }
    return nullptr;
}

void TForm::setPopupMenu(QMenu* menu)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& at) { menu->popup(mapToGlobal(at)); });
}

void TForm::reject()
{
    // Esc and the like go through the close handler; QDialog's own closing
    // ends in reject() as well and must then really hide the window.
    if (m_closing)
        QDialog::reject();
    else
        close();
}

bool TForm::FormKeyPress(QKeyEvent* event)
{
    Q_UNUSED(event);
    return false;
}

bool TForm::applyEnterRule(QKeyEvent* event, bool memoKeepsEnter)
{
    if (!isEnter(event) || event->modifiers() & ~Qt::KeypadModifier)
        return false;
    QWidget* focused = focusWidget();
    if (auto* grid = qobject_cast<TDBGrid*>(focused)) {
        grid->moveToNextColumn();
        return false;
    }
    if (memoKeepsEnter && isMemo(focused))
        return false;
    focusNextPrevChild(true);
    return true;
}

void TForm::showEvent(QShowEvent* event)
{
    placeOnFirstShow();
    QDialog::showEvent(event);
    // A window restored from the task bar is not shown anew.
    if (event->spontaneous())
        return;
    runGuarded(this, [this] {
        if (OnShow)
            OnShow();
    });
    runGuarded(this, [this] { FormActivate(); });
}

void TForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    bool failed = true;
    runGuarded(this, [&] {
        FormClose(canClose);
        failed = false;
    });
    if (failed || !canClose) {
        event->ignore();
        return;
    }
    m_closing = true;
    QDialog::closeEvent(event);
    m_closing = false;
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    // With key preview the filter has already offered the key; without it the
    // window sees only keys sent to itself, not those its controls passed on.
    bool consumed = false;
    if (!m_keyPreview && (!focusWidget() || focusWidget() == this))
        runGuarded(this, [&] { consumed = FormKeyPress(event); });
    if (!consumed)
        QDialog::keyPressEvent(event);
}

void TForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // A window fixed at its first size grows to hold its captions in the
        // new language (after the controls that translate themselves).
        if (!m_sizeable && m_placed)
            QTimer::singleShot(0, this, [this] {
                settleLayouts(this);
                setFixedSize(size().expandedTo(minimumSizeHint()));
            });
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        runGuarded(this, [this] { FormActivate(); });
    QDialog::changeEvent(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isVisible())
        return QDialog::eventFilter(watched, event);
    // A key travels from the focused control up to the window; it is offered
    // once, when it reaches its first receiver inside this window.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (watched != first || first->window() != this)
        return QDialog::eventFilter(watched, event);
    // A key of the focused grid's item menu is the grid's (see ItemMenuKeys).
    if (itemMenuAction(first, static_cast<QKeyEvent*>(event)))
        return false;
    bool consumed = false;
    runGuarded(this, [&] { consumed = FormKeyPress(static_cast<QKeyEvent*>(event)); });
    return consumed;
}

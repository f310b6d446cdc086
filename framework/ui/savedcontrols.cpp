#include "framework/ui/savedcontrols.h"

#include "framework/data/dbgrid.h"

#include <QAction>
#include <QTabBar>
#include <QToolButton>

namespace {

// Commands are the screen's own tool buttons, not those that widgets such as
// line edits, calendars or tab bars build into themselves.
bool isCommandButton(const QToolButton* b)
{
    return qstrcmp(b->metaObject()->className(), "QToolButton") == 0
           && !qobject_cast<const QTabBar*>(b->parentWidget());
}

// Menu items are the screen's named actions, not a widget's built-in ones.
bool isMenuItem(const QAction* a)
{
    const QString name = a->objectName();
    return !name.isEmpty() && !name.startsWith("_q_") && !name.startsWith("qt_");
}

} // namespace

void SavedControls::saveAndLock(QWidget* window, const QObject* closeButton,
                                const QObject* closeItem, std::function<void()>& showHandler)
{
    // Saving twice would save the locked states over the real ones.
    if (m_saved)
        return;
    m_saved = true;
    m_showHandler = std::exchange(showHandler, nullptr);
    for (QToolButton* b : window->findChildren<QToolButton*>()) {
        if (b == closeButton || !isCommandButton(b))
            continue;
        m_entries.push_back({b, b->isEnabled()});
        b->setEnabled(false);
    }
    for (QAction* a : window->findChildren<QAction*>()) {
        if (a == closeItem || !isMenuItem(a))
            continue;
        m_entries.push_back({a, a->isEnabled()});
        a->setEnabled(false);
    }
    for (TDBGrid* grid : window->findChildren<TDBGrid*>()) {
        m_entries.push_back({grid, grid->isReadOnly()});
        grid->setReadOnly(true);
    }
}

void SavedControls::restore(std::function<void()>& showHandler)
{
    if (!m_saved)
        return;
    showHandler = std::move(m_showHandler);
    for (const Entry& e : m_entries) {
        if (auto* b = qobject_cast<QToolButton*>(e.component))
            b->setEnabled(e.state);
        else if (auto* a = qobject_cast<QAction*>(e.component))
            a->setEnabled(e.state);
        else if (auto* grid = qobject_cast<TDBGrid*>(e.component))
            grid->setReadOnly(e.state);
    }
    m_entries.clear();
    m_showHandler = nullptr;
    m_saved = false;
}

#pragma once

#include <QPointer>

#include <functional>
#include <vector>

class QAction;
class QToolButton;
class QWidget;

// View-only mode of a detail screen: its commands (tool buttons and menu
// items) are disabled and its grids made read-only, all but the close
// command, and the window's show handler is put aside; restoring gives every
// one its former state back.
class SavedControls {
public:
    // Saves and disables the window's commands except the two close commands,
    // and makes its grids read-only. `showHandler` is taken away from the
    // window and kept.
    void saveAndLock(QWidget* window, const QObject* closeButton, const QObject* closeItem,
                     std::function<void()>& showHandler);

    // Gives everything saved its state back (the show handler to
    // `showHandler`) and forgets it. Nothing happens when nothing is saved.
    void restore(std::function<void()>& showHandler);

    // Used entries, the show handler's counted: 0 when nothing is saved.
    int count() const { return m_saved ? 1 + int(m_entries.size()) : 0; }

private:
    struct Entry {
        QPointer<QObject> component;
        bool state = true; // enabled, or read-only for a grid
    };

    bool m_saved = false;
    std::function<void()> m_showHandler;
    std::vector<Entry> m_entries;
};

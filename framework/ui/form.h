#pragma once

#include <QDialog>
#include <QHash>

#include <functional>

class QAbstractButton;
class QAction;
class QKeyEvent;
class QMenu;

// The window every screen derives from. It gives a screen the life-cycle of
// the desktop forms it replaces: a replaceable show handler run at each
// showing, a close handler that may refuse, key preview for the Enter rule,
// retranslation on a language change, and every one of these run through the
// guard so that nothing escapes into the event loop.
//
// A screen works modally (exec()) or not (show()). Esc closes it through the
// close handler, never around it.
class TForm : public QDialog {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Run at every showing; by default FormShow(). A screen may save and
    // remove it (view-only mode) and give it back later.
    std::function<void()> OnShow;

    // With key preview the window sees every key pressed in it before the
    // focused control does (FormKeyPress).
    bool keyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);

    // Border: sizeable or fixed at the size it has when shown, and which of
    // the minimise and maximise icons it offers (the system menu always).
    void setBorder(bool sizeable, bool minimize, bool maximize);

    // Shows a menu item's shortcut in the window, and makes it click `button`
    // (which does nothing while the button is disabled).
    void bindMenuItem(QAction* item, QAbstractButton* button);

    // Gives `grid` the context menu `menu`; the menu items' shortcuts work
    // while the grid has the focus, before the window's own.
    void attachItemMenu(QWidget* grid, QMenu* menu);

public slots:
    void reject() override;

protected:
    virtual void FormShow() {}
    // Run after each showing and whenever the window becomes active.
    virtual void FormActivate() {}
    // Decides whether the window may close; an exception keeps it open.
    virtual void FormClose(bool& canClose) { Q_UNUSED(canClose); }
    // Returns true when the key was consumed.
    virtual bool FormKeyPress(QKeyEvent* event);
    // Texts of the window in the active language; overrides call the base.
    virtual void retranslateUi() {}

    // The Enter rule shared by the bases: Enter in a data grid moves to the next
    // column (wrapping, and the grid still sees the key); Enter in a memo is
    // left to it when `memoKeepsEnter`; anywhere else it moves the focus to
    // the next control as Tab would and is consumed.
    bool applyEnterRule(QKeyEvent* event, bool memoKeepsEnter);

    // Gives the window's context menu to `menu`.
    void setPopupMenu(QMenu* menu);

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeOnFirstShow();
    class ItemMenuKeys;
    QAction* itemMenuAction(QObject* grid, const QKeyEvent* key) const;

    bool m_keyPreview = false;
    bool m_sizeable = true;
    bool m_placed = false;
    bool m_closing = false;
    QHash<QObject*, QMenu*> m_itemMenus;
    ItemMenuKeys* m_itemMenuKeys;
};

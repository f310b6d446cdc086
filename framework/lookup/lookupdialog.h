#pragma once

#include "framework/ui/globalform5.h"

#include <QString>
#include <QVariant>

#include <memory>

class QAbstractButton;
class QAction;
class QLineEdit;
class QMenu;
class QToolButton;
class TDataSet;
class TDBGrid;

namespace Ui {
class LookupDialog;
}

// Whether a lookup offers its word-search panel.
enum pgStyle { pgSingle, pgWordSearch };

// The translation context under which the caller's column aliases (its
// Portuguese titles) have their texts in the user's language; titles and the
// search-column list follow the language, also while the dialog is open. An
// empty context shows the aliases as they are.
using LookupCaptions = QString;

// What the lookup dialogs share: the rows of Query in the read-only grid
// DBGrid1, "&OK" and "&Cancela", the context menu (search F3, OK Enter,
// Cancela Esc), and the search box whose Enter searches while Enter anywhere
// else picks the current row. The dialogs live as long as the module and are
// reused; Query is closed after every use.
class LookupDialog : public TF_Global_Form5 {
    Q_OBJECT
public:
    ~LookupDialog() override;

    // The rows offered. Its column names are the titles the user sees.
    TDataSet* const Query;

    virtual void B_OKClick();
    virtual void B_CancelaClick();
    // Orders the rows by a clicked title.
    virtual void DBGrid1TitleClick(const QString& fieldName) = 0;

protected:
    explicit LookupDialog(QWidget* parent = nullptr);

    // The search panel, placed above the grid.
    void setSearchPanel(QWidget* panel);
    // The search box and its one-item menu: the item (Enter) clicks
    // `searchButton` and moves the focus to the grid.
    void setSearchBox(QLineEdit* box, QAction* searchItem, QAbstractButton* searchButton);
    // Offers the search panel and its menu items, or hides them.
    void offerSearch(bool on);
    // The window's context menu is also the grid's; with `onWindow` false,
    // the grid's only.
    void setMenuOnWindow(bool onWindow);

    // The value of the current row's column at a 1-based position.
    QVariant columnValue(int position) const;
    // Shows the dialog; true when the user confirmed.
    bool runModal();

    QToolButton* B_OK() const;
    TDBGrid* DBGrid1() const;
    QAction* Pesquisar1() const;
    QLineEdit* searchBox() const { return m_searchBox; }
    QWidget* searchPanel() const { return m_searchPanel; }

    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

private:
    void wireGrid();

    std::unique_ptr<Ui::LookupDialog> ui;
    QMenu* m_popupMenu1 = nullptr;
    QLineEdit* m_searchBox = nullptr;
    QAction* m_searchItem = nullptr;
    QWidget* m_searchPanel = nullptr;
};

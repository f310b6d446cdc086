#pragma once

#include "framework/ui/form.h"

#include <functional>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolButton;
class TDBGrid;
class TDataSet;
class TF_FiltroGlobal2;

namespace Ui {
class TF_EntryGrid5;
}

// The list screen: the rows of one main query in a grid, with the commands
// New, Change, Delete, Find, Filter, Print and Close, the permission flags
// read at each showing, and the filter criteria kept until the window closes.
//
// A derived list screen gives MainTable its SQL and update object, puts its
// grid (bound to MainTable) and controls into the client area, and provides
// B_NovoClick and its replacements of the other handlers, each calling the
// base first.
class TF_EntryGrid5 : public TForm {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    // Read at each showing.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // The grid the automatic listing prints: the first one set is used.
    TDBGrid* Grid = nullptr;
    TDBGrid* cxGridTV = nullptr;
    TDBGrid* cxGridBandTV = nullptr;

    // The filter dialog while it is open.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;

    // The screen's main query (cached updates) and the kept filter criteria.
    TDataSet* const MainTable;
    TDataSet* const Q_Criterio_Filtro2;

    // Recomputes which commands are enabled; run after every open, post and
    // delete of MainTable, and by a derived screen after it changes it.
    void Ativa_Desativa_Botoes();

    // Whether MainTable's rows are narrowed by the filter; shown in the tool
    // bar ("Filtro ativo") after every open.
    bool filterActive() const;

    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    // Moves the focus off the focused control so that it posts its pending edit.
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();

    // Title click of a grid: orders its query by the clicked column. The
    // second form gives the direction too, descending when the column is
    // shown sorted ascending and ascending otherwise.
    void CliqueTitulo(TDBGrid* grid, int column);
    void CliqueTituloCxGrid(TDBGrid* grid, int column);

    void Novo1Click();
    void Altera1Click();
    void Exclui1Click();
    void Filtro1Click();
    void Imprime1Click();
    void Sair1Click();

    // Replaces the automatic listing's preview (tests record the request);
    // with none installed the listing is built and previewed. Returns the one
    // it replaces.
    using ListingPrinter = std::function<void(TDBGrid* grid, const QString& title)>;
    static ListingPrinter setListingPrinter(ListingPrinter printer);

protected:
    void FormShow() override;
    void FormClose(bool& canClose) override;
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

    // Puts the screen's content below the tool bar.
    void setClientWidget(QWidget* content);
    // Adds a derived screen's own command at the end of the bar.
    void addToolButton(QToolButton* button);

    // "Listagem ": the title of the automatic listing before the caption.
    QString IDS_0() const;

    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QToolButton* B_Sair;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;
    QMenu* PopupMenu1;

private:
    void showFilterState();
    void translateFilterState();

    std::unique_ptr<Ui::TF_EntryGrid5> ui;
    QLabel* m_filterState = nullptr;
};

/*
 * Builds the list screen. The constructor wires the tool buttons and menu items so that each click
 * runs a virtual handler through the guard. It also hooks MainTable's open, post and delete so the
 * enabled commands and the "Filtro ativo" label follow the query. FormShow opens the kept
 * criteria, reads the permission flags and opens MainTable. The Filter command hands the kept
 * criteria to the dialog and takes them back only when it was applied. Print sends the first grid
 * that is set either to an installed listing printer or to the built-in preview.
 */
#include "framework/ui/entrygrid5.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/filter/criteriatable.h"
#include "framework/filter/filtroglobal2.h"
#include "framework/filter/sqlmarkers.h"
#include "framework/report/listagem5.h"
#include "framework/ui/guard.h"
#include "framework/ui/permissions.h"
#include "framework/ui/titleordering.h"
#include "framework/ui/toolbarlook.h"
#include "ui_entrygrid5.h"

#include <QLabel>
#include <QMenu>
#include <QScopeGuard>

namespace {

constexpr int ButtonWidth = 65;

// A function-local static, so one installed printer is shared by every list screen and is built on
// first use.
TF_EntryGrid5::ListingPrinter& installedListingPrinter()
{
    static TF_EntryGrid5::ListingPrinter printer;
    return printer;
}

} // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent)
    : TForm(parent)
    , MainTable(new TDataSet(this))
    , Q_Criterio_Filtro2(new TDataSet(this))
    , ui(std::make_unique<Ui::TF_EntryGrid5>())
{
    ui->setupUi(this);
    MainTable->setObjectName("MainTable");
    Q_Criterio_Filtro2->setObjectName("Q_Criterio_Filtro2");

    B_Novo = ui->B_Novo;
    B_Altera = ui->B_Altera;
    B_Exclui = ui->B_Exclui;
    B_Localiza = ui->B_Localiza;
    B_Pesquisa_Principal = ui->B_Pesquisa_Principal;
    B_Filtro = ui->B_Filtro;
    B_Print = ui->B_Print;
    B_Sair = ui->B_Sair;
    Novo1 = ui->Novo1;
    Altera1 = ui->Altera1;
    Exclui1 = ui->Exclui1;
    Filtro1 = ui->Filtro1;
    Imprime1 = ui->Imprime1;
    Sair1 = ui->Sair1;

    // The top panel is as tall as the top band, the bar and the bevel together, plus 4 pixels.
    ui->Template_Panel1->setFixedHeight(ToolBarLook::TopBandHeight + ToolBarLook::BarHeight
                                        + ToolBarLook::BevelHeight + 4);
    ToolBarLook::applyToPanel(ui->Panel_ToolBar, ui->Panel_TopToolBar, ui->ToolBar1,
                              ui->Bevel_Panel);
    ToolBarLook::styleButtons(ui->ToolBar1, ButtonWidth, true);
    ToolBarLook::styleGap(ui->Template_Separator1, 5);
    ToolBarLook::styleDivider(ui->Template_Separator2);
    ToolBarLook::styleDivider(ui->Template_Separator3);
    // Created hidden; showFilterState shows it after each open of MainTable, while the query has a
    // condition.
    m_filterState = new QLabel(ui->ToolBar1);
    m_filterState->setObjectName("lblFiltroAtivo");
    QFont bold = m_filterState->font();
    bold.setBold(true);
    m_filterState->setFont(bold);
    QPalette red = m_filterState->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    m_filterState->setPalette(red);
    m_filterState->hide();
    translateFilterState();
    // Appended after everything the designer put in the bar, ToolBar1Stretch included, so commands
    // added by addToolButton stay to its left.
    ui->ToolBar1Layout->addWidget(m_filterState);
    ui->ToolBar1Layout->addSpacing(8);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addActions({Novo1, Altera1, Exclui1});
    PopupMenu1->addSeparator()->setObjectName("N1");
    PopupMenu1->addActions({Filtro1, Imprime1});
    PopupMenu1->addSeparator()->setObjectName("N2");
    PopupMenu1->addAction(Sair1);
    setPopupMenu(PopupMenu1);
    // Each menu item clicks its button, so a disabled button also blocks its item, and the same
    // guarded handler runs either way.
    bindMenuItem(Novo1, B_Novo);
    bindMenuItem(Altera1, B_Altera);
    bindMenuItem(Exclui1, B_Exclui);
    bindMenuItem(Filtro1, B_Filtro);
    bindMenuItem(Imprime1, B_Print);
    bindMenuItem(Sair1, B_Sair);

    // Handlers are called through member pointers to virtual functions, so a derived screen's
    // override runs; guarded keeps its exceptions out of the event loop.
    const auto onClick = [this](QToolButton* button, void (TF_EntryGrid5::*handler)()) {
        connect(button, &QToolButton::clicked, this,
                guarded(this, [this, handler] { (this->*handler)(); }));
    };
    onClick(B_Novo, &TF_EntryGrid5::B_NovoClick);
    onClick(B_Altera, &TF_EntryGrid5::B_AlteraClick);
    onClick(B_Exclui, &TF_EntryGrid5::B_ExcluiClick);
    onClick(B_Localiza, &TF_EntryGrid5::B_LocalizaClick);
    onClick(B_Filtro, &TF_EntryGrid5::B_FiltroClick);
    onClick(B_Print, &TF_EntryGrid5::B_PrintClick);
    onClick(B_Sair, &TF_EntryGrid5::B_SairClick);

    // Post and delete only recompute the commands; the filter label is refreshed only after an
    // open.
    const auto buttonsFollow = [this](TDataSet&) { Ativa_Desativa_Botoes(); };
    MainTable->AfterOpen = [this](TDataSet&) {
        Ativa_Desativa_Botoes();
        showFilterState();
    };
    MainTable->AfterPost = buttonsFollow;
    MainTable->AfterDelete = buttonsFollow;
}

TF_EntryGrid5::~TF_EntryGrid5()
{
    // MainTable is closed here, before the members and child objects are destroyed.
    MainTable->close();
}

void TF_EntryGrid5::setClientWidget(QWidget* content)
{
    ui->ClientAreaLayout->addWidget(content);
}

void TF_EntryGrid5::addToolButton(QToolButton* button)
{
    ToolBarLook::styleButton(button, ButtonWidth, true);
    // Inserted just before ToolBar1Stretch, so added commands appear in call order, after the
    // designer's ones and left of the stretch.
    ui->ToolBar1Layout->insertWidget(ui->ToolBar1Layout->indexOf(ui->ToolBar1Stretch), button);
}

bool TF_EntryGrid5::filterActive() const
{
    // Judged from MainTable's SQL text, not from the kept criteria.
    return hasWhereCondition(MainTable->sql());
}

void TF_EntryGrid5::showFilterState()
{
    // Rows the filter leaves out are missing from the list: the clerk must
    // see why.
    m_filterState->setVisible(filterActive());
}

QString TF_EntryGrid5::IDS_0() const
{
    return tr("Listagem ");
}

void TF_EntryGrid5::FormShow()
{
    // The criteria stay open across showings and are closed only in FormClose, so chosen criteria
    // last until the window closes.
    if (!Q_Criterio_Filtro2->isActive())
        openCriteriaTable(*Q_Criterio_Filtro2);
    PermissionFlags flags;
    try {
        flags = readPermissionFlags();
    } catch (...) {
        // Rights that cannot be read are not granted.
        NO_Insert = NO_Update = NO_Delete = true;
        Ativa_Desativa_Botoes();
        // The rights are left denied and MainTable is left unopened; the error goes on to the
        // guard that runs OnShow.
        throw;
    }
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
    // Opened only when closed, so a later showing keeps the current rows.
    if (!MainTable->isActive())
        MainTable->open();
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(bool& canClose)
{
    // Never refuses to close.
    Q_UNUSED(canClose);
    Q_Criterio_Filtro2->close();
}

bool TF_EntryGrid5::FormKeyPress(QKeyEvent* event)
{
    // With memoKeepsEnter false, Enter in a memo also moves the focus on.
    return applyEnterRule(event, false);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes()
{
    // A hidden command keeps its enabled state. Visibility is the command's
    // own, also while the window itself is not shown.
    const auto visible = [this](const QWidget* w) { return w->isVisibleTo(this); };
    // B_Novo depends only on NO_Insert and is set even while hidden; B_Altera ignores NO_Update.
    B_Novo->setEnabled(!NO_Insert);
    const bool hasRecord = MainTable->isActive() && !MainTable->isEmpty();
    if (visible(B_Altera))
        B_Altera->setEnabled(hasRecord);
    // Example: a visible B_Exclui with a record and NO_Delete true gets true && false, so it is
    // disabled. A hidden one is disabled only in that same case and otherwise keeps its state.
    if (visible(B_Exclui))
        B_Exclui->setEnabled(hasRecord && !NO_Delete);
    else if (hasRecord && NO_Delete)
        B_Exclui->setEnabled(false);
    if (visible(B_Print))
        B_Print->setEnabled(hasRecord);
    // The menu items copy their buttons last, so they match them even when a button is hidden.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::B_LocalizaClick()
{
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick()
{
    if (!Q_Criterio_Filtro2->isActive())
        openCriteriaTable(*Q_Criterio_Filtro2);
    // F_FiltroGlobal2 points at the stack dialog only while Filtro runs; the scope guard clears it
    // even when Filtro throws.
    TF_FiltroGlobal2 dialog(this);
    F_FiltroGlobal2 = &dialog;
    const auto forget = qScopeGuard([this] { F_FiltroGlobal2 = nullptr; });
    copyCriteriaRows(*Q_Criterio_Filtro2, *dialog.Q_Criterio);
    dialog.Filtro(*MainTable);
    // Kept for the next use only when the filter was applied.
    if (dialog.OK)
        copyCriteriaRows(*dialog.Q_Criterio, *Q_Criterio_Filtro2);
}

TF_EntryGrid5::ListingPrinter TF_EntryGrid5::setListingPrinter(ListingPrinter printer)
{
    // Returns the previous printer so a caller can put it back.
    return std::exchange(installedListingPrinter(), std::move(printer));
}

void TF_EntryGrid5::B_PrintClick()
{
    // Grid is preferred, then cxGridTV, then cxGridBandTV; with none set, Print does nothing.
    TDBGrid* grid = Grid ? Grid : cxGridTV ? cxGridTV : cxGridBandTV;
    if (!grid)
        return;
    if (const ListingPrinter printer = installedListingPrinter())
        printer(grid, IDS_0() + windowTitle());
    else
        previewGridListing(grid,
                           grid == Grid       ? TListingGridKind::Plain
                           : grid == cxGridTV ? TListingGridKind::TableView
                                              : TListingGridKind::BandedView,
                           IDS_0() + windowTitle());
}

void TF_EntryGrid5::B_SairClick()
{
    close();
}

void TF_EntryGrid5::CliqueTitulo(TDBGrid* grid, int column)
{
    // No direction is passed here, unlike CliqueTituloCxGrid, which takes it from
    // directionAfterClick.
    orderGridByColumn(grid, column, QString(), WhereMarkerRule::WhenNoWhereMarker);
}

void TF_EntryGrid5::CliqueTituloCxGrid(TDBGrid* grid, int column)
{
    orderGridByColumn(grid, column, directionAfterClick(grid, column),
                      WhereMarkerRule::WhenNoWhereMarker);
}

void TF_EntryGrid5::Novo1Click()
{
    // Clicking the button does nothing while it is disabled, so the menu item obeys the same
    // enabled state.
    B_Novo->click();
}

void TF_EntryGrid5::Altera1Click()
{
    B_Altera->click();
}

void TF_EntryGrid5::Exclui1Click()
{
    B_Exclui->click();
}

void TF_EntryGrid5::Filtro1Click()
{
    B_Filtro->click();
}

void TF_EntryGrid5::Imprime1Click()
{
    B_Print->click();
}

void TF_EntryGrid5::Sair1Click()
{
    B_Sair->click();
}

void TF_EntryGrid5::retranslateUi()
{
    TForm::retranslateUi();
    ui->retranslateUi(this);
    // The label is not part of the designer form, so its texts are set here and once in the
    // constructor.
    translateFilterState();
}

void TF_EntryGrid5::translateFilterState()
{
    m_filterState->setText(tr("Filtro ativo"));
    m_filterState->setToolTip(tr("A lista mostra só as linhas que atendem ao filtro"));
}

/*
 * Sets up the shared lookup window: a read-only grid over Query, OK and Cancel buttons, a context
 * menu, and an optional search box and panel that subclasses attach. The menu's OK and Cancel
 * items and a double-click on the grid all work through the buttons' clicks, so accept and reject
 * each have a single path. FormKeyPress sends Enter to the search item when the search box has
 * focus and search is offered, and to OK otherwise. columnValue reads the current row of Query by
 * 1-based position.
 */
#include "framework/lookup/lookupdialog.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/ui/guard.h"
#include "ui_lookupdialog.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace {

// Upper limit, in pixels, for a column sized to its contents.
constexpr int WidestColumn = 320;

} // namespace

LookupDialog::LookupDialog(QWidget* parent)
    : TF_Global_Form5(parent)
    , Query(new TDataSet(this))
    , ui(std::make_unique<Ui::LookupDialog>()) {
    Query->setObjectName(QStringLiteral("Query"));
    ui->setupUi(this);
    addToolButton(ui->B_OK);
    addToolButton(ui->B_Cancela);
    addToolButton(ui->B_Tabela);
    setClientWidget(ui->ClientPanel);

    m_popupMenu1 = new QMenu(this);
    m_popupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    m_popupMenu1->addActions({ui->Pesquisar1, ui->OK1, ui->Cancela1});
    // Enter and Esc are the window's own keys (FormKeyPress, QDialog); the
    // items show them and act when chosen from the menu.
    connect(ui->OK1, &QAction::triggered, ui->B_OK, &QToolButton::click);
    connect(ui->Cancela1, &QAction::triggered, ui->B_Cancela, &QToolButton::click);
    connect(ui->B_OK, &QToolButton::clicked, this, guarded(this, [this] { B_OKClick(); }));
    connect(ui->B_Cancela, &QToolButton::clicked, this,
            guarded(this, [this] { B_CancelaClick(); }));
    setMenuOnWindow(true);
    wireGrid();
    setBorder(true, false, false);
    setKeyPreview(true);
}

LookupDialog::~LookupDialog() = default;

void LookupDialog::wireGrid() {
    TDBGrid* grid = ui->DBGrid1;
    grid->setDataSet(Query);
    grid->setReadOnly(true);
    // The grid reports a column index; subclasses receive the field name to order by.
    grid->OnTitleClick = [this](TDBGrid* g, int column) {
        DBGrid1TitleClick(g->fieldNameAt(column));
    };
    // A double-click triggers OK1, which clicks B_OK and accepts the dialog.
    grid->OnDblClick = [this](TDBGrid*) { ui->OK1->trigger(); };
    connect(
        grid, &QWidget::customContextMenuRequested, m_popupMenu1,
        [this, grid](const QPoint& at) { m_popupMenu1->popup(grid->viewport()->mapToGlobal(at)); });
    // Columns as wide as their contents (within reason); the last one takes the rest.
    connect(grid->model(), &QAbstractItemModel::modelReset, this, [grid] {
        for (int c = 0; c + 1 < grid->model()->columnCount(); ++c) {
            grid->resizeColumnToContents(c);
            grid->setColumnWidth(c, std::min(grid->columnWidth(c), WidestColumn));
        }
    });
}

void LookupDialog::setSearchPanel(QWidget* panel) {
    m_searchPanel = panel;
    // Index 0 places the panel before the grid in the client layout.
    ui->ClientPanelLayout->insertWidget(0, panel);
}

void LookupDialog::setSearchBox(QLineEdit* box, QAction* searchItem,
                                QAbstractButton* searchButton) {
    m_searchBox = box;
    m_searchItem = searchItem;
    auto* popupMenu2 = new QMenu(this);
    popupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    popupMenu2->addAction(searchItem);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, popupMenu2,
            [box, popupMenu2](const QPoint& at) { popupMenu2->popup(box->mapToGlobal(at)); });
    // The grid gets the focus only when the dialog is visible, so the search can also run before
    // the dialog opens.
    connect(searchItem, &QAction::triggered, this, [this, searchButton] {
        searchButton->click();
        if (isVisible())
            ui->DBGrid1->setFocus();
    });
    bindMenuItem(ui->Pesquisar1, searchButton);
}

void LookupDialog::offerSearch(bool on) {
    // The panel and the search item may never have been set, hence the null checks.
    if (m_searchPanel)
        m_searchPanel->setVisible(on);
    if (m_searchItem)
        m_searchItem->setEnabled(on);
    ui->Pesquisar1->setEnabled(on);
}

void LookupDialog::setMenuOnWindow(bool onWindow) {
    if (onWindow)
        setPopupMenu(m_popupMenu1);
    else
        setContextMenuPolicy(Qt::NoContextMenu);
}

QVariant LookupDialog::columnValue(int position) const {
    // Example: with three columns, position 3 reads field 2. Position 0 or 4, or a closed Query,
    // throws EDataSetError naming the dialog and the position.
    if (!Query->isActive() || position < 1 || position > Query->fieldCount())
        throw EDataSetError(tr("%1: a coluna %2 não existe.").arg(objectName()).arg(position));
    return Query->field(position - 1)->value();
}

bool LookupDialog::runModal() {
    return exec() == QDialog::Accepted;
}

void LookupDialog::B_OKClick() {
    accept();
}

void LookupDialog::B_CancelaClick() {
    reject();
}

QToolButton* LookupDialog::B_OK() const {
    return ui->B_OK;
}

TDBGrid* LookupDialog::DBGrid1() const {
    return ui->DBGrid1;
}

QAction* LookupDialog::Pesquisar1() const {
    return ui->Pesquisar1;
}

bool LookupDialog::FormKeyPress(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a plain Enter or Return counts. The keypad modifier is masked out so the keypad's Enter
    // works too, while Shift or Ctrl with Enter is left unhandled.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier))
        return false;
    if (m_searchBox && focusWidget() == m_searchBox && m_searchItem && m_searchItem->isEnabled())
        m_searchItem->trigger();
    else
        ui->OK1->trigger();
    // Returning true marks the key as handled in both branches.
    return true;
}

void LookupDialog::retranslateUi() {
    TF_Global_Form5::retranslateUi();
    ui->retranslateUi(this);
}

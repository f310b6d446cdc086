/*
 * Implements the shared modal screen that edits one record of a main data set. NovoRegistro,
 * AlteraRegistro and ConsultaRegistro set MainTable, apply the user's permissions, put the table
 * into insert or edit state and run the dialog. Grava and deleteRecord post and apply updates
 * inside a database transaction, and they commit the table's updates only after the database
 * commit. The Kind chosen at construction changes the toolbar's look, the Modifica shortcut, the
 * tooltips and where the focused field's exit handler runs. FormClose offers to save unsaved
 * changes.
 */
#include "framework/ui/detailscreen.h"

#include "framework/data/dataset.h"
#include "framework/data/dbcontrol.h"
#include "framework/data/registroalterado.h"
#include "framework/data/transaction.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "framework/ui/permissions.h"
#include "framework/ui/toolbarlook.h"
#include "ui_detailscreen.h"

#include <QMenu>
#include <QScopeGuard>
#include <QToolButton>

namespace {

bool isEditing(const TDataSet& table)
{
    return table.state() == DataSetState::Edit || table.state() == DataSetState::Insert;
}

} // namespace

TDetailScreen::TDetailScreen(Kind kind, QWidget* parent)
    : TForm(parent)
    , m_kind(kind)
    , ui(std::make_unique<Ui::TDetailScreen>())
{
    ui->setupUi(this);
    B_Novo = ui->B_Novo;
    B_Grava = ui->B_Grava;
    B_Sair = ui->B_Sair;
    Novo1 = ui->Novo1;
    Grava1 = ui->Grava1;
    Sair1 = ui->Sair1;
    Adiciona1 = ui->Adiciona1;
    Modifica1 = ui->Modifica1;
    Exclui1 = ui->Exclui1;

    // Grid5 gets 65-pixel buttons, visible dividers around Grava and plain Return as the Modifica
    // shortcut. Other kinds get 76-pixel buttons and Alt+Return.
    const bool grid5 = kind == Kind::Grid5;
    ToolBarLook::applyToPanel(ui->Panel_ToolBar, ui->Panel_TopToolBar, ui->ToolBar1,
                              ui->Bevel_Panel);
    ToolBarLook::styleButtons(ui->ToolBar1, grid5 ? 65 : 76, grid5);
    ToolBarLook::styleGap(ui->Separator_Inicio, 5);
    ToolBarLook::styleDivider(ui->Separator_Grava1);
    ToolBarLook::styleDivider(ui->Separator_Grava2);
    ui->Separator_Grava1->setVisible(grid5);
    ui->Separator_Grava2->setVisible(grid5);
    Modifica1->setShortcut(grid5 ? QKeySequence(Qt::Key_Return)
                                 : QKeySequence(Qt::ALT | Qt::Key_Return));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addActions({Novo1, Grava1});
    PopupMenu1->addSeparator()->setObjectName("N1");
    PopupMenu1->addAction(Sair1);
    setPopupMenu(PopupMenu1);
    bindMenuItem(Novo1, B_Novo);
    bindMenuItem(Grava1, B_Grava);
    bindMenuItem(Sair1, B_Sair);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName("PopupMenu2");
    PopupMenu2->addActions({Adiciona1, Modifica1, Exclui1});

    connect(B_Novo, &QToolButton::clicked, this, guarded(this, [this] { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this, guarded(this, [this] { B_GravaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, guarded(this, [this] { B_SairClick(); }));

    setBorder(!grid5, true, false);
    setKeyPreview(true);
    // OnCommit does nothing by default, so Grava and deleteRecord can call it without checking.
    // They pass false for a save and true for a delete.
    OnCommit = [](bool) {};
    retranslateUi();
}

TDetailScreen::~TDetailScreen() = default;

void TDetailScreen::setClientWidget(QWidget* content)
{
    ui->ClientAreaLayout->addWidget(content);
}

void TDetailScreen::addToolButton(QToolButton* button)
{
    const bool grid5 = m_kind == Kind::Grid5;
    ToolBarLook::styleButton(button, grid5 ? 65 : 76, grid5);
    // Each new button goes before the layout's last item, so that item stays at the end.
    ui->ToolBar1Layout->insertWidget(ui->ToolBar1Layout->count() - 1, button);
}

QString TDetailScreen::IDS_0() const
{
    return tr("Deseja excluir registro?");
}

QString TDetailScreen::IDS_1() const
{
    return tr("Dados alterados. Deseja gravar o registro?");
}

void TDetailScreen::retranslateUi()
{
    TForm::retranslateUi();
    ui->retranslateUi(this);
    // These tooltips are set after ui->retranslateUi, because that call would otherwise overwrite
    // them.
    if (m_kind == Kind::Grid2) {
        B_Novo->setToolTip(tr("Grava e insere um novo registro"));
        B_Grava->setToolTip(tr("Grava e fecha a tela"));
        B_Sair->setToolTip(tr("Fechar a tela"));
    }
}

void TDetailScreen::readPermissions()
{
    // Rights that cannot be read are not granted.
    NO_Insert = NO_Update = NO_Delete = true;
    const PermissionFlags flags = readPermissionFlags();
    NO_Insert = flags.NO_Insert;
    NO_Update = flags.NO_Update;
    NO_Delete = flags.NO_Delete;
}

void TDetailScreen::restoreSavedObjects()
{
    m_saved.restore(OnShow);
}

void TDetailScreen::showModalFor(TDataSet& MTable)
{
    // An insert or edit left over (closed without saving) is cancelled.
    const auto cancelLeftover = qScopeGuard([&MTable] {
        if (isEditing(MTable))
            MTable.cancel();
    });
    // The guard runs however exec ends, including when it throws.
    exec();
}

void TDetailScreen::NovoRegistro(TDataSet& MTable)
{
    MainTable = &MTable;
    readPermissions();
    restoreSavedObjects();
    // A new record never triggers the save-and-lock step at activation.
    SaveObjectsNow = false;
    if (NO_Insert) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    Novo();
    showModalFor(MTable);
}

void TDetailScreen::AlteraRegistro(TDataSet& MTable)
{
    MainTable = &MTable;
    readPermissions();
    restoreSavedObjects();
    if (NO_Insert) {
        B_Novo->setEnabled(false);
        Novo1->setEnabled(false);
    }
    // When updates are forbidden, the next FormActivate runs saveAndLock once. restoreSavedObjects
    // undoes it at the next showing.
    SaveObjectsNow = NO_Update;
    Altera();
    showModalFor(MTable);
}

void TDetailScreen::ConsultaRegistro(TDataSet& MTable)
{
    MainTable = &MTable;
    // A view-only showing before this one would otherwise leave the commands
    // locked and the show handler away.
    restoreSavedObjects();
    SaveObjectsNow = false;
    const bool grid5 = m_kind == Kind::Grid5;
    struct Remembered {
        QObject* command;
        bool enabled;
    };
    // Each command's enabled state is recorded before all four are disabled for viewing.
    const Remembered remembered[] = {{B_Grava, B_Grava->isEnabled()},
                                     {B_Novo, B_Novo->isEnabled()},
                                     {Grava1, Grava1->isEnabled()},
                                     {Novo1, Novo1->isEnabled()}};
    const auto setEnabled = [](QObject* command, bool on) {
        if (auto* w = qobject_cast<QWidget*>(command))
            w->setEnabled(on);
        else if (auto* a = qobject_cast<QAction*>(command))
            a->setEnabled(on);
    };
    for (const Remembered& r : remembered)
        setEnabled(r.command, false);
    const auto giveBack = qScopeGuard([&] {
        for (const Remembered& r : remembered)
            setEnabled(r.command, grid5 ? r.enabled : true);
    });
    exec();
}

void TDetailScreen::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    // The screen is brought to the front before its objects are saved and locked.
    raise();
    m_saved.saveAndLock(this, B_Sair, Sair1, OnShow);
    SaveObjectsNow = false;
}

void TDetailScreen::Novo()
{
    MainTable->insert();
    // This snapshot is taken after the insert has filled in the defaults. FormClose compares
    // against it to tell whether the new record was actually changed.
    m_novoInicial = ValoresDoRegistro(MainTable);
}

void TDetailScreen::Altera()
{
    MainTable->edit();
}

void TDetailScreen::Cancela()
{
    MainTable->cancelUpdates();
}

void TDetailScreen::Grava()
{
    // Grid2 runs the exit handler here. Grid5 runs it earlier, in runSave and FormClose, before
    // Grava is called.
    if (m_kind == Kind::Grid2)
        ExecutaOnExit();
    TDataSet& table = *MainTable;
    QSqlDatabase db = table.database();
    // An open transaction is joined, otherwise a new one is started. The commit below ends
    // whichever transaction is open.
    if (!DbTransaction::inTransaction(db))
        DbTransaction::start(db);
    try {
        if (isEditing(table))
            table.post();
        table.applyUpdates();
        OnCommit(false);
        if (DbTransaction::inTransaction(db))
            DbTransaction::commit(db);
    } catch (...) {
        if (DbTransaction::inTransaction(db))
            DbTransaction::rollback(db);
        // After a rollback the table goes back into edit state so the record can be corrected, and
        // the exception is passed on.
        Altera();
        throw;
    }
    // This line runs only when the post, the update and the commit all succeeded.
    table.commitUpdates();
}

void TDetailScreen::deleteRecord(TDataSet& MTable, bool ask, QMessageBox::StandardButton answer)
{
    if (ask)
        answer = AskYesNo(IDS_0()) ? QMessageBox::Yes : QMessageBox::No;
    if (answer != QMessageBox::Yes)
        return;
    // MainTable is set so that Cancela acts on this table if the delete fails.
    MainTable = &MTable;
    // A row being inserted is not stored yet: deleting it only cancels the
    // insert, with nothing to commit or report.
    if (MTable.state() == DataSetState::Insert) {
        MTable.cancel();
        return;
    }
    QSqlDatabase db = MTable.database();
    if (!DbTransaction::inTransaction(db))
        DbTransaction::start(db);
    try {
        MTable.remove();
        MTable.applyUpdates();
        OnCommit(true);
        if (DbTransaction::inTransaction(db))
            DbTransaction::commit(db);
    } catch (...) {
        if (DbTransaction::inTransaction(db))
            DbTransaction::rollback(db);
        // A failed delete discards the table's pending updates and passes the exception on.
        Cancela();
        throw;
    }
    MTable.commitUpdates();
}

bool TDetailScreen::canTakeFocus(const QWidget* w) const
{
    // isVisibleTo(this) judges visibility relative to this screen, so it gives the right result
    // even while the screen itself is hidden.
    return w && w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus;
}

void TDetailScreen::ExecutaOnExit()
{
    QWidget* focused = focusWidget();
    if (!focused)
        return;
    auto* control = dynamic_cast<TDBControl*>(focused);
    // Grid2 handles only data controls. Grid5 also takes the focus away from other widgets.
    if (!control && m_kind == Kind::Grid2)
        return;
    if (control) {
        // The handler is detached so that leaving the control does not run
        // it through the guard: run here, its errors stop the save.
        std::function<void(QObject*)> handler = std::exchange(control->OnExit, nullptr);
        const auto reattach = qScopeGuard([&] { control->OnExit = handler; });
        // What was typed goes into the record first (a text the field
        // refuses stops here), then the control is left.
        control->updateRecord();
        focused->clearFocus();
        if (handler)
            handler(focused);
    } else {
        focused->clearFocus();
    }
    // The focus goes back to the same widget if it can still take it, for example if the handler
    // did not disable it.
    if (canTakeFocus(focused))
        focused->setFocus();
}

void TDetailScreen::FormShow()
{
    // FirstTabField may be null or hidden; canTakeFocus covers both cases.
    if (canTakeFocus(FirstTabField))
        FirstTabField->setFocus();
}

void TDetailScreen::FormClose(bool& canClose)
{
    // Without a table, or when updates are forbidden, closing asks nothing.
    if (!MainTable || NO_Update)
        return;
    // In Grid5, the exit handler runs first so that text still being typed counts as a change.
    if (m_kind == Kind::Grid5 && isEditing(*MainTable))
        ExecutaOnExit();
    // A new record left as its defaults filled it holds nothing to save.
    const std::vector<QVariant> inicial = MainTable->state() == DataSetState::Insert
                                              ? m_novoInicial
                                              : std::vector<QVariant>();
    // Records that are not being inserted are compared against an empty list.
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable, inicial))
        return;
    // Yes saves and No discards the updates. Cancel, or dismissing the prompt, keeps the screen
    // open.
    switch (AskYesNoCancel(IDS_1())) {
    case QMessageBox::Yes:
        Grava();
        break;
    case QMessageBox::No:
        Cancela();
        break;
    default:
        canClose = false;
        break;
    }
}

bool TDetailScreen::FormKeyPress(QKeyEvent* event)
{
    return applyEnterRule(event, true);
}

void TDetailScreen::runSave(bool closeAfter)
{
    if (m_kind == Kind::Grid5)
        ExecutaOnExit();
    // If Grava throws, the screen neither closes nor starts a new record.
    Grava();
    if (closeAfter) {
        close();
        return;
    }
    // After a save, the Novo button starts the next record and runs OnShow again as if the screen
    // had just been shown.
    Novo();
    if (OnShow)
        OnShow();
}

void TDetailScreen::B_NovoClick()
{
    runSave(false);
}

void TDetailScreen::B_GravaClick()
{
    runSave(true);
}

void TDetailScreen::B_SairClick()
{
    close();
}

void TDetailScreen::Novo1Click()
{
    // The menu items click the toolbar buttons, so both paths run the same handlers.
    B_Novo->click();
}

void TDetailScreen::Grava1Click()
{
    B_Grava->click();
}

void TDetailScreen::Sair1Click()
{
    B_Sair->click();
}

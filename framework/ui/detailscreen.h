#pragma once

#include "framework/ui/form.h"
#include "framework/ui/savedcontrols.h"

#include <QMessageBox>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
class TDataSet;

namespace Ui {
class TDetailScreen;
}

// What TF_DetailGrid5 and TF_DetailGrid2 share: a modal screen that inserts,
// changes, shows or deletes the current record of its opener's main query,
// saving the cached updates in a database transaction (started only when
// none is active), with view-only mode for users who may not change records
// and a close prompt for unsaved changes.
//
// A derived screen binds its data-aware controls to the opener's data set,
// puts them into the client area, and sets OnShow to its own show handler
// (which must cope with a freshly inserted row: B_Novo runs it again).
class TDetailScreen : public TForm {
    Q_OBJECT
public:
    ~TDetailScreen() override;

    // The opener's main query, set by each of the calls below; not owned.
    TDataSet* MainTable = nullptr;
    // Read afresh by NovoRegistro and AlteraRegistro.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The control focused when the screen is shown.
    QWidget* FirstTabField = nullptr;
    // Called inside the transaction after the changes were applied: true for
    // a delete, false for a save.
    std::function<void(bool)> OnCommit;
    // Set when the next activation enters view-only mode.
    bool SaveObjectsNow = false;
    // Saved entries of view-only mode, the show handler's counted (0: none).
    int SavedObjectsCount() const { return m_saved.count(); }

    // Modal showings for a new record, for the current record (view-only when
    // the user may not change records), and for looking only.
    void NovoRegistro(TDataSet& MTable);
    void AlteraRegistro(TDataSet& MTable);
    void ConsultaRegistro(TDataSet& MTable);

    virtual void Novo();
    void Altera();
    // Posts, applies the cached updates and commits; on failure rolls back,
    // leaves the record in edit state with its cache, and rethrows.
    virtual void Grava();
    // Discards every cached update of MainTable.
    void Cancela();
    // Runs the focused control's exit handler now, letting its errors out.
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    void Novo1Click();
    void Grava1Click();
    void Sair1Click();

protected:
    enum class Kind { Grid5, Grid2 };
    TDetailScreen(Kind kind, QWidget* parent);

    void FormShow() override;
    void FormActivate() override;
    void FormClose(bool& canClose) override;
    bool FormKeyPress(QKeyEvent* event) override;
    void retranslateUi() override;

    // Deletes MainTable's current record when the answer (asked when `ask`)
    // is Yes; on failure rolls back, brings the row back and rethrows.
    void deleteRecord(TDataSet& MTable, bool ask, QMessageBox::StandardButton answer);

    // Puts the screen's content below the tool bar; adds a command to it.
    void setClientWidget(QWidget* content);
    void addToolButton(QToolButton* button);

    // "Deseja excluir registro?" and "Dados alterados. Deseja gravar o registro?"
    QString IDS_0() const;
    QString IDS_1() const;

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QAction* Novo1;
    QAction* Grava1;
    QAction* Sair1;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
    QMenu* PopupMenu1;
    // Offered to the derived screen's item grids (attachItemMenu); the base
    // gives its items no handlers.
    QMenu* PopupMenu2;

private:
    void readPermissions();
    void restoreSavedObjects();
    void showModalFor(TDataSet& MTable);
    void runSave(bool closeAfter);
    bool canTakeFocus(const QWidget* w) const;

    const Kind m_kind;
    SavedControls m_saved;
    // The record Novo() inserted, as its defaults left it.
    std::vector<QVariant> m_novoInicial;
    std::unique_ptr<Ui::TDetailScreen> ui;
};

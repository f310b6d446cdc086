/*
 * Runs the criteria dialog over a list's query and, when the user confirms, passes the criteria
 * table's rows to applyFilter. Filtro sets m_query and the saved parameter values only for the
 * modal run, and scope guards clear both on any exit. offerColumns and retranslateUi rely on
 * m_query being set during that run. The OK and Cancel buttons are rewired to accept and reject,
 * and the navigator buttons add or remove criteria rows.
 */
#include "framework/filter/filtroglobal2.h"

#include "framework/data/dataset.h"
#include "framework/filter/criteriatable.h"
#include "framework/filter/filterapply.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "ui_filtroglobal2.h"

#include <QScopeGuard>
#include <QToolButton>

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : TFilter(parent)
    , Q_Criterio(new TDataSet(this))
    , ui(std::make_unique<Ui::TF_FiltroGlobal2>()) {
    Q_Criterio->setObjectName(QStringLiteral("Q_Criterio"));
    ui->setupUi(this);
    setClientWidget(ui->Panel_Criterio);
    ui->DBCtrlGrid1->setDataSet(Q_Criterio);
    openCriteriaTable(*Q_Criterio);
    setBorder(false, false, false);

    // The commands close the dialog confirming or cancelling instead of only closing it.
    disconnect(B_OK(), &QToolButton::clicked, this, nullptr);
    disconnect(B_Cancela(), &QToolButton::clicked, this, nullptr);
    connect(B_OK(), &QToolButton::clicked, this, guarded(this, [this] { B_OK1Click(); }));
    connect(B_Cancela(), &QToolButton::clicked, this, guarded(this, [this] { B_Cancela1Click(); }));
    connect(ui->nbInsert, &QToolButton::clicked, this,
            guarded(this, [this] { DBNavigator1Insert(); }));
    connect(ui->nbDelete, &QToolButton::clicked, this,
            guarded(this, [this] { DBNavigator1Delete(); }));
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() = default;

void TF_FiltroGlobal2::Filtro(TDataSet& MTable) {
    m_query = &MTable;
    // The guard resets m_query even when exec or the filter throws. It is set up before
    // offerColumns, which reads m_query.
    const auto done = qScopeGuard([this] { m_query = nullptr; });
    offerColumns();
    CampoDefault = MTable.isActive() ? MTable.fieldNames().value(0) : QString();
    // Saved before the dialog shows, so applyFilter can give the query these values back after
    // replacing its text.
    ParametersValues = parameterValues(MTable);
    const auto forget = qScopeGuard([this] { ParametersValues.clear(); });

    if (!Q_Criterio->isActive())
        openCriteriaTable(*Q_Criterio);
    if (!Q_Criterio->isEmpty())
        Q_Criterio->first();
    // Reset before exec, so a cancelled dialog or a failed filter leaves OK false.
    OK = false;
    if (exec() != QDialog::Accepted)
        return;
    filterQuery(MTable);
}

void TF_FiltroGlobal2::filterQuery(TDataSet& query) {
    // Posting a row still being edited makes the last typed values part of the criteria.
    if (Q_Criterio->state() == DataSetState::Edit || Q_Criterio->state() == DataSetState::Insert)
        Q_Criterio->post();
    try {
        applyFilter(query, criteriaOf(*Q_Criterio), ParametersValues);
        OK = true;
    } catch (const InvalidFilterDate&) {
        ShowError(tr("Data Inválida!") + '\n' + tr("Formato válido : DD/MM/AAAA"));
    } catch (const InvalidFilterCriterion&) {
        ShowError(tr("Erro no Critério de Seleção!"));
    } catch (const FilterTrialFailed&) {
        ShowError(tr("Erro no Critério de Seleção!"));
    }
}

void TF_FiltroGlobal2::B_OK1Click() {
    accept();
}

void TF_FiltroGlobal2::B_Cancela1Click() {
    reject();
}

void TF_FiltroGlobal2::DBNavigator1Insert() {
    Q_Criterio->insert();
    // A new row starts as AND with equality. CAMPO gets the query's first column only when it is
    // empty.
    Q_Criterio->fieldByName("CONECTOR").setValue(QStringLiteral("E"));
    Q_Criterio->fieldByName("OPERADOR").setValue(QStringLiteral("IGUAL"));
    if (Q_Criterio->fieldByName("CAMPO").isNull())
        Q_Criterio->fieldByName("CAMPO").setValue(CampoDefault);
    Q_Criterio->post();
    ui->DBCtrlGrid1->focusCurrentRow();
}

void TF_FiltroGlobal2::DBNavigator1Delete() {
    // Removing is skipped when the table is empty.
    if (!Q_Criterio->isEmpty())
        Q_Criterio->remove();
}

// The query's columns, by the names the user knows them by.
void TF_FiltroGlobal2::offerColumns() {
    QList<CriteriaGrid::Column> offered;
    if (m_query && m_query->isActive())
        for (const QString& name : m_query->fieldNames())
            offered.append({name, m_query->displayLabel(name)});
    ui->DBCtrlGrid1->setColumns(offered);
}

void TF_FiltroGlobal2::retranslateUi() {
    TFilter::retranslateUi();
    ui->retranslateUi(this);
    // Column labels are refreshed only while a query is being filtered, since m_query is null at
    // any other time.
    if (m_query)
        offerColumns();
}

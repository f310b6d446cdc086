/*
 * Builds the inconsistency window: a grid bound to a data set over the accounting inconsistency
 * table, with six fixed columns, a print button and a report on the same data set. The constructor
 * only sets the SQL; the rows are loaded when the caller refreshes Q_Inconsistencia. The report's
 * BeforePrint hook copies the company and period strings, computed once here, into its labels.
 */
#include "module/errors/processarcontabilizacaoinconsistencia.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/report/reportoutput.h"
#include "framework/ui/guard.h"
#include "module/errors/relatorioinconsistencia.h"
#include "module/rotinas.h"
#include "ui_processarcontabilizacaoinconsistencia.h"

#include <QHeaderView>
#include <QToolButton>

namespace {

// Returns every column plus a DESCRICAO alias of at most 250 characters. The grid shows DESCRICAO,
// while the report prints DESCRICAO_ERRO from the same rows.
const char* const InconsistenciaSql = R"(
SELECT i.*, substr(i.descricao_erro, 1, 250) AS descricao
  FROM korva_fis.inconsistencia_contabilizacao i
 ORDER BY i.data, i.especie
)";

struct Column {
    const char* field;
    int width; // -1: the grid's default
};

// The order here is the grid's column order, and setColumnCaptions applies captions by index in
// the same order. A width of -1 keeps the grid's default, and the last column also stretches to
// fill.
const Column Columns[] = {{"CODIGO_EMPRESA", 76}, {"DATA", 74},       {"CHAVE", 69},
                          {"ESPECIE", 126},       {"DOCUMENTO", 146}, {"DESCRICAO", -1}};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(
    QWidget* parent)
    : TF_Single_Form5(parent)
    , Q_Inconsistencia(new TDataSet(this))
    , ui(std::make_unique<Ui::TF_ProcessarContabilizacaoInconsistencia>())
{
    ui->setupUi(this);
    setBorder(true, true, true);
    addToolDivider(ui->ToolButton1);
    addToolButton(ui->B_Imprime);
    connect(ui->B_Imprime, &QToolButton::clicked, this,
            guarded(this, [this] { B_ImprimeClick(); }));
    setClientWidget(ui->cxGrid1);

    Q_Inconsistencia->setObjectName("Q_Inconsistencia");
    Q_Inconsistencia->setSql(QString(InconsistenciaSql));
    ui->cxGrid1->setDataSet(Q_Inconsistencia);
    for (const Column& c : Columns) {
        TGridColumn column;
        // Column names are built by concatenation, for example cxGrid1DBTableView1DATA for the
        // DATA field.
        column.name = QString("cxGrid1DBTableView1") + c.field;
        column.fieldName = c.field;
        column.width = c.width;
        ui->cxGrid1->addColumn(column);
    }
    setColumnCaptions();
    ui->cxGrid1->horizontalHeader()->setStretchLastSection(true);

    // The report receives the same data set pointer, so it prints the rows loaded into
    // Q_Inconsistencia.
    m_relatorio = std::make_unique<TRelatorioInconsistencia>(Q_Inconsistencia);
    // The callback captures this. The report is owned by this window through m_relatorio, so it is
    // destroyed along with the window.
    m_relatorio->Relatorio.BeforePrint = [this](TReport&) { RelatorioBeforePrint(); };

    // Evaluated once, at construction. Both ends of the period are the server date read then,
    // formatted dd/MM/yyyy a dd/MM/yyyy.
    sEmpresaContabil = NomeEmpresa(EmpresaCorrente());
    sPeriodoContabil = DataHoraServidor().toString("dd/MM/yyyy") + " a "
                       + DataHoraServidor().toString("dd/MM/yyyy");
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    printReport(m_relatorio->Relatorio);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint()
{
    m_relatorio->pplbEmpresa.text = sEmpresaContabil;
    m_relatorio->pplbPeriodo.text = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::setColumnCaptions()
{
    const QString captions[] = {tr("Empresa"),  tr("Data"),      tr("Chave"),
                                tr("Espécie"), tr("Documento"), tr("Descrição")};
    // Indexes 0 to 5 follow the order of Columns. This runs again from retranslateUi because the
    // captions are set in code, not in the designer form.
    for (int c = 0; c < int(std::size(captions)); ++c)
        ui->cxGrid1->setColumnCaption(c, captions[c]);
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    ui->retranslateUi(this);
    setColumnCaptions();
}

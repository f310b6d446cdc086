#include "module/errors/processarcontabilizacaoinconsistencia.h"

#include "framework/data/dataset.h"
#include "framework/data/datasetmodel.h"
#include "module/rotinas.h"
#include "ui_processarcontabilizacaoinconsistencia.h"

#include <QHeaderView>

namespace {

const char* const InconsistenciaSql = R"(
SELECT i.*, substr(i.descricao_erro, 1, 250) AS descricao
  FROM korva_fis.inconsistencia_contabilizacao i
 ORDER BY i.data, i.especie
)";

struct Column {
    const char* field;
    int width; // 0: the grid's default
};

const Column Columns[] = {{"CODIGO_EMPRESA", 76}, {"DATA", 74},       {"CHAVE", 69},
                          {"ESPECIE", 126},       {"DOCUMENTO", 146}, {"DESCRICAO", 0}};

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
    // The report is printed by the report layer, which is not part of the
    // module yet.
    ui->B_Imprime->setEnabled(false);
    setClientWidget(ui->cxGrid1);

    Q_Inconsistencia->setObjectName("Q_Inconsistencia");
    Q_Inconsistencia->setSql(QString(InconsistenciaSql));
    ui->cxGrid1->setModel(Q_Inconsistencia->model());
    setColumnCaptions();
    ui->cxGrid1->horizontalHeader()->setStretchLastSection(true);
    ui->cxGrid1->verticalHeader()->hide();

    sEmpresaContabil = NomeEmpresa(EmpresaCorrente());
    sPeriodoContabil = DataHoraServidor().toString("dd/MM/yyyy") + " a "
                       + DataHoraServidor().toString("dd/MM/yyyy");
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::setColumnCaptions()
{
    QStringList fields;
    for (const Column& c : Columns)
        fields << c.field;
    Q_Inconsistencia->model()->setColumns(
        fields, {tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"),
                 tr("Descrição")});
    // Setting the columns resets the header, and with it the widths.
    for (int c = 0; c < int(std::size(Columns)); ++c)
        if (Columns[c].width > 0)
            ui->cxGrid1->horizontalHeader()->resizeSection(c, Columns[c].width);
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi()
{
    TF_Single_Form5::retranslateUi();
    ui->retranslateUi(this);
    setColumnCaptions();
}

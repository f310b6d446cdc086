/*
 * A modal print window for freight invoices. The constructor puts the generated option boxes into
 * the base form's client area and hooks the report's BeforePrint so the report is filled from the
 * current options. Both buttons go through B_VisualizaClick, which reopens qryFatura with the
 * options and the company and stops with a message when no rows come back; otherwise it previews
 * or prints the report built on that query. opcoes() is read once for the query's parameters and
 * again when the report is prepared.
 */
#include "invoicing/faturacteimpressao.h"

#include "invoicing/fatura_cte.h"
#include "invoicing/faturacteimpressao_sql.h"

#include "framework/data/dataset.h"
#include "framework/report/reportoutput.h"
#include "framework/report/reportservices.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "module/rotinas.h"
#include "ui_faturacteimpressao.h"

#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

// m_relatorio is built on qryFatura, which is declared earlier in the class and so already exists
// when the report takes it.
TF_Fatura_Cte_Impressao::TF_Fatura_Cte_Impressao(double codigoEmpresa, QWidget* parent)
    : TF_Print_Form5(parent)
    , qryFatura(new TDataSet(this))
    , m_codigoEmpresa(codigoEmpresa)
    , ui(std::make_unique<Ui::TF_Fatura_Cte_Impressao>())
    , m_relatorio(qryFatura) {
    setObjectName(QStringLiteral("F_Fatura_Cte_Impressao"));
    qryFatura->setObjectName(QStringLiteral("qryFatura"));
    qryFatura->setSql(QString::fromUtf8(FaturaCteImpressaoSql::qryFatura));

    // m_opcoes stays null until here, and retranslateUi skips the option texts while it is null.
    m_opcoes = new QWidget(clientArea());
    ui->setupUi(m_opcoes);
    auto* layout = new QVBoxLayout(clientArea());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_opcoes);

    // The options are read when the report prints, not when the window opens, so boxes changed
    // after opening still count.
    ppFatura().BeforePrint = [this](TReport&) { ppFaturaBeforePrint(); };
    retranslateUi();
}

TF_Fatura_Cte_Impressao::~TF_Fatura_Cte_Impressao() = default;

// When lista is not a TF_Fatura_CTe the company code is 0. The window lives on the stack, so it is
// destroyed as soon as exec returns.
void TF_Fatura_Cte_Impressao::Executa(QWidget* lista) {
    auto* faturas = qobject_cast<TF_Fatura_CTe*>(lista);
    const double empresa =
        faturas ? faturas->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat() : 0;
    TF_Fatura_Cte_Impressao janela(empresa, lista);
    janela.exec();
}

OpcoesImpressaoFatura TF_Fatura_Cte_Impressao::opcoes() const {
    OpcoesImpressaoFatura o;
    o.pesoOrigem = ui->CB_PesoOrigem->isChecked();
    o.pesoDestino = ui->CB_PesoDestino->isChecked();
    o.quebra = ui->CB_Quebra->isChecked();
    o.seguro = ui->CB_Seguro->isChecked();
    o.valorIcms = ui->CB_ValorICMS->isChecked();
    return o;
}

void TF_Fatura_Cte_Impressao::B_VisualizaClick(QObject* sender) {
    TF_Print_Form5::B_VisualizaClick(sender);
    // The base handler runs first. Then the query is reopened with the current boxes and the
    // window's company.
    AbreQryFatura(*qryFatura, opcoes(), m_codigoEmpresa);
    // Invoices without items, or whose account is not the company's, give no
    // rows: an empty document is no invoice.
    if (qryFatura->isEmpty()) {
        qryFatura->close();
        ShowInformation(tr("Nenhuma das faturas selecionadas tem documentos para imprimir."));
        return;
    }
    // After a preview the scope guard closes the query, even on an early exit from Preview.
    // Printing leaves the query open.
    if (sender == B_Visualiza) {
        const auto fecha = qScopeGuard([this] { qryFatura->close(); });
        Preview(sender, ppFatura());
    } else {
        printReport(ppFatura());
    }
}

void TF_Fatura_Cte_Impressao::ppFaturaBeforePrint() {
    m_relatorio.prepara(opcoes(), companyLogo(), UsuarioConectado(), DataHoraServidor());
}

void TF_Fatura_Cte_Impressao::retranslateUi() {
    TF_Print_Form5::retranslateUi();
    setWindowTitle(tr("Impressão Fatura CTe"));
    if (m_opcoes)
        ui->retranslateUi(m_opcoes);
}

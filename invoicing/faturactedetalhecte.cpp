/*
 * Lets the user pick the CT-e to link to the invoice that is the current row of the invoice list.
 * That row supplies the company and paying customer, and the number, product and period fields
 * narrow the search. The candidates are read in packets of 500 rows, keyed on DATA_EMISSAO and
 * ID_CTE. Marks are kept in m_marcados by CT-e key: the fetch hook copies the set into SEL as each
 * row arrives, and the post hook copies a clicked SEL back into the set. The mark buttons rebuild
 * the set from the keys of every listed CT-e, and cteMarcados hands the marked keys to the caller.
 */
#include "invoicing/faturactedetalhecte.h"

#include "invoicing/aviso.h"
#include "invoicing/fatura_cte.h"
#include "invoicing/faturactedetalhecte_sql.h"
#include "invoicing/glifos.h"
#include "invoicing/periodo.h"
#include "ui_faturactedetalhecte.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/ui/guard.h"
#include "module/rotinas.h"

#include <QToolButton>

TF_FaturaCTeDetalheCTe* F_FaturaCTeDetalheCTe = nullptr;

namespace {

struct Coluna {
    const char* campo;
    int largura;
};
// The grid's columns in order; their component names add the field name.
constexpr Coluna kColunas[] = {
    {"SEL", 26},
    {"MODELO_DOCUMENTO_FISCAL", 50},
    {"ESPECIE", 55},
    {"SERIE", 45},
    {"NUMERO_DOCUMENTO", 80},
    {"ID_CTE_VIAGEM", 70},
    {"NUMERO_PESAGEM", 70},
    {"ORIGEM_VIAGEM", 140},
    {"DESTINO_VIAGEM", 140},
    {"DATA_EMISSAO", 130},
    {"TOMADOR", 220},
    {"PESO", 90},
    {"PRODUTO_PREDOMINANTE", 140},
    {"TAXA", 80},
    {"QUEBRA", 70},
    {"SEGURO", 70},
    {"TOTAL_BRUTO", 95},
    {"TOTAL_LIQUIDO", 95},
    {"ID_CTE", 70},
};

// A large customer has tens of thousands of candidates; the first packet
// fills the grid at once and the database reads it from one index.
constexpr int kLinhasPorPacote = 500;

// Component name of a grid column: the fixed prefix plus the field name, so "SEL" gives
// "cxgSelecionaCTeDBBandedTableView1SEL".
QString nomeColuna(const char* campo) {
    return QStringLiteral("cxgSelecionaCTeDBBandedTableView1") + QString::fromLatin1(campo);
}

} // namespace

TF_FaturaCTeDetalheCTe::TF_FaturaCTeDetalheCTe(QWidget* parent)
    : TF_DetailGrid2(parent)
    , qrySelecionaCte(new TDataSet(this))
    , ui(std::make_unique<Ui::TF_FaturaCTeDetalheCTe>())
    , B_Localizar(new QToolButton(this)) {
    setObjectName(QStringLiteral("F_FaturaCTeDetalheCTe"));
    auto* cliente = new QWidget(this);
    ui->setupUi(cliente);
    setClientWidget(cliente);
    resize(1180, 600);

    B_Localizar->setObjectName(QStringLiteral("B_Localizar"));
    addToolButton(B_Localizar);
    connect(B_Localizar, &QToolButton::clicked, this,
            guarded(this, [this] { B_LocalizarClick(); }));
    // The inherited new actions are switched off, because rows come only from the search.
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);

    qrySelecionaCte->setObjectName(QStringLiteral("qrySelecionaCte"));
    qrySelecionaCte->setSql(QString::fromUtf8(FaturaCteDetalheCteSql::qrySelecionaCte));
    // The marks are never written anywhere.
    qrySelecionaCte->setUpdateObject({});
    // The fetch hook gives each row its mark as its packet arrives, so marks survive scrolling and
    // re-reading. The post hook records a mark the user clicked.
    qrySelecionaCte->AfterOpen = [this](TDataSet&) { qrySelecionaCteAfterOpen(); };
    defineLinhasPorPacote(kLinhasPorPacote);
    qrySelecionaCte->OnFetchRow = [this](TDataSet&, int row) { aplicaMarca(row); };
    qrySelecionaCte->AfterPost = [this](TDataSet&) { guardaMarca(); };

    ui->edtNumCTE->setDecimals(0);
    ui->edtNumCTE->setShowSeparator(true);
    Periodo::aplica(false, ui->edtDataInicial, ui->edtDataFinal);
    connect(ui->ckbPeriodo, &QCheckBox::clicked, this,
            guarded(this, [this] { ckbPeriodoClick(); }));

    TDBGrid* grid = ui->cxgSelecionaCTe;
    for (const Coluna& c : kColunas) {
        TGridColumn coluna;
        coluna.name = nomeColuna(c.campo);
        // The Ticket column shows the CT-e's greatest weighing number.
        coluna.fieldName = QString::fromLatin1(c.campo) == QLatin1String("NUMERO_PESAGEM")
                               ? QStringLiteral("TICKET")
                               : QString::fromLatin1(c.campo);
        coluna.width = c.largura;
        // Only the SEL column is a check box; the other columns just display values.
        coluna.checkBox = coluna.fieldName == QLatin1String("SEL");
        grid->addColumn(coluna);
    }
    grid->setDataSet(qrySelecionaCte);
    // The hook is set for the whole grid, and the handler itself ignores every column except
    // TICKET.
    grid->OnCustomDrawCell = [this](const TGridCell& cell, TGridCellStyle& style) {
        cxgSelecionaCTeDBBandedTableView1NUMERO_PESAGEMCustomDrawCell(cell, style);
    };

    ui->b_SelecionarTodos->setIcon(Glifos::selecionarTodos());
    ui->b_DesmarcarTodos->setIcon(Glifos::desmarcarTodos());
    ui->b_InverterSelecao->setIcon(Glifos::inverterSelecao());
    connect(ui->b_SelecionarTodos, &QToolButton::clicked, this,
            guarded(this, [this] { b_SelecionarTodosClick(); }));
    connect(ui->b_DesmarcarTodos, &QToolButton::clicked, this,
            guarded(this, [this] { b_DesmarcarTodosClick(); }));
    connect(ui->b_InverterSelecao, &QToolButton::clicked, this,
            guarded(this, [this] { b_InverterSelecaoClick(); }));
    retranslateUi();
}

TF_FaturaCTeDetalheCTe::~TF_FaturaCTeDetalheCTe() = default;

void TF_FaturaCTeDetalheCTe::retranslateUi() {
    TF_DetailGrid2::retranslateUi();
    setWindowTitle(tr("Detalhes Fatura Selecionar CTe"));
    // None of the dialog's own texts are set while the filter panel does not exist.
    if (!ui->pnlFiltro)
        return;
    ui->retranslateUi(ui->pnlFiltro->parentWidget());
    B_Localizar->setText(tr("&Localizar"));
    B_Localizar->setToolTip(tr("Localiza os documentos"));
    // The captions follow kColunas one for one, 19 each. The loop indexes this array by grid
    // column, so a column added to kColunas needs its caption here too.
    const QString legendas[] = {
        QStringLiteral(""), tr("Modelo"),      tr("Espécie"),       tr("Série"),   tr("Documento"),
        tr("Viagem"),       tr("Ticket"),      tr("Origem"),        tr("Destino"), tr("Emissão"),
        tr("Tomador"),      tr("Peso"),        tr("Produto"),       tr("Taxa"),    tr("Quebra"),
        tr("Seguro"),       tr("Valor Bruto"), tr("Valor Líquido"), tr("CTe")};
    for (int i = 0; i < ui->cxgSelecionaCTe->gridColumnCount(); ++i)
        ui->cxgSelecionaCTe->setColumnCaption(i, legendas[i]);
    // This text fills produto_predominante for CT-e without a product, in the user's language.
    qrySelecionaCte->setParam(QStringLiteral("TEXTO_COMPLEMENTAR"), tr("CTe Complementar"));
    if (ui->cbxProduto->count() > 0)
        ui->cbxProduto->setItemText(0, tr("<TODOS>"));
}

void TF_FaturaCTeDetalheCTe::FormShow() {
    TF_DetailGrid2::FormShow();
    ui->cxgSelecionaCTe->setGridStyle(TGridStyle::windowsStandard());
    // Shows the paying customer's name taken from the invoice list's current row.
    ui->txtTomador->setText(
        F_Fatura_CTe->MainTable->fieldByName(QStringLiteral("TOMADOR")).asString());
    // Every showing starts from open filters: number 0 sets no condition, there is no product, and
    // the period is off.
    ui->edtNumCTE->setValue(0);
    ui->cbxProduto->setCurrentIndex(-1);
    ui->cbxProduto->setEditText(tr("<TODOS>"));
    ui->ckbPeriodo->setChecked(false);
    ckbPeriodoClick();
    // The marks are cleared before the search, because the fetch hook reads the set while filling
    // the first packet.
    m_marcados.clear();
    LocalizarCTe();
    preencheProdutos();
}

void TF_FaturaCTeDetalheCTe::preencheProdutos() {
    TDataSet produtos;
    produtos.setSql(QString::fromUtf8(FaturaCteDetalheCteSql::Produtos));
    produtos.open();
    // The typed product text is saved here because clear() would lose it, and it is written back
    // after the list is refilled.
    const QString texto = ui->cbxProduto->currentText();
    ui->cbxProduto->clear();
    ui->cbxProduto->addItem(tr("<TODOS>"));
    for (produtos.first(); !produtos.eof(); produtos.next())
        ui->cbxProduto->addItem(produtos.fieldByName(QStringLiteral("descricao")).asString());
    ui->cbxProduto->setCurrentIndex(-1);
    ui->cbxProduto->setEditText(texto);
}

void TF_FaturaCTeDetalheCTe::ckbPeriodoClick() {
    const bool ligado = ui->ckbPeriodo->isChecked();
    Periodo::aplica(ligado, ui->edtDataInicial, ui->edtDataFinal);
    if (ligado) {
        // Both ends are set to the server's date. The query adds one day to DATA_FINAL, so the
        // whole day is included.
        const QDate hoje = DataHoraServidor().date();
        ui->edtDataInicial->setDate(hoje);
        ui->edtDataFinal->setDate(hoje);
    }
}

void TF_FaturaCTeDetalheCTe::B_LocalizarClick() {
    LocalizarCTe();
}

void TF_FaturaCTeDetalheCTe::LocalizarCTe() {
    // The query is closed before its parameters change; open() then reads the first packet with
    // the new values.
    qrySelecionaCte->close();
    const TDataSet& fatura = *F_Fatura_CTe->MainTable;
    qrySelecionaCte->setParam(QStringLiteral("CODIGO_EMPRESA"),
                              fatura.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    qrySelecionaCte->setParam(
        QStringLiteral("ID_TOMADOR"),
        F_Fatura_CTe->MainTable->fieldByName(QStringLiteral("ID_ENTIDADE_TOMADOR")).asFloat());
    qrySelecionaCte->setParam(QStringLiteral("NUMERO_CTE"), ui->edtNumCTE->Value());
    const QString produto = ui->cbxProduto->currentText().trimmed();
    qrySelecionaCte->setParam(QStringLiteral("PRODUTO"),
                              produto == tr("<TODOS>") || produto.isEmpty() ? QVariant() : produto);
    const bool periodo = ui->ckbPeriodo->isChecked();
    // A date is sent only when the period box is ticked and the edit holds a valid date. Otherwise
    // it is null, and that end of the period is not filtered.
    const auto data = [periodo](const TDBDateEdit* edit) {
        return periodo && edit->date().isValid() ? QVariant(edit->date()) : QVariant();
    };
    qrySelecionaCte->setParam(QStringLiteral("DATA_INICIO"), data(ui->edtDataInicial));
    qrySelecionaCte->setParam(QStringLiteral("DATA_FINAL"), data(ui->edtDataFinal));
    qrySelecionaCte->open();
    // An empty result gets a message, and the text depends on whether the period box narrowed the
    // search.
    if (!qrySelecionaCte->isEmpty())
        return;
    if (periodo) {
        ShowInformation(tr("Não foi possivél localizar documento(s) no periodo informado!"));
        ui->edtDataInicial->setFocus();
    } else {
        ShowInformation(tr("Não foi possivél Localizar Documento(s)"));
    }
}

void TF_FaturaCTeDetalheCTe::qrySelecionaCteAfterOpen() {
    // Insurance is money like its neighbours; the issue date shows without its time.
    for (const char* nome : {"TAXA", "QUEBRA", "SEGURO", "TOTAL_BRUTO", "TOTAL_LIQUIDO"})
        qrySelecionaCte->fieldByName(QString::fromLatin1(nome))
            .setDisplayFormat(QStringLiteral("##,###,##0.00"));
    qrySelecionaCte->fieldByName(QStringLiteral("PESO"))
        .setDisplayFormat(QStringLiteral("##,###,##0.000"));
    qrySelecionaCte->fieldByName(QStringLiteral("DATA_EMISSAO"))
        .setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
}

void TF_FaturaCTeDetalheCTe::defineLinhasPorPacote(int linhas) {
    // The packet size goes with the key columns the query orders by, so each next packet continues
    // after the last fetched row.
    qrySelecionaCte->setFetchOnDemand(linhas,
                                      {QStringLiteral("DATA_EMISSAO"), QStringLiteral("ID_CTE")});
}

qint64 TF_FaturaCTeDetalheCTe::idCteDaLinha(int row) const {
    // ID_CTE comes as a number and is truncated to qint64, the key type of m_marcados.
    return qint64(qrySelecionaCte
                      ->valueAt(row, qrySelecionaCte->fieldByName(QStringLiteral("ID_CTE")).index())
                      .toDouble());
}

void TF_FaturaCTeDetalheCTe::aplicaMarca(int row) {
    const int sel = qrySelecionaCte->fieldByName(QStringLiteral("SEL")).index();
    qrySelecionaCte->setValueAt(row, sel, m_marcados.contains(idCteDaLinha(row)) ? 1 : 0);
}

void TF_FaturaCTeDetalheCTe::aplicaMarcas() {
    const ControlsDisabled semAtualizar(*qrySelecionaCte);
    // Only the rows fetched so far get their mark here; later rows get theirs from the fetch hook.
    for (int row = 0; row < qrySelecionaCte->recordCount(); ++row)
        aplicaMarca(row);
}

// A mark clicked in the grid.
void TF_FaturaCTeDetalheCTe::guardaMarca() {
    const int row = qrySelecionaCte->recNo();
    if (qrySelecionaCte->fieldByName(QStringLiteral("SEL")).asInteger() == 1)
        m_marcados.insert(idCteDaLinha(row));
    else
        m_marcados.remove(idCteDaLinha(row));
}

// Re-reads the search, so that CT-e billed meanwhile by someone else drop out,
// and marks every CT-e it lists (the keys of those not fetched yet come
// from the database without their rows) or none. Marks go by CT-e key: two
// CT-e that share a number are two rows to mark.
void TF_FaturaCTeDetalheCTe::MarcarTodos(int valor) {
    m_marcados.clear();
    // Re-reads the search before taking its keys, so only CT-e still listed get marked.
    qrySelecionaCte->refresh();
    if (valor == 1) {
        const QVariantList ids = qrySelecionaCte->columnValues(QStringLiteral("ID_CTE"));
        m_marcados.reserve(ids.size());
        for (const QVariant& id : ids)
            m_marcados.insert(qint64(id.toDouble()));
        aplicaMarcas();
    }
    qrySelecionaCte->first();
}

// Flips the mark of every listed CT-e, fetched or not, without re-reading.
void TF_FaturaCTeDetalheCTe::InverterSelecao() {
    // For example, with listed keys {1,2,3} and marks {2}, the result is {1,3}. Marked keys that
    // are no longer listed drop out.
    QSet<qint64> invertidos;
    for (const QVariant& id : qrySelecionaCte->columnValues(QStringLiteral("ID_CTE"))) {
        const qint64 chave = qint64(id.toDouble());
        if (!m_marcados.contains(chave))
            invertidos.insert(chave);
    }
    m_marcados = std::move(invertidos);
    aplicaMarcas();
    qrySelecionaCte->first();
}

void TF_FaturaCTeDetalheCTe::b_SelecionarTodosClick() {
    MarcarTodos(1);
}

void TF_FaturaCTeDetalheCTe::b_DesmarcarTodosClick() {
    MarcarTodos(0);
}

void TF_FaturaCTeDetalheCTe::b_InverterSelecaoClick() {
    InverterSelecao();
}

QList<double> TF_FaturaCTeDetalheCTe::cteMarcados() {
    // A mark still being edited is posted first, so that the post hook records it in m_marcados.
    if (qrySelecionaCte->state() == DataSetState::Edit ||
        qrySelecionaCte->state() == DataSetState::Insert)
        qrySelecionaCte->post();
    QList<double> marcados;
    // A search that is not open returns an empty list.
    if (!qrySelecionaCte->isActive())
        return marcados;
    const int sel = qrySelecionaCte->fieldByName(QStringLiteral("SEL")).index();
    const auto marcadosCarregados = [&] {
        qsizetype n = 0;
        for (int row = 0; row < qrySelecionaCte->recordCount(); ++row)
            n += qrySelecionaCte->valueAt(row, sel).toInt() == 1 ? 1 : 0;
        return n;
    };
    // A CT-e billed meanwhile by someone else is no longer listed when its
    // row is fetched, and is not linked.
    if (marcadosCarregados() < m_marcados.size())
        qrySelecionaCte->fetchAll();
    for (int row = 0; row < qrySelecionaCte->recordCount(); ++row)
        if (qrySelecionaCte->valueAt(row, sel).toInt() == 1)
            marcados.append(double(idCteDaLinha(row)));
    return marcados;
}

void TF_FaturaCTeDetalheCTe::Grava() {
    // Abort() ends the save here, so the base Grava is not reached with an empty selection.
    if (cteMarcados().isEmpty()) {
        ShowInformation(tr("Nenhum CT-e marcado. Marque os documentos a incluir na fatura."));
        Abort();
    }
    TF_DetailGrid2::Grava();
}

void TF_FaturaCTeDetalheCTe::cxgSelecionaCTeDBBandedTableView1NUMERO_PESAGEMCustomDrawCell(
    const TGridCell& cell, TGridCellStyle& style) {
    // Only the TICKET column is coloured. "N/A" (the CT-e has no freight letter) keeps the default
    // look. "0" (a letter without a weighing number) is drawn red on red, and any other number is
    // white on green.
    if (!cell.gridColumn || cell.gridColumn->fieldName != QLatin1String("TICKET"))
        return;
    const QString ticket = cell.value.toString();
    if (ticket == QLatin1String("N/A"))
        return;
    if (ticket == QLatin1String("0")) {
        style.textColor = Qt::red;
        style.background = Qt::red;
    } else {
        style.textColor = Qt::white;
        style.background = QColor(0, 128, 0);
    }
}

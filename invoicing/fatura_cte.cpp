/*
 * Screen listing CT-e invoices in a grid over MainTable, filtered by company, customer code,
 * status boxes and an optional period. New, change and delete go to the detail form; checks come
 * from FaturaListaChecks and database work from FaturaOperacoes. The constructor builds the grid,
 * wires the dataset events and reads the list once. FormShow creates the detail form, which the
 * row actions use through m_detalhe. The SEL tick column only chooses what to print: m_marcando
 * and m_marcaAlterada decide when posted ticks are committed as row values. Printing puts the
 * ticked ids in IN clause 1 and then calls the hook installed with setImpressaoFatura.
 */
#include "invoicing/fatura_cte.h"

#include "invoicing/faturacte_sql.h"
#include "invoicing/faturactedetalhe.h"
#include "invoicing/faturalistachecks.h"
#include "invoicing/faturaoperacoes.h"
#include "invoicing/faturarecords.h"
#include "invoicing/glifos.h"
#include "invoicing/periodo.h"
#include "invoicing/pesquisa.h"
#include "ui_fatura_cte.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/data/registroalterado.h"
#include "framework/ui/guard.h"
#include "module/rotinas.h"

#include <QKeyEvent>
#include <QScopeGuard>

// Points at the live screen. The destructor clears it only while it still points at that same
// screen.
TF_Fatura_CTe* F_Fatura_CTe = nullptr;

namespace {

// Function-local static: one hook shared by every screen of the process. It stays empty until
// setImpressaoFatura installs one.
TF_Fatura_CTe::ImpressaoFatura& impressaoInstalada() {
    static TF_Fatura_CTe::ImpressaoFatura impressao;
    return impressao;
}

// The grid's columns in order; the last one holds the key the code reads.
struct Coluna {
    const char* nome;
    const char* campo;
    int largura;
};
// The order must match legendas in retranslateUi, which captions columns by index. Only the entry
// with the ID_CTE_FATURA name at the end is hidden by name in montaGrade.
constexpr Coluna kColunas[] = {
    {"cxgFaturaCTeDBTableView1SELECIONA", "SEL", 29},
    {"cxgFaturaCTeDBTableViewID_CTE_FATURA", "ID_CTE_FATURA", -1},
    {"cxgFaturaCTeDBTableView1NUMERO_FATURA", "NUMERO_FATURA", 92},
    {"cxgFaturaCTeDBTableView1TOMADOR", "TOMADOR", 372},
    {"cxgFaturaCTeDBTableView1DATA_VENCIMENTO", "DATA_VENCIMENTO", 143},
    {"cxgFaturaCTeDBTableView1DATA_EMISSAO", "DATA_EMISSAO", 129},
    {"cxgFaturaCTeDBTableView1DATA_CRIACAO", "DATA_CRIACAO", 173},
    {"cxgFaturaCTeDBTableView1USUARIO_CRIACAO", "USUARIO_CRIACAO", 132},
    {"cxgFaturaCTeDBTableView1SITUACAO", "DESC_SITUACAO", 99},
    {"cxgFaturaCTeDBTableView1CANCELAMENTO_DATA", "CANCELAMENTO_DATA", 134},
    {"cxgFaturaCTeDBTableView1CANCELAMENTO_MOTIVO", "CANCELAMENTO_MOTIVO", 265},
    {"cxgFaturaCTeDBTableView1ID_CTE_FATURA", "ID_CTE_FATURA", -1},
};

// Gives the S/N values the statement's ABERTAS, FECHADAS and CANCELADAS parameters receive.
QString simNao(bool marcado) {
    return marcado ? QStringLiteral("S") : QStringLiteral("N");
}

// The colour set here is read back by the cell painter, so each status box's colour is also the
// text colour of rows in that status.
void pinta(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    w->setPalette(p);
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

} // namespace

TF_Fatura_CTe::TF_Fatura_CTe(QWidget* parent)
    : TF_EntryGrid5(parent)
    , ui(std::make_unique<Ui::TF_Fatura_CTe>())
    , Q_Empresa(new TDataSet(this)) {
    F_Fatura_CTe = this;
    setObjectName(QStringLiteral("F_Fatura_CTe"));
    auto* cliente = new QWidget(this);
    ui->setupUi(cliente);
    setClientWidget(cliente);
    resize(1180, 640);

    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(QString::fromUtf8(FaturaCteSql::Q_Empresa));
    ui->dblEmpresa->setListSource(Q_Empresa, QStringLiteral("codigo_empresa"),
                                  QStringLiteral("razao_social"));
    ui->dblEmpresa->OnCloseUp = [this](QObject*) { dblEmpresaCloseUp(); };

    ui->edtEmitente->setDecimals(0);
    ui->edtEmitente->setShowSeparator(true);
    ui->edtEmitente->setAlignmentMode(Qt::AlignRight);
    ui->edtEmitente->OnExit = [this](QObject*) { edtEmitenteExit(); };
    ui->edtEmitente->OnKeyDown = [this](QObject*, QKeyEvent* event) { edtEmitenteKeyDown(event); };
    ui->b_emitente->setIcon(Glifos::pesquisa());
    connect(ui->b_emitente, &QToolButton::clicked, this,
            guarded(this, [this] { b_emitenteClick(); }));

    pinta(ui->cbAbertas, Qt::black);
    pinta(ui->cbFechadas, QColor(0, 0, 128));
    pinta(ui->cbcanceladas, Qt::red);
    connect(ui->ckbPeriodo, &QCheckBox::clicked, this,
            guarded(this, [this] { ckbPeriodoClick(); }));

    ui->b_SelecionarTodos->setIcon(Glifos::selecionarTodos());
    ui->b_DesmarcarTodos->setIcon(Glifos::desmarcarTodos());
    ui->b_InverterSelecao->setIcon(Glifos::inverterSelecao());
    connect(ui->b_SelecionarTodos, &QToolButton::clicked, this,
            guarded(this, [this] { b_SelecionarTodosClick(); }));
    connect(ui->b_DesmarcarTodos, &QToolButton::clicked, this,
            guarded(this, [this] { b_DesmarcarTodosClick(); }));
    connect(ui->b_InverterSelecao, &QToolButton::clicked, this,
            guarded(this, [this] { b_InverterSelecaoClick(); }));

    MainTable->setSql(QString::fromUtf8(FaturaCteSql::MainTable));
    MainTable->setUpdateObject({QStringList{QString::fromUtf8(FaturaCteSql::Insert)},
                                QStringList{QString::fromUtf8(FaturaCteSql::Modify)},
                                QStringList{QString::fromUtf8(FaturaCteSql::Delete)}});
    MainTable->AfterInsert = [this](TDataSet&) { MainTableAfterInsert(); };
    // BeforeCancel and AfterCancel set and clear m_cancelando around the drop of a cancelled row.
    MainTable->BeforePost = [this](TDataSet&) {
        // The grid moves its cursor while a cancelled new row is being
        // dropped; that move must not post the row.
        if (m_cancelando)
            Abort();
        MainTableBeforePost();
    };
    MainTable->BeforeCancel = [this](TDataSet&) { m_cancelando = true; };
    MainTable->AfterCancel = [this](TDataSet&) { m_cancelando = false; };
    // The handler already installed is captured by value and run first, so the base's AfterPost
    // behaviour is kept.
    const TDataSet::Event botoes = MainTable->AfterPost;
    MainTable->AfterPost = [this, botoes](TDataSet& ds) {
        if (botoes)
            botoes(ds);
        // A tick posted by a user click is committed right after its post. During the loops of
        // marcaTodas and b_InverterSelecaoClick, m_marcando delays this until the loop ends.
        if (m_marcaAlterada && !m_marcando)
            esqueceMarcas();
    };
    // The field name is compared without regard to case, so any edit of SEL marks the ticks as
    // changed.
    connect(MainTable, &TDataSet::fieldChanged, this, [this](int index) {
        if (const TField* f = MainTable->field(index))
            if (f->fieldName().compare(QLatin1String("sel"), Qt::CaseInsensitive) == 0)
                m_marcaAlterada = true;
    });
    montaGrade();
    retranslateUi();

    // The company list must be open before its key is set. A customer code of 0 means no customer
    // filter for the first read.
    Q_Empresa->open();
    ui->dblEmpresa->setKeyValue(EmpresaCorrente());
    ui->edtEmitente->setValue(0);
    relerLista();
}

TF_Fatura_CTe::~TF_Fatura_CTe() {
    if (F_Fatura_CTe == this)
        F_Fatura_CTe = nullptr;
}

TF_Fatura_CTe::ImpressaoFatura TF_Fatura_CTe::setImpressaoFatura(ImpressaoFatura impressao) {
    // Hands back the previous hook so a caller can put it back later.
    return std::exchange(impressaoInstalada(), std::move(impressao));
}

void TF_Fatura_CTe::montaGrade() {
    TDBGrid* grid = ui->cxgFaturaCTe;
    for (const Coluna& c : kColunas) {
        TGridColumn coluna;
        coluna.name = QString::fromLatin1(c.nome);
        coluna.fieldName = QString::fromLatin1(c.campo);
        coluna.width = c.largura;
        coluna.checkBox = coluna.fieldName == QLatin1String("SEL");
        grid->addColumn(coluna);
    }
    grid->setColumnVisible(
        grid->findColumn(QStringLiteral("cxgFaturaCTeDBTableView1ID_CTE_FATURA")), false);
    grid->setDataSet(MainTable);
    grid->OnDblClick = [this](TDBGrid*) { cxgFaturaCTeDBTableView1DblClick(); };
    grid->OnCustomDrawCell = [this](const TGridCell& cell, TGridCellStyle& style) {
        cxgFaturaCTeDBTableView1CustomDrawCell(cell, style);
    };
}

void TF_Fatura_CTe::retranslateUi() {
    TF_EntryGrid5::retranslateUi();
    setWindowTitle(tr("Fatura CTe"));
    // Without ui only the window title is translated.
    if (!ui)
        return;
    ui->retranslateUi(ui->pnlPesquisa->parentWidget());
    // The mark column and the key column have no title (an empty one, not
    // the field's name).
    const QString semTitulo = QStringLiteral("");
    const QString legendas[] = {semTitulo,
                                tr("ID"),
                                tr("Fatura"),
                                tr("Tomador"),
                                tr("Vencimento"),
                                tr("Emissão"),
                                tr("Criação"),
                                tr("Usuario Criação"),
                                tr("Situação"),
                                tr("Data Cancelamento"),
                                tr("Motivo Cancelamento"),
                                semTitulo};
    // legendas holds one entry for each of the 12 kColunas entries, and the loop indexes it by
    // grid column.
    for (int i = 0; i < ui->cxgFaturaCTe->gridColumnCount(); ++i)
        ui->cxgFaturaCTe->setColumnCaption(i, legendas[i]);
    // The status texts are statement parameters, so DESC_SITUACAO follows the language and is
    // bound again on each retranslation.
    bindStatusTexts();
}

void TF_Fatura_CTe::bindStatusTexts() {
    MainTable->setParam(QStringLiteral("TEXTO_ABERTA"), FaturaTextos::descricaoSituacao("A"));
    MainTable->setParam(QStringLiteral("TEXTO_FECHADA"), FaturaTextos::descricaoSituacao("F"));
    MainTable->setParam(QStringLiteral("TEXTO_CANCELADA"), FaturaTextos::descricaoSituacao("C"));
}

void TF_Fatura_CTe::FormShow() {
    TF_EntryGrid5::FormShow();
    ui->cxgFaturaCTe->setGridStyle(TGridStyle::windowsStandard());
    // Applies the period box's current state to the date edits.
    ckbPeriodoClick();
    ui->cbAbertas->setChecked(true);
    // The detail form is made only on the first show. Its callback sends status changes back
    // through atualizaSituacaoFatura.
    if (!m_detalhe) {
        m_detalhe = new TF_FaturaCTeDetalhe(
            *MainTable,
            [this](const QString& situacao, double id) { atualizaSituacaoFatura(situacao, id); },
            this);
        F_FaturaCTeDetalhe = m_detalhe;
    }
}

double TF_Fatura_CTe::empresaSelecionada() const {
    return ui->dblEmpresa->KeyValue().toDouble();
}

double TF_Fatura_CTe::tomadorFiltrado() const {
    const double codigo = ui->edtEmitente->Value();
    // A code of 0 means no filter. An unknown code gives -1 rather than 0, so it does not fall
    // back to every customer.
    if (codigo == 0)
        return 0;
    const auto tomador = FaturaOperacoes::TomadorPorCodigo(codigo);
    return tomador ? tomador->idEntidade : -1;
}

void TF_Fatura_CTe::relerLista() {
    // The table is closed first, so the new parameters take effect when it opens again.
    MainTable->close();
    const bool periodo = ui->ckbPeriodo->isChecked();
    MainTable->setParam(QStringLiteral("FILTRA_DATA"), periodo ? 1 : 0);
    MainTable->setParam(QStringLiteral("DATA_INICIO"), ui->edtDataInicial->date());
    MainTable->setParam(QStringLiteral("DATA_FINAL"), ui->edtDataFinal->date());
    MainTable->setParam(QStringLiteral("CODIGO_EMPRESA"), empresaSelecionada());
    MainTable->setParam(QStringLiteral("TOMADOR"), tomadorFiltrado());
    MainTable->open();
}

void TF_Fatura_CTe::ckbPeriodoClick() {
    Periodo::aplica(ui->ckbPeriodo->isChecked(), ui->edtDataInicial, ui->edtDataFinal);
}

void TF_Fatura_CTe::dblEmpresaCloseUp() {
    TDataSet parametros;
    parametros.setSql(QString::fromUtf8(FaturaCteSql::Q_Parametros));
    parametros.setParam(QStringLiteral("codigo_empresa"), empresaSelecionada());
    parametros.open();
    // When the company has no parameters row, the customer code is reset to 0 and its name is
    // cleared.
    if (parametros.isEmpty()) {
        ui->edtEmitente->setValue(0);
        ui->lblEmitenteNome->clear();
        return;
    }
    ui->edtEmitente->setValue(parametros.fieldByName(QStringLiteral("codigo_entidade")).asFloat());
    ui->lblEmitenteNome->setText(parametros.fieldByName(QStringLiteral("nome")).asString());
}

void TF_Fatura_CTe::b_emitenteClick() {
    const QVariant codigo = Pesquisa::tomador();
    // A null result means the search was dropped, so the field keeps its value.
    if (codigo.isNull())
        return;
    ui->edtEmitente->setValue(codigo.toDouble());
    ui->edtEmitente->setFocus();
    // Runs the field's exit handling, which fills the name, checks the customer and searches
    // again.
    edtEmitenteExit();
}

void TF_Fatura_CTe::edtEmitenteKeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3)
        b_emitenteClick();
}

void TF_Fatura_CTe::checaTomadorAtivo(double idEntidade) {
    // An id of 0 is never checked; EntidadeAtiva returning 0 counts as inactive.
    if (idEntidade != 0 && EntidadeAtiva(idEntidade) == 0) {
        Mostra(FaturaListaChecks::tomadorInativo());
        ui->edtEmitente->setFocus();
        Abort();
    }
}

void TF_Fatura_CTe::edtEmitenteExit() {
    const double codigo = ui->edtEmitente->Value();
    // A code of 0 leaves the name label unchanged and does not search.
    if (codigo == 0)
        return;
    const auto tomador = FaturaOperacoes::TomadorPorCodigo(codigo);
    if (!tomador) {
        ui->lblEmitenteNome->clear();
        return;
    }
    ui->lblEmitenteNome->setText(tomador->nome);
    checaTomadorAtivo(tomador->idEntidade);
    // The click goes through B_LocalizaClick, so the search checks apply to this search too.
    B_Localiza->click();
}

void TF_Fatura_CTe::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    FaturaListaChecks::Pesquisa p;
    p.abertas = ui->cbAbertas->isChecked();
    p.fechadas = ui->cbFechadas->isChecked();
    p.canceladas = ui->cbcanceladas->isChecked();
    p.periodo = ui->ckbPeriodo->isChecked();
    p.inicio = ui->edtDataInicial->date();
    p.fim = ui->edtDataFinal->date();
    // The refusal says which control takes the focus: the status boxes or the start date.
    if (const auto recusa = FaturaListaChecks::checaPesquisa(p)) {
        Mostra(recusa->aviso);
        if (recusa->foco == FaturaListaChecks::Foco::Situacoes)
            ui->cbAbertas->setFocus();
        else
            ui->edtDataInicial->setFocus();
        Abort();
    }
    // The status parameters are set only here, so other re-reads keep the boxes of the last
    // search.
    MainTable->setParam(QStringLiteral("ABERTAS"), simNao(p.abertas));
    MainTable->setParam(QStringLiteral("FECHADAS"), simNao(p.fechadas));
    MainTable->setParam(QStringLiteral("CANCELADAS"), simNao(p.canceladas));
    relerLista();
}

void TF_Fatura_CTe::B_NovoClick() {
    TF_EntryGrid5::B_NovoClick();
    const double codigo = ui->edtEmitente->Value();
    // A code that names no customer is as good as none.
    const auto tomador = codigo == 0 ? std::nullopt : FaturaOperacoes::TomadorPorCodigo(codigo);
    if (!tomador) {
        Mostra(FaturaListaChecks::informeTomador());
        return;
    }
    checaTomadorAtivo(tomador->idEntidade);
    // m_detalhe is created in FormShow.
    m_detalhe->NovoRegistro(*MainTable);
}

void TF_Fatura_CTe::MainTableAfterInsert() {
    const double empresa = empresaSelecionada();
    // A company without an invoice instruction is refused before any field is filled.
    const auto instrucao = FaturaOperacoes::InstrucaoFatura(empresa);
    if (!instrucao) {
        Mostra(FaturaListaChecks::instrucaoNaoParametrizada());
        Abort();
    }
    // The customer is looked up again by code. An unknown code gives an id of 0, and the name is
    // taken from the label after trimming.
    const auto tomador = FaturaOperacoes::TomadorPorCodigo(ui->edtEmitente->Value());
    const FaturaOperacoes::NovaFatura f = FaturaOperacoes::PreparaNovaFatura(
        empresa, *instrucao,
        {tomador ? tomador->idEntidade : 0, ui->lblEmitenteNome->text().trimmed()});
    const auto set = [this](const char* campo, const QVariant& valor) {
        MainTable->fieldByName(QString::fromLatin1(campo)).setValue(valor);
    };
    set("ID_CTE_FATURA", f.idCteFatura);
    set("NUMERO_FATURA", f.numeroFatura);
    set("CODIGO_EMPRESA", f.codigoEmpresa);
    set("DATA_EMISSAO", f.dataEmissao);
    set("DATA_VENCIMENTO", f.dataVencimento);
    set("DATA_CRIACAO", f.dataCriacao);
    set("SITUACAO", f.situacao);
    set("DESC_SITUACAO", FaturaTextos::descricaoSituacao(f.situacao));
    set("ID_ENTIDADE_TOMADOR", f.idEntidadeTomador);
    set("USUARIO_CRIACAO", f.usuarioCriacao);
    set("TOMADOR", f.tomador);
    set("CODIGO_INSTRUCAO", f.codigoInstrucao);
    set("DESCONTA_QUEBRA_PESO", f.descontaQuebraPeso);
}

void TF_Fatura_CTe::MainTableBeforePost() {
    // Both the collection type and the current account must be filled before the row is saved.
    const auto aviso = FaturaListaChecks::checaAntesGravar(
        MainTable->fieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).isNull(),
        MainTable->fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).isNull());
    if (aviso) {
        Mostra(*aviso);
        Abort();
    }
}

void TF_Fatura_CTe::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    if (MainTable->isEmpty())
        return;
    // The id is kept because relerLista closes and reopens the table; locate then returns the
    // cursor to the same invoice.
    const double id = MainTable->fieldByName(QStringLiteral("ID_CTE_FATURA")).asFloat();
    m_detalhe->AlteraRegistro(*MainTable);
    relerLista();
    MainTable->locate(QStringLiteral("ID_CTE_FATURA"), id);
}

void TF_Fatura_CTe::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    if (MainTable->isEmpty())
        return;
    // Documents, status and converted title are passed in, and any refusal ends the action before
    // the detail form deletes.
    const auto aviso = FaturaListaChecks::checaExclusao(
        m_detalhe->temDocumentos(), MainTable->fieldByName(QStringLiteral("SITUACAO")).asString(),
        MainTable->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_CONVERTIDO")).asFloat());
    if (aviso) {
        Mostra(*aviso);
        return;
    }
    m_detalhe->ExcluiRegistro(*MainTable, true);
}

void TF_Fatura_CTe::cxgFaturaCTeDBTableView1DblClick() {
    B_Altera->click();
}

void TF_Fatura_CTe::cxgFaturaCTeDBTableView1CustomDrawCell(const TGridCell& cell,
                                                           TGridCellStyle& style) {
    // Selected cells keep the grid's selection colours.
    if (cell.selected)
        return;
    const TField* situacao = MainTable->findField(QStringLiteral("SITUACAO"));
    if (!situacao)
        return;
    // Reads the painted row's value directly, without moving the table's cursor.
    const QString letra = MainTable->valueAt(cell.row, situacao->index()).toString();
    // An open row takes cbAbertas's black, a closed one cbFechadas's navy and a cancelled one
    // cbcanceladas's red. Other letters keep the default colour.
    const QCheckBox* caixa = letra == QLatin1Char(SituacaoFatura::Aberta)      ? ui->cbAbertas
                             : letra == QLatin1Char(SituacaoFatura::Fechada)   ? ui->cbFechadas
                             : letra == QLatin1Char(SituacaoFatura::Cancelada) ? ui->cbcanceladas
                                                                               : nullptr;
    if (caixa)
        style.textColor = caixa->palette().color(QPalette::WindowText);
}

// SEL is no column of the table: a tick only chooses what to print. Taking
// the ticks as the rows' values keeps them from being changes that a later
// save would write back over other users' work on those invoices.
void TF_Fatura_CTe::esqueceMarcas() {
    m_marcaAlterada = false;
    // Commits only when no row is being edited or inserted; the flag is cleared either way.
    if (MainTable->state() == DataSetState::Browse)
        MainTable->commitUpdates();
}

void TF_Fatura_CTe::marcaTodas(bool marcada) {
    // The table is refreshed first, so the ticks are set on current rows.
    MainTable->refresh();
    MainTable->first();
    {
        // Inside this block the grid is not redrawn after each row; controls come back when the
        // block ends, before the ticks are committed.
        const ControlsDisabled semAtualizar(*MainTable);
        m_marcando = true;
        // The guard clears m_marcando even when a post leaves the loop early.
        const auto fim = qScopeGuard([this] { m_marcando = false; });
        for (int row = 0; row < MainTable->recordCount(); ++row) {
            MainTable->setRecNo(row);
            MainTable->edit();
            // Writes 1 to tick and 0 to untick.
            MainTable->fieldByName(QStringLiteral("SEL")).setValue(marcada ? 1 : 0);
            MainTable->post();
        }
    }
    esqueceMarcas();
    MainTable->first();
}

void TF_Fatura_CTe::b_SelecionarTodosClick() {
    marcaTodas(true);
}

void TF_Fatura_CTe::b_DesmarcarTodosClick() {
    marcaTodas(false);
}

// Unlike marcaTodas, this does not refresh first: it inverts the rows as they are loaded.
void TF_Fatura_CTe::b_InverterSelecaoClick() {
    {
        const ControlsDisabled semAtualizar(*MainTable);
        m_marcando = true;
        const auto fim = qScopeGuard([this] { m_marcando = false; });
        for (int row = 0; row < MainTable->recordCount(); ++row) {
            MainTable->setRecNo(row);
            TField& sel = MainTable->fieldByName(QStringLiteral("SEL"));
            // Only a value of 1 counts as ticked, so a null or 0 both become 1.
            const bool marcada = sel.asInteger() == 1;
            MainTable->edit();
            sel.setValue(marcada ? 0 : 1);
            MainTable->post();
        }
    }
    esqueceMarcas();
    MainTable->first();
}

void TF_Fatura_CTe::B_PrintClick() {
    TF_EntryGrid5::B_PrintClick();
    // IN clause 1 is emptied, so only this run's ticked ids fill it.
    LimpaClausulaIn(1);
    // A row still being edited is posted first, so its tick is counted.
    if (MainTable->state() == DataSetState::Edit || MainTable->state() == DataSetState::Insert)
        MainTable->post();
    const int sel = MainTable->fieldByName(QStringLiteral("SEL")).index();
    const int id = MainTable->fieldByName(QStringLiteral("ID_CTE_FATURA")).index();
    int quantidade = 0;
    // Reads each row by index without moving the cursor.
    for (int row = 0; row < MainTable->recordCount(); ++row) {
        if (MainTable->valueAt(row, sel).toInt() != 1)
            continue;
        InsereClausulaIn(1, MainTable->valueAt(row, id).toDouble());
        ++quantidade;
    }
    // With no ticked row the refusal is shown and the hook is not called.
    if (quantidade == 0) {
        Mostra(FaturaListaChecks::nenhumaFaturaSelecionada());
        Abort();
    }
    // An empty hook prints nothing.
    if (const ImpressaoFatura impressao = impressaoInstalada())
        impressao(this);
}

void TF_Fatura_CTe::atualizaSituacaoFatura(const QString& Situacao, double idFatura) {
    FaturaOperacoes::AtualizaSituacao(Situacao, idFatura);
    // Only a row that is being edited needs its fields brought in line.
    if (MainTable->state() != DataSetState::Edit)
        return;
    // The status is the database's now: unless the user changed the invoice
    // too, the row holds nothing left to save.
    const bool soASituacao = !RegistroAlterado(MainTable) && !MainTable->updatesPending();
    MainTable->fieldByName(QStringLiteral("SITUACAO")).setValue(Situacao);
    MainTable->fieldByName(QStringLiteral("DESC_SITUACAO"))
        .setValue(FaturaTextos::descricaoSituacao(Situacao));
    // Post and commit take the new status as the row's stored value. Edit then puts the row back
    // into editing, as it was before. For example, moving from A to F with nothing else changed
    // leaves no pending change.
    if (soASituacao) {
        MainTable->post();
        MainTable->commitUpdates();
        MainTable->edit();
    }
}

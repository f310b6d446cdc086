/*
 * Runs the detail window of one freight invoice: its header fields, the CT-e documents attached to
 * it, closing, reopening and cancelling it, and the boleto of the title it was converted into.
 * Every read and write of the header goes through fatura(), which is the window's own MainTable
 * once set and otherwise the list's dataset, so both always see the same row. qryCte and
 * Q_TituloConvertido are re-read by key from that row after each change. Status changes run inside
 * the transaction helpers and report the new status back to the list through m_atualizaSituacao.
 * Failures travel as exceptions, with Abort() ending the current action.
 */
#include "invoicing/faturactedetalhe.h"

#include "invoicing/cancelamentotitulo.h"
#include "invoicing/faturactedetalhe_sql.h"
#include "invoicing/faturactedetalhecte.h"
#include "invoicing/faturadetalhechecks.h"
#include "invoicing/faturaoperacoes.h"
#include "invoicing/faturarecords.h"
#include "invoicing/glifos.h"
#include "invoicing/pesquisa.h"
#include "invoicing/titulonobancosql.h"
#include "ui_faturactedetalhe.h"

#include "framework/data/dataset.h"
#include "framework/data/dbgrid.h"
#include "framework/data/transaction.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "module/datamodule.h"
#include "module/rotinas.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolButton>

#include <cmath>

TF_FaturaCTeDetalhe* F_FaturaCTeDetalhe = nullptr;

namespace {

// One installed boleto emission for the whole program, held in a function-local static; until
// something is installed it is empty and btnBoletoClick skips the emission.
TF_FaturaCTeDetalhe::EmissaoBoleto& emissaoInstalada() {
    static TF_FaturaCTeDetalhe::EmissaoBoleto emissao;
    return emissao;
}

QSqlDatabase& banco() {
    return DataModule_Library->Database1();
}

// A transaction is started only when none is active, and ended only when one is.
void iniciaTransacao() {
    if (!DbTransaction::inTransaction(banco()))
        DbTransaction::start(banco());
}

void confirmaTransacao() {
    if (DbTransaction::inTransaction(banco()))
        DbTransaction::commit(banco());
}

void desfazTransacao() {
    if (DbTransaction::inTransaction(banco()))
        DbTransaction::rollback(banco());
}

// True while the dataset has unposted changes, either a new row or an edit.
bool editando(const TDataSet& ds) {
    return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert;
}

struct Coluna {
    const char* nome;
    const char* campo;
    int largura;
};
// The documents grid's columns, in display order; retranslateUi sets captions by the same index,
// so a new column needs its caption added at the same position there.
constexpr Coluna kColunas[] = {
    {"grdCteDBTableView1ORIGEM_CTE", "ORIGEM_CTE", 80},
    {"grdCteDBTableView1MODELO_DOCUMENTO_FISCAL", "MODELO_DOCUMENTO_FISCAL", 40},
    {"grdCteDBTableView1ESPECIE", "ESPECIE", 45},
    {"grdCteDBTableView1SERIE", "SERIE", 40},
    {"grdCteDBTableView1NUMERO_DOCUMENTO", "NUMERO_DOCUMENTO", 80},
    {"grdCteDBTableView1EMITENTE", "EMITENTE", 190},
    {"grdCteDBTableView1DATA_EMISSAO", "DATA_EMISSAO", 125},
    {"grdCteDBTableView1TOMADOR", "TOMADOR", 190},
    {"grdCteDBTableView1VALOR_CARGA", "VALOR_CARGA", 90},
    {"grdCteDBTableView1VALOR_QUEBRA_PESO", "VALOR_QUEBRA_PESO", 70},
    {"grdCteDBTableView1VALOR_GANHO_PESO", "VALOR_GANHO_PESO", 70},
};

} // namespace

// m_faturas is held by reference and must outlive this window; fatura() falls back to it while
// MainTable is unset.
TF_FaturaCTeDetalhe::TF_FaturaCTeDetalhe(TDataSet& faturas, AtualizaSituacao atualizaSituacao,
                                         QWidget* parent)
    : TF_DetailGrid5(parent)
    , qryCte(new TDataSet(this))
    , Q_TituloConvertido(new TDataSet(this))
    , m_faturas(faturas)
    , m_atualizaSituacao(std::move(atualizaSituacao))
    , ui(std::make_unique<Ui::TF_FaturaCTeDetalhe>())
    , B_Reabrir(new QToolButton(this))
    , btnBoleto(new QToolButton(this)) {
    setObjectName(QStringLiteral("F_FaturaCTeDetalhe"));
    auto* cliente = new QWidget(this);
    ui->setupUi(cliente);
    setClientWidget(cliente);
    resize(1060, 620);

    B_Reabrir->setObjectName(QStringLiteral("B_Reabrir"));
    btnBoleto->setObjectName(QStringLiteral("btnBoleto"));
    addToolButton(B_Reabrir);
    addToolButton(btnBoleto);
    connect(B_Reabrir, &QToolButton::clicked, this, guarded(this, [this] { B_ReabrirClick(); }));
    connect(btnBoleto, &QToolButton::clicked, this, guarded(this, [this] { btnBoletoClick(); }));

    qryCte->setObjectName(QStringLiteral("qryCte"));
    qryCte->setSql(QString::fromUtf8(FaturaCteDetalheSql::qryCte));
    // Item rows are written and deleted by explicit statements only; the
    // cache of this query never reaches the database.
    qryCte->setUpdateObject({});
    // The open hooks bind the invoice key and set number formats; AfterPost fires when the CT-e
    // selection dialog posts into qryCte.
    qryCte->BeforeOpen = [this](TDataSet&) { qryCteBeforeOpen(); };
    qryCte->AfterOpen = [this](TDataSet&) { qryCteAfterOpen(); };
    qryCte->AfterPost = [this](TDataSet&) { qryCteAfterPost(); };

    Q_TituloConvertido->setObjectName(QStringLiteral("Q_TituloConvertido"));
    Q_TituloConvertido->setSql(QString::fromUtf8(FaturaCteDetalheSql::Q_TituloConvertido));
    Q_TituloConvertido->AfterOpen = [this](TDataSet&) { Q_TituloConvertidoAfterOpen(); };
    // These labels show the converted title's number, key, value and open value; the panel stays
    // hidden until AtualizarTituloConvertido finds a title.
    ui->dbtNumeroTitulo->setDataField(Q_TituloConvertido, QStringLiteral("NUMERO_TITULO"));
    ui->dbtChaveTitulo->setDataField(Q_TituloConvertido,
                                     QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    ui->dbtValorTitulo->setDataField(Q_TituloConvertido, QStringLiteral("VALOR"));
    ui->dbtValorAberto->setDataField(Q_TituloConvertido, QStringLiteral("VALOR_ABERTO"));
    ui->pnlTituloConvertido->hide();

    // Names longer than their box show from their start.
    for (QLineEdit* texto :
         {static_cast<QLineEdit*>(ui->txtNumeroFatura), static_cast<QLineEdit*>(ui->txtTomador)})
        connect(texto, &QLineEdit::textChanged, texto, [texto] { texto->setCursorPosition(0); });
    TDataSet& invoice = fatura();
    ui->txtNumeroFatura->setDataField(&invoice, QStringLiteral("NUMERO_FATURA"));
    ui->txtTomador->setDataField(&invoice, QStringLiteral("TOMADOR"));
    ui->edtEspCobranca->setDataField(&invoice, QStringLiteral("ID_ESPECIE_COBRANCA"));
    ui->Edit_Conta->setDataField(&invoice, QStringLiteral("CONTA_BANCARIA"));
    ui->edtDataEmissao->setDataField(&invoice, QStringLiteral("DATA_EMISSAO"));
    ui->edtDataVencimento->setDataField(&invoice, QStringLiteral("DATA_VENCIMENTO"));
    ui->cbxObrigaComplemento->setDataField(&invoice, QStringLiteral("DESCONTA_QUEBRA_PESO"));
    // The checkbox stores the strings "1" and "0" in DESCONTA_QUEBRA_PESO, not a boolean.
    ui->cbxObrigaComplemento->ValueChecked = QStringLiteral("1");
    ui->cbxObrigaComplemento->ValueUnchecked = QStringLiteral("0");
    ui->memObservacao->setDataField(&invoice, QStringLiteral("OBSERVACAO"));

    // Two paths per field: the OnExit handlers run only the check, while edtEspCobrancaExit and
    // Edit_ContaExit, called from FormShow, also write the invoice fields.
    ui->edtEspCobranca->OnExit = [this](QObject*) { edtEspCobranca1Exit(); };
    ui->Edit_Conta->OnExit = [this](QObject*) { Edit_Conta1Exit(); };
    connect(ui->Edit_Conta, &QLineEdit::textEdited, this,
            guarded(this, [this] { Edit_Conta1Change(); }));
    ui->edtEspCobranca->OnKeyDown = [this](QObject*, QKeyEvent* e) { edtEspCobranca1KeyDown(e); };
    ui->Edit_Conta->OnKeyDown = [this](QObject*, QKeyEvent* e) { Edit_Conta1KeyDown(e); };

    ui->btnEspCobranca->setIcon(Glifos::pesquisa());
    ui->b_Conta->setIcon(Glifos::pesquisa());
    ui->B_AdicionaCte->setIcon(Glifos::adicionaDocumento());
    ui->B_ExcluiCte->setIcon(Glifos::excluiDocumento());
    connect(ui->btnEspCobranca, &QToolButton::clicked, this,
            guarded(this, [this] { btnEspCobrancaClick(); }));
    connect(ui->b_Conta, &QToolButton::clicked, this, guarded(this, [this] { b_ContaClick(); }));
    connect(ui->B_AdicionaCte, &QToolButton::clicked, this,
            guarded(this, [this] { B_AdicionaCteClick(); }));
    connect(ui->B_ExcluiCte, &QToolButton::clicked, this,
            guarded(this, [this] { B_ExcluiCteClick(); }));

    TDBGrid* grid = ui->grdCte;
    for (const Coluna& c : kColunas) {
        TGridColumn coluna;
        coluna.name = QString::fromLatin1(c.nome);
        coluna.fieldName = QString::fromLatin1(c.campo);
        coluna.width = c.largura;
        grid->addColumn(coluna);
    }
    // The footer counts the documents and sums the freight value.
    grid->addSummary({QStringLiteral("ORIGEM_CTE"), TGridSummary::Kind::Count, {}});
    grid->addSummary({QStringLiteral("VALOR_CARGA"), TGridSummary::Kind::Sum,
                      QStringLiteral("###,###,###,##0.00")});
    grid->setDataSet(qryCte);
    // The documents' menu adds and removes CT-e; a document is never changed.
    attachItemMenu(grid, PopupMenu2);
    Modifica1->setVisible(false);
    Modifica1->setEnabled(false);
    connect(Adiciona1, &QAction::triggered, ui->B_AdicionaCte, &QAbstractButton::click);
    connect(Exclui1, &QAction::triggered, ui->B_ExcluiCte, &QAbstractButton::click);

    FirstTabField = ui->edtEspCobranca;
    // The CT-e selection dialog is owned and deleted by this window's destructor, which also
    // clears its global pointer.
    F_FaturaCTeDetalheCTe = new TF_FaturaCTeDetalheCTe(this);
    retranslateUi();
}

TF_FaturaCTeDetalhe::~TF_FaturaCTeDetalhe() {
    // The global F_FaturaCTeDetalhe is cleared only when it still points to this window, so a
    // newer instance keeps its pointer.
    delete F_FaturaCTeDetalheCTe;
    F_FaturaCTeDetalheCTe = nullptr;
    if (F_FaturaCTeDetalhe == this)
        F_FaturaCTeDetalhe = nullptr;
}

// Returns the emission that was installed before, so a caller can put it back later.
TF_FaturaCTeDetalhe::EmissaoBoleto TF_FaturaCTeDetalhe::setEmissaoBoleto(EmissaoBoleto emissao) {
    return std::exchange(emissaoInstalada(), std::move(emissao));
}

void TF_FaturaCTeDetalhe::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Fatura CT-e Detalhe"));
    // retranslateUi can run before setupUi has built the panels; in that case only the window
    // title is set.
    if (!ui->pnlFatura)
        return;
    ui->retranslateUi(ui->pnlFatura->parentWidget());
    // The caption names the next action: an open invoice offers "Fechar", any other status
    // "Reabrir".
    B_Reabrir->setText(situacao() == QLatin1Char(SituacaoFatura::Aberta) ? tr("&Fechar")
                                                                         : tr("&Reabrir"));
    B_Reabrir->setToolTip(tr("Fecha ou reabre a fatura"));
    btnBoleto->setText(tr("&Boleto"));
    btnBoleto->setToolTip(tr("Emite o boleto do título convertido"));
    const QString legendas[] = {tr("Origem"),    tr("Mod."),     tr("Esp."),    tr("Série"),
                                tr("Documento"), tr("Emitente"), tr("Emissão"), tr("Tomador"),
                                tr("Valor"),     tr("Quebra"),   tr("Ganho")};
    for (int i = 0; i < ui->grdCte->gridColumnCount(); ++i)
        ui->grdCte->setColumnCaption(i, legendas[i]);
    // The documents query takes its origin texts as parameters, so a language change takes effect
    // at the next reopen of qryCte.
    qryCte->setParam(QStringLiteral("TEXTO_MANUAL"), tr("Manual"));
    qryCte->setParam(QStringLiteral("TEXTO_AUTOMATICA"), tr("Automática"));
}

TDataSet& TF_FaturaCTeDetalhe::fatura() const {
    return MainTable ? *MainTable : m_faturas;
}

QVariant TF_FaturaCTeDetalhe::campo(const char* nome) const {
    const TDataSet& ds = fatura();
    // Yields a null QVariant when the dataset is closed or has no such column, so callers see 0,
    // an empty string or an invalid date instead of an error.
    const TField* f = ds.isActive() ? ds.findField(QString::fromLatin1(nome)) : nullptr;
    return f ? f->value() : QVariant();
}

QString TF_FaturaCTeDetalhe::situacao() const {
    return campo("SITUACAO").toString();
}

void TF_FaturaCTeDetalhe::gravaCampo(const char* nome, const QVariant& valor) {
    TField& f = fatura().fieldByName(QString::fromLatin1(nome));
    // Skips the write when nothing changes: both null, or both non-null and equal. Null to value,
    // value to null, or 5 to 7 puts the dataset into edit and writes, so an unchanged field never
    // dirties the row.
    if (f.isNull() == valor.isNull() && (valor.isNull() || f.value() == valor))
        return;
    fatura().edit();
    f.setValue(valor);
}

double TF_FaturaCTeDetalhe::idEspecieDigitada() const {
    // A blank or non-numeric charge type code reads as 0.
    return ui->edtEspCobranca->text().trimmed().toDouble();
}

bool TF_FaturaCTeDetalhe::temDocumentos() {
    reabreDocumentos();
    return !qryCte->isEmpty();
}

void TF_FaturaCTeDetalhe::reabreDocumentos() {
    // Closing first makes qryCteBeforeOpen bind the current invoice key again.
    qryCte->close();
    qryCte->open();
}

// ---------------------------------------------------------------- opening

void TF_FaturaCTeDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    // FaturaCancelada only describes the current run of B_ReabrirClick, so each showing starts
    // with it false.
    FaturaCancelada = false;
    ui->grdCte->setGridStyle(TGridStyle::windowsStandard());

    // A stored account key is shown directly; without one, the typed account number is searched
    // and, if it is blank, the stored number is cleared as well.
    if (campo("SEQUENCIAL_CONTA_CORRENTE").toDouble() != 0) {
        mostraConta(campo("SEQUENCIAL_CONTA_CORRENTE"));
    } else {
        PesquisarConta = true;
        Edit_ContaExit();
    }

    // An invoice whose charge type is gone still shows its own documents,
    // status and title; the refusal ends the opening afterwards.
    bool especieRecusada = false;
    try {
        // EAbort from the charge type check is caught only so that the rest of the opening still
        // runs; the same abort is raised again at the end.
        edtEspCobrancaExit();
    } catch (const EAbort&) {
        especieRecusada = true;
    }

    reabreDocumentos();
    VerificarVencimento();
    // The charge type state is reset after the check; the single-space type is what btnBoletoClick
    // treats as unknown and looks up again.
    v_codigo_banco_especie = 0;
    v_existe_conta_corrente_especie = 0;
    v_tipo_especie_cobranca = QStringLiteral(" ");
    PesquisarConta = false;
    seq_conta = 0;
    AtualizarTituloConvertido();
    // A refused charge type has already moved the focus to its field, so the focus is not moved
    // again.
    if (!especieRecusada && ui->edtEspCobranca->isEnabled())
        ui->edtEspCobranca->setFocus();

    const ControlesFatura c = ControlesPorSituacao(situacao());
    B_Reabrir->setEnabled(c.reabrirHabilitado);
    B_Grava->setEnabled(c.gravaHabilitado);
    Grava1->setEnabled(c.gravaHabilitado);
    // A cancelled invoice disables both panels whatever ControlesPorSituacao allowed.
    if (situacao() == QLatin1Char(SituacaoFatura::Cancelada)) {
        ui->pnlCteCad->setEnabled(false);
        ui->pnlFatura->setEnabled(false);
    }
    if (especieRecusada)
        Abort();
}

void TF_FaturaCTeDetalhe::edtEspCobranca1KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3)
        btnEspCobrancaClick();
}

void TF_FaturaCTeDetalhe::Edit_Conta1KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_F3)
        b_ContaClick();
}

void TF_FaturaCTeDetalhe::qryCteBeforeOpen() {
    const QVariant id = campo("ID_CTE_FATURA");
    // A new invoice without a key yet binds 0, which opens the documents list for key 0.
    qryCte->setParam(QStringLiteral("id_cte_fatura"), id.isNull() ? 0.0 : id.toDouble());
}

void TF_FaturaCTeDetalhe::qryCteAfterOpen() {
    for (const char* nome : {"VALOR_CARGA", "VALOR_QUEBRA_PESO", "VALOR_GANHO_PESO"})
        qryCte->fieldByName(QString::fromLatin1(nome))
            .setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

// ---------------------------------------------------------------- charge type

void TF_FaturaCTeDetalhe::edtEspCobranca1Exit() {
    validaEspecie(false);
}

void TF_FaturaCTeDetalhe::edtEspCobrancaExit() {
    validaEspecie(true);
}

// With gravaCampos false only the labels and the charge type state are updated, and the stored
// field is kept. An empty code shows "-"; an unknown code clears the label, warns, puts the focus
// back and aborts, so the lines after the refusal are never reached.
void TF_FaturaCTeDetalhe::validaEspecie(bool gravaCampos) {
    const QString texto = ui->edtEspCobranca->text().trimmed();
    if (texto.isEmpty()) {
        ui->txtEspCobranca->setText(QStringLiteral("-"));
        if (gravaCampos)
            gravaCampo("ID_ESPECIE_COBRANCA", QVariant());
        return;
    }
    const double id = texto.toDouble();
    const auto especie = FaturaOperacoes::EspeciePorId(id);
    if (!especie) {
        ui->txtEspCobranca->setText(QStringLiteral("-"));
        if (gravaCampos)
            gravaCampo("ID_ESPECIE_COBRANCA", QVariant());
        Mostra(FaturaDetalheChecks::especieInvalida());
        ui->edtEspCobranca->setFocus();
        Abort();
    }
    ui->txtEspCobranca->setText(especie->descricao);
    if (gravaCampos)
        gravaCampo("ID_ESPECIE_COBRANCA", id);
    v_tipo_especie_cobranca = especie->tipo;
    // The bank code is kept only for type "CO"; any other type gives 0, which the account filters
    // receive.
    v_codigo_banco_especie = especie->tipo == QLatin1String("CO") ? especie->codigoBanco : 0;
    // Without writing, the account check uses the stored charge type, not the typed one.
    const double chave = gravaCampos ? id : campo("ID_ESPECIE_COBRANCA").toDouble();
    v_existe_conta_corrente_especie = FaturaOperacoes::EspecieTemContas(chave) ? 1 : 0;
}

void TF_FaturaCTeDetalhe::btnEspCobrancaClick() {
    ui->edtEspCobranca->setFocus();
    const QVariant id = Pesquisa::especieCobranca();
    if (id.isNull())
        return;
    gravaCampo("ID_ESPECIE_COBRANCA", id.toDouble());
    // The lookup's key is shown as a whole number, then checked through the exit path without a
    // second write.
    ui->edtEspCobranca->setText(QString::number(id.toLongLong()));
    edtEspCobranca1Exit();
}

// ---------------------------------------------------------------- account

void TF_FaturaCTeDetalhe::Edit_Conta1Change() {
    // Any edit of the account number marks it for a new search at the next exit and drops the
    // earlier duplicate state.
    PesquisarConta = true;
    v_conta_duplicada = false;
}

void TF_FaturaCTeDetalhe::Edit_Conta1Exit() {
    validaConta(false);
}

void TF_FaturaCTeDetalhe::Edit_ContaExit() {
    validaConta(true);
}

void TF_FaturaCTeDetalhe::limpaConta(bool limpaNumero) {
    for (QLabel* l : {ui->L_ContaCorrente, ui->L_Banco, ui->L_BancoDescricao, ui->L_Agencia,
                      ui->L_AgenciaDescricao})
        l->setText(QStringLiteral("-"));
    gravaCampo("SEQUENCIAL_CONTA_CORRENTE", QVariant());
    if (limpaNumero)
        gravaCampo("CONTA_BANCARIA", QVariant());
}

void TF_FaturaCTeDetalhe::validaConta(bool limpaNumero) {
    // PesquisarConta makes an exit without edits skip the lookup; it is cleared before searching
    // so that the lookup dialog opened below does not search again.
    if (!PesquisarConta)
        return;
    PesquisarConta = false;
    const QString numero = ui->Edit_Conta->text().trimmed();
    if (numero.isEmpty()) {
        limpaConta(limpaNumero);
        // After a blank number, or after a refusal, the flag stays set so the next exit searches
        // again.
        PesquisarConta = true;
        return;
    }
    // The invoice's own company: the list's company box may have been
    // changed since the list was read.
    const FaturaOperacoes::FiltroConta filtro{
        campo("CODIGO_EMPRESA").toDouble(), v_codigo_banco_especie,
        v_existe_conta_corrente_especie == 1, idEspecieDigitada()};
    const QList<double> contas = FaturaOperacoes::ContasComNumero(filtro, numero);
    // Exactly one match resolves the account. None clears, warns and aborts. Two or more set
    // v_conta_duplicada so the lookup below opens restricted to the typed number.
    if (contas.size() == 1) {
        seq_conta = contas.first();
        mostraConta(seq_conta);
        return;
    }
    if (contas.isEmpty()) {
        seq_conta = QVariant();
        limpaConta(limpaNumero);
        PesquisarConta = true;
        Mostra(FaturaDetalheChecks::contaInvalida());
        ui->Edit_Conta->setFocus();
        Abort();
    }
    v_conta_duplicada = true;
    b_ContaClick();
}

// Shows an account and writes it into the invoice; a key that names no
// active account leaves the labels at "-".
void TF_FaturaCTeDetalhe::mostraConta(const QVariant& sequencial) {
    const auto conta = FaturaOperacoes::ContaPorSequencial(sequencial.toDouble());
    if (!conta) {
        limpaConta(false);
        return;
    }
    ui->L_ContaCorrente->setText(conta->nomeConta);
    ui->L_Banco->setText(conta->codigoBanco);
    ui->L_BancoDescricao->setText(conta->nomeBanco);
    ui->L_Agencia->setText(conta->codigoAgencia);
    ui->L_AgenciaDescricao->setText(conta->nomeAgencia);
    gravaCampo("CONTA_BANCARIA", conta->numeroConta);
    gravaCampo("SEQUENCIAL_CONTA_CORRENTE", conta->sequencialContaCorrente);
}

void TF_FaturaCTeDetalhe::b_ContaClick() {
    ui->Edit_Conta->setFocus();
    const FaturaOperacoes::FiltroConta filtro{
        campo("CODIGO_EMPRESA").toDouble(), v_codigo_banco_especie,
        v_existe_conta_corrente_especie == 1, idEspecieDigitada()};
    const QVariant chave = Pesquisa::conta(FaturaOperacoes::ParametrosPesquisaConta(
        filtro,
        v_conta_duplicada ? std::optional(ui->Edit_Conta->text().trimmed()) : std::nullopt));
    if (chave.isNull()) {
        // A cancelled lookup leaves the account unresolved and searchable at the next exit.
        PesquisarConta = true;
        return;
    }
    seq_conta = chave;
    v_conta_duplicada = false;
    mostraConta(chave);
    PesquisarConta = false;
}

// ---------------------------------------------------------------- documents

void TF_FaturaCTeDetalhe::B_AdicionaCteClick() {
    // An invoice still being inserted goes through Grava and then Altera first, so that
    // ID_CTE_FATURA, which the items are bound to, is set before documents are added.
    if (fatura().state() == DataSetState::Insert) {
        Grava();
        Altera();
    }
    if (const auto aviso = FaturaDetalheChecks::checaAlteracaoDocumentos(situacao())) {
        Mostra(*aviso);
        return;
    }
    F_FaturaCTeDetalheCTe->NovoRegistro(*qryCte);
}

void TF_FaturaCTeDetalhe::qryCteAfterPost() {
    const QList<double> marcados = F_FaturaCTeDetalheCTe->cteMarcados();
    const double id = campo("ID_CTE_FATURA").toDouble();
    try {
        // The ticked CT-e become items, and then the current status is applied again inside a
        // transaction, which brings the invoice in line with its new items.
        FaturaOperacoes::InsereItens(id, marcados);
        reabreDocumentos();
        iniciaTransacao();
        ExecutarFecharReabrir(situacao(), id, campo("CODIGO_INSTRUCAO").toDouble(),
                              campo("DATA_VENCIMENTO").toDate());
        confirmaTransacao();
    } catch (...) {
        // Nothing of the selection stays: the items go with the
        // recomputation, and the list shows the invoice as it is again.
        desfazTransacao();
        reabreDocumentos();
        throw;
    }
    // The due-date check and control states run only after a successful addition.
    VerificarVencimento();
}

void TF_FaturaCTeDetalhe::B_ExcluiCteClick() {
    // With no document row there is nothing to delete and no question is asked.
    if (qryCte->isEmpty())
        return;
    if (const auto aviso = FaturaDetalheChecks::checaAlteracaoDocumentos(situacao())) {
        Mostra(*aviso);
        return;
    }
    if (!AskYesNo(tr("Deseja excluir o CT-e dessa Fatura?")))
        return;
    const double idCte = qryCte->fieldByName(QStringLiteral("ID_CTE")).asFloat();
    try {
        FaturaOperacoes::ExcluiItem(campo("ID_CTE_FATURA").toDouble(), idCte);
    } catch (const std::exception& e) {
        // A database error is shown instead of raised, and the list is re-read either way so it
        // shows what is really stored.
        ShowError(tr("Erro em excluir CT-e: ") +
                  FaturaOperacoes::MensagemDoBanco(QString::fromUtf8(e.what())));
    }
    reabreDocumentos();
}

// ---------------------------------------------------------------- status

void TF_FaturaCTeDetalhe::ExecutarFecharReabrir(const QString& situacao, double idCteFatura,
                                                double codigoInstrucao, const QDate& dataVencimento,
                                                double idCte) {
    // The CT-e key is accepted but not passed on; each call shows the success message, including
    // the recomputations run from VerificarVencimento and qryCteAfterPost.
    Q_UNUSED(idCte);
    FaturaOperacoes::FecharReabrirFatura(situacao, idCteFatura, codigoInstrucao, dataVencimento);
    ShowInformation(tr("Operação Realizada com sucesso!"));
}

void TF_FaturaCTeDetalhe::VerificarVencimento() {
    const QDate digitada = ui->edtDataVencimento->date();
    // When the date in the editor differs from the stored due date, the current status is applied
    // again with the stored date inside a transaction; any failure rolls back and propagates.
    if (digitada != campo("DATA_VENCIMENTO").toDate()) {
        try {
            iniciaTransacao();
            ExecutarFecharReabrir(situacao(), campo("ID_CTE_FATURA").toDouble(),
                                  campo("CODIGO_INSTRUCAO").toDouble(),
                                  campo("DATA_VENCIMENTO").toDate());
            confirmaTransacao();
        } catch (...) {
            desfazTransacao();
            throw;
        }
    }
    // The panels and the Fechar/Reabrir caption always follow the status, whether or not the
    // recomputation ran.
    const ControlesFatura c = ControlesPorSituacao(situacao());
    aplicaControles(c.paineisHabilitados, c.fechar);
}

void TF_FaturaCTeDetalhe::aplicaControles(bool paineis, bool legendaFechar) {
    B_Reabrir->setText(legendaFechar ? tr("&Fechar") : tr("&Reabrir"));
    ui->pnlCteCad->setEnabled(paineis);
    ui->pnlFatura->setEnabled(paineis);
}

void TF_FaturaCTeDetalhe::B_ReabrirClick() {
    const QString atual = situacao();
    const QString alvo(QLatin1Char(SituacaoAlvoFecharReabrir(atual)));
    // SituacaoAlvoFecharReabrir gives the status to move to; only the move to closed writes
    // pending edits first, because reopening needs none.
    const bool fechar = alvo == QLatin1Char(SituacaoFatura::Fechada);
    if (!AskYesNo(fechar ? tr("Deseja realmente Fechar a Fatura?")
                         : tr("Deseja realmente Reabrir a Fatura?")))
        return;
    if (fechar && editando(fatura())) {
        Grava();
        Altera();
    }
    // The cancellation check and the status change share this transaction, so a cancellation
    // accepted in the check is committed with it.
    iniciaTransacao();
    FaturaCancelada = false;
    const double id = campo("ID_CTE_FATURA").toDouble();
    try {
        VerificarCancelamentoTitulo(id);
    } catch (...) {
        // The check's own warnings were shown; a database refusal still
        // reaches the user through the error dialog.
        FaturaCancelada = false;
        // Any failure of the check, including the EAbort of a refused cancellation, rolls back,
        // discards the row's edits and puts it back into edit before raising again.
        desfazTransacao();
        Cancela();
        Altera();
        throw;
    }
    // A cancelled invoice is frozen: panels, Reabrir and both save controls are disabled, and no
    // close or reopen is run.
    if (FaturaCancelada) {
        ui->pnlCteCad->setEnabled(false);
        ui->pnlFatura->setEnabled(false);
        B_Reabrir->setEnabled(false);
        B_Grava->setEnabled(false);
        Grava1->setEnabled(false);
    } else {
        try {
            ExecutarFecharReabrir(alvo, id, campo("CODIGO_INSTRUCAO").toDouble(),
                                  campo("DATA_VENCIMENTO").toDate());
        } catch (...) {
            desfazTransacao();
            throw;
        }
        m_atualizaSituacao(alvo, id);
        // After closing, the panels are disabled and the caption offers "Reabrir"; after reopening
        // they are enabled and it offers "Fechar".
        aplicaControles(!fechar, !fechar);
    }
    confirmaTransacao();
    // The title panel is re-read because closing may create a converted title.
    AtualizarTituloConvertido();
}

void TF_FaturaCTeDetalhe::VerificarCancelamentoTitulo(double idCteFatura) {
    TituloNoBancoSql fonte;
    const DecisaoCancelamento d =
        CancelamentoTitulo::avalia(fonte, idCteFatura, campo("CODIGO_EMPRESA").toDouble());
    // Livre lets the status change go on. Recusada warns and aborts, so the next case is never
    // reached. PerguntaCancelamento asks first: No returns with FaturaCancelada still false, so
    // the caller goes on to close or reopen, while Yes cancels the invoice and tells the list.
    switch (d.tipo) {
    case DecisaoCancelamento::Tipo::Livre:
        return;
    case DecisaoCancelamento::Tipo::Recusada:
        Mostra(d.aviso);
        Abort();
    case DecisaoCancelamento::Tipo::PerguntaCancelamento:
        if (MessageBox(MessageKind::Warning, d.aviso.texto, QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes)
            return;
        FaturaOperacoes::CancelarFatura(idCteFatura);
        FaturaCancelada = true;
        m_atualizaSituacao(QString(QLatin1Char(SituacaoFatura::Cancelada)), idCteFatura);
        return;
    }
}

void TF_FaturaCTeDetalhe::AtualizarTituloConvertido() {
    Q_TituloConvertido->close();
    Q_TituloConvertido->setParam(QStringLiteral("ID_CTE_FATURA"),
                                 campo("ID_CTE_FATURA").toDouble());
    Q_TituloConvertido->open();
    // The panel is shown only when the invoice has a converted title.
    ui->pnlTituloConvertido->setVisible(!Q_TituloConvertido->isEmpty());
}

void TF_FaturaCTeDetalhe::Q_TituloConvertidoAfterOpen() {
    for (const char* nome : {"VALOR", "VALOR_ABERTO"})
        Q_TituloConvertido->fieldByName(QString::fromLatin1(nome))
            .setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void TF_FaturaCTeDetalhe::btnBoletoClick() {
    // The single-space type means the charge type state was reset; it is looked up again from the
    // typed code, and an unknown code gives an empty type for checaBoleto to judge.
    if (v_tipo_especie_cobranca == QLatin1String(" ") &&
        !ui->edtEspCobranca->text().trimmed().isEmpty()) {
        const auto especie = FaturaOperacoes::EspeciePorId(idEspecieDigitada());
        v_tipo_especie_cobranca = especie ? especie->tipo : QString();
    }
    const auto aviso = FaturaDetalheChecks::checaBoleto(situacao(), !Q_TituloConvertido->isEmpty(),
                                                        v_tipo_especie_cobranca);
    if (aviso) {
        Mostra(*aviso);
        return;
    }
    // The stored charge type and account keys are truncated to whole numbers before the
    // homologation check; a refusal ends the action.
    if (!BoletoHomologado(ui->Edit_Conta->text(), true,
                          std::trunc(campo("ID_ESPECIE_COBRANCA").toDouble()),
                          std::trunc(campo("SEQUENCIAL_CONTA_CORRENTE").toDouble())))
        return;
    const double titulo =
        Q_TituloConvertido->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    // Key list 10 is emptied and then holds only this title before the boleto query runs; whether
    // that query returned rows is passed to the installed emission.
    LimpaClausulaIn(10);
    InsereClausulaIn(10, titulo);
    TDataSet boletos;
    boletos.setSql(QString::fromUtf8(FaturaCteDetalheSql::qryTituloReceberBoleto));
    boletos.open();
    if (const EmissaoBoleto emissao = emissaoInstalada())
        emissao(this, titulo, !boletos.isEmpty());
}

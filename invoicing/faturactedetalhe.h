#pragma once

#include "framework/ui/detailgrid5.h"

#include <QDate>
#include <QVariant>

#include <functional>
#include <memory>

class QKeyEvent;
class QToolButton;
class TDataSet;

namespace Ui {
class TF_FaturaCTeDetalhe;
}

// "Fatura CT-e Detalhe": one freight invoice, the current row of the invoice
// list's main query: charge type, bank account, dates, observation, the CT-e
// that compose it, and closing, reopening, cancelling and the boleto of its
// converted title.
class TF_FaturaCTeDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // The list writes a new status of an invoice (and into its row).
    using AtualizaSituacao = std::function<void(const QString& situacao, double idFatura)>;

    // `faturas`: the list's main query, whose current row is the invoice
    // worked on; its company column gives the accounts offered.
    TF_FaturaCTeDetalhe(TDataSet& faturas, AtualizaSituacao atualizaSituacao,
                        QWidget* parent = nullptr);
    ~TF_FaturaCTeDetalhe() override;

    // The boleto of a converted title, shown again when one was stored
    // (`gerado`) or generated now; the slip issuance installs it. Runs after
    // the title was put under key 10 of the key list.
    using EmissaoBoleto = std::function<void(QWidget* owner, double sequencialTitulo, bool gerado)>;
    static EmissaoBoleto setEmissaoBoleto(EmissaoBoleto emissao);

    // The CT-e of the list's current invoice, read afresh; true when it shows any.
    bool temDocumentos();

    // The invoice's CT-e (cancelled CT-e are not shown).
    TDataSet* const qryCte;
    // The converted title of the invoice.
    TDataSet* const Q_TituloConvertido;

    void qryCteBeforeOpen();
    void qryCteAfterOpen();
    void qryCteAfterPost();
    void B_AdicionaCteClick();
    void B_ExcluiCteClick();
    void btnEspCobrancaClick();
    void edtEspCobranca1Exit();
    void edtEspCobranca1KeyDown(QKeyEvent* event);
    void Edit_Conta1KeyDown(QKeyEvent* event);
    void b_ContaClick();
    void Edit_Conta1Change();
    void Edit_Conta1Exit();
    void B_ReabrirClick();
    void btnBoletoClick();
    void Q_TituloConvertidoAfterOpen();

    // The database recomputes the invoice, or closes ('F') or reopens ('A')
    // it; tells the user when done. Starts and ends no transaction.
    void ExecutarFecharReabrir(const QString& situacao, double idCteFatura, double codigoInstrucao,
                               const QDate& dataVencimento, double idCte = 0);
    void VerificarVencimento();

    // What the charge-type and account validations left behind.
    double v_codigo_banco_especie = 0;
    double v_existe_conta_corrente_especie = 0;
    QString v_tipo_especie_cobranca = QStringLiteral(" ");
    bool v_conta_duplicada = false;
    bool PesquisarConta = false;
    QVariant seq_conta;
    // The invoice was cancelled during the close or reopen under way.
    bool FaturaCancelada = false;

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    // The invoice row: the list's current row.
    TDataSet& fatura() const;
    QVariant campo(const char* nome) const;
    QString situacao() const;
    // Writes a field of the invoice row when its value changes.
    void gravaCampo(const char* nome, const QVariant& valor);

    // The variants the show handler runs: they also write the fields.
    void edtEspCobrancaExit();
    void Edit_ContaExit();
    void validaEspecie(bool gravaCampos);
    void validaConta(bool limpaNumero);
    void mostraConta(const QVariant& sequencial);
    void limpaConta(bool limpaNumero);
    double idEspecieDigitada() const;

    void VerificarCancelamentoTitulo(double idCteFatura);
    void AtualizarTituloConvertido();
    void aplicaControles(bool paineis, bool legendaFechar);
    void reabreDocumentos();

    TDataSet& m_faturas;
    const AtualizaSituacao m_atualizaSituacao;
    std::unique_ptr<Ui::TF_FaturaCTeDetalhe> ui;
    QToolButton* B_Reabrir;
    QToolButton* btnBoleto;
};

// The detail of the open invoice list (created by it when it is shown).
extern TF_FaturaCTeDetalhe* F_FaturaCTeDetalhe;

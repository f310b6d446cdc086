#pragma once

#include "boleto/issuance/linhaboleto.h"
#include "boleto/issuance/linhasinstrucao.h"
#include "boleto/issuance/preenchimento.h"
#include "boleto/slip/dadosboleto.h"
#include "framework/filter/filter.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QStringList>
#include <QVariant>

#include <functional>

class TDataSet;
class QToolButton;

enum class TOperacaoBoleto { opEnviar, opReenviar, opVisualizar };

// A refusal of the issuance in the exception mode (ImpressaoBoletoPelaTelaTituloReceber):
// what() is the message the user would have seen in the error box.
class ERecusaBoleto : public std::runtime_error {
public:
    explicit ERecusaBoleto(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()) {}
};

// The slip issuance component ("Detalhe Nota Faturada"): a worker that is
// created, asked for one operation and released, never shown. It reads the
// slip data of the titles listed under key 10 of the key list (or of the
// output invoices under key 9), draws each title's nosso número, fills the
// slip engine, renders and stores the slip, queues its e-mail and prints the
// batch.
class TF_eDocImpressaoBoleto : public TFilter {
    Q_OBJECT
public:
    // FormCreate: the defaults and the configuration's billing, interest and fine methods.
    explicit TF_eDocImpressaoBoleto(QWidget* parent = nullptr);
    ~TF_eDocImpressaoBoleto() override;

    // The issuance run over the listed titles (see the .cpp for the rules per row).
    bool GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor,
                     const QDateTime& DataBase, const QString& Justificativa, bool regerar,
                     bool Enviar, bool SomenteLinhaDigitavel);
    // GerarBoleto for the output-invoice list: origin "A", the title value, today.
    bool GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel);

    // Stored slips (restored into the user's private folder).
    QString carregarBoleto(double SequencialTitulo);
    bool ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar);
    bool ImprimeBoletosGerados(const QStringList& Boletos);

    // The boleto e-mail: with the new file, or with the stored slip.
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar);
    bool GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar);

    // The nosso número of the current slip data row (committed at once).
    QString GeraNossoNumero();
    // Warns when the account's nosso-número range has ended or is about to;
    // true when the counter has passed its end. Never fails.
    bool VerificaFaixaNossoNumero(const QVariant& banco, const QVariant& conta);

    // Stores a generated slip: the slip record and the title's digitable line
    // together, or the credit-bureau item when ID_SERASA_PEFIN_ITEM is set.
    bool GravaBoletoGerado(const QString& Caminho, const QString& Origem,
                           const QStringList& MensagemInstrucao, const QString& LocalPagamento,
                           const LinhasInstrucao& Linhas, const QString& LinhaDigitavel,
                           const QString& Justificativa, const QString& ValorBoleto,
                           double SequencialTitulo);

    bool EnviaBoletoApenasSeNaoExistir() const { return FEnviaBoletoApenasSeNaoExistir; }
    void SetEnviaBoletoApenasSeNaoExistir(bool valor) { FEnviaBoletoApenasSeNaoExistir = valor; }

    // Error mode: set, every refusal raises ERecusaBoleto; clear, it is shown
    // in an error box and the run stops silently.
    bool ImpressaoBoletoPelaTelaTituloReceber = false;
    bool Imprimir = true;
    bool Faturamento = false;
    double ID_SERASA_PEFIN_ITEM = 0;
    QString Metodo_Faturamento;
    QString Calculo_Mora;
    QString Calculo_Multa;

    // The title being generated.
    QString NumeroBoletoTitulo;
    double Seq_Titulo = 0;
    double Codigo_Banco = 0;
    QVariant Banco_Correspondente;
    QVariant conta_correspondente;
    struct BancoNumeracao {
        QVariant banco;
        QVariant conta;
    } banco_NN;

    bool ObservacaoValorAbatimento = false;
    bool ObservacaoDiasProtesto = false;
    QString V_PostoAgencia;
    QString V_DadosAgenciaBoleto;
    QString V_ObservacaoBoleto;
    bool VDivergenciaHomologacao = false;

    // The slip engine's title object; it keeps its values from one title to
    // the next within a run.
    korva::boleto::DadosBoleto gbBoleto;

    // The design-time text of the slip data query, restored before every run.
    QString sql_boleto_laser;

    TDataSet* const Q_Impressao_Boleto_Laser;
    TDataSet* const Q_Parametros;
    TDataSet* const Q_ParametrosFinanceiro;
    TDataSet* const Q_DadosCedente;
    TDataSet* const Q_Observacao_Banco;
    TDataSet* const Q_AgenciaBoleto;

    // The homologation check of the current title, run for every slip; it
    // sets VDivergenciaHomologacao to keep the slip from being produced (or
    // raises in the exception mode). Installed by the homologation subsystem;
    // none installed: nothing is checked.
    using ValidacaoHomologacao = std::function<void(TF_eDocImpressaoBoleto&)>;
    static ValidacaoHomologacao setValidacaoHomologacao(ValidacaoHomologacao validacao);

protected:
    void retranslateUi() override;

private:
    enum class Desfecho { Gerado, NaoProduzido, FimDaExecucao };

    [[noreturn]] void Recusa(const QString& mensagem);
    void FormCreate();
    Desfecho GeraBoletoTitulo(const QString& Origem, int OpcaoValor,
                              const QString& Justificativa, bool envia, bool& lote,
                              bool& resultado, QString& caminho);
    std::optional<ObservacaoBanco> LeObservacao(const LinhaBoleto& linha, int OpcaoValor);
    void ImprimeBoletoAlternativo(const LinhaBoleto& linha, const LinhaBoleto& agencia);
    bool tituloTemBoleto(double titulo);
    QSqlDatabase banco() const;

    bool FEnviaBoletoApenasSeNaoExistir = false;
    QToolButton* B_Sair;
    QToolButton* B_Impressao;
};

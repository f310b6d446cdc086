#pragma once

#include "boleto/banks/titulo.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>

// The alternative slip engine for accounts marked UTILIZA_COBREBEMX: an in-process engine
// with the members the automation object "CobreBemX.ContaCorrente" offered. It prints the
// filled documents straight to the printer (the desktop shell), without preview, through
// the slip renderer (carnet) or the bank's own HTML layout.
namespace korva::boleto::cobrebemx {

struct TEnderecoEmail {
    QString Nome;
    QString Endereco;
};

struct TPadroesBoletoImpresso {
    QString LayoutBoleto; // "CarnetReciboTopo" or "PadraoReciboPersonalizado"
    QString HTMLReciboPersonalizado;
    QString CaminhoImagensCodigoBarras;
    QString ArquivoLogotipo;
    int MargemSuperior = 0;
};

struct TSMTP {
    QString Servidor;
    int Porta = 25;
    QString Usuario;
    QString Senha;
};

struct TPadroesEmail {
    QString Assunto;
    TEnderecoEmail EmailFrom;
    int FormaEnvio = 0;
};

struct TPadroesBoletoEmail {
    TSMTP SMTP;
    QString URLImagensCodigoBarras;
    QString URLLogotipo;
    TPadroesEmail PadroesEmail;
};

struct TPadroesBoleto {
    TPadroesBoletoImpresso PadroesBoletoImpresso;
    TPadroesBoletoEmail PadroesBoletoEmail;
};

struct TPadroesDocumento {
    QString Demonstrativo;
    QString InstrucoesCaixa;
};

struct TControleProcessamentoDocumento {
    bool Imprime = false;
    bool EnviaEmail = false;
    bool GravaRemessa = false;
};

// One collection document. Dates are "dd/mm/yyyy" texts, amounts in reais.
struct DocumentoCobranca {
    QString NumeroDocumento;
    QString NomeSacado;
    QString CPFSacado;
    QString CNPJSacado;
    QString EnderecoSacado;
    QString BairroSacado;
    QString CidadeSacado;
    QString EstadoSacado;
    QString CepSacado;
    QString DataDocumento;
    QString DataVencimento;
    QString DataProcessamento;
    double ValorDocumento = 0;
    double ValorJurosDiaAtraso = 0;
    double PercentualJurosDiaAtraso = 0;
    double valorMultaAtraso = 0;
    double PercentualMultaAtraso = 0;
    double ValorDesconto = 0;
    double ValorOutrosAcrescimos = 0;
    TPadroesDocumento PadroesBoleto;
    QList<TEnderecoEmail> EnderecosEmailSacado;
    TControleProcessamentoDocumento ControleProcessamentoDocumento;
    QString NossoNumero;
    // The engine appends the nosso-número check digit (bank rules of the account's bank).
    bool CalculaDacNossoNumero = false;
};

// "CobreBemX.ContaCorrente".
class ContaCorrente {
public:
    QString CodigoAgencia;
    QString NumeroContaCorrente;
    QString CodigoCedente;
    QString InicioNossoNumero;
    QString FimNossoNumero;
    QString ProximoNossoNumero;
    // One "9" per nosso-número digit the bank takes without its check digit.
    QString MascaraNossoNumero = QStringLiteral("99999999999999999");
    TPadroesBoleto PadroesBoleto;
    QList<DocumentoCobranca> DocumentosCobranca;

    // What the real engine read from its licence file: the account as the bank rules need
    // it (bank, agency, account, portfolio, beneficiary code, agreement). Filled by the
    // caller as for the normal engine; nosso número, due date and value come from each
    // document.
    Titulo DadosBancarios;

    // Renders every document (one page each) into one file of the user's private folder
    // and hands it to the printer, without preview. Refusals are ErroBoleto.
    void ImprimeBoletosSemPreview();
};

// What ConfiguraContaCobreBemX reads from the slip data row, Q_AgenciaBoleto and the
// finance parameters.
struct ConfiguracaoConta {
    std::optional<QString> CaminhoImagens; // CAMINHO_IMAGENS_COBREBEMX; none: refused
    QString CodigoAgenciaDefault;
    QString DigitoAgenciaDefault;
    QString ContaCorrenteDefault;
    QString DigitoContaCorrenteDefault;
    QString CodigoCedenteFormatado;
    QString EmailFinanceiro;
    QString NomeEmpresa;
    Titulo DadosBancarios; // see ContaCorrente::DadosBancarios
    // E-mail defaults of the engine (never used for sending here).
    TSMTP Smtp{QStringLiteral("localhost"), 25, {}, {}};
    QString URLImagensCodigoBarras;
    QString URLLogotipo;
};

// Refuses a missing image folder with "É necessário informar o caminho das imagens nos
// Parâmetros Financeiro!" (ErroBoleto).
void ConfiguraContaCobreBemX(ContaCorrente& conta, const ConfiguracaoConta& configuracao);

// What PreencheDocumentoCobreBemX reads from the slip data row and the run.
struct DadosDocumento {
    QString NumeroDocumento; // NUMERO_DOCUMENTO
    QString NomeCliente;
    QString TipoInscricao; // "F": natural person
    QString CnpjCliente;
    QString Endereco;
    QString Bairro;
    QString Cidade;
    QString UF;
    QString Cep;
    std::optional<QDate> DataVencimento;
    double Valor = 0;
    double MoraDiaria = 0;
    QString CalculoMora;  // "METODO_C": a percentage per day
    double Multa = 0;
    QString CalculoMulta; // "METODO_A": a percentage
    // DESCONTO_ABATIMENTO when the company parameter asks for it and the observation did not
    // carry the abatement, else 0 (the caller decides, as for the normal engine).
    double ValorDesconto = 0;
    QString InstrucoesCaixa; // the observation filled with value option 0; empty when none
    QString NumeroBoletoTitulo;
    QString HtmlBanco; // HtmlBoletoBanco of the bank; empty: carnet layout
};

// Clears the documents and adds the one of `dados` (layout, payer, dates as of `hoje`,
// amounts, instructions, nosso número). Refuses an empty or zero nosso número with "Nosso
// Número em branco ou Inválido (" + nosso número + ")" (ErroBoleto).
void PreencheDocumentoCobreBemX(ContaCorrente& conta, const DadosDocumento& dados, QDate hoje);

// The bank's own HTML layout (korva_fin.banco.html_boleto_cobrebemx), empty when none.
QString HtmlBoletoBanco(const QSqlDatabase& db, double banco);

// The whole print: engine created, configured, filled and printed without preview.
void ImprimeBoletoCobreBemX(const ConfiguracaoConta& configuracao, const DadosDocumento& dados,
                            QDate hoje);

} // namespace korva::boleto::cobrebemx

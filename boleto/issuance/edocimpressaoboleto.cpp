/*
 * Produces bank slips for the receivable titles chosen by the form's main query. GerarBoleto
 * rewrites and opens that query, checks its first row, opens the parameter and cedent queries
 * once, then walks the rows. Each title either reuses its stored slip or is produced by
 * GeraBoletoTitulo, which fills gbBoleto, runs the installed homologation check, writes the PDF,
 * records it and raises the notification. Per-title state travels in members (Seq_Titulo,
 * Codigo_Banco, Banco_Correspondente, the V_ fields, the observation values) that later steps and
 * the check read, so the order of those steps matters. Collected paths are printed together at the
 * end.
 */
#include "boleto/issuance/edocimpressaoboleto.h"

#include "boleto/banks/erroboleto.h"
#include "boleto/banks/motor.h"
#include "boleto/issuance/edocimpressaoboleto_sql.h"
#include "boleto/issuance/gravaboleto.h"
#include "boleto/issuance/mensagemnossonumero.h"
#include "boleto/issuance/nossonumero.h"
#include "boleto/slip/boletosgravados.h"
#include "boleto/slip/cobrebemx.h"
#include "boleto/slip/gerarpdf.h"
#include "framework/data/dataset.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "module/datamodule.h"
#include "module/rotinas.h"
#include "module/textroutines.h"
#include "notification/envioboleto.h"

#include <QToolButton>

namespace bol = korva::boleto;

namespace {

// A single check shared by every form. It stays empty until setValidacaoHomologacao installs one,
// and while it is empty slips are produced unchecked.
TF_eDocImpressaoBoleto::ValidacaoHomologacao& validacaoInstalada() {
    static TF_eDocImpressaoBoleto::ValidacaoHomologacao validacao;
    return validacao;
}

// Names of the two optional blocks in the main query text that GerarBoleto switches on and off per
// origin.
const QString kCriterioTitulos = QStringLiteral("CRITERIO-00");
const QString kCriterioNotas = QStringLiteral("CRITERIO-01");

// Closes first so the new values apply on reopen; parameters not listed keep their previous
// values.
void abre(TDataSet& q, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    q.close();
    for (const auto& [nome, valor] : parametros)
        q.setParam(QString::fromLatin1(nome), valor);
    q.open();
}

// Unlike the check's helper, this one does not test isActive: it is used on queries GerarBoleto
// has already opened.
LinhaBoleto linhaOuVazia(const TDataSet& q) {
    return q.isEmpty() ? LinhaBoleto() : linhaAtual(q);
}

} // namespace

// The queries and buttons are children of the form, so Qt deletes them with it.
TF_eDocImpressaoBoleto::TF_eDocImpressaoBoleto(QWidget* parent)
    : TFilter(parent)
    , Q_Impressao_Boleto_Laser(new TDataSet(this))
    , Q_Parametros(new TDataSet(this))
    , Q_ParametrosFinanceiro(new TDataSet(this))
    , Q_DadosCedente(new TDataSet(this))
    , Q_Observacao_Banco(new TDataSet(this))
    , Q_AgenciaBoleto(new TDataSet(this))
    , B_Sair(new QToolButton(this))
    , B_Impressao(new QToolButton(this)) {
    setObjectName(QStringLiteral("F_eDocImpressaoBoleto"));
    Q_Impressao_Boleto_Laser->setObjectName(QStringLiteral("Q_Impressao_Boleto_Laser"));
    Q_Impressao_Boleto_Laser->setSql(QString::fromUtf8(EdocImpressaoBoletoSql::Q_Impressao_Boleto_Laser));
    Q_Parametros->setSql(QString::fromUtf8(EdocImpressaoBoletoSql::Q_Parametros));
    Q_ParametrosFinanceiro->setSql(QString::fromUtf8(EdocImpressaoBoletoSql::Q_ParametrosFinanceiro));
    Q_DadosCedente->setSql(QString::fromUtf8(EdocImpressaoBoletoSql::Q_DadosCedente));
    Q_Observacao_Banco->setSql(QString::fromUtf8(EdocImpressaoBoletoSql::Q_Observacao_Banco));
    Q_AgenciaBoleto->setSql(QString::fromUtf8(EdocImpressaoBoletoSql::Q_AgenciaBoleto));

    // The inherited commands have no role here; "&Impressão" neither.
    B_OK()->setEnabled(false);
    B_OK()->setVisible(false);
    B_Cancela()->setEnabled(false);
    B_Cancela()->setVisible(false);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Impressao->setObjectName(QStringLiteral("B_Impressao"));
    B_Impressao->setVisible(false);
    addToolButton(B_Impressao);
    addToolButton(B_Sair);
    connect(B_Sair, &QToolButton::clicked, this, guarded(this, [this] { close(); }));
    retranslateUi();
    // Must run after the main query's SQL is set, because FormCreate saves that text as the
    // starting point of every GerarBoleto.
    FormCreate();
}

TF_eDocImpressaoBoleto::~TF_eDocImpressaoBoleto() = default;

void TF_eDocImpressaoBoleto::retranslateUi() {
    TFilter::retranslateUi();
    setWindowTitle(tr("Detalhe Nota Faturada"));
    B_Sair->setText(tr("&Sair"));
    B_Impressao->setText(tr("&Impressão"));
}

// Every helper query and delegated routine works on the main query's connection.
QSqlDatabase TF_eDocImpressaoBoleto::banco() const {
    return Q_Impressao_Boleto_Laser->database();
}

void TF_eDocImpressaoBoleto::FormCreate() {
    ID_SERASA_PEFIN_ITEM = 0;
    Imprimir = true;
    Faturamento = false;
    // Saved once, so each run rebuilds the query from the designed text and not from the previous
    // run's edits.
    sql_boleto_laser = Q_Impressao_Boleto_Laser->sql().join(u'\n');
    TDataSet config;
    config.setSql(QStringLiteral("SELECT calculo_faturamento FROM korva.config_korva"));
    config.open();
    // With no configuration row the method stays empty and matches no special case later.
    Metodo_Faturamento = config.isEmpty() ? QString() : config.field(0)->asString();
    Calculo_Mora = ValorConfiguracao(QStringLiteral("calculo_mora")).toString();
    Calculo_Multa = ValorConfiguracao(QStringLiteral("calculo_multa")).toString();
}

TF_eDocImpressaoBoleto::ValidacaoHomologacao
TF_eDocImpressaoBoleto::setValidacaoHomologacao(ValidacaoHomologacao validacao) {
    // Returns the check installed before, so a caller can put it back.
    return std::exchange(validacaoInstalada(), std::move(validacao));
}

// From the title screen the refusal is thrown as ERecusaBoleto; otherwise the message is shown and
// Abort is called.
void TF_eDocImpressaoBoleto::Recusa(const QString& mensagem) {
    if (ImpressaoBoletoPelaTelaTituloReceber)
        throw ERecusaBoleto(mensagem);
    ShowError(mensagem);
    Abort();
}

bool TF_eDocImpressaoBoleto::tituloTemBoleto(double titulo) {
    TDataSet q;
    q.setDatabase(banco());
    q.setSql(QString::fromUtf8(EdocImpressaoBoletoSql::TituloTemBoleto));
    q.setParam(QStringLiteral("TITULO"), titulo);
    q.open();
    return !q.isEmpty();
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao,
                                         int OpcaoValor, const QDateTime& DataBase,
                                         const QString& Justificativa, bool regerar, bool Enviar,
                                         bool SomenteLinhaDigitavel) {
    bool resultado = true;
    // Origin "A" selects titles by invoice; any other origin selects them by title.
    const bool porNotas = Origem == QLatin1String("A");

    // 1, 2. The query's text as designed, with the criteria of this origin.
    Q_Impressao_Boleto_Laser->close();
    QString sql = sql_boleto_laser;
    VDivergenciaHomologacao = false;
    // Both blocks are switched off first and then only this origin's block is switched on, so
    // exactly one criterion is active.
    AlternaBlocosSQL(sql, {kCriterioTitulos, kCriterioNotas}, false);
    AlternaBlocosSQL(sql, {porNotas ? kCriterioNotas : kCriterioTitulos}, true);
    sql += porNotas ? QStringLiteral(" ORDER BY t.nota_saida, t.sequencial_titulo_receber ")
                    : QStringLiteral(" ORDER BY t.sequencial_titulo_receber ");
    Q_Impressao_Boleto_Laser->setSql(sql);

    // 3.
    Q_Impressao_Boleto_Laser->setParam(QStringLiteral("DATA_BASE"), DataBase);
    Q_Impressao_Boleto_Laser->setParam(QStringLiteral("OPCAO_VALOR"), OpcaoValor);
    Q_Impressao_Boleto_Laser->open();
    if (Q_Impressao_Boleto_Laser->isEmpty())
        Recusa(tr("Não há boletos a serem impressos!"));

    // 4. A supplier's authorization code stands for the bank data.
    const LinhaBoleto primeira = linhaAtual(*Q_Impressao_Boleto_Laser);
    // Rows with a supplier authorization code skip the bank and account checks.
    if (Linha::texto(primeira, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty()) {
        if (Linha::nulo(primeira, "CODIGO_BANCO"))
            Recusa(tr("O título referente a nota ") + Linha::texto(primeira, "NOTA_SAIDA") +
                   tr(" não esta relacionado a nenhum banco!"));
        if (Linha::nulo(primeira, "CONTA_CORRENTE_DEFAULT"))
            Recusa(tr("Não existe Conta Corrente cadastrada no título e nenhuma conta default "
                      "neste banco!"));
    }

    // 5. The PDF merge is linked into the module: nothing to install.

    // 6. Parameters of the first title's company serve the whole run.
    abre(*Q_ParametrosFinanceiro, {{"CODIGO_EMPRESA", Linha::valor(primeira, "CODIGO_EMPRESA")}});
    abre(*Q_Parametros, {{"CODIGO_EMPRESA", Linha::valor(primeira, "CODIGO_EMPRESA")}});
    int empresaCedente = Linha::inteiro(primeira, "EMPRESA_LOCAL");
    // Under METODO_E, local companies 1 and 2 take their cedent data from companies 3 and 4.
    if (Metodo_Faturamento == QLatin1String("METODO_E") && (empresaCedente == 1 || empresaCedente == 2))
        empresaCedente += 2;
    abre(*Q_DadosCedente, {{"EMPRESA", empresaCedente}});

    // 7.
    QStringList lista;
    bool lote = false;
    for (Q_Impressao_Boleto_Laser->first(); !Q_Impressao_Boleto_Laser->eof();
         Q_Impressao_Boleto_Laser->next()) {
        const LinhaBoleto linha = linhaAtual(*Q_Impressao_Boleto_Laser);
        const double titulo = Linha::valor(linha, "SEQUENCIAL_TITULO_RECEBER").toDouble();
        // The approval check is skipped when only the digitable line is wanted.
        if (Linha::texto(linha, "SITUACAO_APROVACAO") != QLatin1String("A") &&
            !SomenteLinhaDigitavel)
            Recusa(tr("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de "
                      "Notas de Saída não autorizada!"));

        bool envia = Enviar;
        bool coleta = true;
        // Kept so that a title refused by the homologation check leaves the batch flag as it was.
        const bool loteAntes = lote;
        // Titles by invoice marked not to issue on billing are neither sent nor collected, and
        // lote is left unchanged.
        if (porNotas && Enviar && Linha::inteiro(linha, "NAO_EMITE_BOLETO_FATURAMENTO") == 1) {
            envia = false;
            coleta = false;
        } else if (EnviaBoletoApenasSeNaoExistir()) {
            coleta = !tituloTemBoleto(titulo);
            lote = coleta;
        } else {
            lote = true;
        }

        V_DadosAgenciaBoleto.clear();
        V_PostoAgencia.clear();
        V_ObservacaoBoleto.clear();
        // regerar is the parameter itself, so after the first row with a supplier code no later
        // row is regenerated either.
        if (!Linha::texto(linha, "SUPPLIER_CODIGO_AUTORIZACAO").trimmed().isEmpty())
            regerar = false;

        QString caminho;
        bool gerar = regerar;
        if (!regerar) {
            caminho = carregarBoleto(titulo);
            // When no slip is stored, the title is generated even without regeneration.
            if (caminho.isEmpty()) {
                gerar = true;
            } else if (Operacao == QLatin1String("N")) {
                if (!GerarNotificacaoEnvioBoleto(titulo, envia)) {
                    lote = false;
                    resultado = false;
                } else {
                    resultado = true;
                }
            } else {
                resultado = true;
            }
        }
        // A failure while generating ends the run: it is not caught per row.
        if (gerar) {
            const Desfecho desfecho =
                GeraBoletoTitulo(Origem, OpcaoValor, Justificativa, envia, lote, resultado, caminho);
            // The alternative engine already printed this title, so the run stops here and skips
            // the batch printing below.
            if (desfecho == Desfecho::FimDaExecucao)
                return resultado;
            // Refused by the homologation check: no slip to print for this title.
            if (desfecho == Desfecho::NaoProduzido) {
                lote = loteAntes;
                resultado = false;
                continue;
            }
        }
        // caminho holds the stored path or the one GeraBoletoTitulo wrote. The batch printing
        // after the loop happens only while lote holds and Faturamento is off.
        if (coleta)
            lista << caminho;
    }

    // 8.
    if (lote && !Faturamento)
        resultado = ImprimeBoletosGerados(lista);
    return resultado;
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar,
                                                    bool SomenteLinhaDigitavel) {
    // DATA_BASE is the server's current date at midnight. Visualization maps to operation "I" and
    // anything else to "N". Titles are always chosen by invoice, with value option 0 and no
    // regeneration.
    const QDateTime hoje(DataHoraServidor().date(), QTime(0, 0));
    return GerarBoleto(QStringLiteral("A"),
                       Operacao == TOperacaoBoleto::opVisualizar ? QStringLiteral("I")
                                                                 : QStringLiteral("N"),
                       0, hoje, QString(), false, Enviar, SomenteLinhaDigitavel);
}

std::optional<ObservacaoBanco> TF_eDocImpressaoBoleto::LeObservacao(const LinhaBoleto& linha,
                                                                   int OpcaoValor) {
    // Needs Banco_Correspondente and Codigo_Banco, which GeraBoletoTitulo sets in its first steps.
    // The correspondent bank is used when present, otherwise the title's bank.
    const QVariant bancoObservacao =
        Banco_Correspondente.isNull() ? QVariant(Codigo_Banco) : Banco_Correspondente;
    abre(*Q_Observacao_Banco, {{"BANCO", bancoObservacao},
                               {"SEQUENCIAL_CONTA_CORRENTE",
                                Linha::valor(linha, "SEQ_CONTA_CORRENTE_DEFAULT")}});
    if (Q_Observacao_Banco->isEmpty())
        return std::nullopt;
    const TField& texto = Q_Observacao_Banco->fieldByName(QStringLiteral("OBSERVACAO_BOLETO"));
    // Set before the null test, so the homologation key sees the observation text even when there
    // is no model to apply.
    V_ObservacaoBoleto = texto.asString();
    if (texto.isNull())
        return std::nullopt;
    ObservacaoBanco obs;
    obs.modelo = texto.asString();
    obs.geraObservacaoPadrao =
        Q_Observacao_Banco->fieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS")).asInteger();
    // The model is filled for Seq_Titulo with the run's value option. Standard variables are added
    // only when GERAR_OBS_PADRAO_VARIAVEIS is 1.
    obs.preenchida = AplicaModeloObservacao(obs.modelo, Seq_Titulo, linha, OpcaoValor,
                                            obs.geraObservacaoPadrao == 1,
                                            consultaObservacaoBanco());
    return obs;
}

TF_eDocImpressaoBoleto::Desfecho
TF_eDocImpressaoBoleto::GeraBoletoTitulo(const QString& Origem, int OpcaoValor,
                                         const QString& Justificativa, bool envia, bool& lote,
                                         bool& resultado, QString& caminho) {
    const LinhaBoleto linha = linhaAtual(*Q_Impressao_Boleto_Laser);

    // 1, 2.
    Seq_Titulo = Linha::valor(linha, "SEQUENCIAL_TITULO_RECEBER").toDouble();
    Codigo_Banco = Linha::valor(linha, "CODIGO_BANCO").toDouble();
    Banco_Correspondente = Linha::nulo(linha, "BANCO_CORRESPONDENTE")
                               ? QVariant()
                               : Linha::valor(linha, "BANCO_CORRESPONDENTE");
    conta_correspondente = Linha::nulo(linha, "SEQ_CONTA_CORRESPONDENTE")
                               ? QVariant()
                               : Linha::valor(linha, "SEQ_CONTA_CORRESPONDENTE");
    // The correspondent account is bound as null when the title has none.
    abre(*Q_AgenciaBoleto,
         {{"SEQUENCIAL_CONTA_CORRENTE", Linha::valor(linha, "SEQ_CONTA_CORRENTE_DEFAULT")},
          {"SEQ_CONTA_CORRESPONDENTE", conta_correspondente}});
    const LinhaBoleto agencia = linhaOuVazia(*Q_AgenciaBoleto);

    // 3, 4.
    NumeroBoletoTitulo = GeraNossoNumero();
    // The number's range is checked on the correspondent bank and account when the title has a
    // correspondent bank, otherwise on the title's bank and default account.
    if (!Banco_Correspondente.isNull())
        banco_NN = {Banco_Correspondente, conta_correspondente};
    else
        banco_NN = {Codigo_Banco, Linha::valor(linha, "SEQ_CONTA_CORRENTE_DEFAULT")};
    // Only the messages matter here: the returned flag does not stop the slip.
    VerificaFaixaNossoNumero(banco_NN.banco, banco_NN.conta);

    // 5. Accounts of the alternative engine print there, and the run ends.
    if (Linha::inteiro(linha, "UTILIZA_COBREBEMX") == 1) {
        // For bank code 104 the first character of the number is dropped before the alternative
        // engine prints it.
        if (int(Codigo_Banco) == 104)
            NumeroBoletoTitulo.remove(0, 1);
        ImprimeBoletoAlternativo(linha, agencia);
        return Desfecho::FimDaExecucao;
    }

    // 6 to 23.
    ContextoPreenchimento contexto;
    contexto.metodoFaturamento = Metodo_Faturamento;
    contexto.calculoMora = Calculo_Mora;
    contexto.opcaoValor = OpcaoValor;
    contexto.dadosCedente = linhaOuVazia(*Q_DadosCedente);
    contexto.agencia = agencia;
    contexto.descontoAbatimentoBoleto =
        !Q_Parametros->isEmpty() &&
        Q_Parametros->fieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).asInteger() == 1;
    // Without a financial parameter row, the delivery receipt flag keeps the context's default.
    if (!Q_ParametrosFinanceiro->isEmpty())
        contexto.imprimeComprovanteEntrega =
            Q_ParametrosFinanceiro->fieldByName(QStringLiteral("IMPRIME_COMPROVANTE_ENTREGA"))
                .asInteger() == 1;
    contexto.nossoNumero = NumeroBoletoTitulo;
    contexto.agora = DataHoraServidor();
    // Read only after Seq_Titulo and the bank fields are set, because LeObservacao uses them.
    contexto.observacao = LeObservacao(linha, OpcaoValor);
    if (contexto.observacao) {
        ObservacaoValorAbatimento = contexto.observacao->preenchida.valorAbatimento;
        ObservacaoDiasProtesto = contexto.observacao->preenchida.diasProtesto;
    }
    contexto.observacaoValorAbatimento = ObservacaoValorAbatimento;
    contexto.observacaoDiasProtesto = ObservacaoDiasProtesto;
    // Fills gbBoleto in place. The agency texts it returns go to the V_ fields that the
    // homologation key reads.
    const AgenciaPreenchida agenciaPreenchida = PreencheBoleto(gbBoleto, linha, contexto);
    V_PostoAgencia = agenciaPreenchida.postoAgencia;
    V_DadosAgenciaBoleto = agenciaPreenchida.dadosAgencia;

    // 24, 25.
    const QString linhaDigitavel =
        QString::fromStdString(bol::gerarBoleto(gbBoleto.titulo).linhaDigitavel.str());
    // The payment place is cut to 70 characters before it is recorded.
    const QString localPagamento = corta(gbBoleto.LocalPagamento, 70);

    // 26.
    QStringList instrucoes;
    for (const std::string& item : gbBoleto.titulo.Instrucoes)
        instrucoes << QString::fromStdString(item);
    // The observation text and the bank's instructions are laid out together as the instruction
    // lines of the record.
    const LinhasInstrucao linhas = montaLinhasInstrucao(
        contexto.observacao ? contexto.observacao->preenchida.texto : QString(), instrucoes);

    // 27. Every slip is checked, whatever the error mode: a changed set-up
    // must never reach the bank unnoticed.
    VDivergenciaHomologacao = false;
    // The flag is reset just before, so a refusal on an earlier title cannot carry over. The check
    // runs only when one is installed.
    if (validacaoInstalada())
        validacaoInstalada()(*this);
    // A refusal returns before the PDF and the record are made, so nothing is stored for this
    // title.
    if (VDivergenciaHomologacao)
        return Desfecho::NaoProduzido;

    // 28 to 30; a failure here ends the run (the caller passes it on).
    QStringList impressas;
    // The path written here is what the caller collects for batch printing.
    caminho = bol::GerarPDF(gbBoleto, QStringLiteral("X"), impressas);
    GravaBoletoGerado(caminho, Origem, impressas, localPagamento, linhas, linhaDigitavel,
                      Justificativa, Linha::texto(linha, "VALOR"), Seq_Titulo);
    resultado = true;
    // Origins other than "A" notify with the new path and leave the result as it is. For origin
    // "A" a failed notification drops the batch and marks the result false.
    if (Origem != QLatin1String("A")) {
        GerarNotificacaoEnvioBoleto(Seq_Titulo, caminho, envia);
    } else if (!GerarNotificacaoEnvioBoleto(Seq_Titulo, envia)) {
        lote = false;
        resultado = false;
    }
    return Desfecho::Gerado;
}

// Builds the alternative engine's account and document from the title row; the bank data still
// come from the normal engine's rules through PreencheBoleto.
void TF_eDocImpressaoBoleto::ImprimeBoletoAlternativo(const LinhaBoleto& linha,
                                                      const LinhaBoleto& agencia) {
    namespace cbx = bol::cobrebemx;
    cbx::ConfiguracaoConta conta;
    const TField* caminhoImagens =
        Q_ParametrosFinanceiro->isEmpty()
            ? nullptr
            : &Q_ParametrosFinanceiro->fieldByName(QStringLiteral("CAMINHO_IMAGENS_COBREBEMX"));
    // The image path is set only when the financial parameter row exists and the column is not
    // null.
    if (caminhoImagens && !caminhoImagens->isNull())
        conta.CaminhoImagens = caminhoImagens->asString();
    conta.CodigoAgenciaDefault = Linha::texto(agencia, "CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgenciaDefault = Linha::texto(agencia, "DIGITO_AGENCIA_DEFAULT");
    conta.ContaCorrenteDefault = Linha::texto(linha, "CONTA_CORRENTE_DEFAULT");
    conta.DigitoContaCorrenteDefault = Linha::texto(linha, "DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.CodigoCedenteFormatado = Linha::texto(linha, "CODIGO_CEDENTE_FORMATADO");
    conta.EmailFinanceiro = Linha::texto(linha, "EMAIL_FINANCEIRO");
    conta.NomeEmpresa = Linha::texto(linha, "NOME_EMPRESA");
    // The account as the normal engine would take it (bank rules of the account's bank).
    bol::DadosBoleto dadosBancarios = gbBoleto;
    ContextoPreenchimento contexto;
    contexto.metodoFaturamento = Metodo_Faturamento;
    contexto.agencia = agencia;
    contexto.nossoNumero = NumeroBoletoTitulo;
    contexto.agora = DataHoraServidor();
    PreencheBoleto(dadosBancarios, linha, contexto);
    conta.DadosBancarios = dadosBancarios.titulo;

    cbx::DadosDocumento doc;
    doc.NumeroDocumento = NomeArquivoValido(Linha::texto(linha, "NUMERO_DOCUMENTO"));
    doc.NomeCliente = Linha::texto(linha, "NOME_CLIENTE");
    doc.TipoInscricao = Linha::texto(linha, "TIPO_INSCRICAO");
    doc.CnpjCliente = Linha::texto(linha, "CNPJ_CLIENTE");
    doc.Endereco = Linha::texto(linha, "ENDERECO");
    doc.Bairro = Linha::texto(linha, "BAIRRO");
    doc.Cidade = Linha::texto(linha, "CIDADE");
    doc.UF = Linha::texto(linha, "UF");
    doc.Cep = Linha::texto(linha, "CEP");
    if (const QDate v = Linha::data(linha, "DATA_VENCIMENTO"); v.isValid())
        doc.DataVencimento = v;
    // The alternative engine takes reais as floating point; the amounts are exact up to here.
    auto reais = [](const Decimal& d) { return double(d.escalado()) / double(Decimal::kEscala); };
    doc.Valor = reais(Linha::decimal(linha, "VALOR"));
    doc.MoraDiaria = reais(Linha::decimal(linha, "MORA_DIARIA"));
    doc.CalculoMora = Calculo_Mora;
    doc.Multa = reais(Linha::decimal(linha, "MULTA"));
    doc.CalculoMulta = Calculo_Multa;
    const bool descontoAbatimento =
        !Q_Parametros->isEmpty() &&
        Q_Parametros->fieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).asInteger() == 1;
    // The observation of the normal engine is filled only after this point.
    const QVariant bancoObservacao = gbBoleto.titulo.BancoCorrespondente.empty()
                                         ? QVariant(Codigo_Banco)
                                         : QVariant(QString::fromStdString(
                                               gbBoleto.titulo.BancoCorrespondente));
    // Same query as LeObservacao, but with value option 0 and with the correspondent bank taken
    // from gbBoleto's title.
    abre(*Q_Observacao_Banco, {{"BANCO", bancoObservacao},
                               {"SEQUENCIAL_CONTA_CORRENTE",
                                Linha::valor(linha, "SEQ_CONTA_CORRENTE_DEFAULT")}});
    if (!Q_Observacao_Banco->isEmpty() &&
        !Q_Observacao_Banco->fieldByName(QStringLiteral("OBSERVACAO_BOLETO")).isNull()) {
        const ObservacaoPreenchida obs = AplicaModeloObservacao(
            Q_Observacao_Banco->fieldByName(QStringLiteral("OBSERVACAO_BOLETO")).asString(),
            Seq_Titulo, linha, 0,
            Q_Observacao_Banco->fieldByName(QStringLiteral("GERAR_OBS_PADRAO_VARIAVEIS"))
                    .asInteger() == 1,
            consultaObservacaoBanco());
        // The abatement and protest values go to the members as well, as LeObservacao does.
        ObservacaoValorAbatimento = obs.valorAbatimento;
        ObservacaoDiasProtesto = obs.diasProtesto;
        doc.InstrucoesCaixa = obs.texto;
    }
    // There is no discount when the parameter disables it or when ObservacaoValorAbatimento holds
    // a value; otherwise DESCONTO_ABATIMENTO is used.
    doc.ValorDesconto = (!descontoAbatimento || ObservacaoValorAbatimento)
                            ? 0
                            : reais(Linha::decimal(linha, "DESCONTO_ABATIMENTO"));
    doc.NumeroBoletoTitulo = NumeroBoletoTitulo;
    doc.HtmlBanco = cbx::HtmlBoletoBanco(banco(), Codigo_Banco);
    try {
        cbx::ImprimeBoletoCobreBemX(conta, doc, DataHoraServidor().date());
    } catch (const bol::ErroBoleto& recusa) {
        Recusa(QString::fromUtf8(recusa.what()));
    }
}

QString TF_eDocImpressaoBoleto::GeraNossoNumero() {
    // Requires Seq_Titulo to hold the current title already.
    return ::GeraNossoNumero(banco(), Seq_Titulo);
}

bool TF_eDocImpressaoBoleto::VerificaFaixaNossoNumero(const QVariant& bancoNumeracao,
                                                      const QVariant& conta) {
    try {
        const auto faixa = LeFaixaNossoNumero(banco(), bancoNumeracao, conta);
        // When no range is configured there is nothing to check.
        if (!faixa)
            return false;
        const AvaliacaoFaixa avaliacao = AvaliaFaixaNossoNumero(*faixa);
        if (!avaliacao.mensagem.isEmpty())
            MostraMensagemNossoNumero(avaliacao.mensagem, conta);
        return avaliacao.passou;
    } catch (const std::exception&) {
        // A warning that cannot be given never stops the slip.
        return false;
    }
}

bool TF_eDocImpressaoBoleto::GravaBoletoGerado(const QString& Caminho, const QString& Origem,
                                               const QStringList& MensagemInstrucao,
                                               const QString& LocalPagamento,
                                               const LinhasInstrucao& Linhas,
                                               const QString& LinhaDigitavel,
                                               const QString& Justificativa,
                                               const QString& ValorBoleto, double SequencialTitulo) {
    BoletoGerado boleto;
    boleto.caminho = Caminho;
    boleto.origem = Origem;
    boleto.mensagemCompleta = MensagemInstrucao.join(u'\n');
    boleto.localPagamento = LocalPagamento;
    boleto.linhas = Linhas;
    boleto.linhaDigitavel = LinhaDigitavel;
    boleto.justificativa = Justificativa;
    boleto.valor = ValorBoleto;
    boleto.titulo = SequencialTitulo;
    // Titles linked to a PEFIN item are recorded through the negativation route with that item,
    // and others through the normal record. The method returns true either way.
    if (ID_SERASA_PEFIN_ITEM != 0)
        GravaBoletoNegativacao(banco(), boleto, ID_SERASA_PEFIN_ITEM);
    else
        ::GravaBoletoGerado(banco(), boleto);
    return true;
}

QString TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
    return bol::carregarBoleto(banco(), SequencialTitulo);
}

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
    return bol::ImprimeBoletoGerado(banco(), SequencialTitulo, Visualizar);
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos) {
    // Passes Imprimir and ImpressaoBoletoPelaTelaTituloReceber on to the batch print.
    return bol::ImprimeBoletosGerados(banco(), Boletos, Imprimir,
                                      ImpressaoBoletoPelaTelaTituloReceber);
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo,
                                                         const QString& Caminho, bool Enviar) {
    // The loader lets the notification fetch a title's stored slip path on this form's connection.
    return ::GerarNotificacaoEnvioBoleto(SequencialTitulo, Caminho, Enviar,
                                         [this](double titulo) { return carregarBoleto(titulo); });
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, bool Enviar) {
    return ::GerarNotificacaoEnvioBoleto(SequencialTitulo, Enviar,
                                         [this](double titulo) { return carregarBoleto(titulo); });
}

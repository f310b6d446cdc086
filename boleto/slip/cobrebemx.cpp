#include "boleto/slip/cobrebemx.h"

#include "boleto/banks/data.h"
#include "boleto/banks/erroboleto.h"
#include "boleto/banks/instrucoes.h"
#include "boleto/banks/registro.h"
#include "boleto/slip/renderizador.h"
#include "module/fileroutines.h"
#include "module/textroutines.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocument>

#include <cmath>

namespace korva::boleto::cobrebemx {

namespace {

QString tr(const char* texto) {
    return QCoreApplication::translate("BoletoSlip", texto);
}

std::int64_t centavos(double reais) {
    return std::llround(reais * 100);
}

QString reais(double valor) {
    return QString::fromStdString(formatarReais(centavos(valor)));
}

bool vazioOuZero(const QString& nossoNumero) {
    const QString t = nossoNumero.trimmed();
    bool numero = !t.isEmpty();
    bool zero = true;
    for (const QChar c : t) {
        numero = numero && c.isDigit();
        zero = zero && c == '0';
    }
    return !numero || zero;
}

// The slip of one document as the module's renderer takes it.
DadosBoleto dadosDoDocumento(const ContaCorrente& conta, const DocumentoCobranca& doc) {
    DadosBoleto d;
    d.titulo = conta.DadosBancarios;
    Titulo& t = d.titulo;
    // A nosso número longer than the mask already carries its check digit.
    const QString nn = doc.CalculaDacNossoNumero
                           ? doc.NossoNumero.trimmed()
                           : doc.NossoNumero.trimmed().left(conta.MascaraNossoNumero.size());
    t.NossoNumero = nn.toStdString();
    const auto vencimento = lerData(doc.DataVencimento.toStdString());
    if (!vencimento)
        throw ErroBoleto(tr("O documento %1 não tem data de vencimento.")
                             .arg(doc.NumeroDocumento)
                             .toStdString());
    t.Vencimento = *vencimento;
    t.ValorDocumento = centavos(doc.ValorDocumento);
    t.NumeroDocumento = doc.NumeroDocumento.toStdString();
    t.NomeSacado = doc.NomeSacado.toStdString();
    // The engine writes the interest and discount lines itself, after the cashier's.
    for (const QString& linha : doc.PadroesBoleto.InstrucoesCaixa.split('\n', Qt::SkipEmptyParts))
        t.Instrucoes.push_back(linha.toStdString());
    if (doc.PercentualMultaAtraso != 0)
        t.Instrucoes.push_back(QStringLiteral("Após o vencimento cobrar multa de %1%")
                                   .arg(QLocale(QLocale::Portuguese, QLocale::Brazil)
                                            .toString(doc.PercentualMultaAtraso, 'f', 2))
                                   .toStdString());
    else if (doc.valorMultaAtraso != 0)
        t.Instrucoes.push_back(QStringLiteral("Após o vencimento cobrar multa de %1")
                                   .arg(reais(doc.valorMultaAtraso))
                                   .toStdString());
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.ValorMoraJuros = centavos(doc.ValorJurosDiaAtraso);
    t.ValorDesconto = centavos(doc.ValorDesconto);
    t.ValorAbatimento = 0;
    t.DataProtesto.reset();

    d.Cedente.Nome = conta.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome;
    d.Sacado.Nome = doc.NomeSacado;
    d.Sacado.PessoaFisica = !doc.CPFSacado.isEmpty();
    d.Sacado.NumeroCPFCGC = d.Sacado.PessoaFisica ? doc.CPFSacado : doc.CNPJSacado;
    d.Sacado.Logradouro = doc.EnderecoSacado;
    d.Sacado.Bairro = doc.BairroSacado;
    d.Sacado.Cidade = doc.CidadeSacado;
    d.Sacado.Estado = doc.EstadoSacado;
    d.Sacado.CEP = doc.CepSacado;
    d.DataDocumento = QDate::fromString(doc.DataDocumento, QStringLiteral("dd/MM/yyyy"));
    d.DataProcessamento =
        QDate::fromString(doc.DataProcessamento, QStringLiteral("dd/MM/yyyy")).startOfDay();
    return d;
}

// The bank's HTML receipt with the document's fields in place of {{Campo}}; every value is
// escaped, so data never becomes markup.
QString reciboPersonalizado(const QString& html, const DocumentoCobranca& doc,
                            const DadosBoleto& dados, const BoletoCalculado& calculado) {
    const Boleto& b = calculado.boleto;
    const std::pair<const char*, QString> campos[] = {
        {"NumeroDocumento", doc.NumeroDocumento},
        {"NomeSacado", doc.NomeSacado},
        {"CPFSacado", doc.CPFSacado},
        {"CNPJSacado", doc.CNPJSacado},
        {"EnderecoSacado", doc.EnderecoSacado},
        {"BairroSacado", doc.BairroSacado},
        {"CidadeSacado", doc.CidadeSacado},
        {"EstadoSacado", doc.EstadoSacado},
        {"CepSacado", doc.CepSacado},
        {"DataDocumento", doc.DataDocumento},
        {"DataVencimento", doc.DataVencimento},
        {"DataProcessamento", doc.DataProcessamento},
        {"ValorDocumento", reais(doc.ValorDocumento)},
        {"NossoNumero", QString::fromStdString(b.textos.ANossoNumero)},
        {"AgenciaCodigoCedente", QString::fromStdString(b.textos.AAgenciaCodigoCedente)},
        {"Carteira", QString::fromStdString(b.textos.ACarteira)},
        {"LinhaDigitavel", QString::fromLatin1(b.linhaDigitavel.view())},
        {"Cedente", dados.Cedente.Nome},
        {"InstrucoesCaixa", doc.PadroesBoleto.InstrucoesCaixa},
        {"Demonstrativo", doc.PadroesBoleto.Demonstrativo},
    };
    QString resultado = html;
    for (const auto& [nome, valor] : campos)
        resultado.replace(QStringLiteral("{{%1}}").arg(QLatin1String(nome)), valor.toHtmlEscaped());
    return resultado;
}

// The custom receipt at the top of the page; answers where the slip below may start (mm).
double desenharRecibo(QPainter& painter, QPdfWriter& pdf, const QString& html) {
    const double mm = pdf.resolution() / 25.4;
    const double topo = 8, largura = 190, alturaMaxima = 130;
    QTextDocument documento;
    documento.documentLayout()->setPaintDevice(&pdf);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPointSizeF(8);
    documento.setDefaultFont(fonte);
    documento.setHtml(html);
    documento.setTextWidth(largura * mm);
    const double altura = std::min(documento.size().height() / mm, alturaMaxima);
    painter.save();
    painter.translate(10 * mm, topo * mm);
    documento.drawContents(&painter, QRectF(0, 0, largura * mm, altura * mm));
    painter.restore();
    const double corte = topo + altura + 3;
    painter.setPen(QPen(Qt::black, 0.2 * mm, Qt::DashLine));
    painter.drawLine(QPointF(10 * mm, corte * mm), QPointF(200 * mm, corte * mm));
    return corte + 3;
}

} // namespace

void ContaCorrente::ImprimeBoletosSemPreview() {
    if (DocumentosCobranca.isEmpty())
        return;
    const TPadroesBoletoImpresso& impresso = PadroesBoleto.PadroesBoletoImpresso;
    const bool personalizado = impresso.LayoutBoleto == QLatin1String("PadraoReciboPersonalizado");
    // Every document is checked before a page is drawn: a refusal prints nothing.
    std::vector<std::pair<DadosBoleto, BoletoCalculado>> boletos;
    for (const DocumentoCobranca& doc : DocumentosCobranca) {
        DadosBoleto dados = dadosDoDocumento(*this, doc);
        BoletoCalculado calculado = calcularBoleto(dados);
        boletos.emplace_back(std::move(dados), std::move(calculado));
    }
    const QString digitos =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz"));
    const std::unique_ptr<QFile> arquivo = CriaArquivoUsuario("CobreBemX" + digitos + ".pdf");
    {
        QPdfWriter pdf(arquivo.get());
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Korva Fatura CTe"));
        QPainter painter(&pdf);
        for (std::size_t i = 0; i < boletos.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            const auto& [dados, calculado] = boletos[i];
            if (personalizado) {
                const double y = desenharRecibo(
                    painter, pdf,
                    reciboPersonalizado(impresso.HTMLReciboPersonalizado,
                                        DocumentosCobranca[qsizetype(i)], dados, calculado));
                desenharFichaCompensacao(painter, dados, calculado, y);
            } else {
                desenharBoleto(painter, dados, calculado, LayoutBoleto::CarnetReciboTopo);
            }
        }
    }
    arquivo->close();
    ImprimeArquivo(arquivo->fileName());
}

void ConfiguraContaCobreBemX(ContaCorrente& conta, const ConfiguracaoConta& c) {
    if (!c.CaminhoImagens)
        throw ErroBoleto(
            tr("É necessário informar o caminho das imagens nos Parâmetros Financeiro!")
                .toStdString());
    conta.CodigoAgencia = c.CodigoAgenciaDefault;
    if (!c.DigitoAgenciaDefault.trimmed().isEmpty())
        conta.CodigoAgencia += '-' + c.DigitoAgenciaDefault;
    conta.NumeroContaCorrente = c.ContaCorrenteDefault + '-' + c.DigitoContaCorrenteDefault;
    conta.CodigoCedente = c.CodigoCedenteFormatado.trimmed();
    conta.InicioNossoNumero = QStringLiteral("1");
    conta.FimNossoNumero = QStringLiteral("4");
    conta.ProximoNossoNumero = QStringLiteral("2");
    conta.DadosBancarios = c.DadosBancarios;

    TPadroesBoletoEmail& email = conta.PadroesBoleto.PadroesBoletoEmail;
    email.SMTP = c.Smtp;
    email.URLImagensCodigoBarras = c.URLImagensCodigoBarras;
    email.URLLogotipo = c.URLLogotipo;
    email.PadroesEmail.Assunto = QStringLiteral("Boleto de Cobrança");
    email.PadroesEmail.EmailFrom = {c.NomeEmpresa, c.EmailFinanceiro};
    email.PadroesEmail.FormaEnvio = 0;

    // The folder of this platform ends in '/'; one written for another ends in '\'.
    QString pasta = *c.CaminhoImagens;
    if (!pasta.endsWith('/') && !pasta.endsWith('\\'))
        pasta += '/';
    TPadroesBoletoImpresso& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    impresso.CaminhoImagensCodigoBarras = pasta;
    impresso.ArquivoLogotipo = pasta + QStringLiteral("BannerCBX.gif");
    impresso.MargemSuperior = 3;
}

void PreencheDocumentoCobreBemX(ContaCorrente& conta, const DadosDocumento& d, QDate hoje) {
    conta.DocumentosCobranca.clear();
    TPadroesBoletoImpresso& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    if (!d.HtmlBanco.isEmpty()) {
        impresso.LayoutBoleto = QStringLiteral("PadraoReciboPersonalizado");
        impresso.HTMLReciboPersonalizado = d.HtmlBanco;
    } else {
        impresso.LayoutBoleto = QStringLiteral("CarnetReciboTopo");
    }

    DocumentoCobranca& doc = conta.DocumentosCobranca.emplace_back();
    doc.NumeroDocumento = NomeArquivoValido(d.NumeroDocumento);
    doc.NomeSacado = d.NomeCliente;
    if (d.TipoInscricao == QLatin1String("F"))
        doc.CPFSacado = d.CnpjCliente;
    else
        doc.CNPJSacado = d.CnpjCliente;
    doc.EnderecoSacado = d.Endereco;
    doc.BairroSacado = d.Bairro;
    doc.CidadeSacado = d.Cidade;
    doc.EstadoSacado = d.UF;
    doc.CepSacado = d.Cep;

    doc.DataDocumento = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    doc.DataProcessamento = doc.DataDocumento;
    if (d.DataVencimento)
        doc.DataVencimento = d.DataVencimento->toString(QStringLiteral("dd/MM/yyyy"));
    doc.ValorDocumento = d.Valor;

    if (d.CalculoMora == QLatin1String("METODO_C"))
        doc.PercentualJurosDiaAtraso = d.MoraDiaria;
    else
        doc.ValorJurosDiaAtraso = d.MoraDiaria;
    if (d.CalculoMulta == QLatin1String("METODO_A"))
        doc.PercentualMultaAtraso = d.Multa;
    else
        doc.valorMultaAtraso = d.Multa;
    doc.ValorDesconto = d.ValorDesconto;
    // As the account has always been set up: no daily percentage, no other additions.
    doc.PercentualJurosDiaAtraso = 0;
    doc.ValorOutrosAcrescimos = 0;
    doc.PadroesBoleto.Demonstrativo.clear();
    doc.PadroesBoleto.InstrucoesCaixa = d.InstrucoesCaixa;
    doc.EnderecosEmailSacado.append({doc.NomeSacado, QString()});
    doc.ControleProcessamentoDocumento = {false, false, false};

    doc.NossoNumero = d.NumeroBoletoTitulo;
    if (!doc.NossoNumero.isEmpty() && doc.NossoNumero.size() < conta.MascaraNossoNumero.size() + 1)
        doc.CalculaDacNossoNumero = true;
    if (vazioOuZero(doc.NossoNumero))
        throw ErroBoleto(
            (tr("Nosso Número em branco ou Inválido (") + doc.NossoNumero + ')').toStdString());
}

QString HtmlBoletoBanco(const QSqlDatabase& db, double banco) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "SELECT html_boleto_cobrebemx FROM korva_fin.banco WHERE codigo_banco = :banco"));
    q.bindValue(QStringLiteral(":banco"), banco);
    if (!q.exec())
        throw std::runtime_error(q.lastError().text().toStdString());
    return q.next() ? q.value(0).toString() : QString();
}

void ImprimeBoletoCobreBemX(const ConfiguracaoConta& configuracao, const DadosDocumento& dados,
                            QDate hoje) {
    ContaCorrente conta;
    ConfiguraContaCobreBemX(conta, configuracao);
    PreencheDocumentoCobreBemX(conta, dados, hoje);
    conta.ImprimeBoletosSemPreview();
}

} // namespace korva::boleto::cobrebemx

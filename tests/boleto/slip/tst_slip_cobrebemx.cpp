/*
 * Checks the carnet path. Account settings are mapped onto a ContaCorrente, a document is filled
 * from DadosDocumento, and the carnet is printed through a recording desktop shell. The printed
 * PDF is then read back with pdftotext and zbarimg, and its digit, typeable line and barcode are
 * compared with what gerarBoleto computes for the same title. A bank-specific HTML layout is
 * loaded from the test database.
 */
#include "dadosteste.h"
#include "leiturapdf.h"

#include "boleto/banks/erroboleto.h"
#include "boleto/banks/motor.h"
#include "boleto/slip/cobrebemx.h"
#include "module/desktopshell.h"
#include "testdatabase.h"

#include <QTemporaryDir>
#include <QTest>

using namespace korva::boleto;
using namespace korva::boleto::cobrebemx;

namespace {

// Stands in for the desktop: it records each path sent to print and reports success, while open
// refuses.
class RecordingShell : public DesktopShell {
public:
    QStringList printed;
    bool open(const QString&) override { return false; }
    bool print(const QString& path) override {
        printed << path;
        return true;
    }
};

// Sample account settings, built fresh on each call so a test can change its copy freely.
ConfiguracaoConta configuracao() {
    ConfiguracaoConta c;
    c.CaminhoImagens = QStringLiteral("/srv/cobrebemx/imagens");
    c.CodigoAgenciaDefault = "0057";
    // A blank agency digit leaves the agency code bare; the first check expects "0057", and digit
    // "4" later gives "0057-4".
    c.DigitoAgenciaDefault = " ";
    c.ContaCorrenteDefault = "12345";
    c.DigitoContaCorrenteDefault = "6";
    // The padding around the formatted code is expected to be trimmed to "0057/12345-7".
    c.CodigoCedenteFormatado = " 0057/12345-7 ";
    c.EmailFinanceiro = "financeiro@korva.example";
    c.NomeEmpresa = "TRANSPORTES KORVA S.A.";
    // The bank data is the sample title for bank 341, so expected values can be computed from it
    // with gerarBoleto.
    c.DadosBancarios = dadosDeTeste("banco=341;CodigoAgencia=0057;NumeroConta=12345;Carteira=110;"
                                    "CodigoCedente=12345;DigitoCodigoCedente=7;NossoNumero=1")
                           .titulo;
    return c;
}

DadosDocumento documento() {
    DadosDocumento d;
    d.NumeroDocumento = "000123/26";
    // The ampersand and angle brackets check that the name reaches the slip as plain text, not
    // markup.
    d.NomeCliente = "Cliente & Filhos <Ltda>";
    d.TipoInscricao = "J";
    d.CnpjCliente = "98765432000198";
    d.Endereco = "Rua das Flores, 100";
    d.Bairro = "Centro";
    d.Cidade = "São Paulo";
    d.UF = "SP";
    d.Cep = "01001000";
    d.DataVencimento = QDate(2026, 3, 10);
    d.Valor = 1234.56;
    d.MoraDiaria = 0.41;
    d.Multa = 2;
    d.CalculoMulta = "METODO_A";
    d.InstrucoesCaixa = "NÃO RECEBER APÓS 30 DIAS.";
    d.NumeroBoletoTitulo = "12345678";
    return d;
}

} // namespace

class SlipCobreBemXTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void configuracaoDaConta();
    void semPastaDeImagensRecusa();
    void documentoPreenchido();
    void nossoNumeroRecusado_data();
    void nossoNumeroRecusado();
    void digitoDoNossoNumeroPelaMascara();
    void carneImpressoSemVisualizacao();
    void layoutHtmlDoBanco();

private:
    QTemporaryDir m_cache;
    RecordingShell* m_shell = nullptr;
    std::unique_ptr<DesktopShell> m_previous;
};

// Points the cache at a temporary folder for the whole run, so output files land there and vanish
// with it.
void SlipCobreBemXTest::initTestCase() {
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

// The recording shell is installed for each test; the shell it replaces is kept so cleanup can put
// it back.
void SlipCobreBemXTest::init() {
    auto shell = std::make_unique<RecordingShell>();
    m_shell = shell.get();
    m_previous = setDesktopShell(std::move(shell));
}

void SlipCobreBemXTest::cleanup() {
    setDesktopShell(std::move(m_previous));
}

void SlipCobreBemXTest::configuracaoDaConta() {
    ContaCorrente conta;
    ConfiguracaoConta c = configuracao();
    ConfiguraContaCobreBemX(conta, c);
    QCOMPARE(conta.CodigoAgencia, QString("0057"));
    // The account number is joined to its digit with a hyphen: "12345" and "6" become "12345-6".
    QCOMPARE(conta.NumeroContaCorrente, QString("12345-6"));
    QCOMPARE(conta.CodigoCedente, QString("0057/12345-7"));
    // The three nosso número range fields are compared as one concatenated string.
    QCOMPARE(conta.InicioNossoNumero + conta.FimNossoNumero + conta.ProximoNossoNumero,
             QString("142"));
    const auto& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    // A folder without its final separator gets one before the logo's name.
    QCOMPARE(impresso.CaminhoImagensCodigoBarras, QString("/srv/cobrebemx/imagens/"));
    QCOMPARE(impresso.ArquivoLogotipo, QString("/srv/cobrebemx/imagens/BannerCBX.gif"));
    QCOMPARE(impresso.MargemSuperior, 3);
    const auto& email = conta.PadroesBoleto.PadroesBoletoEmail;
    QCOMPARE(email.SMTP.Servidor, QString("localhost"));
    QCOMPARE(email.SMTP.Porta, 25);
    QCOMPARE(email.PadroesEmail.Assunto, QString("Boleto de Cobrança"));
    QCOMPARE(email.PadroesEmail.EmailFrom.Endereco, QString("financeiro@korva.example"));
    QCOMPARE(email.PadroesEmail.EmailFrom.Nome, QString("TRANSPORTES KORVA S.A."));

    // A second call on the same account: with a digit the agency gains "-4", and a folder already
    // ending in a separator is not given another.
    c.DigitoAgenciaDefault = "4";
    c.CaminhoImagens = QStringLiteral("C:\\CobreBemX\\");
    ConfiguraContaCobreBemX(conta, c);
    QCOMPARE(conta.CodigoAgencia, QString("0057-4"));
    QCOMPARE(conta.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo,
             QString("C:\\CobreBemX\\BannerCBX.gif"));
}

void SlipCobreBemXTest::semPastaDeImagensRecusa() {
    ConfiguracaoConta c = configuracao();
    c.CaminhoImagens.reset();
    ContaCorrente conta;
    try {
        ConfiguraContaCobreBemX(conta, c);
        QFAIL("not refused");
    } catch (const ErroBoleto& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString("É necessário informar o caminho das imagens nos Parâmetros Financeiro!"));
    }
    // Printing checks the same setting, so it raises before anything reaches the shell.
    QVERIFY_THROWS_EXCEPTION(ErroBoleto,
                             ImprimeBoletoCobreBemX(c, documento(), QDate(2026, 2, 10)));
    QVERIFY(m_shell->printed.isEmpty());
}

void SlipCobreBemXTest::documentoPreenchido() {
    ContaCorrente conta;
    DadosDocumento d = documento();
    // Slash and colon become hyphens, so "12/34:5" is expected as "12-34-5".
    d.NumeroDocumento = "12/34:5";
    PreencheDocumentoCobreBemX(conta, d, QDate(2026, 2, 10));
    QCOMPARE(conta.DocumentosCobranca.size(), 1);
    const DocumentoCobranca& doc = conta.DocumentosCobranca.first();
    QCOMPARE(conta.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto, QString("CarnetReciboTopo"));
    QCOMPARE(doc.NumeroDocumento, QString("12-34-5"));
    QCOMPARE(doc.CNPJSacado, QString("98765432000198"));
    QVERIFY(doc.CPFSacado.isEmpty());
    // Both dates come from the issue date passed in, formatted as dd/MM/yyyy.
    QCOMPARE(doc.DataDocumento, QString("10/02/2026"));
    QCOMPARE(doc.DataProcessamento, QString("10/02/2026"));
    QCOMPARE(doc.DataVencimento, QString("10/03/2026"));
    QCOMPARE(doc.ValorJurosDiaAtraso, 0.41);
    QCOMPARE(doc.PercentualMultaAtraso, 2.0);
    // Under METODO_A the 2 is a percentage, so the fine amount stays 0.
    QCOMPARE(doc.valorMultaAtraso, 0.0);
    QCOMPARE(doc.PadroesBoleto.InstrucoesCaixa, QString("NÃO RECEBER APÓS 30 DIAS."));
    QCOMPARE(doc.EnderecosEmailSacado.size(), 1);
    QCOMPARE(doc.EnderecosEmailSacado.first().Nome, d.NomeCliente);
    QVERIFY(!doc.ControleProcessamentoDocumento.Imprime &&
            !doc.ControleProcessamentoDocumento.EnviaEmail &&
            !doc.ControleProcessamentoDocumento.GravaRemessa);

    // A natural person, interest as a daily percentage (which the account then zeroes),
    // fine as an amount; filling again replaces the document.
    d.TipoInscricao = "F";
    d.CnpjCliente = "12345678909";
    d.CalculoMora = "METODO_C";
    d.CalculoMulta = "";
    PreencheDocumentoCobreBemX(conta, d, QDate(2026, 2, 10));
    QCOMPARE(conta.DocumentosCobranca.size(), 1);
    const DocumentoCobranca& pf = conta.DocumentosCobranca.first();
    QCOMPARE(pf.CPFSacado, QString("12345678909"));
    QVERIFY(pf.CNPJSacado.isEmpty());
    QCOMPARE(pf.ValorJurosDiaAtraso, 0.0);
    QCOMPARE(pf.PercentualJurosDiaAtraso, 0.0);
    QCOMPARE(pf.valorMultaAtraso, 2.0);
}

void SlipCobreBemXTest::nossoNumeroRecusado_data() {
    QTest::addColumn<QString>("nossoNumero");
    // Empty, all-zero and non-numeric values are each refused.
    QTest::newRow("vazio") << "";
    QTest::newRow("zeros") << "0000";
    QTest::newRow("não numérico") << "ABC";
}

void SlipCobreBemXTest::nossoNumeroRecusado() {
    QFETCH(QString, nossoNumero);
    DadosDocumento d = documento();
    d.NumeroBoletoTitulo = nossoNumero;
    ContaCorrente conta;
    try {
        PreencheDocumentoCobreBemX(conta, d, QDate(2026, 2, 10));
        QFAIL("not refused");
    } catch (const ErroBoleto& e) {
        // The message echoes the rejected value between parentheses.
        QCOMPARE(QString::fromUtf8(e.what()),
                 "Nosso Número em branco ou Inválido (" + nossoNumero + ")");
    }
}

void SlipCobreBemXTest::digitoDoNossoNumeroPelaMascara() {
    ContaCorrente conta;
    // An eight-digit mask against the eight-digit "12345678" means the check digit must be
    // computed.
    conta.MascaraNossoNumero = "99999999";
    DadosDocumento d = documento();
    PreencheDocumentoCobreBemX(conta, d, QDate(2026, 2, 10));
    QVERIFY(conta.DocumentosCobranca.first().CalculaDacNossoNumero);
    d.NumeroBoletoTitulo = "123456788"; // one more than the mask: the digit is already there
    PreencheDocumentoCobreBemX(conta, d, QDate(2026, 2, 10));
    QVERIFY(!conta.DocumentosCobranca.first().CalculaDacNossoNumero);
}

// The carnet goes straight to the printer, its digit and barcode computed by the bank rules.
void SlipCobreBemXTest::carneImpressoSemVisualizacao() {
    // Printing goes straight to the shell: one path recorded, nothing opened.
    ImprimeBoletoCobreBemX(configuracao(), documento(), QDate(2026, 2, 10));
    QCOMPARE(m_shell->printed.size(), 1);
    const QString pdf = m_shell->printed.first();

    // The expected slip is built independently from the same bank data and nosso número.
    Titulo t = configuracao().DadosBancarios;
    t.NossoNumero = "12345678";
    const Boleto esperado = gerarBoleto(t);
    // Carteira 110, the number, and the check digit 8 computed for it.
    QCOMPARE(QString::fromStdString(esperado.textos.ANossoNumero), QString("110/12345678-8"));
    const QString texto = leiturapdf::texto(pdf);
    QVERIFY(texto.contains("110/12345678-8"));
    QVERIFY(texto.contains(QLatin1String(esperado.linhaDigitavel.view())));
    QVERIFY(texto.contains("NÃO RECEBER APÓS 30 DIAS."));
    QVERIFY(texto.contains("Após o vencimento cobrar multa de 2,00%"));
    QVERIFY(texto.contains("Cobrar juros de R$ 0,41 por dia de atraso"));
    // Exactly one interleaved 2 of 5 symbol must decode to the engine's barcode digits.
    QCOMPARE(leiturapdf::codigosDoTipo(pdf, "I2/5"),
             QStringList{QString::fromLatin1(esperado.codigoBarras.view())});
}

void SlipCobreBemXTest::layoutHtmlDoBanco() {
    TestDatabase db;
    // The layout uses {{Name}} placeholders that printing fills from the document.
    db.exec("UPDATE korva_fin.banco SET html_boleto_cobrebemx = "
            "'<h2>Recibo {{NomeSacado}}</h2><p>Documento {{NumeroDocumento}} vence "
            "{{DataVencimento}}: {{ValorDocumento}}</p>' WHERE codigo_banco = 341");
    // Every other bank is cleared, so bank 1 yields an empty string.
    db.exec("UPDATE korva_fin.banco SET html_boleto_cobrebemx = NULL WHERE codigo_banco <> 341");
    QCOMPARE(HtmlBoletoBanco(db.database(), 1), QString());
    DadosDocumento d = documento();
    d.HtmlBanco = HtmlBoletoBanco(db.database(), 341);
    QVERIFY(d.HtmlBanco.contains("{{NomeSacado}}"));

    ImprimeBoletoCobreBemX(configuracao(), d, QDate(2026, 2, 10));
    QCOMPARE(m_shell->printed.size(), 1);
    const QString pdf = m_shell->printed.first();
    const QString texto = leiturapdf::texto(pdf);
    // Data shows as written, never as markup.
    QVERIFY2(texto.contains("Recibo Cliente & Filhos <Ltda>"), qPrintable(texto));
    // "000123/26" is printed as "000123-26", and 1234.56 is shown as "R$ 1.234,56".
    QVERIFY(texto.contains("Documento 000123-26 vence 10/03/2026: R$ 1.234,56"));
    QVERIFY(texto.contains("Ficha de Compensação"));
    // The bank layout is followed by the standard compensation part, which still carries exactly
    // one barcode.
    QCOMPARE(leiturapdf::codigosDoTipo(pdf, "I2/5").size(), 1);
}

QTEST_MAIN(SlipCobreBemXTest)
#include "tst_slip_cobrebemx.moc"

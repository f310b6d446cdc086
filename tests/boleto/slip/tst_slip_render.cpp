/*
 * Renders boletos to PDF with renderizarBoleto and reads each file back through leiturapdf, so the
 * checks run on what the printed slip shows rather than on the engine's structures. The
 * BoletoCalculado that renderizarBoleto returns is the reference: its linha digitável, printed
 * texts and barcode digits must all be found in the PDF. Rows cover one layout per bank, the
 * optional sections and the PIX QR code. Refused inputs must throw ErroBoleto before any byte
 * reaches the output device. Every PDF is written into the test's temporary directory under the
 * row's name.
 */
#include "dadosteste.h"
#include "leiturapdf.h"

#include "boleto/banks/erroboleto.h"
#include "boleto/slip/renderizador.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace korva::boleto;

namespace {

// Captions every rendered ficha must show, whatever the bank. They are matched as substrings of
// the extracted text, so the Instruções caption only needs its opening words.
const QStringList legendasDaFicha = {
    "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)",
    "Vencimento", "Beneficiário", "Agência/Código Beneficiário", "Data do Documento",
    "Número do Documento", "Espécie Doc.", "Aceite", "Data do Processamento", "Nosso Número",
    "Uso do Banco", "Carteira", "Espécie", "Quantidade", "Valor", "(=) Valor do Documento",
    "(-) Desconto/Abatimento", "(-) Outras Deduções", "(+) Mora/Multa", "(+) Outros Acréscimos",
    "(=) Valor Cobrado", "Instruções (Todas as informações deste bloqueto são de exclusiva",
    "Pagador", "CPF/CNPJ do Pagador", "Sacador / Avalista", "Código de Baixa",
    "Autenticação mecânica - Ficha de Compensação"};

} // namespace

class SlipRenderTest : public QObject {
    Q_OBJECT
private slots:
    void bancoLidoDeVolta_data();
    void bancoLidoDeVolta();
    void secoesConformeAsOpcoes();
    void pixDecodificaParaOPayload();
    void recusas_data();
    void recusas();

private:
    QString renderizar(const DadosBoleto& dados, const QString& nome,
                       BoletoCalculado* calculado = nullptr);
    // One temporary directory for the whole test object; a rendering with a name already used
    // overwrites that file, so row names must differ to keep the PDFs apart.
    QTemporaryDir m_dir;
};

// Renders into nome.pdf under m_dir and returns its path. The QFile is closed when it goes out of
// scope at the end of this function, so the file is complete before any caller reads it back. A
// file that cannot be opened aborts the whole run with qFatal rather than failing one row. When
// calculado is given it receives the engine's result for later comparison.
QString SlipRenderTest::renderizar(const DadosBoleto& dados, const QString& nome,
                                   BoletoCalculado* calculado) {
    const QString caminho = m_dir.filePath(nome + ".pdf");
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(caminho));
    const BoletoCalculado c = renderizarBoleto(dados, arquivo);
    if (calculado)
        *calculado = c;
    return caminho;
}

// Columns: the key=value input handed to dadosDeTeste, the bank header expected in the text, and
// the agency/beneficiary code expected. An empty agenciaCodigo means the row expects the engine's
// own AAgenciaCodigoCedente text instead of a fixed one.
void SlipRenderTest::bancoLidoDeVolta_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<QString>("cabecalho");
    QTest::addColumn<QString>("agenciaCodigo");
    QTest::newRow("001") << "banco=001;CodigoConvenio=1234567;NossoNumero=12345670000000123;"
                            "Carteira=17;CodigoAgencia=3064" << "001-9" << "";
    // Unregistered 399 prints the beneficiary code and the nosso número with its digit.
    QTest::newRow("021") << "banco=021;CodigoAgencia=0123;CodigoCedente=1234567;NumeroConta="
                            "1234567;DigitoConta=8;NossoNumero=00012345" << "021-3" << "";
    QTest::newRow("033") << "banco=033;CodigoAgencia=3456;CodigoCedente=1234567;NossoNumero="
                            "1234567;Carteira=101" << "033-7" << "3456/1234567";
    QTest::newRow("104") << "banco=104;Cedente7posicoes=1;CodigoAgencia=1234;CodigoCedente="
                            "1234567;DigitoCodigoCedente=0;NossoNumero=14000000000012345;Carteira=1"
                         << "104-0" << "1234/1234567-0";
    QTest::newRow("237") << "banco=237;CodigoAgencia=1234;NumeroConta=12345;NossoNumero=2;"
                            "Carteira=09" << "237-2" << "";
    QTest::newRow("341") << "banco=341;CodigoAgencia=0057;NumeroConta=12345;Carteira=110;"
                            "NossoNumero=12345678;CodigoCedente=12345;DigitoCodigoCedente=7"
                         << "341-7" << "0057/12345-7";
    QTest::newRow("399 registrada") << "banco=399;CodigoAgencia=0123;NumeroConta=12345;"
                                       "DigitoConta=67;NossoNumero=1234567" << "399-9" << "0123/12345-67";
    QTest::newRow("399 não registrada")
        << "banco=399;CobrancaRegistrada=0;CodigoCedente=1234567;NossoNumero=1234567890123;"
           "DataJuliana=0696" << "399-9" << "1234567";
    QTest::newRow("479") << "banco=479;CodigoCedente=34567;NossoNumero=12345678;Carteira=7"
                         << "479-0" << "";
    QTest::newRow("748") << "banco=748;CodigoAgencia=0730;PostoAgencia=2;CodigoCedente=13871;"
                            "NossoNumero=07200003;Carteira=1" << "748-X" << "";
    QTest::newRow("756") << "banco=756;CodigoAgencia=4133;CodigoCedente=12345;"
                            "DigitoCodigoCedente=6;NossoNumero=1234567;Carteira=1;Parcela=001"
                         << "756-0" << "4133/0123456";
}

// What a clerk reads and what a bank's reader scans must be the engine's slip.
void SlipRenderTest::bancoLidoDeVolta() {
    QFETCH(QString, entrada);
    QFETCH(QString, cabecalho);
    QFETCH(QString, agenciaCodigo);
    BoletoCalculado calculado;
    const QString pdf =
        renderizar(dadosDeTeste(entrada.toStdString()), QTest::currentDataTag(), &calculado);

    const QString texto = leiturapdf::texto(pdf);
    // The linha digitável to look for is taken from the engine's result for this row, so the check
    // follows the engine's numbers and fails only if the PDF drops or alters them.
    QVERIFY2(texto.contains(QString::fromStdString(std::string(calculado.boleto.linhaDigitavel.view()))),
             qPrintable(texto));
    // The due date, amount, instruction and CNPJ are the same for every row and appear in none of
    // the entrada strings, so they do not depend on the bank's rules.
    QVERIFY(texto.contains("10/03/2026"));
    QVERIFY(texto.contains("1.234,56"));
    QVERIFY(texto.contains(cabecalho));
    QVERIFY(texto.contains("Recibo do Pagador"));
    QVERIFY(texto.contains("NÃO RECEBER APÓS 30 DIAS DO VENCIMENTO."));
    QVERIFY(texto.contains("98.765.432/0001-98"));
    // The bank's printed texts, or this layout's own where it prints them itself.
    const auto& textos = calculado.boleto.textos;
    // Example: row 237 has an empty column, so the expected text becomes whatever the engine put
    // in textos.AAgenciaCodigoCedente; row 341 instead demands 0057/12345-7 literally.
    if (agenciaCodigo.isEmpty())
        agenciaCodigo = QString::fromStdString(textos.AAgenciaCodigoCedente);
    // simplified() trims and collapses runs of whitespace in the expected value only; the
    // extracted text is searched as it is.
    QVERIFY2(texto.contains(agenciaCodigo.simplified()), qPrintable(agenciaCodigo));
    // When the engine gives no ANossoNumero there is nothing to look for, and an empty needle
    // would match any text.
    if (!textos.ANossoNumero.empty())
        QVERIFY(texto.contains(QString::fromStdString(textos.ANossoNumero).simplified()));
    for (const QString& legenda : legendasDaFicha)
        QVERIFY2(texto.contains(legenda), qPrintable(legenda));
    // Only the 021 row must also print the ASBACE key label.
    if (cabecalho.startsWith("021"))
        QVERIFY(texto.contains("Chave ASBACE"));

    // Exactly one I2/5 barcode must decode, and its digits must equal the engine's codigoBarras; a
    // missing or extra barcode fails the comparison.
    const QStringList barras = leiturapdf::codigosDoTipo(pdf, "I2/5");
    QCOMPARE(barras, QStringList{QString::fromLatin1(calculado.boleto.codigoBarras.view())});
    // These rows set no PIX payload here, so no QR code may be printed.
    QVERIFY(leiturapdf::codigosDoTipo(pdf, "QR-Code").isEmpty());
}

// Renders the same data twice: first bare, then with every optional section and a PIX payload
// turned on.
void SlipRenderTest::secoesConformeAsOpcoes() {
    DadosBoleto dados = dadosDeTeste("banco=341;CodigoAgencia=0057;NumeroConta=12345;Carteira=110;"
                                     "NossoNumero=12345678");
    const QString simples = leiturapdf::texto(renderizar(dados, "simples"));
    QVERIFY(!simples.contains("Comprovante de Entrega"));
    QVERIFY(!simples.contains("Ficha de Registro"));

    // Turns on both optional sections, the linha digitável on the receipt, and a PIX payload for
    // the second rendering.
    dados.ImprimeComprovanteEntrega = true;
    dados.ImprimeFichaRegistro = true;
    dados.LinhaDigitavelRecibPagador = true;
    dados.PixCopiaECola = payloadPixValido();
    BoletoCalculado calculado;
    const QString pdf = renderizar(dados, "completo", &calculado);
    const QString completo = leiturapdf::texto(pdf);
    QVERIFY(completo.contains("Comprovante de Entrega"));
    QVERIFY(completo.contains("Ficha de Registro"));
    QVERIFY(completo.contains("Autenticação mecânica - Recibo do Pagador"));
    // With LinhaDigitavelRecibPagador set, the linha digitável is printed on the receipt as well
    // as on the ficha, hence exactly two occurrences.
    QCOMPARE(completo.count(QLatin1String(calculado.boleto.linhaDigitavel.view())), 2);
    // All optional sections together must still fit on a single page.
    QCOMPARE(leiturapdf::paginas(pdf), 1);
    // Everything on one page still leaves the barcode readable.
    QCOMPARE(leiturapdf::codigosDoTipo(pdf, "I2/5"),
             QStringList{QString::fromLatin1(calculado.boleto.codigoBarras.view())});
}

// The QR code must decode to exactly the payload given, with one code and nothing else, and the
// PIX caption must be printed.
void SlipRenderTest::pixDecodificaParaOPayload() {
    DadosBoleto dados = dadosDeTeste("banco=237;CodigoAgencia=1234;NumeroConta=12345;"
                                     "NossoNumero=2;Carteira=09");
    dados.PixCopiaECola = payloadPixValido();
    const QString pdf = renderizar(dados, "pix");
    QCOMPARE(leiturapdf::codigosDoTipo(pdf, "QR-Code"), QStringList{payloadPixValido()});
    QVERIFY(leiturapdf::texto(pdf).contains("Pague com PIX"));
}

// centavos -1 keeps the amount dadosDeTeste sets. An empty mensagem only requires some non-empty
// error text, since contains("") is always true.
void SlipRenderTest::recusas_data() {
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<qint64>("centavos");
    QTest::addColumn<QString>("pix");
    QTest::addColumn<QString>("mensagem");
    const QString banco341 = "banco=341;CodigoAgencia=0057;NumeroConta=12345;Carteira=110;";
    // The expected refusal names the bank that has no rules.
    QTest::newRow("banco sem regras") << "banco=229;NossoNumero=1" << qint64(-1) << ""
                                      << "Os boletos para o banco 229 não estão disponíveis";
    QTest::newRow("campo não numérico") << banco341 + "NossoNumero=12A" << qint64(-1) << "" << "";
    // 10'000'000'000 centavos has 11 digits.
    QTest::newRow("valor de 11 dígitos") << banco341 + "NossoNumero=1" << qint64(10'000'000'000)
                                         << "" << "";
    QTest::newRow("vencimento antes do primeiro fator")
        << banco341 + "NossoNumero=1;vencimento=01/07/2000" << qint64(-1) << "" << "";
    QTest::newRow("nosso número vazio") << banco341 + "NossoNumero=" << qint64(-1) << ""
                                        << "nosso número do título está em branco";
    QTest::newRow("nosso número em branco") << banco341 + "NossoNumero=   " << qint64(-1) << ""
                                            << "nosso número do título está em branco";
    QString pixErrado = payloadPixValido();
    // Flips the last character between '0' and '1', so it always differs from the valid payload
    // and the payload no longer matches its CRC.
    pixErrado[pixErrado.size() - 1] = pixErrado.endsWith('0') ? '1' : '0';
    QTest::newRow("PIX com CRC errado") << banco341 + "NossoNumero=1" << qint64(-1) << pixErrado
                                        << "o CRC16 não confere";
    // A payload that stops before any CRC field is refused with its own message.
    QTest::newRow("PIX sem CRC") << banco341 + "NossoNumero=1" << qint64(-1)
                                 << "000201010212" << "falta o campo CRC16";
}

// A refused slip writes nothing and says why.
void SlipRenderTest::recusas() {
    QFETCH(QString, entrada);
    QFETCH(qint64, centavos);
    QFETCH(QString, pix);
    QFETCH(QString, mensagem);
    DadosBoleto dados = dadosDeTeste(entrada.toStdString());
    // Negative centavos mean the row leaves the amount alone.
    if (centavos >= 0)
        dados.titulo.ValorDocumento = centavos;
    dados.PixCopiaECola = pix;
    // An in-memory device lets the test measure exactly what the renderer wrote before refusing.
    QBuffer saida;
    saida.open(QIODevice::WriteOnly);
    try {
        renderizarBoleto(dados, saida);
        // QFAIL returns from the test, so reaching it means no exception was thrown.
        QFAIL("the slip was not refused");
    } catch (const ErroBoleto& e) {
        QVERIFY2(QString::fromUtf8(e.what()).contains(mensagem), e.what());
        QVERIFY(!QString::fromUtf8(e.what()).isEmpty());
    }
    // Zero bytes: the refusal came before anything was written to the device.
    QCOMPARE(saida.size(), 0);
}

QTEST_MAIN(SlipRenderTest)
#include "tst_slip_render.moc"

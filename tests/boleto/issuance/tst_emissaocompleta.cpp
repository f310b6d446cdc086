// The whole issuance run with the real slip renderer: titles of several banks
// and billing methods to stored slips read back from their PDF, reuse of a
// stored slip, the run's flags, and a failure in the middle of a run.

#include "emissaoapoio.h"
#include "leiturapdf.h"

#include "boleto/banks/codigobarras.h"
#include "boleto/banks/leitura.h"
#include "boleto/issuance/edocimpressaoboleto.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// A fixed "today" of 2 April 2025. It is also the reference date that lerBoleto uses further down.
const QDateTime kHoje(QDate(2025, 4, 2), QTime(0, 0));

// The stored slip of a title, written out for reading.
QString pdfGravado(EmissaoSessao& s, QTemporaryDir& pasta, int titulo) {
    const QByteArray pdf =
        s.valor(QStringLiteral("SELECT boleto_impresso FROM korva_fin.titulo_receber_boleto "
                               "WHERE sequencial_titulo_receber = %1 ORDER BY data_criacao DESC, "
                               "id_titulo_receber_boleto DESC LIMIT 1")
                    .arg(titulo))
            .toByteArray();
    const QString caminho = pasta.filePath(QStringLiteral("gravado%1.pdf").arg(titulo));
    QFile f(caminho);
    if (f.open(QIODevice::WriteOnly))
        f.write(pdf);
    return caminho;
}

// Returns the counter the issuance draws from: the account's counter when the bank's numbering
// type is 'C', and the bank's own counter otherwise.
QString contador(EmissaoSessao& s, int banco, int conta) {
    return s.valor(QStringLiteral("SELECT CASE b.tipo_numeracao_boleto WHEN 'C' THEN c.numero_boleto "
                                  "ELSE b.numero_boleto END FROM korva_fin.banco b, "
                                  "korva_fin.conta_corrente c WHERE b.codigo_banco = %1 AND "
                                  "c.sequencial_conta_corrente = %2")
                       .arg(banco)
                       .arg(conta))
        .toString();
}

} // namespace

class TestEmissaoCompleta : public QObject {
    Q_OBJECT

private slots:
    void porBanco_data() {
        QTest::addColumn<int>("banco");
        QTest::addColumn<int>("conta");
        QTest::addColumn<int>("especie");
        QTest::addColumn<QString>("metodo");
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("noPdf");

        // 2,00% and 0,03% come from novoTitulo's multa of 2.0000 and mora_diaria of 0.0333,
        // written with two decimals and Brazilian commas.
        const QString bb = "Após o vencimento cobrar multa de 2,00% e juros de 0,03% ao dia.";
        QTest::newRow("001, observação do banco")
            << 1 << 21 << 41 << "METODO_A" << "1234.56"
            << QStringList{bb, "", "", "", "", "", "", ""} << "  \n" + bb << bb;
        // The title has no invoice number, so the second sentence keeps a blank before its full
        // stop.
        QTest::newRow("237, duas frases, nota vazia")
            << 237 << 22 << 42 << "METODO_A" << "89.90"
            << QStringList{"Sujeito a protesto após 5 dias do vencimento.", "Título .", "", "", "",
                           "", "", ""}
            << "  \nSujeito a protesto após 5 dias do vencimento. Título ."
            << "Sujeito a protesto após 5 dias do vencimento.";
        // Under METODO_B all eight instruction lines are filled. The full message is those same
        // lines joined with line breaks.
        const QStringList metodoB{"  ", "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO", "  ",
                                  "C.N.P.J./CEDENTE - 12.345.678/0001-90", "  ", "  ", "  ",
                                  "(2002/) (NF: 0)"};
        QTest::newRow("341, METODO_B em 300, sem local de pagamento")
            << 341 << 23 << 43 << "METODO_B" << "300.00" << metodoB << metodoB.join('\n')
            << "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ";
        QTest::newRow("756, sem observação") << 756 << 24 << 44 << "METODO_A" << "15.00"
                                             << QStringList{"", "", "", "", "", "", "", ""} << ""
                                             << "Pagador";
    }
    void porBanco() {
        QFETCH(int, banco);
        QFETCH(int, conta);
        QFETCH(int, especie);
        QFETCH(QString, metodo);
        QFETCH(QString, valor);
        QFETCH(QStringList, linhas);
        QFETCH(QString, mensagem);
        QFETCH(QString, noPdf);
        EmissaoSessao s;
        s.db().exec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = '%1'")
                        .arg(metodo));
        // No range warning in the way.
        s.db().exec("UPDATE korva_fin.conta_corrente SET flag_mensagem = 0, numero_boleto = 10");
        s.db().exec("UPDATE korva_fin.banco SET numero_boleto = 10");
        s.novoTitulo(100001, banco, conta, especie, valor);
        s.lista({100001});
        const QString antes = contador(s, banco, conta);
        // The number of queued notifications before the run. Exactly one more is expected after
        // it.
        const int emails = s.valor("SELECT count(*) FROM korva.notificacao").toInt();

        TF_eDocImpressaoBoleto c;
        // The fifth argument, "Emitido no teste", comes back as the stored justification in the
        // comparison below.
        QVERIFY(c.GerarBoleto("M", "V", 0, kHoje, "Emitido no teste", true, true, false));

        QCOMPARE(s.boletos(100001), 1);
        QStringList gravadas;
        // Null instruction lines are read as empty text, so each row always compares against eight
        // items.
        for (int i = 1; i <= 8; ++i)
            gravadas << s.valor(QStringLiteral("SELECT coalesce(linha_instrucao_%1, '') FROM "
                                               "korva_fin.titulo_receber_boleto WHERE "
                                               "sequencial_titulo_receber = 100001")
                                    .arg(i))
                            .toString();
        QCOMPARE(gravadas, linhas);
        QCOMPARE(s.valor("SELECT concat_ws('|', coalesce(mensagem_completa, ''), valor_boleto, "
                         "origem, justificativa) FROM korva_fin.titulo_receber_boleto "
                         "WHERE sequencial_titulo_receber = 100001")
                     .toString(),
                 mensagem + "|" + valor + "|M|Emitido no teste");

        // The nosso número was drawn once.
        QCOMPARE(contador(s, banco, conta).toLongLong(), antes.toLongLong() + 1);
        const QString nossoNumero = s.valor("SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                                            "WHERE sequencial_titulo_receber = 100001")
                                        .toString();
        QVERIFY(nossoNumero.endsWith("11"));

        // The title's line is the engine's for this title, and the PDF's.
        const QString linha = s.valor("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber "
                                      "WHERE sequencial_titulo_receber = 100001")
                                  .toString();
        // Reads the stored line with 2 April 2025 as the reference date. 1234.56 has to come back
        // as 123456 cents, the due day as 30 from 2025-04-30, and bank 1 as "001".
        const auto lido = korva::boleto::lerBoleto(linha.toStdString(),
                                                   korva::boleto::Data{std::chrono::year(2025),
                                                                       std::chrono::April,
                                                                       std::chrono::day(2)});
        QCOMPARE(qint64(lido.centavos),
                 qint64(std::llround(valor.toDouble() * 100)));
        QVERIFY(lido.vencimento);
        QCOMPARE(int(unsigned(lido.vencimento->day())), 30);
        QCOMPARE(QString::fromStdString(lido.banco.str()),
                 QString::number(banco).rightJustified(3, '0'));
        QTemporaryDir pasta;
        const QString pdf = pdfGravado(s, pasta, 100001);
        const QString texto = leiturapdf::texto(pdf);
        QVERIFY2(texto.contains(linha), qPrintable(linha));
        QVERIFY2(texto.contains(noPdf), qPrintable(texto.left(400)));
        // The PDF holds exactly one interleaved 2 of 5 barcode, and its digits must rebuild the
        // title's digitable line.
        const QStringList barras = leiturapdf::codigosDoTipo(pdf, "I2/5");
        QCOMPARE(barras.size(), 1);
        QCOMPARE(QString::fromStdString(
                     korva::boleto::montarLinhaDigitavel(barras.first().toStdString()).str()),
                 linha);

        // The e-mail was queued and the batch printed.
        QCOMPARE(s.valor("SELECT count(*) FROM korva.notificacao").toInt(), emails + 1);
        // A single title gives one batch, which the shell either opened or printed exactly once.
        QCOMPARE(s.shell->abertos.size() + s.shell->impressos.size(), 1);
    }

    // Operation "V" without regenerating reuses the stored slip; a supplier's
    // title is never regenerated; EnviaBoletoApenasSeNaoExistir keeps an issued
    // title out of the batch.
    void reuso() {
        EmissaoSessao s;
        s.db().exec("UPDATE korva_fin.conta_corrente SET flag_mensagem = 0");
        s.novoTitulo(100001, 237, 22, 42, "250.00");
        s.lista({100001});
        TF_eDocImpressaoBoleto primeira;
        // The first run stores a slip and draws the title's number, which the later runs must
        // keep.
        QVERIFY(primeira.GerarBoleto("M", "V", 0, kHoje, QString(), true, false, false));
        QCOMPARE(s.boletos(100001), 1);
        const QString numero = s.valor("SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                                       "WHERE sequencial_titulo_receber = 100001")
                                   .toString();
        const int impressoes = int(s.shell->impressos.size() + s.shell->abertos.size());

        TF_eDocImpressaoBoleto reusa;
        // With regeneration off, the stored slip is output again. The slip count stays 1 and the
        // output count goes up by one.
        QVERIFY(reusa.GerarBoleto("M", "V", 0, kHoje, QString(), false, false, false));
        QCOMPARE(s.boletos(100001), 1);
        QCOMPARE(int(s.shell->impressos.size() + s.shell->abertos.size()), impressoes + 1);

        TF_eDocImpressaoBoleto apenasNovos;
        // Regenerating stores a second slip. With EnviaBoletoApenasSeNaoExistir set, the already
        // issued title is still kept out of the output, so the output count does not change.
        apenasNovos.SetEnviaBoletoApenasSeNaoExistir(true);
        QVERIFY(apenasNovos.GerarBoleto("M", "V", 0, kHoje, QString(), true, false, false));
        QCOMPARE(s.boletos(100001), 2);
        QCOMPARE(int(s.shell->impressos.size() + s.shell->abertos.size()), impressoes + 1);

        // With a supplier authorization code and no bank, the run still succeeds but stores
        // nothing for the title.
        s.db().exec("UPDATE korva_fin.titulo_receber SET supplier_codigo_autorizacao = 'SUP-1', "
                    "codigo_banco = NULL WHERE sequencial_titulo_receber = 100001");
        TF_eDocImpressaoBoleto fornecedor;
        QVERIFY(fornecedor.GerarBoleto("M", "V", 0, kHoje, QString(), true, false, false));
        QCOMPARE(s.boletos(100001), 2);
        // A drawn number stays the title's.
        QCOMPARE(s.valor("SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                         "WHERE sequencial_titulo_receber = 100001")
                     .toString(),
                 numero);
        // None of the four runs showed a message box.
        QCOMPARE(s.caixas.texts(), QStringList());
    }

    // A failure in the middle of a run ends it: the slips stored before stay,
    // the failing title has no half record (its number stays used).
    void falhaNoMeio() {
        EmissaoSessao s;
        s.db().exec("UPDATE korva_fin.conta_corrente SET flag_mensagem = 0");
        s.novoTitulo(100001, 237, 22, 42, "100.00");
        // 123456789.00 is 12345678900 cents, eleven digits, which does not fit the barcode's
        // ten-digit value field.
        s.novoTitulo(100002, 237, 22, 42, "123456789.00"); // beyond the barcode's ten digits
        s.novoTitulo(100003, 237, 22, 42, "100.00");
        s.lista({100001, 100002, 100003});
        TF_eDocImpressaoBoleto c;
        bool falhou = false;
        try {
            // The run stops at the second title with an exception. The third title is never
            // reached.
            c.GerarBoleto("M", "V", 0, kHoje, QString(), true, false, false);
        } catch (const std::exception&) {
            falhou = true;
        }
        QVERIFY(falhou);
        QCOMPARE(s.boletos(100001), 1);
        QCOMPARE(s.boletos(100002), 0);
        QCOMPARE(s.boletos(100003), 0);
        // The failing title's number was drawn before the failure, but it was never given a
        // digitable line.
        QVERIFY(s.valor("SELECT linha_digitavel_boleto IS NULL AND numero_titulo_banco IS NOT NULL "
                        "FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = 100002")
                    .toBool());
        // Nothing was opened or printed, not even the slip already stored for the first title.
        QCOMPARE(s.shell->impressos.size() + s.shell->abertos.size(), 0);
    }
};

QTEST_MAIN(TestEmissaoCompleta)
#include "tst_emissaocompleta.moc"

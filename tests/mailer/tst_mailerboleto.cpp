// From the "Boleto" run to the customer's mailbox: a slip issued on a test
// database of its own is queued with its PDF, and korva-mailer delivers that
// PDF, byte for byte, to a local SMTP server.

#include "emissaoapoio.h"
#include "smtpsink.h"

#include "boleto/issuance/edocimpressaoboleto.h"

#include <QJsonArray>
#include <QProcess>

class MailerBoletoTest : public QObject {
    Q_OBJECT
private slots:
    void boletoEmitidoChegaComOPdf();
};

void MailerBoletoTest::boletoEmitidoChegaComOPdf() {
    EmissaoSessao s;
    // The three updates fix the settings the issuance reads, and they must run before the title is
    // created and the slip is issued.
    s.db().exec("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_A'");
    s.db().exec("UPDATE korva_fin.conta_corrente SET flag_mensagem = 0, numero_boleto = 10");
    s.db().exec("UPDATE korva_fin.banco SET numero_boleto = 10");
    // Key 100001 is the value later looked up in notificacao.chave and in
    // titulo_receber_boleto.sequencial_titulo_receber.
    s.novoTitulo(100001, 1, 21, 41, "1234.56");
    s.lista({100001});
    {
        // The block ends the issuing object's lifetime before the recorded errors and the queued
        // notification are checked.
        TF_eDocImpressaoBoleto c;
        QVERIFY(c.GerarBoleto("M", "V", 0, QDateTime(QDate(2025, 4, 2), QTime(0, 0)), QString(),
                              true, true, false));
    }
    // Any messages collected in s.erros during issuance are printed on failure, one per line.
    QVERIFY2(s.erros.isEmpty(), qPrintable(s.erros.join('\n')));
    // Issuing queues exactly one notification for the title; this is the row the mailer run must
    // pick up.
    QCOMPARE(s.valor("SELECT count(*) FROM korva.notificacao WHERE chave = '100001'").toInt(), 1);

    // The sink must be listening before the mailer starts, because its URL is passed to the mailer
    // in the environment.
    SmtpSink sink;
    QVERIFY(sink.inicia());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PGDATABASE", s.db().name());
    env.insert("KORVA_SMTP_URL", sink.url());
    // The configuration directory points at a path that does not exist, so no per-user
    // configuration file is found.
    env.insert("XDG_CONFIG_HOME", "/nonexistent");
    // Inherited credentials are dropped, so the run against the local sink uses none from the
    // caller's environment.
    env.remove("KORVA_SMTP_USER");
    env.remove("KORVA_SMTP_PASSWORD");
    QProcess mailer;
    mailer.setProcessEnvironment(env);
    mailer.start(KORVA_MAILER, {"--once"});
    // The process must exit on its own within 120 seconds; on a non-zero exit, its standard error
    // becomes the failure text.
    QVERIFY(mailer.waitForFinished(120000));
    QVERIFY2(mailer.exitCode() == 0, mailer.readAllStandardError().constData());

    const QList<QJsonObject> recebidas = sink.mensagens();
    QCOMPARE(recebidas.size(), 1);
    const QJsonObject m = recebidas.first();
    QCOMPARE(m["mail_from"].toString(), "cobranca@rioverde.com.br");
    QCOMPARE(m["rcpt_tos"].toArray(), QJsonArray({"financeiro@planaltocereais.com.br"}));
    QCOMPARE(m["subject"].toString(),
             "Boleto Transportadora Rio Verde Ltda - vencimento 30/04/2025");
    const QJsonArray anexos = m["attachments"].toArray();
    QCOMPARE(anexos.size(), 1);
    // The attachment name must match the file name stored with the slip, and the body must mention
    // it after "Anexo: ".
    const QString nome = s.valor("SELECT nome_arquivo FROM korva_fin.titulo_receber_boleto "
                                 "WHERE sequencial_titulo_receber = 100001")
                             .toString();
    QCOMPARE(anexos.at(0)["filename"].toString(), nome);
    QVERIFY(m["body"].toString().contains("Anexo: " + nome));
    const QByteArray gravado =
        s.valor("SELECT boleto_impresso FROM korva_fin.titulo_receber_boleto "
                "WHERE sequencial_titulo_receber = 100001")
            .toByteArray();
    QVERIFY(gravado.startsWith("%PDF"));
    // The sink reports attachment bytes as base64; once decoded, they must equal the stored PDF
    // byte for byte.
    QVERIFY(QByteArray::fromBase64(anexos.at(0)["data"].toString().toLatin1()) == gravado);
    // After delivery, the same notification row has enviado set to 1.
    QCOMPARE(s.valor("SELECT enviado FROM korva.notificacao WHERE chave = '100001'").toInt(), 1);
}

QTEST_MAIN(MailerBoletoTest)
#include "tst_mailerboleto.moc"

/*
 * Drives the korva-mailer binary end to end. init gives each test function, and each data row, a
 * fresh TestDatabase and a temporary config home; insere and anexa queue rows in korva.notificacao
 * and korva.notificacao_anexo. roda then runs one --once pass with an environment from ambiente
 * that points at that database and at an SmtpSink. Each test compares what the sink saved with the
 * status columns the mailer wrote back: enviado, falha_envio, tentativas_envio and resposta_envio.
 * sobreviveAoServidorEAoBanco runs the mailer long-lived instead of once.
 */
#include "smtpsink.h"
#include "testdatabase.h"

#include <QFile>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// korva-mailer end to end: queue rows in a test database of its own, a real
// SMTP server on 127.0.0.1, the program run as its users run it.
class MailerTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void entregaComAnexoEDestinatarios();
    void falhaTemporaria_data();
    void falhaTemporaria();
    void recusaPermanente();
    void sobreviveAoServidorEAoBanco();
    void doisDespachantesSemRepetir();
    void senhaDoArquivoDeConfiguracao_data();
    void senhaDoArquivoDeConfiguracao();

private:
    // saida stays -1 when the process did not end with a normal exit.
    struct Execucao {
        int saida = -1;
        QString erros;
    };
    void insere(qint64 id, const QString& remetente, const QString& destinatario,
                const QString& assunto, const QString& mensagem);
    void anexa(qint64 id, const QString& nome, const QByteArray& bytes);
    QVariant valor(const QString& sql) const { return m_db->scalar(sql); }
    QProcessEnvironment ambiente(const QString& urlSmtp) const;
    Execucao roda(const QString& urlSmtp, const QStringList& opcoes = {});

    // Both are rebuilt by init and dropped by cleanup, so no queued rows or config file carry over
    // between tests or data rows.
    std::unique_ptr<TestDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_home;
};

void MailerTest::init() {
    m_db = std::make_unique<TestDatabase>();
    m_home = std::make_unique<QTemporaryDir>();
}

void MailerTest::cleanup() {
    m_db.reset();
    m_home.reset();
}

void MailerTest::insere(qint64 id, const QString& remetente, const QString& destinatario,
                        const QString& assunto, const QString& mensagem) {
    QSqlQuery q(m_db->database());
    q.prepare("INSERT INTO korva.notificacao (id_notificacao, tipo, remetente, destinatario, "
              "assunto, mensagem) "
              "VALUES (:id, 'E', :remetente, :destinatario, :assunto, :mensagem)");
    q.bindValue(":id", id);
    q.bindValue(":remetente", remetente);
    q.bindValue(":destinatario", destinatario);
    q.bindValue(":assunto", assunto);
    q.bindValue(":mensagem", mensagem);
    if (!q.exec())
        qFatal("insert: %s", qPrintable(q.lastError().text()));
}

void MailerTest::anexa(qint64 id, const QString& nome, const QByteArray& bytes) {
    QSqlQuery q(m_db->database());
    q.prepare("INSERT INTO korva.notificacao_anexo (id_notificacao, anexo, nome_arquivo) VALUES "
              "(:id, :anexo, :nome)");
    q.bindValue(":id", id);
    q.bindValue(":anexo", bytes);
    q.bindValue(":nome", nome);
    if (!q.exec())
        qFatal("insert: %s", qPrintable(q.lastError().text()));
}

// Starts from the caller's environment and overrides only what ties the run to this test.
QProcessEnvironment MailerTest::ambiente(const QString& urlSmtp) const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PGDATABASE", m_db->name());
    env.insert("KORVA_SMTP_URL", urlSmtp);
    // Credentials from the caller's shell are removed, so the only login a run can use is the one
    // in a --config file.
    env.remove("KORVA_SMTP_USER");
    env.remove("KORVA_SMTP_PASSWORD");
    // Any configuration the mailer looks up under XDG_CONFIG_HOME comes from the per-test
    // directory.
    env.insert("XDG_CONFIG_HOME", m_home->path());
    return env;
}

MailerTest::Execucao MailerTest::roda(const QString& urlSmtp, const QStringList& opcoes) {
    QProcess p;
    p.setProcessEnvironment(ambiente(urlSmtp));
    // One --once pass followed by exit; extra options come after it.
    p.start(KORVA_MAILER, QStringList{"--once"} + opcoes);
    // A run still going after 240 seconds is killed.
    if (!p.waitForFinished(240000))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromLocal8Bit(p.readAllStandardError())};
}

void MailerTest::entregaComAnexoEDestinatarios() {
    SmtpSink sink;
    QVERIFY(sink.inicia());
    // 60 KiB of pseudo-random bytes from the fixed seed 17, so every run sends the same content.
    QByteArray pdf(60 * 1024, Qt::Uninitialized);
    QRandomGenerator gerador(17);
    for (char& c : pdf)
        c = char(gerador.bounded(256));
    // The first five bytes become the PDF header.
    pdf.replace(0, 5, "%PDF-");
    // The recipient field mixes an empty entry, the same address in other letter case, a
    // display-name address, plain text that is no address, and a piece that carries CR LF and an
    // SMTP command. Only the two distinct real addresses may reach the envelope.
    insere(1, "Cobrança Rio Verde <cobranca@rioverde.com.br>",
           "financeiro@valedosol.agr.br; ;Financeiro@ValeDoSol.agr.br;José Nunes "
           "<diretoria@valedosol.agr.br>;"
           "não é endereço;x@y.com>\r\nRCPT TO:<intruso@z.com",
           "Boleto Agropecuária Vale do Sol — vencimento 02/04/2025 (título 7001, segunda via)",
           "<p>Prezado cliente,</p><p>segue o boleto em anexo.</p>");
    anexa(1, "Tit0000123.pdf", pdf);
    anexa(1, "leia.txt", "instruções");
    // Larger than the slices the dispatcher reads the database in.
    QByteArray grande(5 * 512 * 1024 + 7, Qt::Uninitialized);
    for (char& c : grande)
        c = char(gerador.bounded(256));
    // The extra 7 bytes keep the length off a round multiple, so the last read is a short one.
    anexa(1, "grande.bin", grande);
    insere(2, "cobranca@rioverde.com.br", "cerealista@planalto.com.br", "Boleto",
           "Texto simples, sem marcação.");

    const Execucao e = roda(sink.url());
    QVERIFY2(e.saida == 0, qPrintable(e.erros));
    const QList<QJsonObject> recebidas = sink.mensagens();
    // The first saved file is taken as row 1's message, the second as row 2's.
    QCOMPARE(recebidas.size(), 2);

    const QJsonObject m1 = recebidas.at(0);
    QCOMPARE(m1["mail_from"].toString(), "cobranca@rioverde.com.br");
    QCOMPARE(m1["rcpt_tos"].toArray(),
             QJsonArray({"financeiro@valedosol.agr.br", "diretoria@valedosol.agr.br"}));
    QCOMPARE(
        m1["subject"].toString(),
        QStringLiteral(
            "Boleto Agropecuária Vale do Sol — vencimento 02/04/2025 (título 7001, segunda via)"));
    QCOMPARE(m1["from"].toString(),
             QStringLiteral("Cobrança Rio Verde <cobranca@rioverde.com.br>"));
    QVERIFY(
        m1["to"].toString().contains(QStringLiteral("José Nunes <diretoria@valedosol.agr.br>")));
    QCOMPARE(m1["body_type"].toString(), "text/html");
    QCOMPARE(m1["body"].toString(), "<p>Prezado cliente,</p><p>segue o boleto em anexo.</p>");
    const QJsonArray anexos = m1["attachments"].toArray();
    QCOMPARE(anexos.size(), 3);
    QCOMPARE(anexos.at(0)["filename"].toString(), "Tit0000123.pdf");
    QCOMPARE(anexos.at(0)["content_type"].toString(), "application/pdf");
    QVERIFY(QByteArray::fromBase64(anexos.at(0)["data"].toString().toLatin1()) == pdf);
    QCOMPARE(QByteArray::fromBase64(anexos.at(1)["data"].toString().toLatin1()),
             QByteArray("instruções"));
    QCOMPARE(anexos.at(2)["content_type"].toString(), "application/octet-stream");
    QVERIFY(QByteArray::fromBase64(anexos.at(2)["data"].toString().toLatin1()) == grande);

    const QJsonObject m2 = recebidas.at(1);
    QCOMPARE(m2["body_type"].toString(), "text/plain");
    QCOMPARE(m2["body"].toString(), QStringLiteral("Texto simples, sem marcação."));
    // Both went over one connection.
    QCOMPARE(m2["peer"].toArray(), m1["peer"].toArray());

    // Both rows must be marked sent on their first attempt with no failure.
    QCOMPARE(
        valor("SELECT count(*) FROM korva.notificacao WHERE enviado = 1 AND data_envio IS NOT NULL "
              "AND tentativas_envio = 1 AND falha_envio = 0")
            .toInt(),
        2);
    // The stored id has no angle brackets; the Message-ID header carries them.
    QCOMPARE(
        "<" +
            valor("SELECT id_mensagem FROM korva.notificacao WHERE id_notificacao = 1").toString() +
            ">",
        m1["message_id"].toString());
    const QString resposta =
        valor("SELECT resposta_envio FROM korva.notificacao WHERE id_notificacao = 1").toString();
    // The accepted reply is stored, followed by what was dropped from the list: the invalid text
    // and the address from the CR LF piece.
    QVERIFY2(resposta.startsWith("250 ") &&
                 resposta.contains(QStringLiteral("endereço inválido: não é endereço")) &&
                 resposta.contains("intruso@z.com"),
             qPrintable(resposta));
}

// The sink fails DATA once. With delay 0 the retry happens in the same pass and succeeds on
// attempt 2; with 600 s the row waits, its next try more than 5 minutes away; with --max-attempts
// 1 the single failure is final.
void MailerTest::falhaTemporaria_data() {
    QTest::addColumn<QStringList>("opcoes");
    QTest::addColumn<int>("enviado");
    QTest::addColumn<int>("falha");
    QTest::addColumn<int>("tentativas");
    QTest::addColumn<bool>("adiado");
    QTest::newRow("retried at once, then sent")
        << QStringList{"--retry-delay", "0"} << 1 << 0 << 2 << false;
    QTest::newRow("retry later") << QStringList{"--retry-delay", "600"} << 0 << 0 << 1 << true;
    QTest::newRow("attempts used up")
        << QStringList{"--retry-delay", "0", "--max-attempts", "1"} << 0 << 1 << 1 << false;
}

void MailerTest::falhaTemporaria() {
    QFETCH(QStringList, opcoes);
    QFETCH(int, enviado);
    QFETCH(int, falha);
    QFETCH(int, tentativas);
    QFETCH(bool, adiado);
    SmtpSink sink;
    QVERIFY(sink.inicia({"--fail-data-once"}));
    insere(1, "cobranca@rioverde.com.br", "financeiro@valedosol.agr.br", "Boleto", "Segue.");
    const Execucao e = roda(sink.url(), opcoes);
    QVERIFY2(e.saida == 0, qPrintable(e.erros));
    QCOMPARE(valor("SELECT enviado FROM korva.notificacao").toInt(), enviado);
    QCOMPARE(valor("SELECT falha_envio FROM korva.notificacao").toInt(), falha);
    QCOMPARE(valor("SELECT tentativas_envio FROM korva.notificacao").toInt(), tentativas);
    // coalesce turns a null proxima_tentativa into false. A delay of 600 s is past the 5-minute
    // line; a delay of 0 is not.
    QCOMPARE(valor("SELECT coalesce(proxima_tentativa > now() + interval '5 minutes', false) "
                   "FROM korva.notificacao")
                 .toBool(),
             adiado);
    QCOMPARE(sink.mensagens().size(), enviado);
    // A row left unsent keeps the sink's 451 reply.
    if (!enviado)
        QVERIFY(
            valor("SELECT resposta_envio FROM korva.notificacao").toString().startsWith("451 "));
}

void MailerTest::recusaPermanente() {
    SmtpSink sink;
    // The sink refuses recipients matching "rejeita". Row 1 must fail for good on its first try
    // even with a retry delay of 0, row 2 must still be sent, and row 3 must fail on its sender.
    QVERIFY(sink.inicia({"--reject-rcpt", "rejeita"}));
    insere(1, "cobranca@rioverde.com.br", "rejeita@cliente.com.br", "Boleto", "Segue.");
    insere(2, "cobranca@rioverde.com.br", "aceita@cliente.com.br", "Boleto", "Segue.");
    insere(3, "remetente inválido", "aceita@cliente.com.br", "Boleto", "Segue.");
    const Execucao e = roda(sink.url(), {"--retry-delay", "0"});
    QVERIFY2(e.saida == 0, qPrintable(e.erros));
    QCOMPARE(valor("SELECT enviado || '/' || falha_envio || '/' || tentativas_envio FROM "
                   "korva.notificacao "
                   "WHERE id_notificacao = 1")
                 .toString(),
             "0/1/1");
    QVERIFY(valor("SELECT resposta_envio FROM korva.notificacao WHERE id_notificacao = 1")
                .toString()
                .startsWith("550 5.1.1 Mailbox unavailable"));
    QCOMPARE(valor("SELECT enviado FROM korva.notificacao WHERE id_notificacao = 2").toInt(), 1);
    // Only row 2 reaches the sink.
    QCOMPARE(valor("SELECT falha_envio || ' ' || resposta_envio FROM korva.notificacao WHERE "
                   "id_notificacao = 3")
                 .toString(),
             QStringLiteral("1 remetente inválido: remetente inválido"));
    QCOMPARE(sink.mensagens().size(), 1);
}

void MailerTest::sobreviveAoServidorEAoBanco() {
    int porta = 0;
    {
        // The sink is started only to get a port and is stopped at the end of the block, so the
        // mailer first points at a port where nothing answers.
        SmtpSink reserva;
        QVERIFY(reserva.inicia());
        porta = reserva.porta();
    }
    QProcess mailer;
    mailer.setProcessEnvironment(ambiente(QStringLiteral("smtp://127.0.0.1:%1").arg(porta)));
    mailer.setProcessChannelMode(QProcess::ForwardedChannels);
    // No --once: the mailer keeps polling every second until it is terminated.
    mailer.start(KORVA_MAILER, {"--retry-delay", "1", "--poll-interval", "1"});
    QVERIFY(mailer.waitForStarted());
    insere(1, "cobranca@rioverde.com.br", "financeiro@valedosol.agr.br", "Boleto 1", "Segue.");
    // Several polls happen while the server is down, yet no attempt may be counted.
    QTest::qWait(2500);
    // The server is down: the e-mail is not blamed for it.
    QCOMPARE(valor("SELECT enviado || '/' || falha_envio || '/' || tentativas_envio FROM "
                   "korva.notificacao")
                 .toString(),
             "0/0/0");

    SmtpSink sink;
    // A new sink on the same port; the pending row must go out within 60 s.
    QVERIFY(sink.inicia({}, porta));
    QTRY_COMPARE_WITH_TIMEOUT(valor("SELECT enviado FROM korva.notificacao").toInt(), 1, 60000);

    // The database drops the dispatcher's session (as a restart does).
    QVERIFY(valor("SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                  "WHERE application_name = 'korva-mailer' AND datname = current_database()")
                .toInt() >= 1);
    // The session is dropped; a new row must still be sent, and the process must still be running
    // after it.
    insere(2, "cobranca@rioverde.com.br", "financeiro@valedosol.agr.br", "Boleto 2", "Segue.");
    QTRY_COMPARE_WITH_TIMEOUT(
        valor("SELECT enviado FROM korva.notificacao WHERE id_notificacao = 2").toInt(), 1, 60000);
    QCOMPARE(sink.mensagens().size(), 2);
    QCOMPARE(mailer.state(), QProcess::Running);
    mailer.terminate();
    // A requested stop must end the process within 10 s.
    QVERIFY(mailer.waitForFinished(10000));
}

void MailerTest::doisDespachantesSemRepetir() {
    SmtpSink sink;
    QVERIFY(sink.inicia());
    // generate_series queues rows 1 to 1000, each with its own recipient and the subject "Boleto
    // n".
    m_db->exec("INSERT INTO korva.notificacao (id_notificacao, tipo, remetente, destinatario, "
               "assunto, mensagem) "
               "SELECT n, 'E', 'cobranca@rioverde.com.br', 'cliente' || n || '@exemplo.com.br', "
               "'Boleto ' || n, 'Segue.' "
               "FROM generate_series(1, 1000) n");
    // Both processes start before either is waited on, so they work the same queue at the same
    // time.
    QProcess a, b;
    for (QProcess* p : {&a, &b}) {
        p->setProcessEnvironment(ambiente(sink.url()));
        p->start(KORVA_MAILER, {"--once"});
    }
    for (QProcess* p : {&a, &b}) {
        QVERIFY(p->waitForFinished(240000));
        QCOMPARE(p->exitCode(), 0);
    }
    const QList<QJsonObject> recebidas = sink.mensagens();
    QSet<QString> assuntos;
    for (const QJsonObject& m : recebidas)
        assuntos.insert(m["subject"].toString());
    QCOMPARE(recebidas.size(), 1000);
    // 1000 messages with 1000 distinct subjects, each row on a single attempt: no row was sent
    // twice and none was missed.
    QCOMPARE(assuntos.size(), 1000);
    QCOMPARE(
        valor("SELECT count(*) FROM korva.notificacao WHERE enviado = 1 AND tentativas_envio = 1")
            .toInt(),
        1000);
    // Both took part (each one's connection is one client port).
    QSet<int> portas;
    // peer holds the client address and port; the port is read from index 1.
    for (const QJsonObject& m : recebidas)
        portas.insert(m["peer"].toArray().at(1).toInt());
    QCOMPARE(portas.size(), 2);
}

void MailerTest::senhaDoArquivoDeConfiguracao_data() {
    QTest::addColumn<int>("modo");
    QTest::addColumn<bool>("aceito");
    // Octal modes: 0600 is owner only, 0644 adds read for group and others.
    QTest::newRow("owner only") << 0600 << true;
    QTest::newRow("readable by others") << 0644 << false;
}

void MailerTest::senhaDoArquivoDeConfiguracao() {
    QFETCH(int, modo);
    QFETCH(bool, aceito);
    const QString senha = QStringLiteral("s3gr3do-do-teste");
    SmtpSink sink;
    // The sink only accepts the login korva with this password.
    QVERIFY(sink.inicia({"--auth", "korva:" + senha}));
    const QString arquivo = m_home->filePath("mailer.ini");
    {
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[smtp]\nuser=korva\npassword=" + senha.toUtf8() + "\n");
    }
    // Turns the octal mode into Qt flags. 0644 & 0600 is non-zero, so the owner gets read and
    // write; 0644 & 0044 is non-zero, so group and others get read. 0600 & 0044 is 0, so those two
    // are left out.
    QVERIFY(QFile::setPermissions(
        arquivo, QFileDevice::Permissions(
                     (modo & 0600 ? QFileDevice::ReadOwner | QFileDevice::WriteOwner : 0) |
                     (modo & 0044 ? QFileDevice::ReadGroup | QFileDevice::ReadOther : 0))));
    insere(1, "cobranca@rioverde.com.br", "financeiro@valedosol.agr.br", "Boleto", "Segue.");
    const Execucao e = roda(sink.url(), {"--config", arquivo});
    // The password must not show on stderr in either case.
    QVERIFY(!e.erros.contains(senha));
    if (aceito) {
        QVERIFY2(e.saida == 0, qPrintable(e.erros));
        QCOMPARE(sink.mensagens().size(), 1);
        QCOMPARE(sink.mensagens().first()["login"].toString(), "korva");
        QVERIFY(!valor("SELECT coalesce(resposta_envio, '') FROM korva.notificacao")
                     .toString()
                     .contains(senha));
    } else {
        // A readable file ends the run with exit code 1 and a chmod 600 hint before any send, so
        // no attempt is counted.
        QCOMPARE(e.saida, 1);
        QVERIFY2(e.erros.contains("chmod 600"), qPrintable(e.erros));
        QCOMPARE(sink.mensagens().size(), 0);
        QCOMPARE(valor("SELECT tentativas_envio FROM korva.notificacao").toInt(), 0);
    }
}

QTEST_GUILESS_MAIN(MailerTest)
#include "tst_mailer.moc"

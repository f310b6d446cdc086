/*
 * Checks notificar, as a free function and through TF_Notify, which writes each TNotificacoes to
 * korva.notificacao and its attachments to korva.notificacao_anexo. The helper notificacao builds
 * one for title 7050 and entity 1006 with an <EMPRESA> tag. Error messages are collected in
 * m_erros. Tests cover the stored columns and which attachments are kept and listed in
 * <LISTA_ANEXO>. They also check that a failing attachment or notification leaves the rest queued,
 * how the caller's transaction is respected, and the shared search object TF_Notify creates.
 */
#include "notification/filanotificacao.h"
#include "notification/notificacoes.h"
#include "notification/notify.h"

#include "framework/data/transaction.h"
#include "framework/lookup/pesquisaglobal2.h"
#include "framework/ui/messagebox.h"
#include "module/datamodule.h"
#include "modulesession.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// Queueing notifications into korva.notificacao / korva.notificacao_anexo on a
// test database of its own.
class FilaNotificacaoTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void linhaDaFila();
    void anexosEscolhidos_data();
    void anexosEscolhidos();
    void anexoQueFalhaNaoLevaOsOutros_data();
    void anexoQueFalhaNaoLevaOsOutros();
    void notificacaoQueFalhaNaoParaAsSeguintes();
    void transacaoDoChamadorNaoEConfirmada();
    void semTransacaoConfirmaNaHora();
    void notifierCriaPesquisaCompartilhada();

private:
    QString arquivo(const QString& nome, const QByteArray& conteudo);
    std::unique_ptr<TNotificacoes> notificacao(const QString& mensagem = "Segue <LISTA_ANEXO>");
    QStringList anexosGravados(const QVariant& idNotificacao);

    std::unique_ptr<ModuleSession> m_session;
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_erros;
    MessageAnswerer m_previousAnswerer;
};

void FilaNotificacaoTest::init() {
    m_session = std::make_unique<ModuleSession>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_erros.clear();
    // Only error messages are kept; other kinds are answered Ok without being recorded.
    m_previousAnswerer = setMessageAnswerer([this](const MessageRequest& r) {
        if (r.kind == MessageKind::Error)
            m_erros << r.text;
        return QMessageBox::Ok;
    });
}

void FilaNotificacaoTest::cleanup() {
    setMessageAnswerer(m_previousAnswerer);
    m_session.reset();
    m_dir.reset();
}

QString FilaNotificacaoTest::arquivo(const QString& nome, const QByteArray& conteudo) {
    const QString caminho = m_dir->filePath(nome);
    QFile f(caminho);
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
        qFatal("cannot write %s", qPrintable(caminho));
    return caminho;
}

std::unique_ptr<TNotificacoes> FilaNotificacaoTest::notificacao(const QString& mensagem) {
    auto n = std::make_unique<TNotificacoes>();
    n->chave = 7050.0;
    n->tabela = "KORVA_FIN.TITULO_RECEBER";
    n->remetente = "cobranca@rioverde.com.br";
    n->destinatario = "a@cliente.com.br;b@cliente.com.br";
    n->assunto = "Boleto <EMPRESA>";
    n->mensagem = mensagem;
    n->codigoEmpresa = 1;
    n->idProcesso = 1;
    n->Entidade.idEntidade = 1006;
    // Registered so the subject "Boleto <EMPRESA>" is stored as "Boleto Rio Verde".
    n->Entidade.adicionarTag("<EMPRESA>", "Rio Verde");
    return n;
}

QStringList FilaNotificacaoTest::anexosGravados(const QVariant& idNotificacao) {
    QSqlQuery q(m_session->db().database());
    // Ordering by the attachment id gives insertion order, so the list can be compared with a0,
    // a1, a2 directly.
    q.prepare("SELECT nome_arquivo FROM korva.notificacao_anexo WHERE id_notificacao = :id "
              "ORDER BY id_notificacao_anexo");
    q.bindValue(":id", idNotificacao);
    if (!q.exec())
        qFatal("attachments not read");
    QStringList nomes;
    while (q.next())
        nomes << q.value(0).toString();
    return nomes;
}

void FilaNotificacaoTest::linhaDaFila() {
    auto n = notificacao();
    QVERIFY(notificar({n.get()}));
    QVERIFY(m_erros.isEmpty());
    QSqlQuery q(m_session->db().database());
    QVERIFY(
        q.exec("SELECT id_processo_notificacao, usuario_criacao, tipo, remetente, destinatario, "
               "assunto, mensagem, enviado, tabela, chave, codigo_empresa, "
               "abs(extract(epoch FROM data_criacao - LOCALTIMESTAMP(0))) < 60, session_user::text "
               "FROM korva.notificacao"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
    QCOMPARE(q.value(1).toString(), q.value(12).toString());
    QCOMPARE(q.value(2).toString(), "E");
    QCOMPARE(q.value(3).toString(), "cobranca@rioverde.com.br");
    QCOMPARE(q.value(4).toString(), "a@cliente.com.br;b@cliente.com.br");
    QCOMPARE(q.value(5).toString(), "Boleto Rio Verde");
    QCOMPARE(q.value(6).toString(), "Segue <LISTA_ANEXO>"); // no such tag registered
    QCOMPARE(q.value(7).toInt(), 0);
    QCOMPARE(q.value(8).toString(), "KORVA_FIN.TITULO_RECEBER");
    QCOMPARE(q.value(9).toString(), "7050");
    QCOMPARE(q.value(10).toInt(), 1);
    QVERIFY(q.value(11).toBool());
    QVERIFY(!q.next());
}

void FilaNotificacaoTest::anexosEscolhidos_data() {
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QVariantList>("entidadesDosAnexos"); // one attachment per entry
    QTest::addColumn<QStringList>("gravados");
    QTest::addColumn<QString>("mensagemGravada");
    // An attachment is kept when its entity is unset, 0 or the notification's own 1006; the names
    // are joined with "; ".
    QTest::newRow("for everyone, unset and 0, own party")
        << "Anexos: <LISTA_ANEXO>" << QVariantList{QVariant(), 0, 1006}
        << QStringList{"a0.pdf", "a1.pdf", "a2.pdf"} << "Anexos: a0.pdf; a1.pdf; a2.pdf";
    // The placeholder is replaced in lower case too.
    QTest::newRow("lower-case placeholder")
        << "Anexos: <lista_anexo>" << QVariantList{0} << QStringList{"a0.pdf"} << "Anexos: a0.pdf";
    QTest::newRow("another party's attachment left out")
        << "Anexos: <LISTA_ANEXO>" << QVariantList{1001, 0} << QStringList{"a1.pdf"}
        << "Anexos: a1.pdf";
    // With no attachments the placeholder is replaced by an empty string.
    QTest::newRow("no attachments")
        << "Anexos: <LISTA_ANEXO>." << QVariantList{} << QStringList{} << "Anexos: .";
}

void FilaNotificacaoTest::anexosEscolhidos() {
    QFETCH(QString, mensagem);
    QFETCH(QVariantList, entidadesDosAnexos);
    QFETCH(QStringList, gravados);
    QFETCH(QString, mensagemGravada);
    auto n = notificacao(mensagem);
    // A value already registered for the placeholder is overridden by the attachment list; no
    // expected message contains it.
    n->Entidade.adicionarTag("<LISTA_ANEXO>", "valor antigo");
    for (int i = 0; i < entidadesDosAnexos.size(); ++i) {
        auto anexo = std::make_unique<TAnexo>();
        anexo->nomeArquivo = QString("a%1.pdf").arg(i);
        anexo->caminhoArquivo = arquivo(anexo->nomeArquivo, "%PDF-" + QByteArray::number(i));
        anexo->idEntidade = entidadesDosAnexos.at(i);
        n->adicionarAnexo(std::move(anexo));
    }
    QVERIFY(notificar({n.get()}));
    QVERIFY(m_erros.isEmpty());
    const QVariant id = m_session->db().scalar("SELECT max(id_notificacao) FROM korva.notificacao");
    QCOMPARE(anexosGravados(id), gravados);
    QCOMPARE(m_session->db().scalar("SELECT mensagem FROM korva.notificacao").toString(),
             mensagemGravada);
    if (!gravados.isEmpty()) {
        // The first kept attachment's bytes are "%PDF-" plus the digit in its name: a1.pdf holds
        // "%PDF-1".
        QCOMPARE(m_session->db()
                     .scalar("SELECT encode(anexo, 'escape') FROM korva.notificacao_anexo "
                             "ORDER BY id_notificacao_anexo LIMIT 1")
                     .toString(),
                 "%PDF-" + gravados.first().mid(1, 1));
    }
}

void FilaNotificacaoTest::anexoQueFalhaNaoLevaOsOutros_data() {
    QTest::addColumn<int>("ausente");
    QTest::addColumn<bool>("resultado");
    // The result follows only the last attachment insert: a missing middle file gives true, a
    // missing last file gives false. Either way one error names the file, and the other two are
    // saved.
    QTest::newRow("middle one missing: the last insert succeeded") << 1 << true;
    QTest::newRow("last one missing") << 2 << false;
}

void FilaNotificacaoTest::anexoQueFalhaNaoLevaOsOutros() {
    QFETCH(int, ausente);
    QFETCH(bool, resultado);
    auto n = notificacao();
    QStringList esperados;
    for (int i = 0; i < 3; ++i) {
        auto anexo = std::make_unique<TAnexo>();
        anexo->nomeArquivo = QString("b%1.pdf").arg(i);
        anexo->caminhoArquivo =
            i == ausente ? m_dir->filePath("nao-existe.pdf") : arquivo(anexo->nomeArquivo, "%PDF");
        if (i != ausente)
            esperados << anexo->nomeArquivo;
        n->adicionarAnexo(std::move(anexo));
    }
    QCOMPARE(notificar({n.get()}), resultado);
    QCOMPARE(m_erros.size(), 1);
    QVERIFY2(m_erros.first().startsWith("Erro ao gerar Anexo Notificação. Erro: "),
             qPrintable(m_erros.first()));
    QVERIFY(m_erros.first().contains("nao-existe.pdf"));
    const QVariant id = m_session->db().scalar("SELECT id_notificacao FROM korva.notificacao");
    QCOMPARE(anexosGravados(id), esperados);
    // The failure was undone alone: the unit was committed with the others.
    QVERIFY(!DbTransaction::inTransaction(m_session->db().database()));
}

void FilaNotificacaoTest::notificacaoQueFalhaNaoParaAsSeguintes() {
    auto ruim = notificacao();
    // The unknown process makes this notification's insert fail, so its attachment is never saved,
    // while the next notification is still queued.
    ruim->idProcesso = 999; // no such notification process
    auto anexo = std::make_unique<TAnexo>();
    anexo->nomeArquivo = "c.pdf";
    anexo->caminhoArquivo = arquivo("c.pdf", "%PDF");
    ruim->adicionarAnexo(std::move(anexo));
    auto boa = notificacao();
    boa->chave = 7001.0;

    QVERIFY(notificar({ruim.get(), boa.get()}));
    QCOMPARE(m_erros.size(), 1);
    QVERIFY2(m_erros.first().startsWith("Erro ao gerar Notificação. Erro: "),
             qPrintable(m_erros.first()));
    QCOMPARE(
        m_session->db().scalar("SELECT string_agg(chave, ',') FROM korva.notificacao").toString(),
        "7001");
    QCOMPARE(m_session->db().scalar("SELECT count(*) FROM korva.notificacao_anexo").toInt(), 0);

    m_erros.clear();
    // In reverse order the failing notification is last, so the result is false.
    QVERIFY(!notificar({boa.get(), ruim.get()}));
    QCOMPARE(m_erros.size(), 1);
}

void FilaNotificacaoTest::transacaoDoChamadorNaoEConfirmada() {
    QSqlDatabase db = m_session->db().database();
    // A second session sees only committed rows.
    QSqlDatabase outra = m_session->db().openSession("outra");
    // With the caller's transaction open, notificar neither commits nor ends it. The missing x.pdf
    // (never written) makes it return false.
    DbTransaction::start(db);
    auto n = notificacao();
    auto anexo = std::make_unique<TAnexo>();
    anexo->nomeArquivo = "d.pdf";
    anexo->caminhoArquivo = arquivo("d.pdf", "%PDF");
    n->adicionarAnexo(std::move(anexo));
    auto falha = std::make_unique<TAnexo>();
    falha->nomeArquivo = "x.pdf";
    falha->caminhoArquivo = m_dir->filePath("x.pdf");
    n->adicionarAnexo(std::move(falha));

    QVERIFY(!notificar({n.get()}));
    QCOMPARE(m_erros.size(), 1);
    QVERIFY(DbTransaction::inTransaction(db));
    QSqlQuery q(outra);
    QVERIFY(q.exec("SELECT count(*) FROM korva.notificacao"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 0);
    // The caller's transaction is still usable and holds the rows.
    QCOMPARE(m_session->db().scalar("SELECT count(*) FROM korva.notificacao_anexo").toInt(), 1);
    // Rolling back the caller's transaction removes the rows notificar wrote.
    DbTransaction::rollback(db);
    QCOMPARE(m_session->db().scalar("SELECT count(*) FROM korva.notificacao").toInt(), 0);
}

void FilaNotificacaoTest::semTransacaoConfirmaNaHora() {
    // With no caller transaction the rows are committed at once and are visible from the other
    // session.
    QSqlDatabase outra = m_session->db().openSession("outra");
    auto n = notificacao();
    auto anexo = std::make_unique<TAnexo>();
    anexo->nomeArquivo = "e.pdf";
    anexo->caminhoArquivo = arquivo("e.pdf", "%PDF");
    n->adicionarAnexo(std::move(anexo));
    QVERIFY(notificar({n.get()}));
    QVERIFY(!DbTransaction::inTransaction(m_session->db().database()));
    QSqlQuery q(outra);
    QVERIFY(q.exec("SELECT count(*) FROM korva.notificacao n JOIN korva.notificacao_anexo a USING "
                   "(id_notificacao)"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

void FilaNotificacaoTest::notifierCriaPesquisaCompartilhada() {
    // Cleared first so the test sees TF_Notify create the shared object. It outlives the notifier,
    // so the test deletes it itself.
    delete F_PesquisaGlobal2;
    F_PesquisaGlobal2 = nullptr;
    {
        TF_Notify notifier;
        QCOMPARE(notifier.windowTitle(), QStringLiteral("Notificação"));
        QVERIFY(F_PesquisaGlobal2);
        auto n = notificacao();
        QVERIFY(notifier.notificar({n.get()}));
    }
    QVERIFY(F_PesquisaGlobal2);
    delete F_PesquisaGlobal2;
    F_PesquisaGlobal2 = nullptr;
}

QTEST_MAIN(FilaNotificacaoTest)
#include "tst_filanotificacao.moc"

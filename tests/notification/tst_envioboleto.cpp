/*
 * Checks GerarNotificacaoEnvioBoleto, which turns a receivable title into a queued boleto e-mail
 * row plus an optional attachment row. init gives each test a fresh ModuleSession and temporary
 * directory. It routes every message box into m_mensagens, answered Ok, and hands the function a
 * loader that counts its calls in m_restauracoes. Tests check the queued columns and template
 * variables, and whether a given path or the loader supplies the attachment. They also cover the
 * cases that queue nothing, the warning for a company without parameters, and the false result
 * when the insert fails.
 */
#include "notification/envioboleto.h"

#include "framework/ui/messagebox.h"
#include "modulesession.h"

#include <QFile>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

// The boleto e-mail of a receivable title, queued on a test database of its
// own with the fixture's companies, customers and template.
class EnvioBoletoTest : public QObject {
    Q_OBJECT
private slots:
    // Expected dates such as "02/04/2025" are in Brazilian format, so the default locale is set
    // once before all tests.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void init();
    void cleanup();
    void enfileiraParaOsEnderecosFinanceiros();
    void variaveisPreenchidas_data();
    void variaveisPreenchidas();
    void caminhoDadoVenceBoletoGravado();
    void semCaminhoUsaBoletoGravado();
    void semBoletoFicaSemAnexo();
    void nadaEnfileirado_data();
    void nadaEnfileirado();
    void empresaSemParametrosAvisa();
    void falhaDaFilaDevolveFalso();

private:
    QString arquivo(const QString& nome, const QByteArray& conteudo);
    QVariant coluna(const QString& nome) const;
    int linhas() const;

    // Recreated in init and destroyed in cleanup, so each test starts from a new test database.
    std::unique_ptr<ModuleSession> m_session;
    std::unique_ptr<QTemporaryDir> m_dir;
    QList<MessageRequest> m_mensagens;
    // Hook that was active before init replaced it; cleanup puts it back.
    MessageAnswerer m_previousAnswerer;
    // Counts calls to the attachment loader, so tests can tell whether the function fell back to
    // it.
    int m_restauracoes = 0;
    CarregarBoleto m_semBoleto;
};

void EnvioBoletoTest::init() {
    m_session = std::make_unique<ModuleSession>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_mensagens.clear();
    m_restauracoes = 0;
    // Loader that reports no stored slip by returning an empty path.
    m_semBoleto = [this](double) {
        ++m_restauracoes;
        return QString();
    };
    // Records each message request and answers Ok, so no dialog blocks the test and tests can
    // assert which messages appeared.
    m_previousAnswerer = setMessageAnswerer([this](const MessageRequest& r) {
        m_mensagens << r;
        return QMessageBox::Ok;
    });
}

void EnvioBoletoTest::cleanup() {
    setMessageAnswerer(m_previousAnswerer);
    m_session.reset();
    m_dir.reset();
}

QString EnvioBoletoTest::arquivo(const QString& nome, const QByteArray& conteudo) {
    const QString caminho = m_dir->filePath(nome);
    QFile f(caminho);
    // A fixture file that cannot be fully written aborts the whole run with qFatal.
    if (!f.open(QIODevice::WriteOnly) || f.write(conteudo) != conteudo.size())
        qFatal("cannot write %s", qPrintable(caminho));
    return caminho;
}

QVariant EnvioBoletoTest::coluna(const QString& nome) const {
    // The name is spliced into the SQL, so callers can pass an expression such as "tipo ||
    // enviado".
    return m_session->db().scalar("SELECT " + nome + " FROM korva.notificacao");
}

int EnvioBoletoTest::linhas() const {
    return m_session->db().scalar("SELECT count(*) FROM korva.notificacao").toInt();
}

void EnvioBoletoTest::enfileiraParaOsEnderecosFinanceiros() {
    const QString pdf = arquivo("Tit0001.pdf", "%PDF-1.4 boleto");
    // With a path given, the loader is not consulted, which the final check of m_restauracoes = 0
    // confirms.
    QVERIFY(GerarNotificacaoEnvioBoleto(7001, pdf, true, m_semBoleto));
    QVERIFY(m_mensagens.isEmpty());
    QCOMPARE(linhas(), 1);
    QCOMPARE(
        coluna("destinatario").toString(),
        "financeiro@valedosol.agr.br;contasapagar@valedosol.agr.br;diretoria@valedosol.agr.br");
    QCOMPARE(coluna("remetente").toString(), "cobranca@rioverde.com.br");
    QCOMPARE(coluna("tabela").toString(), "KORVA_FIN.TITULO_RECEBER");
    QCOMPARE(coluna("chave").toString(), "7001");
    // One query checks both the type "E" and the sent flag 0.
    QCOMPARE(coluna("tipo || enviado").toString(), "E0");
    QCOMPARE(coluna("codigo_empresa").toInt(), 1);
    QCOMPARE(coluna("id_processo_notificacao").toInt(), 1);
    QCOMPARE(coluna("assunto").toString(),
             "Boleto Transportadora Rio Verde Ltda - vencimento 02/04/2025");
    // encode(anexo, 'escape') turns the stored bytes back into text, so they can be compared with
    // the file written above.
    QCOMPARE(m_session->db()
                 .scalar("SELECT nome_arquivo || '|' || encode(anexo, 'escape') "
                         "FROM korva.notificacao_anexo")
                 .toString(),
             "Tit0001.pdf|%PDF-1.4 boleto");
    QCOMPARE(m_restauracoes, 0);
}

void EnvioBoletoTest::variaveisPreenchidas_data() {
    QTest::addColumn<int>("titulo");
    QTest::addColumn<QString>("mensagem");
    // Company 2's title: its own company, also when company 1 e-mails too.
    QTest::newRow("title of company 2")
        << 7010
        << "12.345.678/0002-70|Rio Verde Logística Ltda|Avenida Portuária|11015-001|SP|Santos|"
           "01.234.567/0001-01|Agropecuária Vale do Sol S/A|||||||||11/04/2025||Tit.pdf";
    // For the output-invoice title the note number 45678 is filled; the mixed-case
    // <cliente_razao_social> and <Lista_Anexo> are replaced too.
    QTest::newRow("title of an output invoice")
        << 7050
        << "12.345.678/0001-90|Transportadora Rio Verde Ltda|Rodovia BR-060|75905-000|GO|Rio Verde|"
           "06.789.012/0001-06|Comercial Atacadista Horizonte "
           "Ltda|||||||||04/04/2025|45678|Tit.pdf";
}

void EnvioBoletoTest::variaveisPreenchidas() {
    QFETCH(int, titulo);
    QFETCH(QString, mensagem);
    // Replaces the template with every placeholder separated by '|', so the stored message shows
    // each value in order.
    m_session->db().exec(
        "UPDATE korva.auto_texto SET mensagem = "
        "'<EMPRESA_CNPJ>|<EMPRESA_RAZAO_SOCIAL>|<EMPRESA_ENDERECO>|<EMPRESA_CEP>|<EMPRESA_UF>|"
        "<EMPRESA_CIDADE>|<CLIENTE_CNPJ>|<cliente_razao_social>|<CLIENTE_LISTA_ATRASADOS>|"
        "<CLIENTE_TOTAL_ATRASADOS>|<CLIENTE_LISTA_VENCER>|<CLIENTE_TOTAL_VENCER>|"
        "<CLIENTE_LISTA_ABERTOS>|<CLIENTE_TOTAL_ABERTOS>|<CLIENTE_LIMITE_CREDITO>|"
        "<CLIENTE_SALDO_LIMITE_CREDITO>|<TITULO_DATA_VENCIMENTO>|<TITULO_NUMERO_NOTA>|<Lista_Anexo>"
        "'");
    QVERIFY(GerarNotificacaoEnvioBoleto(titulo, arquivo("Tit.pdf", "%PDF"), true, m_semBoleto));
    QCOMPARE(coluna("mensagem").toString(), mensagem);
}

void EnvioBoletoTest::caminhoDadoVenceBoletoGravado() {
    const QString antigo = arquivo("antigo.pdf", "%PDF antigo");
    const QString novo = arquivo("novo.pdf", "%PDF novo");
    // A given path wins over the loader: it is never called, and only novo.pdf is attached.
    QVERIFY(GerarNotificacaoEnvioBoleto(7011, novo, true, [&](double) {
        ++m_restauracoes;
        return antigo;
    }));
    QCOMPARE(m_restauracoes, 0);
    QCOMPARE(m_session->db()
                 .scalar("SELECT nome_arquivo || '|' || encode(anexo, 'escape') "
                         "FROM korva.notificacao_anexo")
                 .toString(),
             "novo.pdf|%PDF novo");
}

void EnvioBoletoTest::semCaminhoUsaBoletoGravado() {
    const QString gravado = arquivo("gravado.pdf", "%PDF gravado");
    double pedido = 0;
    // The overload without a path asks the loader for the slip, passing the title number as a
    // double (7011.0).
    QVERIFY(GerarNotificacaoEnvioBoleto(7011, true, [&](double titulo) {
        pedido = titulo;
        return gravado;
    }));
    QCOMPARE(pedido, 7011.0);
    QCOMPARE(m_session->db().scalar("SELECT nome_arquivo FROM korva.notificacao_anexo").toString(),
             "gravado.pdf");
}

void EnvioBoletoTest::semBoletoFicaSemAnexo() {
    // An empty path from the loader still queues the e-mail, with no attachment row.
    QVERIFY(GerarNotificacaoEnvioBoleto(7011, true, m_semBoleto));
    QCOMPARE(m_restauracoes, 1);
    QCOMPARE(linhas(), 1);
    QCOMPARE(m_session->db().scalar("SELECT count(*) FROM korva.notificacao_anexo").toInt(), 0);
    // The variable was never registered, so its placeholder stays.
    QVERIFY(coluna("mensagem").toString().contains("Anexo: <LISTA_ANEXO>"));
}

void EnvioBoletoTest::nadaEnfileirado_data() {
    QTest::addColumn<int>("titulo");
    QTest::addColumn<bool>("enviar");
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<int>("restauracoes");
    // preparo is SQL run before the call. restauracoes is 0 where the function stops before
    // looking for the slip, and 1 where it loads the slip and only then finds nothing to send to.
    QTest::newRow("not to be sent") << 7001 << false << QString() << 0;
    QTest::newRow("company does not e-mail slips")
        << 7001 << true
        << "UPDATE korva_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 1" << 0;
    QTest::newRow("customer without financial address") << 7022 << true << QString() << 1;
    QTest::newRow("only blank addresses")
        << 7011 << true
        << "UPDATE korva_ven.entidade_email SET email = '  ' WHERE id_entidade = 1002" << 1;
    QTest::newRow("process without default sender")
        << 7001 << true << "UPDATE korva.processo_notificacao SET remetente_default = ' '" << 1;
    QTest::newRow("company names no template")
        << 7001 << true << "UPDATE korva_fin.parametros SET id_auto_texto = NULL" << 1;
}

void EnvioBoletoTest::nadaEnfileirado() {
    QFETCH(int, titulo);
    QFETCH(bool, enviar);
    QFETCH(QString, preparo);
    QFETCH(int, restauracoes);
    if (!preparo.isEmpty())
        m_session->db().exec(preparo);
    // Queueing nothing is not a failure: the result is true and no message is shown.
    QVERIFY(GerarNotificacaoEnvioBoleto(titulo, enviar, m_semBoleto));
    QCOMPARE(linhas(), 0);
    QVERIFY(m_mensagens.isEmpty());
    QCOMPARE(m_restauracoes, restauracoes);
}

void EnvioBoletoTest::empresaSemParametrosAvisa() {
    // A title whose customer row is gone (only possible with the keys
    // switched off, as after a faulty data load).
    m_session->db().exec("SET session_replication_role = replica");
    m_session->db().exec("DELETE FROM korva_fin.cliente WHERE codigo_cliente = 2002");
    m_session->db().exec("SET session_replication_role = DEFAULT");
    // The result is still true although a warning is shown and no row is queued.
    QVERIFY(GerarNotificacaoEnvioBoleto(7011, true, m_semBoleto));
    QCOMPARE(m_mensagens.size(), 1);
    QCOMPARE(m_mensagens.first().kind, MessageKind::Warning);
    QCOMPARE(m_mensagens.first().text,
             QStringLiteral(
                 "ATENÇÃO! Esta empresa não está com parâmetros de Notificação configurados."));
    QCOMPARE(linhas(), 0);
}

void EnvioBoletoTest::falhaDaFilaDevolveFalso() {
    // The check constraint rejects the insert for key 7001. The function then returns false and
    // reports the database error behind a fixed prefix.
    m_session->db().exec(
        "ALTER TABLE korva.notificacao ADD CONSTRAINT teste_recusa CHECK (chave <> '7001')");
    QVERIFY(!GerarNotificacaoEnvioBoleto(7001, true, m_semBoleto));
    QCOMPARE(m_mensagens.size(), 1);
    QVERIFY(m_mensagens.first().text.startsWith("Erro ao gerar Notificação. Erro: "));
}

QTEST_MAIN(EnvioBoletoTest)
#include "tst_envioboleto.moc"

/*
 * Tests the database-backed general routines against a test database reached through a
 * ModuleSession. init runs before every slot: it opens a fresh session, inserts companies 91 and
 * 92, links them to session_user so either can become the current company, and installs a message
 * answerer that records each request and answers Ok. cleanup restores the previous answerer before
 * dropping the session, so no slot sees another slot's rows or messages. The slots cover the
 * server clock and user, the current company, sequences, the guarded BuscaValor lookup, company
 * data, per-session key lists, boleto homologation and the scrambling key.
 */
#include "module/datamodule.h"
#include "module/rotinas.h"
#include "module/textroutines.h"

#include "framework/ui/messagebox.h"
#include "modulesession.h"

#include <QBuffer>
#include <QSqlQuery>
#include <QTest>

// The database questions of the general routines, on a test database of their own.
class RotinasTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void serverClockAndUser();
    void currentCompany();
    void sequences_data();
    void sequences();
    void buscaValor();
    void buscaValorRefusesNonIdentifiers();
    void companyNameAndLine();
    void logo();
    void entityActive();
    void keyLists();
    void keyListRejectsOtherTypes();
    void keyListsOfTwoSessionsStayApart();
    void homologation();
    void scramblingKeyFromConfiguration();

private:
    // The session is created anew in init and reset in cleanup, so every slot starts with the same
    // fixture.
    std::unique_ptr<ModuleSession> m_session;
    // Every message box request made by the routines under test is recorded here instead of being
    // shown.
    QList<MessageRequest> m_messages;
    MessageAnswerer m_previousAnswerer;
};

void RotinasTest::init()
{
    m_session = std::make_unique<ModuleSession>();
    m_session->db().exec(
        "INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, ramo_atividade) VALUES "
        "(91, 'Transportes Serra Azul Ltda', 'Transporte rodoviário de cargas'), (92, 'Rápido Sul', NULL)");
    // The connected user may choose them as the current company.
    m_session->db().exec("INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) "
                         "SELECT session_user, e FROM unnest(ARRAY[91, 92]) e");
    m_messages.clear();
    // The previous answerer is kept so that cleanup can put it back.
    m_previousAnswerer = setMessageAnswerer([this](const MessageRequest& r) {
        m_messages << r;
        return QMessageBox::Ok;
    });
}

void RotinasTest::cleanup()
{
    setMessageAnswerer(m_previousAnswerer);
    m_session.reset();
}

void RotinasTest::serverClockAndUser()
{
    const QDateTime server = DataHoraServidor();
    QVERIFY(server.isValid());
    // The one-day bound only checks that the server clock is plausible, not exact.
    QVERIFY(qAbs(server.secsTo(QDateTime::currentDateTime())) < 24 * 3600);
    QCOMPARE(UsuarioConectado(), m_session->db().scalar("SELECT session_user::text").toString());
}

void RotinasTest::currentCompany()
{
    // Either linked company can be chosen, and EmpresaCorrente reflects the most recent choice.
    DataModule_Library->SetEmpresa(92);
    QCOMPARE(EmpresaCorrente(), 92);
    DataModule_Library->SetEmpresa(91);
    QCOMPARE(EmpresaCorrente(), 91);
}

void RotinasTest::sequences_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("error");
    QTest::newRow("plain") << "korva_fis.sq_cte_fatura" << QString();
    // Surrounding blanks are trimmed before the lookup, and the error message quotes the trimmed
    // name.
    QTest::newRow("blanks around") << "  korva_fis.sq_cte_fatura  " << QString();
    QTest::newRow("missing, trimmed in message") << " korva_fis.sq_nao_existe " << "Sequence korva_fis.sq_nao_existe não existe!";
    // Text that is not a sequence name is reported as a missing sequence, quoted verbatim.
    QTest::newRow("not a name") << "x; DROP TABLE korva.config_korva" << "Sequence x; DROP TABLE korva.config_korva não existe!";
}

void RotinasTest::sequences()
{
    QFETCH(QString, name);
    QFETCH(QString, error);
    if (error.isEmpty()) {
        // Two calls must return consecutive values, which come back as double.
        const double first = ProximaSequencia(name);
        QCOMPARE(ProximaSequencia(name), first + 1);
        return;
    }
    try {
        ProximaSequencia(name);
        QFAIL("expected an error");
    } catch (const std::exception& e) {
        QCOMPARE(QString::fromUtf8(e.what()), error);
    }
    // The configuration table still exists, so the rejected text was never executed.
    QVERIFY(m_session->db().scalar("SELECT to_regclass('korva.config_korva') IS NOT NULL").toBool());
}

void RotinasTest::buscaValor()
{
    // A table alias and qualified column names are accepted; a key with no row gives a null
    // QVariant.
    QCOMPARE(BuscaValor("korva_fis.empresa emp", "emp.razao_social", "emp.codigo_empresa", 91).toString(),
             QString("Transportes Serra Azul Ltda"));
    QVERIFY(BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", 99).isNull());
    // The extra condition is ANDed with the key: company 91 has a line of business and so gives
    // null, while 92's NULL line matches.
    QVERIFY(BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", 91, "ramo_atividade IS NULL").isNull());
    QCOMPARE(BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", 92, "ramo_atividade IS NULL").toString(),
             QString("Rápido Sul"));
    // The key value is bound: a quote in it is only a character to compare.
    QVERIFY(BuscaValor("korva_fis.empresa", "razao_social", "razao_social", "x' OR '1'='1").isNull());
    // So are the condition's values.
    QCOMPARE(BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", 92,
                        "razao_social = :c0", {QString("Rápido Sul")})
                 .toString(),
             QString("Rápido Sul"));
    QVERIFY(BuscaValor("korva_fis.empresa", "razao_social", "codigo_empresa", 92,
                       "razao_social = :c0", {QString("x' OR '1'='1")})
                .isNull());
}

void RotinasTest::buscaValorRefusesNonIdentifiers()
{
    // A table name or configuration key that is not a plain identifier throws before any query
    // runs.
    QVERIFY_THROWS_EXCEPTION(std::exception, BuscaValor("korva_fis.empresa; DELETE FROM x", "razao_social", "codigo_empresa", 1));
    QVERIFY_THROWS_EXCEPTION(std::exception, ValorConfiguracao("1; DROP TABLE korva.config_korva"));
    // Each condition holds a literal, a statement separator, a comment or dollar quoting, and each
    // one must throw.
    for (const char* condicao : {"razao_social = 'x' OR 1 = 1", "1 = 1; DELETE FROM korva_fis.empresa",
                                 "1 = 1 -- comment", "1 = 1 /* comment */", "razao_social = $$x$$"})
        QVERIFY_THROWS_EXCEPTION(std::exception, BuscaValor("korva_fis.empresa", "razao_social",
                                                            "codigo_empresa", 92, condicao));
}

void RotinasTest::companyNameAndLine()
{
    // Zero and negative codes give "<Todas>", names come back in upper case including accented
    // letters, and an unknown code gives an empty string.
    QCOMPARE(NomeEmpresa(0), QString("<Todas>"));
    QCOMPARE(NomeEmpresa(-3), QString("<Todas>"));
    QCOMPARE(NomeEmpresa(92), QString("RÁPIDO SUL"));
    QCOMPARE(NomeEmpresa(93), QString());
    QCOMPARE(RamoAtividadeEmpresa(91), QString("Transporte rodoviário de cargas"));
    // A NULL line of business and a missing company both give an empty string.
    QCOMPARE(RamoAtividadeEmpresa(92), QString());
    QCOMPARE(RamoAtividadeEmpresa(93), QString());
}

void RotinasTest::logo()
{
    DataModule_Library->SetEmpresa(91);
    QVERIFY(LogotipoEmpresa().isNull());

    // An 8x4 PNG is stored in logotipo through a bound parameter; LogotipoEmpresa decodes it back
    // to the same size.
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    QSqlQuery q(DataModule_Library->Database1());
    q.prepare("UPDATE korva_fis.empresa SET logotipo = :logo WHERE codigo_empresa = 91");
    q.bindValue(":logo", png);
    QVERIFY(q.exec());
    QCOMPARE(LogotipoEmpresa().size(), QSize(8, 4));

    // A company without a row gives no picture and no error (nobody may
    // choose it, so the session setting is written directly).
    m_session->db().exec("SELECT set_config('korva.empresa', '93', false)");
    QVERIFY(LogotipoEmpresa().isNull());
}

void RotinasTest::entityActive()
{
    m_session->db().exec("INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES "
                         "(9001, 9501, 'Cliente Ativo', 1), (9002, 9502, 'Cliente Inativo', 0)");
    QCOMPARE(EntidadeAtiva(9001), 1);
    QCOMPARE(EntidadeAtiva(9002), 0);
    // An unknown entity gives 0, the same as an inactive one.
    QCOMPARE(EntidadeAtiva(9999), 0);
}

void RotinasTest::keyLists()
{
    // Integers and doubles go to numero, dates to data and strings to caracter, all under the
    // given key; the quote in O'Brien is stored as written.
    InsereClausulaIn(1, 10);
    InsereClausulaIn(1, 2.5);
    InsereClausulaIn(1, QDate(2025, 3, 5));
    InsereClausulaIn(1, QString("O'Brien"));
    InsereClausulaIn(2, qint64(7));
    QCOMPARE(m_session->db().scalar("SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 1").toString(),
             QString("2.5,10"));
    QCOMPARE(m_session->db().scalar("SELECT data FROM korva.clausula_in WHERE chave = 1 AND data IS NOT NULL").toDate(),
             QDate(2025, 3, 5));
    QCOMPARE(m_session->db().scalar("SELECT caracter FROM korva.clausula_in WHERE chave = 1 AND caracter IS NOT NULL").toString(),
             QString("O'Brien"));
    // Only key 1 is cleared; key 2 keeps its row.
    LimpaClausulaIn(1);
    QCOMPARE(m_session->db().scalar("SELECT count(*) FROM korva.clausula_in WHERE chave = 1").toInt(), 0);
    QCOMPARE(m_session->db().scalar("SELECT count(*) FROM korva.clausula_in WHERE chave = 2").toInt(), 1);
}

void RotinasTest::keyListRejectsOtherTypes()
{
    try {
        // A Boolean is refused with this message, and nothing is inserted under key 3.
        InsereClausulaIn(3, true);
        QFAIL("a Boolean member must be refused");
    } catch (const std::exception& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QString("Tipo de dado inválido!"));
    }
    QCOMPARE(m_session->db().scalar("SELECT count(*) FROM korva.clausula_in WHERE chave = 3").toInt(), 0);
}

void RotinasTest::keyListsOfTwoSessionsStayApart()
{
    InsereClausulaIn(1, 100);
    // A second server session sees only its own key-1 row (200), not 100 from the first session,
    // and clearing key 1 in the first session leaves the second session's row in place.
    QSqlDatabase other = m_session->db().openSession("other");
    QSqlQuery q(other);
    QVERIFY(q.exec("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, 200)"));
    QVERIFY(q.exec("SELECT numero FROM korva.clausula_in WHERE chave = 1") && q.next());
    QCOMPARE(q.value(0).toInt(), 200);
    QVERIFY(!q.next());
    LimpaClausulaIn(1);
    QVERIFY(q.exec("SELECT count(*) FROM korva.clausula_in WHERE chave = 1") && q.next());
    QCOMPARE(q.value(0).toInt(), 1);
}

void RotinasTest::homologation()
{
    TestDatabase& db = m_session->db();
    // The lowest account and charge type in the fixture are used, and their homologation row is
    // removed so the pair starts unregistered.
    const int conta = db.scalar("SELECT min(sequencial_conta_corrente) FROM korva_fin.conta_corrente").toInt();
    const int especie = db.scalar("SELECT min(id_especie_cobranca) FROM korva_fin.especie_cobranca").toInt();
    QVERIFY2(conta > 0 && especie > 0, "the fixture has current accounts and charge types");
    db.exec(QString("DELETE FROM korva_fin.homologacao_boleto WHERE sequencial_conta_corrente = %1 AND id_especie_cobranca = %2")
                .arg(conta).arg(especie));

    // Without the warning flag, an unregistered pair returns false silently; with the flag, it
    // raises exactly one warning.
    QVERIFY(!BoletoHomologado("12345-6", false, especie, conta));
    QVERIFY(m_messages.isEmpty());
    QVERIFY(!BoletoHomologado("12345-6", true, especie, conta));
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages[0].kind, MessageKind::Warning);
    QCOMPARE(m_messages[0].title, QString(".:: Advertência ::."));
    // The charge type is zero-padded to five digits, and the text has two blanks before "e".
    QCOMPARE(m_messages[0].text,
             QString("ATENÇÃO: Não está homologada a impressão de boleto para a conta 12345-6, espécie de cobrança %1  "
                     "e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!")
                 .arg(QString::number(especie).rightJustified(5, '0')));

    // A row counts whatever it holds, even "not homologated".
    db.exec(QString("INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado) "
                    "VALUES (99001, %1, %2, NULL)").arg(conta).arg(especie));
    // Any row for the pair counts, even with homologado NULL, and no further message is raised.
    QVERIFY(BoletoHomologado("12345-6", true, especie, conta));
    QCOMPARE(m_messages.size(), 1);
}

void RotinasTest::scramblingKeyFromConfiguration()
{
    const QString key = m_session->db().scalar("SELECT chave_embaralhamento FROM korva.config_korva").toString();
    // The configured key has the fixed length kTamanhoChaveEmbaralhamento.
    QCOMPARE(key.size(), kTamanhoChaveEmbaralhamento);
    // Scrambling without a key argument and then unscrambling with the configured key gives the
    // text back, so the default key is the configured one.
    const QString scrambled = EmbaralhaTexto("E", "chave 123", "77");
    QCOMPARE(EmbaralhaTexto("D", scrambled, "77", key), QString("chave 123"));
}

QTEST_MAIN(RotinasTest)
#include "tst_rotinas.moc"

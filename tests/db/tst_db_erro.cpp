// pkg_erro.mensagem_erro: the text a user sees for a raw error. Raw errors are
// provoked on the server and passed as the client library reports them.

#include "dbsession.h"
#include "testdatabase.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

// Each test function gets a fresh TestDatabase. Raw errors come from either the superuser
// connection or m_user, and are always translated through pkg_erro.mensagem_erro on m_user.
class TestErro : public QObject {
    Q_OBJECT

    std::unique_ptr<TestDatabase> m_db;
    QSqlDatabase m_user;

    // The TestDatabase's own connection, used where the row says the superuser provokes the error.
    QSqlDatabase admin() const { return m_db->database(); }

    // Passes the raw text as a bound parameter, so quotes and line breaks in it reach the function
    // unchanged. When the call itself fails, the returned text says so, and the QCOMPARE shows the
    // reason rather than a bare mismatch.
    QString friendly(const QString& raw) const {
        QSqlQuery q(m_user);
        q.prepare("SELECT pkg_erro.mensagem_erro(?)");
        q.addBindValue(raw);
        if (!q.exec() || !q.next())
            return "mensagem_erro failed: " + q.lastError().text();
        return q.value(0).toString();
    }

private slots:
    void init() {
        m_db = std::make_unique<TestDatabase>();
        m_user = m_db->openSession("user");
        // Every translation and every asUser statement runs with this role's rights.
        execOn(m_user, "SET SESSION AUTHORIZATION korva_maria");
    }
    void cleanup() {
        m_user = QSqlDatabase();
        m_db.reset();
    }

    // Rows cover constraint, type, arithmetic and permission errors. Most run as superuser, where
    // no permission check stops them before the intended error; the permission row and the
    // routine's own refusal run as the user.
    void serverErrorsInWords_data() {
        QTest::addColumn<bool>("asUser"); // provoked by the module's user, else by the superuser
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        // Inserting invoice number 009001/25 again must yield a sentence about the rule, while the
        // produto row below falls back to naming the table, column and value.
        QTest::newRow("unique, described rule")
            << false
            << "INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento, "
               "data_emissao, "
               "codigo_empresa, id_entidade_tomador, sequencial_conta_corrente, codigo_instrucao, "
               "id_especie_cobranca) "
               "VALUES (9160, '009001/25', '2025-06-30', '2025-06-01', 1, 1001, 22, 1, 42)"
            << "Já existe uma fatura com este número.";
        QTest::newRow("unique, table in words")
            << false
            << "INSERT INTO korva_ven.produto (codigo_produto, descricao) VALUES (1, 'SORGO')"
            << "Registro duplicado: já existe Produto com codigo_produto = 1.";
        QTest::newRow("foreign key, missing parent")
            << false
            << "INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, "
               "email) "
               "VALUES (99, 424242, 'FI', 'x@exemplo.com.br')"
            << "O registro de E-mail da entidade se refere a Entidade que não está cadastrado(a).";
        QTest::newRow("foreign key, parent in use")
            << false << "DELETE FROM korva.processo_notificacao WHERE id_processo_notificacao = 1"
            << "Não é possível excluir ou alterar este registro de Processo de notificação: "
               "existem registros de "
               "Modelo de e-mail ligados a ele.";
        // Leaving out sequencial_conta_corrente must name the column by its description, Conta
        // Corrente.
        QTest::newRow("not null, described column")
            << false
            << "INSERT INTO korva_fis.cte_fatura (id_cte_fatura, numero_fatura, data_vencimento, "
               "data_emissao, "
               "codigo_empresa, id_entidade_tomador, codigo_instrucao, id_especie_cobranca) "
               "VALUES (9160, '009160/25', '2025-06-30', '2025-06-01', 1, 1001, 1, 42)"
            << "O campo \"Conta Corrente\" de Fatura de CT-e deve ser informado.";
        QTest::newRow("not null, plain column")
            << false << "INSERT INTO korva_ven.produto (codigo_produto) VALUES (99)"
            << "O campo \"Descricao\" de Produto deve ser informado.";
        QTest::newRow("check, described rule")
            << false
            << "UPDATE korva_fin.conta_corrente SET nosso_numero_ini = 5000 WHERE "
               "sequencial_conta_corrente = 24"
            << "O início da faixa de nosso número não pode ser maior que o fim.";
        QTest::newRow("check, plain rule")
            << false << "UPDATE korva_ven.entidade SET ativa = 5 WHERE id_entidade = 1001"
            << "Os dados informados não atendem à regra \"entidade_ativa_ck\" de Entidade.";
        // 150 characters go into a column whose limit the expected message gives as 100.
        QTest::newRow("text too long")
            << false
            << "UPDATE korva_ven.produto SET descricao = repeat('x', 150) WHERE codigo_produto = 1"
            << "Um dos textos informados excede o tamanho máximo de 100 caracteres.";
        QTest::newRow("not a number") << false << "SELECT 'abc'::numeric"
                                      << "O valor \"abc\" não é válido para um número.";
        QTest::newRow("not a date") << false << "SELECT '31/02/2025'::date"
                                    << "A data \"31/02/2025\" não é válida.";
        QTest::newRow("division by zero") << false << "SELECT 1 / 0"
                                          << "Divisão por zero no cálculo.";
        QTest::newRow("no permission") << true << "DELETE FROM korva_fin.banco"
                                       << "O usuário não tem permissão de acesso a Banco.";
        QTest::newRow("own refusal keeps its words")
            << true << "SELECT pkg_cte_fatura.cancelar_fatura(9003)"
            << "A fatura 009003/25 já está cancelada.";
    }
    void serverErrorsInWords() {
        QFETCH(bool, asUser);
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        // errorOf returns the driver's lastError().text(), the same raw text a client would get.
        const QString raw = errorOf(asUser ? m_user : admin(), statement);
        // The statement must fail; with an empty raw text the translation check would mean
        // nothing.
        QVERIFY2(!raw.isEmpty(), "the statement was expected to fail");
        QCOMPARE(friendly(raw), expected);
    }

    void accountingRefusalKeepsItsMarker() {
        // Closes the accounting period until 31/12/2999, so whatever today is lies inside it and
        // closing the invoice must be refused.
        execOn(admin(), "INSERT INTO korva_fis.fechamento_contabil VALUES (1, '2999-12-31')");
        const QString raw = errorOf(
            m_user, "SELECT pkg_cte_fatura.fechar_reabrir_fatura(9001, 'F', 1, '2025-05-20', 0)");
        // Today's date comes from the server clock in the same DD/MM/YYYY format, so the expected
        // text matches even when client and server disagree on the date or time zone.
        const QString today =
            scalarOf(admin(), "SELECT to_char(LOCALTIMESTAMP, 'DD/MM/YYYY')").toString();
        // The CTB_ONLINE: marker must stay at the start of the translated text.
        QCOMPARE(
            friendly(raw),
            "CTB_ONLINE: Período contábil fechado até 31/12/2999: o título da fatura 009001/25 "
            "não pode ser lançado em " +
                today + ".");
    }

    // Both rows meet a row locked by m_user: the first asks with NOWAIT and fails at once, while
    // the second waits and fails when lock_timeout runs out.
    void lockErrorsInWords_data() {
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("row in use")
            << "SELECT 1 FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9001 FOR UPDATE NOWAIT"
            << "O registro de Fatura de CT-e está sendo alterado por outro usuário. Aguarde "
               "alguns instantes e tente novamente.";
        QTest::newRow("lock timeout")
            << "UPDATE korva_fis.cte_fatura SET observacao = 'x' WHERE id_cte_fatura = 9001"
            << "Um registro necessário está sendo alterado por outro usuário. Aguarde alguns "
               "instantes e tente "
               "novamente.";
    }
    void lockErrorsInWords() {
        QFETCH(QString, statement);
        QFETCH(QString, expected);
        // 50 ms keeps the waiting row short; the setting applies to the admin connection for the
        // rest of this test.
        execOn(admin(), "SET lock_timeout = '50ms'");
        QVERIFY(m_user.transaction());
        // m_user holds the row lock inside its open transaction while admin runs the statement.
        execOn(m_user, "SELECT 1 FROM korva_fis.cte_fatura WHERE id_cte_fatura = 9001 FOR UPDATE");
        const QString raw = errorOf(admin(), statement);
        // Rolling back releases the lock. The raw text was captured before it, and the translation
        // runs only afterwards on m_user, once its transaction has ended.
        QVERIFY(m_user.rollback());
        QCOMPARE(friendly(raw), expected);
    }

    // Raw texts given directly rather than provoked, in forms the client library produces. Server
    // prefixes in English or Portuguese, CONTEXT lines and the driver's QPSQL suffix must
    // disappear, while texts without a server prefix pass through unchanged.
    void rawTextsInWords_data() {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<QString>("expected");
        const QString lost = "A conexão com o banco de dados foi perdida. A última operação pode "
                             "não ter sido gravada: "
                             "feche o sistema, entre novamente e confira os dados.";
        QTest::newRow("module's own message") << "Tipo de dado inválido!"
                                              << "Tipo de dado inválido!";
        QTest::newRow("module's own message of two lines") << "Primeira linha\nSegunda linha"
                                                           << "Primeira linha\nSegunda linha";
        QTest::newRow("routine's message of two lines")
            << "ERROR:  Primeira linha\nSegunda linha\nCONTEXT:  PL/pgSQL function pkg_x.y() line "
               "3 at RAISE\n"
               "(P0001) QPSQL: Unable to create query"
            << "Primeira linha\nSegunda linha";
        QTest::newRow("server speaking Portuguese")
            << "ERRO:  A fatura 009001/25 já está cancelada.\n"
               "CONTEXTO:  função PL/pgSQL"
            << "A fatura 009001/25 já está cancelada.";
        // Three different ways of losing the connection all map to the one lost-connection
        // message.
        QTest::newRow("connection lost")
            << "server closed the connection unexpectedly\n\tThis probably means the server "
               "terminated abnormally\n"
               "\tbefore or while processing the request.\nQPSQL: Unable to create query"
            << lost;
        QTest::newRow("no connection")
            << "no connection to the server\nQPSQL: Unable to create query" << lost;
        QTest::newRow("server shut down") << "FATAL:  terminating connection due to administrator "
                                             "command\n(57P01) QPSQL: Unable to create query"
                                          << lost;
        // The SQLSTATE appears in parentheses, 40P01 for the deadlock and 40001 for the
        // serialization failure, and each gets its own advice to try again.
        QTest::newRow("deadlock") << "ERROR:  deadlock detected\nDETAIL:  Process 4711 waits for "
                                     "ShareLock on transaction 900; blocked by "
                                     "process 4712.\n(40P01) QPSQL: Unable to create query"
                                  << "A operação entrou em conflito com a de outro usuário e foi "
                                     "desfeita. Tente novamente.";
        QTest::newRow("serialization")
            << "ERROR:  could not serialize access due to concurrent update\n(40001)"
            << "Os dados foram alterados por outro usuário durante a operação, que foi desfeita. "
               "Tente novamente.";
        // The unique index from the concurrency tests becomes a sentence about the CT-e already
        // belonging to another invoice.
        QTest::newRow("CT-e taken by another user at the same moment")
            << "ERROR:  duplicate key value violates unique constraint "
               "\"cte_fatura_item_cte_ativo_uk\"\n"
               "DETAIL:  Key (id_cte)=(5004) already exists.\n(23505) QPSQL: Unable to create query"
            << "O CT-e já pertence a outra fatura que não está cancelada.";
    }
    void rawTextsInWords() {
        QFETCH(QString, raw);
        QFETCH(QString, expected);
        QCOMPARE(friendly(raw), expected);
    }
};

QTEST_GUILESS_MAIN(TestErro)
#include "tst_db_erro.moc"

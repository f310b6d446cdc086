// The issuance component against the database: the run's refusals in both
// error modes, the slip data row, the nosso número (range warning, range end,
// two clerks at once) and storing a slip as one unit.

#include "emissaoapoio.h"
#include "modalhelper.h"
#include "screentexts.h"

#include "boleto/banks/erroboleto.h"
#include "boleto/issuance/edocimpressaoboleto.h"
#include "boleto/issuance/edocimpressaoboleto_sql.h"
#include "boleto/issuance/gravaboleto.h"
#include "boleto/issuance/mensagemnossonumero.h"
#include "boleto/issuance/modeloobservacao.h"
#include "boleto/issuance/nossonumero.h"
#include "framework/data/dataset.h"
#include "module/databaseerror.h"
#include "module/datamodule.h"
#include "module/textroutines.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <atomic>

namespace {

// A fixed "today" of 2 April 2025, the day after the issue date novoTitulo writes and before its
// due date of 30 April, so the results never depend on the clock.
const QDateTime kHoje(QDate(2025, 4, 2), QTime(0, 0));

// Runs the issuance the way every database test in this file does, with origin "M" and operation
// "V"; only the regeneration flag and the line-only flag change between callers. The fifth
// argument, which tst_emissaocompleta shows is stored as the slip's justification, is left empty.
bool gera(TF_eDocImpressaoBoleto& c, bool regerar = true, bool somenteLinha = false) {
    return c.GerarBoleto("M", "V", 0, kHoje, QString(), regerar, true, somenteLinha);
}

} // namespace

// Most slots build their own EmissaoSessao, so each one starts from a fresh test database. The
// slots that only read share the one that leitura() builds on first use.
class TestEmissaoBoleto : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the SQL run after title 100001 (bank 237, account 22) has been created and
    // listed under key 10, and the exact text of the refusal that this SQL must cause.
    void recusas_data() {
        QTest::addColumn<QStringList>("antes");
        QTest::addColumn<QString>("mensagem");
        // Emptying key 10 leaves the run with no title at all, which is a refusal of its own
        // before any bank is looked at.
        QTest::newRow("sem títulos") << QStringList{"DELETE FROM korva.clausula_in WHERE chave = 10"}
                                     << "Não há boletos a serem impressos!";
        QTest::newRow("sem banco")
            << QStringList{"UPDATE korva_fin.titulo_receber SET codigo_banco = NULL, "
                           "sequencial_conta_corrente = NULL, nota_saida = 45678 "
                           "WHERE sequencial_titulo_receber = 100001"}
            << "O título referente a nota 45678 não esta relacionado a nenhum banco!";
        // With no invoice number the message keeps its two blanks around the missing value, so the
        // expected text has a double space after "nota".
        QTest::newRow("sem banco nem nota")
            << QStringList{"UPDATE korva_fin.titulo_receber SET codigo_banco = NULL, "
                           "sequencial_conta_corrente = NULL "
                           "WHERE sequencial_titulo_receber = 100001"}
            << "O título referente a nota  não esta relacionado a nenhum banco!";
        // Both the title's account and bank 237's default account are cleared, because the message
        // names both: the refusal only comes when the title has no account and there is no default
        // to fall back on.
        QTest::newRow("sem conta")
            << QStringList{"UPDATE korva_fin.titulo_receber SET sequencial_conta_corrente "
                           "= NULL WHERE sequencial_titulo_receber = 100001",
                           "UPDATE korva_fin.banco SET sequencial_conta_corrente = NULL "
                           "WHERE codigo_banco = 237"}
            << "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste "
               "banco!";
        // novoTitulo writes situacao_aprovacao 'A'. Setting 'P' here is what makes the title
        // unapproved.
        QTest::newRow("não aprovado")
            << QStringList{"UPDATE korva_fin.titulo_receber SET situacao_aprovacao = "
                           "'P' WHERE sequencial_titulo_receber = 100001"}
            << "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de "
               "Notas de Saída não autorizada!";
    }
    // Each refusal in both error modes: an error box and a silent stop, or
    // the message raised; nothing is drawn or stored either way.
    void recusas() {
        QFETCH(QStringList, antes);
        QFETCH(QString, mensagem);
        EmissaoSessao s;
        s.novoTitulo(100001, 237, 22, 42, "500.00");
        s.lista({100001});
        for (const QString& sql : antes)
            s.db().exec(sql);
        // The error box mode runs first, on the same session. After it the box list holds exactly
        // one text, which is why texts() can be compared to a single-item list. Each pass gets a
        // new component, so the flag set on one pass never carries over.
        for (const bool excecao : {false, true}) {
            TF_eDocImpressaoBoleto c;
            c.ImpressaoBoletoPelaTelaTituloReceber = excecao;
            QString levantada;
            bool abortou = false;
            // The box count is taken before each call. In the exception pass this shows that
            // raising the refusal adds no box at all.
            const qsizetype caixas = s.caixas.shown().size();
            try {
                gera(c);
            } catch (const ERecusaBoleto& e) {
                levantada = QString::fromUtf8(e.what());
            } catch (const EAbort&) {
                abortou = true;
            }
            // With ImpressaoBoletoPelaTelaTituloReceber set, the refusal arrives as an
            // ERecusaBoleto carrying the text. Without it, the text goes to an error box and the
            // run stops through EAbort.
            if (excecao) {
                QCOMPARE(levantada, mensagem);
                QCOMPARE(s.caixas.shown().size(), caixas);
            } else {
                QVERIFY(abortou);
                QCOMPARE(s.caixas.texts(), QStringList{mensagem});
                QCOMPARE(s.caixas.shown().first().kind, MessageKind::Error);
            }
        }
        // Two refused runs leave no stored slip and no nosso número, so the refusal happens before
        // any number is drawn.
        QCOMPARE(s.boletos(100001), 0);
        QVERIFY(s.valor("SELECT numero_titulo_banco IS NULL FROM korva_fin.titulo_receber "
                        "WHERE sequencial_titulo_receber = 100001")
                    .toBool());
    }

    // The defaults of creation and the configuration's methods.
    void criacao() {
        EmissaoSessao s;
        // The billing method is read from config_korva when the component is built. It must
        // therefore be set before construction for the value to show up.
        s.db().exec("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_B'");
        TF_eDocImpressaoBoleto c;
        QCOMPARE(c.Metodo_Faturamento, QStringLiteral("METODO_B"));
        // Mora and multa calculation are compared against fixed values that the configuration row
        // does not set.
        QCOMPARE(c.Calculo_Mora, QStringLiteral("METODO_C"));
        QCOMPARE(c.Calculo_Multa, QStringLiteral("METODO_A"));
        QVERIFY(c.Imprimir);
        QVERIFY(!c.Faturamento);
        QVERIFY(!c.EnviaBoletoApenasSeNaoExistir());
        QCOMPARE(c.ID_SERASA_PEFIN_ITEM, 0.0);
        // isVisibleTo checks the button relative to the component itself, so the test works even
        // though the component is never shown.
        QVERIFY(!c.findChild<QToolButton*>("B_Impressao")->isVisibleTo(&c));
        // Once the configuration row is gone, building still works and leaves the billing method
        // empty instead of failing.
        s.db().exec("DELETE FROM korva.config_korva");
        TF_eDocImpressaoBoleto semConfiguracao;
        QCOMPARE(semConfiguracao.Metodo_Faturamento, QString());
    }

    // The slip data row of the output-invoice title 7050 (bank 341 numbers
    // documents by the output invoice; its charge type prints the original due date).
    void linhaDoBoleto_data() {
        // opcaoValor 0 asks for the title's exact value and due date. Option 2 asks for them
        // updated to DATA_BASE, 2 May 2025: 1890.00 becomes 1945.42 and the due date moves from
        // 2025-04-04 to 2025-05-02.
        QTest::addColumn<int>("opcaoValor");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("número do título") << 0 << "NUMERO_TITULO" << "45678";
        QTest::newRow("documento") << 0 << "NUMERO_DOCUMENTO" << "45678";
        QTest::newRow("cidade pelo CEP") << 0 << "CIDADE" << "Uberlândia";
        // The customer's CNPJ is expected with its dots, slash and dash taken out.
        QTest::newRow("CNPJ só dígitos") << 0 << "CNPJ_CLIENTE" << "06789012000106";
        QTest::newRow("valor exato") << 0 << "VALOR" << "1890.00";
        QTest::newRow("valor atualizado") << 2 << "VALOR" << "1945.42";
        QTest::newRow("vencimento") << 0 << "DATA_VENCIMENTO" << "2025-04-04";
        QTest::newRow("vencimento da data base") << 2 << "DATA_VENCIMENTO" << "2025-05-02";
        QTest::newRow("vencimento juliano") << 0 << "VENCIMENTO_JULIANO" << "0945";
        QTest::newRow("cliente e representante") << 0 << "CODIGO_CLIENTE_REPRESENTANTE"
                                                 << "2006/71";
        QTest::newRow("parcela") << 0 << "PARCELA" << "001";
        // 37.80 equals 2% of the exact value 1890.00.
        QTest::newRow("multa") << 0 << "VALOR_MULTA" << "37.80";
        // Comes from the instruction that leitura() inserts with the complement ' 12.50 '. The
        // blanks are dropped and the amount turns negative because this instruction subtracts.
        QTest::newRow("abatimento das instruções") << 0 << "DESCONTO_ABATIMENTO" << "-12.50";
        QTest::newRow("conta do título") << 0 << "SEQ_CONTA_CORRENTE_DEFAULT" << "23";
        // The bank has no cedente code, so the column is expected to be empty text rather than
        // missing.
        QTest::newRow("cedente do banco") << 0 << "CODIGO_CEDENTE" << "";
        QTest::newRow("aprovação") << 0 << "SITUACAO_APROVACAO" << "A";
    }
    void linhaDoBoleto() {
        QFETCH(int, opcaoValor);
        QFETCH(QString, coluna);
        QFETCH(QString, esperado);
        // Creates the shared read-only session on first use. Title 7050 is the only entry under
        // key 10.
        leitura();
        TDataSet q;
        // Runs the same laser-slip query text that the issuance uses, after its CRITERIO-01 block
        // has been handled by AlternaBlocosSQL.
        QString sql = QString::fromUtf8(EdocImpressaoBoletoSql::Q_Impressao_Boleto_Laser);
        AlternaBlocosSQL(sql, {"CRITERIO-01"}, false);
        q.setSql(sql);
        q.setParam("OPCAO_VALOR", opcaoValor);
        q.setParam("DATA_BASE", QDateTime(QDate(2025, 5, 2), QTime(0, 0)));
        q.open();
        // Exactly one row shows that the query picks only the title listed under key 10.
        QCOMPARE(q.recordCount(), 1);
        const TField& f = q.fieldByName(coluna);
        // Date-time fields are compared as ISO date text, so the time part is dropped. Every other
        // kind of field is compared through Linha::texto on the current row.
        const QString texto = f.kind() == FieldKind::DateTime
                                  ? f.asDateTime().date().toString(Qt::ISODate)
                                  : Linha::texto(linhaAtual(q), coluna.toLatin1().constData());
        QCOMPARE(texto, esperado);
    }

    // Reads the lookups used to build the observation text. Title 8001 has no invoice, so its
    // number comes back empty, and an unknown title gives an empty pair instead of an error.
    void consultasDaObservacao() {
        leitura();
        const ConsultaObservacao c = consultaObservacaoBanco();
        QCOMPARE(c.numeroNota(7050), QStringLiteral("45678"));
        QCOMPARE(c.numeroPedido(7050), QStringLiteral("3321"));
        // The pair holds the customer code and the representative code, the same 2006 and 71 that
        // the slip row shows as "2006/71".
        QCOMPARE(c.codigosCliente(7050), std::pair(QStringLiteral("2006"), QStringLiteral("71")));
        QCOMPARE(c.numeroNota(8001), QString());
        QCOMPARE(c.codigosCliente(999999), std::pair(QString(), QString()));
    }

    // Account 24 (Sicoob, counter per account): range 1..1000, warning 15 before.
    void faixa_data() {
        // Account 24's counter before the check, the bank the account is asked about under, and
        // whether the warning window should open and whether the call should report the range as
        // used up.
        QTest::addColumn<int>("contador");
        QTest::addColumn<int>("banco");
        QTest::addColumn<bool>("janela");
        QTest::addColumn<bool>("passou");
        // 990 is within the 15-number warning zone before the limit of 1000, so the window opens
        // but the range is not yet used up.
        QTest::newRow("acabando") << 990 << 756 << true << false;
        QTest::newRow("longe do fim") << 900 << 756 << false << false;
        // At 1000 the counter has reached the limit: the window shows the "acabou" text and the
        // call returns true.
        QTest::newRow("acabou") << 1000 << 756 << true << true;
        // The same account at 1000, asked about under bank 237, shows no window and returns false.
        QTest::newRow("conta de outro banco") << 1000 << 237 << false << false;
    }
    void faixa() {
        QFETCH(int, contador);
        QFETCH(int, banco);
        QFETCH(bool, janela);
        QFETCH(bool, passou);
        EmissaoSessao s;
        s.db().exec(QStringLiteral("UPDATE korva_fin.conta_corrente SET numero_boleto = %1 "
                                   "WHERE sequencial_conta_corrente = 24")
                        .arg(contador));
        TF_eDocImpressaoBoleto c;
        QString mensagem;
        QString nota;
        QString titulo;
        QVariant conta;
        // The window is modal, so its handler has to be registered before the call that opens it.
        // Otherwise the call would block.
        if (janela)
            onNextModal([&](QWidget* w) {
                auto* j = qobject_cast<TF_MensagemNossoNumero*>(w);
                QVERIFY(j);
                mensagem = j->mensagem();
                nota = j->findChild<QLabel*>("Label1")->text();
                titulo = j->windowTitle();
                conta = j->SeqNumeroConta;
                auto* ok = j->findChild<QToolButton*>("B_Sair");
                QCOMPARE(ok->text(), QStringLiteral("&Ok"));
                // Pressing Ok closes the modal window, which lets VerificaFaixaNossoNumero return.
                ok->click();
            });
        QCOMPARE(c.VerificaFaixaNossoNumero(banco, 24), passou);
        if (!janela)
            return;
        // Waits until the handler has run, since it runs while the modal window is open inside the
        // event loop.
        QTRY_VERIFY(!mensagem.isEmpty());
        QVERIFY2(mensagem.startsWith(contador == 1000 ? "A faixa de nosso-número da conta corrente "
                                                        "98765-4(Sicoob Santos) acabou!"
                                                      : "A faixa de nosso-número atual da conta "
                                                        "corrente 98765-4(Sicoob Santos) está "
                                                        "acabando!!"),
                 qPrintable(mensagem));
        // The window shows the next number, one past the counter: 990 shows 991, and 1000 shows
        // 1001, the same number fimDaFaixa sees refused.
        QVERIFY(mensagem.contains(QStringLiteral(" Atual  -> %1").arg(contador + 1)));
        QCOMPARE(conta.toInt(), 24);
        QCOMPARE(titulo, QStringLiteral("Limite da Faixa de Nosso Número atingido ..."));
        QCOMPARE(nota, QStringLiteral("Observação: Caso não deseje visualizar esta mensagem até "
                                      "que se atualize \na Faixa de números válidos, acesse o "
                                      "cadastro de Contas Correntes \ne desmarque a opção de "
                                      "\"Exibir aviso de término da faixa\"."));
    }

    // The range window in Spanish and English: nothing left Portuguese,
    // nothing cut off. The message itself is worded when the window opens.
    void faixaNoIdiomaDoUsuario() {
        EmissaoSessao s;
        s.db().exec("UPDATE korva_fin.conta_corrente SET numero_boleto = 990 "
                    "WHERE sequencial_conta_corrente = 24");
        TF_eDocImpressaoBoleto c;
        bool mostrou = false;
        ScreenTexts::Faults faltas;
        // ScreenTexts::check runs inside the handler, so it inspects the window while it is open
        // and switches the language through DataModule_Library. The window is then closed so the
        // call can return.
        onNextModal([&](QWidget* w) {
            mostrou = true;
            faltas = ScreenTexts::check(w, [](int l) { DataModule_Library->setLanguage(l); },
                                        {{"lblMensagem"}, {}});
            w->findChild<QToolButton*>("B_Sair")->click();
        });
        c.VerificaFaixaNossoNumero(756, 24);
        QVERIFY(mostrou);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join('\n')));
    }

    // A failure of the check itself never stops the slip.
    void faixaQueFalha() {
        EmissaoSessao s;
        TF_eDocImpressaoBoleto c;
        // The bank is passed as text that is not a number. The check fails on it internally and
        // returns false, the "not used up" answer, instead of throwing.
        QVERIFY(!c.VerificaFaixaNossoNumero(QStringLiteral("não é banco"), 24));
    }

    // Past the end of the range the database refuses the number with the
    // range warning's words and the bank's name; the title stays without one.
    void fimDaFaixa() {
        EmissaoSessao s;
        // The counter already sits at the limit of 1000, so the next number would be 1001, which
        // is past the range.
        s.db().exec("UPDATE korva_fin.conta_corrente SET numero_boleto = 1000 "
                    "WHERE sequencial_conta_corrente = 24");
        s.novoTitulo(100002, 756, 24, 44, "80.00");
        s.lista({100002});
        TF_eDocImpressaoBoleto c;
        QString erro;
        try {
            gera(c);
        } catch (const DatabaseError& e) {
            erro = e.message();
        }
        QVERIFY2(erro.contains("A faixa de nosso-número da conta corrente 98765-4(Sicoob Santos) "
                               "acabou!\nNosso-Número: \n Atual  -> 1001\n Limite -> 1000\n\n"
                               "Entre em contato com o Banco Banco Cooperativo Sicoob S.A., para "
                               "obter uma nova faixa."),
                 qPrintable(erro));
        // After the refusal the title has no nosso número and no stored slip.
        QVERIFY(s.valor("SELECT numero_titulo_banco IS NULL FROM korva_fin.titulo_receber "
                        "WHERE sequencial_titulo_receber = 100002")
                    .toBool());
        QCOMPARE(s.boletos(100002), 0);
    }

    // A bank without slip rules refuses with the engine's message: the number
    // stays used, nothing is stored.
    void bancoSemRegras() {
        EmissaoSessao s;
        // The bank, agency and account are inserted in that order, and the bank's default account
        // is only set once the account exists. Numbering type 'B' with counter 0 means the first
        // number drawn is 1.
        s.db().exec("INSERT INTO korva_fin.banco (codigo_banco, nome, tipo_numeracao_boleto, "
                    "numero_boleto) VALUES (229, 'Banco Sem Regras', 'B', 0)");
        s.db().exec("INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, "
                    "codigo_agencia, nome) VALUES (90, 229, '0001', 'Matriz')");
        s.db().exec("INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, "
                    "sequencial_agencia, codigo_empresa, numero_conta, digito, nome, "
                    "nosso_numero_ini, nosso_numero_fim, codigo_cedente, digito_cedente) "
                    "VALUES (90, 90, 1, '4321', '0', 'Sem regras', 1, 999999, '123', '4')");
        s.db().exec("UPDATE korva_fin.banco SET sequencial_conta_corrente = 90 WHERE codigo_banco = 229");
        s.db().exec("INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, "
                    "codigo_banco, id_carteira) VALUES (90, 'Boleto sem regras', 'CO', 229, NULL)");
        // Uses the new bank's account 90 and its charge type 90, which has no wallet.
        s.novoTitulo(100003, 229, 90, 90, "120.00");
        s.lista({100003});
        TF_eDocImpressaoBoleto c;
        QString erro;
        try {
            gera(c);
        } catch (const korva::boleto::ErroBoleto& e) {
            erro = QString::fromUtf8(e.what());
        }
        // The refusal comes from the slip engine, after the nosso número has already been drawn.
        QCOMPARE(erro, QStringLiteral("Os boletos para o banco 229 não estão disponíveis"));
        QCOMPARE(s.boletos(100003), 0);
        // The bank counter went from 0 to 1, and the number is stored padded to ten digits.
        QCOMPARE(s.valor("SELECT numero_titulo_banco FROM korva_fin.titulo_receber "
                         "WHERE sequencial_titulo_receber = 100003")
                     .toString(),
                 QStringLiteral("0000000001"));
        // The digitable line is only written once a slip has been produced, so here it stays null.
        QVERIFY(s.valor("SELECT linha_digitavel_boleto IS NULL FROM korva_fin.titulo_receber "
                        "WHERE sequencial_titulo_receber = 100003")
                    .toBool());
    }

    // Two clerks draw numbers for different titles of one account at the same
    // time: every number is drawn once and the counter moved once per title.
    void nossoNumeroSimultaneo() {
        EmissaoSessao s;
        // Fifteen titles per clerk, 30 in all, on bank 1 and account 21.
        const int porClerk = 15;
        for (int i = 0; i < 2 * porClerk; ++i)
            s.novoTitulo(100100 + i, 1, 21, 41, "10.00");
        // The counter before the run. It must end exactly 30 higher.
        const int antes = s.valor("SELECT numero_boleto FROM korva_fin.conta_corrente "
                                  "WHERE sequencial_conta_corrente = 21")
                              .toInt();
        // The connection details are copied into plain values because a Qt SQL connection may only
        // be used from the thread that created it. Each thread therefore opens its own connection.
        const QSqlDatabase principal = s.db().database();
        const QString servidor = principal.hostName();
        const int porta = principal.port();
        const QString base = principal.databaseName();
        const QString usuario = principal.userName();
        std::atomic<int> falhas = 0;
        QList<QThread*> clerks;
        for (int k = 0; k < 2; ++k) {
            clerks << QThread::create([&, k] {
                const QString nome = QStringLiteral("clerk%1").arg(k);
                {
                    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", nome);
                    db.setHostName(servidor);
                    db.setPort(porta);
                    db.setDatabaseName(base);
                    db.setUserName(usuario);
                    if (!db.open()) {
                        // A connection that cannot be opened counts as a failure, and that thread
                        // stops without drawing any numbers.
                        ++falhas;
                        return;
                    }
                    for (int i = 0; i < porClerk; ++i) {
                        try {
                            // Alternating titles, so both clerks wait on the same counter.
                            if (GeraNossoNumero(db, 100100 + 2 * i + k).isEmpty())
                                ++falhas;
                        } catch (const std::exception&) {
                            ++falhas;
                        }
                    }
                    db.close();
                }
                QSqlDatabase::removeDatabase(nome);
            });
        }
        // Both threads are created first and then started together, so their draws overlap.
        for (QThread* t : clerks)
            t->start();
        for (QThread* t : clerks) {
            // Each thread gets up to 60 seconds. A thread that hangs fails the test instead of
            // blocking it.
            QVERIFY(t->wait(60000));
            delete t;
        }
        QCOMPARE(falhas.load(), 0);
        // The range covers titles 100100 to 100129. 30 distinct numbers means no number was handed
        // out twice.
        QCOMPARE(s.valor("SELECT count(DISTINCT numero_titulo_banco) FROM korva_fin.titulo_receber "
                         "WHERE sequencial_titulo_receber BETWEEN 100100 AND 100199")
                     .toInt(),
                 2 * porClerk);
        // The counter moved exactly once per title: no draw was lost and none was counted twice.
        QCOMPARE(s.valor("SELECT numero_boleto FROM korva_fin.conta_corrente "
                         "WHERE sequencial_conta_corrente = 21")
                     .toInt(),
                 antes + 2 * porClerk);
    }

    // The slip record and the title's digitable line are written together.
    void gravacaoEmUmaUnidade_data() {
        QTest::addColumn<bool>("falhaNoTitulo");
        QTest::newRow("gravado") << false;
        QTest::newRow("título recusa a linha") << true;
    }
    void gravacaoEmUmaUnidade() {
        QFETCH(bool, falhaNoTitulo);
        EmissaoSessao s;
        // The trigger rejects any update of the title's digitable line. The slip record and the
        // line then fail together, which shows that both are written in one transaction.
        if (falhaNoTitulo)
            s.db().exec("CREATE FUNCTION korva.recusa_linha() RETURNS trigger LANGUAGE plpgsql AS "
                        "$$BEGIN RAISE EXCEPTION 'linha recusada'; END$$; "
                        "CREATE TRIGGER recusa BEFORE UPDATE OF linha_digitavel_boleto ON "
                        "korva_fin.titulo_receber FOR EACH ROW EXECUTE FUNCTION korva.recusa_linha()");
        // The temporary directory and the PDF inside it are removed when the slot ends.
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath("Tit123.pdf");
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file's bytes are what GravaBoletoGerado stores in boleto_impresso. They are read
        // back as "%PDF-1.4 teste" further down.
        f.write("%PDF-1.4 teste");
        f.close();
        BoletoGerado b;
        b.caminho = caminho;
        b.origem = "M";
        // The full message is stored as given, leading blanks and line break included.
        b.mensagemCompleta = "  \nLinha";
        b.linhas[0] = "Linha.";
        b.linhaDigitavel = "23790.00000 00000.000000 00000.000000 1 00000000000000";
        b.justificativa = "Teste";
        b.valor = "1234.56";
        // Title 8001 already exists in the test database and starts with no slip.
        b.titulo = 8001;
        bool falhou = false;
        try {
            GravaBoletoGerado(s.db().database(), b);
        } catch (const DatabaseError&) {
            falhou = true;
        }
        QCOMPARE(falhou, falhaNoTitulo);
        // When the title's update fails, the slip insert is undone as well, so no record remains.
        QCOMPARE(s.boletos(8001), falhaNoTitulo ? 0 : 1);
        if (falhaNoTitulo)
            return;
        // nome_arquivo is just "Tit123.pdf", without the temporary directory. The last field, "t",
        // is the boolean saying that usuario_criacao is the connected user.
        QCOMPARE(s.valor("SELECT concat_ws('|', nome_arquivo, convert_from(boleto_impresso, 'UTF8'), "
                         "origem, valor_boleto, linha_instrucao_1, mensagem_completa, "
                         "justificativa, usuario_criacao = current_user) "
                         "FROM korva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 8001")
                     .toString(),
                 QStringLiteral("Tit123.pdf|%PDF-1.4 teste|M|1234.56|Linha.|  \nLinha|Teste|t"));
        QCOMPARE(s.valor("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber "
                         "WHERE sequencial_titulo_receber = 8001")
                     .toString(),
                 b.linhaDigitavel);
    }

private:
    // One database for the tests that only read: the output-invoice title 7050
    // listed, with an abatement instruction that subtracts (amount written with blanks).
    EmissaoSessao& leitura() {
        // Built only once per test object and kept until the object is destroyed. The read-only
        // slots see the same listed title and the same instruction row.
        if (!m_leitura) {
            m_leitura = std::make_unique<EmissaoSessao>();
            m_leitura->lista({7050});
            // Instruction 4 with the complement ' 12.50 ' is where the expected
            // DESCONTO_ABATIMENTO of -12.50 comes from.
            m_leitura->db().exec("INSERT INTO korva_fin.instrucao_titulo (sequencial_titulo_receber, "
                                 "codigo_instrucao_cobranca, complemento) VALUES (7050, 4, ' 12.50 ')");
        }
        return *m_leitura;
    }
    std::unique_ptr<EmissaoSessao> m_leitura;
};

// Creates the application the widgets need and runs every private slot in order.
QTEST_MAIN(TestEmissaoBoleto)
#include "tst_emissaoboleto.moc"

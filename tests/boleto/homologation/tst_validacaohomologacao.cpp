// The homologation check inside the issuance run, on the real database: a
// pair without homologation, a pair in homologation recording its key, a
// homologated pair unchanged and changed (refused, with the divergence
// report), bad keys, a failing database, the exception mode and two sessions
// checking at once.

#include "homologacaoapoio.h"
#include "pdftext.h"

#include "boleto/homologation/chavehomologacao.h"
#include "boleto/homologation/recusahomologacao.h"
#include "boleto/homologation/rel_divergenciahomologacao.h"
#include "boleto/homologation/validacaohomologacaoboleto.h"
#include "framework/data/dataset.h"

#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Refusal shown, or raised in the exception mode, when a homologated pair's set-up no longer
// matches its recorded key.
const QString kRecusa = QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a "
                                       "parametrização homologada foi alterada!");
// Warning shown on every slip issued while the pair is still in homologation.
const QString kEmHomologacao = QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!");
// Shown before kRecusa when the keys split into different field counts.
const QString kQuantidade = QStringLiteral("Houve Alteração na quantidade de registro que "
                                           "compõem a chave de homologação!");

// Returns the key as stored, still scrambled; callers pass it through DesembaralhaChave before
// splitting it on '|'.
QString chaveGravada(EmissaoSessao& s, int idHomologacao) {
    return s
        .valor(QStringLiteral("SELECT chave_boleto FROM korva_fin.homologacao_boleto "
                              "WHERE id_homologacao_boleto = %1")
                   .arg(idHomologacao))
        .toString();
}

// Counts type 'B' history rows for the title written by this connection's database user, so rows
// written by other users do not affect the count.
int historicos(EmissaoSessao& s, int titulo) {
    return s
        .valor(QStringLiteral("SELECT count(*) FROM korva_fin.historico_homologacao WHERE "
                              "tipo = 'B' AND usuario = current_user AND "
                              "sequencial_titulo_receber = %1")
                   .arg(titulo))
        .toInt();
}

// No range warning in the way of the boxes a test counts.
void semAvisoDeFaixa(EmissaoSessao& s) {
    s.db().exec("UPDATE korva_fin.conta_corrente SET flag_mensagem = 0");
}

} // namespace

class TestValidacaoHomologacao : public QObject {
    Q_OBJECT

private slots:
    // The check hook is installed once for all tests and cleared at the end, so tests run later in
    // the same process issue without it.
    void initTestCase() { InstalaValidacaoHomologacao(); }
    void cleanupTestCase() { TF_eDocImpressaoBoleto::setValidacaoHomologacao({}); }

    void semHomologacao() {
        EmissaoSessao s;
        semAvisoDeFaixa(s);
        // Bradesco of company 2 with charge type 42 has no homologation row.
        s.novoTitulo(100001, 237, 25, 42, "100.00");
        // Taken before issuing because the database may already hold history rows; the test only
        // requires that none is added.
        const int historico =
            s.valor("SELECT count(*) FROM korva_fin.historico_homologacao").toInt();
        QVERIFY(emite(s, 100001));
        QCOMPARE(s.boletos(100001), 1);
        QCOMPARE(s.caixas.texts(), QStringList());
        QCOMPARE(s.valor("SELECT count(*) FROM korva_fin.historico_homologacao").toInt(),
                 historico);
        QCOMPARE(divergencias(s), QStringList());
    }

    // Each slip of a pair in homologation records the set-up it was made with.
    void emHomologacao() {
        EmissaoSessao s;
        semAvisoDeFaixa(s);
        // Pair 62 (account 22, charge type 42): HOMOLOGADO and the version null.
        s.novoTitulo(100001, 237, 22, 42, "100.00");
        QVERIFY(emite(s, 100001));
        QCOMPARE(s.boletos(100001), 1);
        QCOMPARE(s.caixas.texts(), QStringList{kEmHomologacao});
        QCOMPARE(s.caixas.shown().first().kind, MessageKind::Warning);
        QCOMPARE(s.caixas.shown().first().title, QStringLiteral(".:: Advertência ::."));
        QCOMPARE(historicos(s, 100001), 1);
        // Homologado stays 0, the null version becomes 1, the user is the current one and the date
        // is set, which gives "0/1/t/t".
        QCOMPARE(s.valor("SELECT concat_ws('/', homologado, versao_chave_boleto, "
                         "usuario_chave_boleto = current_user, data_chave_boleto IS NOT NULL) "
                         "FROM korva_fin.homologacao_boleto WHERE id_homologacao_boleto = 62")
                     .toString(),
                 QStringLiteral("0/1/t/t"));
        const QStringList primeira = DesembaralhaChave(chaveGravada(s, 62)).split('|');
        QCOMPARE(primeira.size(), kCamposChaveHomologacao);
        // Index 8 is position 9, the portfolio; index 42 below is position 43, the observation,
        // taken from the bank row.
        QCOMPARE(primeira[8], QStringLiteral("09")); // the portfolio
        QCOMPARE(primeira[42], s.valor("SELECT observacao_boleto FROM korva_fin.banco "
                                       "WHERE codigo_banco = 237")
                                   .toString());

        // The key follows the latest set-up.
        s.db().exec("UPDATE korva_fin.banco SET observacao_boleto = 'Nova observação.' "
                    "WHERE codigo_banco = 237");
        // Emptied so that the second run's boxes are counted on their own.
        s.caixas.clear();
        QVERIFY(emite(s, 100001));
        // Each run stores a slip and a history row, so both counts reach 2.
        QCOMPARE(s.boletos(100001), 2);
        QCOMPARE(s.caixas.texts(), QStringList{kEmHomologacao});
        QCOMPARE(historicos(s, 100001), 2);
        const QStringList segunda = DesembaralhaChave(chaveGravada(s, 62)).split('|');
        QCOMPARE(segunda[42], QStringLiteral("Nova observação."));
        // Nothing else changed.
        QCOMPARE(segunda.mid(0, 42), primeira.mid(0, 42));
        QCOMPARE(segunda.mid(43), primeira.mid(43));
    }

    void homologadaSemAlteracao() {
        EmissaoSessao s;
        semAvisoDeFaixa(s);
        // A bank 1 title on account 21 with charge type 41, issued against homologation 61.
        s.novoTitulo(100001, 1, 21, 41, "100.00");
        homologa(s, 61, 100001);
        const QString chave = chaveGravada(s, 61);
        QVERIFY(emite(s, 100001));
        // Two slips: one from homologa recording the key and one from this run.
        QCOMPARE(s.boletos(100001), 2);
        QCOMPARE(s.caixas.texts(), QStringList());
        QCOMPARE(divergencias(s), QStringList());
        // Homologated: the key no longer changes, and no history is written.
        QCOMPARE(chaveGravada(s, 61), chave);
        // The single history row is the one written while homologa issued in homologation.
        QCOMPARE(historicos(s, 100001), 1);
    }

    // A changed set-up refuses the slip and shows exactly what changed. The
    // correspondent cases issue through Bradesco account 22 for a Banco do
    // Brasil title, so the pair is account 22 with charge type 41.
    void alteracoes_data() {
        // When true the title is issued through a correspondent account, so the homologation row
        // checked is a new one for account 22 and charge type 41.
        QTest::addColumn<bool>("correspondente");
        QTest::addColumn<QString>("alteracao");
        QTest::addColumn<QStringList>("campos");
        QTest::newRow("observação")
            << false
            << "UPDATE korva_fin.banco SET observacao_boleto = 'Outra.' WHERE codigo_banco = 1"
            << QStringList{"Observação=Após o vencimento cobrar multa de <multa>% e juros de "
                           "<percentual mora diaria>% ao dia.>Outra."};
        // Points charge type 41 to a new portfolio, so both the portfolio and its printed form
        // diverge.
        QTest::newRow("carteira")
            << false
            << "INSERT INTO korva_fin.carteira (id_carteira, codigo_banco, carteira, descricao, "
               "carteira_impressao, especie_boleto, dias_protesto, tipo_cobranca) VALUES "
               "(100035, 1, '18', 'Vinculada', '18/027', 'DM', 0, 1); "
               "UPDATE korva_fin.especie_cobranca SET id_carteira = 100035 "
               "WHERE id_especie_cobranca = 41"
            << QStringList{"Carteira=17>18", "Carteira Boleto=17/019>18/027"};
        QTest::newRow("agência correspondente")
            << true
            << "UPDATE korva_fin.agencia SET codigo_agencia = '4321', digito_agencia = '9' "
               "WHERE sequencial_agencia = 12"
            << QStringList{"Agência Correspondente=1234>4321", "Dígito Agência Correspondente=5>9"};
        QTest::newRow("conta correspondente")
            << true
            << "UPDATE korva_fin.conta_corrente SET numero_conta = '99999', digito = '8' "
               "WHERE sequencial_conta_corrente = 22"
            << QStringList{"Conta Correspondente=12345>99999", "Dígito Conta Correspondente=1>8"};
    }
    void alteracoes() {
        QFETCH(bool, correspondente);
        QFETCH(QString, alteracao);
        QFETCH(QStringList, campos);
        EmissaoSessao s;
        semAvisoDeFaixa(s);
        int homologacao = 61;
        if (correspondente) {
            // A bank 1 title on account 21 whose correspondent is bank 237 account 22; the
            // inserted row 100001 puts that pair in homologation at version 1 so homologa can
            // record its key.
            s.novoTitulo(100001, 1, 21, 41, "100.00",
                         "banco_correspondente = 237, seq_conta_correspondente = 22");
            s.db().exec("INSERT INTO korva_fin.homologacao_boleto (id_homologacao_boleto, "
                        "sequencial_conta_corrente, id_especie_cobranca, homologado, "
                        "versao_chave_boleto) VALUES (100001, 22, 41, 0, 1)");
            homologacao = 100001;
        } else {
            s.novoTitulo(100001, 1, 21, 41, "100.00");
        }
        // The key is recorded with the set-up as it stands; the change applied next is what the
        // following run must detect.
        homologa(s, homologacao, 100001);
        s.db().exec(alteracao);

        QTemporaryDir pasta;
        PreviewCapturado preview(pasta.filePath("divergencias.pdf"));
        // A refused run returns false in the normal mode, shows kRecusa in an error box and opens
        // the divergence preview once.
        QVERIFY(!emite(s, 100001));
        QCOMPARE(s.caixas.texts(), QStringList{kRecusa});
        QCOMPARE(s.caixas.shown().first().kind, MessageKind::Error);
        QCOMPARE(preview.previews, 1);
        // Nothing stored for the title beyond the slip of the homologation.
        QCOMPARE(s.boletos(100001), 1);
        QStringList achadas = divergencias(s);
        // Both sides are sorted because only the set of divergences is asserted, not the order
        // they were written in.
        achadas.sort();
        campos.sort();
        QCOMPARE(achadas, campos);
        QCOMPARE(s.shell->abertos.size() + s.shell->impressos.size(), 1);
    }

    // The report a clerk sees: the pair in the header, one line per change.
    void relatorio() {
        // Two changes at once, so the report must hold two lines in label order.
        EmissaoSessao s;
        semAvisoDeFaixa(s);
        s.novoTitulo(100001, 1, 21, 41, "100.00");
        homologa(s, 61, 100001);
        s.db().exec("UPDATE korva_fin.banco SET observacao_boleto = 'Pagável em qualquer banco "
                    "até o vencimento. Após, multa de 2%.' WHERE codigo_banco = 1");
        s.db().exec("UPDATE korva_fin.conta_corrente SET codigo_empresa_banco = '7654321' "
                    "WHERE sequencial_conta_corrente = 21");

        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("divergencias.pdf");
        PreviewCapturado preview(pdf);
        QVERIFY(!emite(s, 100001));
        QCOMPARE(preview.previews, 1);
        // The preview's print button sent the report to the PDF exactly once before the preview
        // was closed, and the title read is the preview window's own.
        QCOMPARE(preview.impressoes, 1);
        QCOMPARE(preview.titulo, QStringLiteral("Visualização"));

        const QStringList paginas = pdfPages(pdf);
        QCOMPARE(paginas.size(), 1);
        const QString& p = paginas[0];
        const auto tem = [&p](const QString& padrao) {
            return p.contains(QRegularExpression(padrao));
        };
        QVERIFY2(tem("Divergências Homologação Boleto"), qPrintable(p));
        QVERIFY2(tem("Empresa:\\s+\\(01\\)Transportadora Rio Verde Ltda"), qPrintable(p));
        QVERIFY(tem("Banco:\\s+1 - Banco do Brasil S.A."));
        QVERIFY(tem("Agência:\\s+3073 - Rio Verde"));
        QVERIFY(tem("Conta Corrente:\\s+12345-6 - BB Rio Verde Cobrança"));
        QVERIFY(tem("Espécie Cobrança:\\s+41 - Boleto Banco do Brasil"));
        QVERIFY(tem("Campo Alterado\\s+Valor Antigo\\s+Valor Novo"));
        // Ordered by label; each value whole, wrapped in its column.
        QVERIFY(tem("Código Empresa Banco\\s+1234567\\s+7654321"));
        // "Código Empresa Banco" sorts before "Observação", so its line comes first.
        QVERIFY(p.indexOf("Código Empresa Banco") < p.indexOf("Observação"));
        // The observation wraps inside its column, which splits it in the page text; the raw
        // drawing-order text keeps the old and new values whole and next to each other.
        const QString bruto = textoBruto(pdf);
        QVERIFY2(bruto.contains("Observação Após o vencimento cobrar multa de <multa>% e juros de "
                                "<percentual mora diaria>% ao dia. Pagável em qualquer banco até o "
                                "vencimento. Após, multa de 2%."),
                 qPrintable(bruto));
        QVERIFY(tem("QUORVANE Software"));
        QVERIFY(tem("Usuário:\\s+\\S+"));
        // Only the shape of the emission stamp is checked, since it carries the time the report
        // ran.
        QVERIFY(tem("Emissão:\\s+\\d\\d/\\d\\d/\\d{4} \\d{1,2}:\\d\\d"));
        QVERIFY(tem("Página 1 de 1"));
    }

    // Keys that no longer split into the same fields: one field-count divergence.
    void quantidadeDeCampos_data() {
        // An empty contagem means the old and new counts are not asserted, only the count label.
        QTest::addColumn<QString>("alteracao");
        QTest::addColumn<QString>("contagem");
        QTest::newRow("barra na observação")
            << "UPDATE korva_fin.banco SET observacao_boleto = 'Banco | agência' "
               "WHERE codigo_banco = 1"
            << "57>58";
        // Swapping the scrambling key makes the stored key unscramble into a different split, so
        // the counts it yields are left unchecked.
        QTest::newRow("chave de embaralhamento trocada")
            << "UPDATE korva.config_korva SET chave_embaralhamento = "
               "'Zq8Wv3Nt6Yb1Ld4Hs7Kp0Rx2Mc5Fg9Ja-Eu=Oi+Ty.Pn,Qw'"
            << QString();
        // A null stored key counts as 0 fields, against 57 for the current key.
        QTest::newRow("nunca gravada")
            << "UPDATE korva_fin.homologacao_boleto SET chave_boleto = NULL "
               "WHERE id_homologacao_boleto = 61"
            << "0>57";
    }
    void quantidadeDeCampos() {
        QFETCH(QString, alteracao);
        QFETCH(QString, contagem);
        EmissaoSessao s;
        semAvisoDeFaixa(s);
        s.novoTitulo(100001, 1, 21, 41, "100.00");
        homologa(s, 61, 100001);
        s.db().exec(alteracao);
        QTemporaryDir pasta;
        PreviewCapturado preview(pasta.filePath("divergencias.pdf"));
        QVERIFY(!emite(s, 100001));
        // The count message comes first, then the refusal, and the first box is titled as an
        // error.
        QCOMPARE(s.caixas.texts(), (QStringList{kQuantidade, kRecusa}));
        QCOMPARE(s.caixas.shown().first().title, QStringLiteral(".:: Erro ::."));
        QCOMPARE(preview.previews, 1);
        QCOMPARE(s.boletos(100001), 1);
        const QStringList achadas = divergencias(s);
        QCOMPARE(achadas.size(), 1);
        QVERIFY2(achadas[0].startsWith("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE="),
                 qPrintable(achadas[0]));
        if (!contagem.isEmpty())
            QVERIFY2(achadas[0].endsWith("=" + contagem), qPrintable(achadas[0]));
    }

    // The key and its history are written together or not at all, and the
    // title gets no slip.
    void erroNoBanco() {
        EmissaoSessao s;
        semAvisoDeFaixa(s);
        s.novoTitulo(100001, 237, 22, 42, "100.00");
        // NOT VALID leaves existing rows alone; the check only rejects new type 'B' history rows,
        // so the history write fails during the run.
        s.db().exec("ALTER TABLE korva_fin.historico_homologacao ADD CONSTRAINT sem_historico "
                    "CHECK (tipo <> 'B') NOT VALID");
        // The failure escapes as an exception: no slip is stored and no box is shown.
        QVERIFY_THROWS_EXCEPTION(std::exception, emite(s, 100001));
        QCOMPARE(s.boletos(100001), 0);
        // Pair 62 keeps homologado and the key null, so the key write was undone together with the
        // failed history write.
        QCOMPARE(s.valor("SELECT concat_ws('/', coalesce(homologado::text, 'nulo'), "
                         "coalesce(chave_boleto, 'nula')) FROM korva_fin.homologacao_boleto "
                         "WHERE id_homologacao_boleto = 62")
                     .toString(),
                 QStringLiteral("nulo/nula"));
        QCOMPARE(s.caixas.texts(), QStringList());
    }

    // In the exception mode the refusal is raised; the divergences stay for the caller.
    void modoExcecao() {
        EmissaoSessao s;
        semAvisoDeFaixa(s);
        s.novoTitulo(100001, 1, 21, 41, "100.00");
        homologa(s, 61, 100001);
        s.db().exec(
            "UPDATE korva_fin.banco SET observacao_boleto = 'Outra.' WHERE codigo_banco = 1");
        // Passing true sets ImpressaoBoletoPelaTelaTituloReceber, so the refusal arrives as
        // ERecusaBoleto carrying kRecusa instead of a message box.
        try {
            emite(s, 100001, true);
            // Reached only when emite returns without throwing.
            QFAIL("the slip was not refused");
        } catch (const ERecusaBoleto& e) {
            QCOMPARE(QString::fromUtf8(e.what()), kRecusa);
        }
        // Only homologa's slip is stored, and the single divergence is left in the table for the
        // caller to report.
        QCOMPARE(s.boletos(100001), 1);
        QCOMPARE(divergencias(s).size(), 1);
        QCOMPARE(s.caixas.texts(), QStringList());
    }

    // Two clerks at once: each sees and empties only the divergences of its session.
    void duasSessoes() {
        EmissaoSessao s;
        semAvisoDeFaixa(s);
        s.novoTitulo(100001, 1, 21, 41, "100.00");
        homologa(s, 61, 100001);
        s.db().exec(
            "UPDATE korva_fin.banco SET observacao_boleto = 'Outra.' WHERE codigo_banco = 1");
        // A second connection set to company 1 writes a divergence for another pair, account 23
        // with charge type 43, before this session runs its check.
        QSqlDatabase outra = s.db().openSession("outra");
        QSqlQuery(outra).exec("SELECT pkg_korva.set_empresa(1)");
        THomologacaoBoleto h;
        h.sequencial_conta_corrente = 23;
        h.Id_especie_cobranca = 43;
        h.Sequencial_titulo_receber = 100001;
        GravaDivergencia(outra, h, {"Carteira", "109", "110"});

        QTemporaryDir pasta;
        PreviewCapturado preview(pasta.filePath("divergencias.pdf"));
        // The refused run empties and rewrites this session's divergences only.
        QVERIFY(!emite(s, 100001));
        QCOMPARE(preview.previews, 1);
        // This session's check emptied its own list, not the other one's.
        QVERIFY(ExisteDivergenciaHomologacao(outra));
        QCOMPARE(divergencias(s).size(), 1);
        // The report's query reads the same session-scoped rows: one line, the observation,
        // without the other session's portfolio line.
        TF_Rel_DivergenciaHomologacao relatorio;
        relatorio.Q_DivergenciaHomologacaoBoleto->open();
        QCOMPARE(relatorio.Q_DivergenciaHomologacaoBoleto->recordCount(), 1);
        QCOMPARE(relatorio.Q_DivergenciaHomologacaoBoleto->fieldByName("CAMPO_ALTERADO").asString(),
                 QStringLiteral("Observação"));

        // Clearing the other session leaves this session's row in place.
        LimpaDivergencias(outra);
        QVERIFY(!ExisteDivergenciaHomologacao(outra));
        QVERIFY(ExisteDivergenciaHomologacao(s.db().database()));
    }
};

QTEST_MAIN(TestValidacaoHomologacao)
#include "tst_validacaohomologacao.moc"

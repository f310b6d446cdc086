// The homologation on the demonstration data: the keys the demo records for
// its homologated accounts are those the module makes of the demo's set-up,
// and a clerk who presses "Boleto" after the portfolio of a homologated
// account changed is refused and shown exactly what changed.

#include "faturatela.h"
#include "homologacaoapoio.h"
#include "pdftext.h"

#include "boleto/homologation/chavehomologacao.h"
#include "boleto/homologation/recusahomologacao.h"
#include "boleto/issuance/emissaoboletofatura.h"
#include "invoicing/faturactedetalhe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUuid>

namespace {

const QString kRecusa = QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a "
                                       "parametrização homologada foi alterada!");

void apaga(const QString& banco) {
    QProcess p;
    p.start("psql", {"-X", "-q", "-d", "postgres", "-c",
                     "DROP DATABASE IF EXISTS " + banco + " WITH (FORCE)"});
    p.waitForFinished(120000);
}

} // namespace

class TestHomologacaoDemo : public QObject {
    Q_OBJECT

    QString m_demo;

private slots:
    void initTestCase() {
        m_demo = "korva_demo_" + QUuid::createUuid().toString(QUuid::Id128).left(12);
        QProcess build;
        build.start(QStringLiteral(KORVA_SOURCE_DIR "/scripts/db-build"), {m_demo, "demo"});
        QVERIFY(build.waitForFinished(240000));
        QVERIFY2(build.exitCode() == 0, build.readAllStandardError().constData());
        // Every test database of this test is a copy of the demo.
        qputenv("KORVA_TEST_TEMPLATE", m_demo.toUtf8());
        InstalaValidacaoHomologacao();
    }
    void cleanupTestCase() {
        TF_eDocImpressaoBoleto::setValidacaoHomologacao({});
        if (!m_demo.isEmpty())
            apaga(m_demo);
    }

    // Each homologated pair's demo key unscrambles into what a slip of the
    // pair records today (issued for an open title of the account's company,
    // put on the pair). On a change of the demo's set-up the message gives
    // the key text to record in db/demo.
    void chavesGravadas() {
        EmissaoSessao s;
        // No range warning in the way; the counters are not part of the key.
        s.db().exec("UPDATE korva_fin.conta_corrente SET numero_boleto = nosso_numero_ini");
        QSqlQuery pares(s.db().database());
        QVERIFY(pares.exec(
            "SELECT h.id_homologacao_boleto, h.chave_boleto, h.sequencial_conta_corrente, "
            "       h.id_especie_cobranca, e.codigo_banco, "
            "       (SELECT min(t.sequencial_titulo_receber) FROM korva_fin.titulo_receber t "
            "         WHERE t.data_baixa IS NULL AND t.codigo_empresa = cc.codigo_empresa "
            "           AND t.seq_conta_correspondente IS NULL) "
            "  FROM korva_fin.homologacao_boleto h "
            "  JOIN korva_fin.especie_cobranca e USING (id_especie_cobranca) "
            "  JOIN korva_fin.conta_corrente cc USING (sequencial_conta_corrente) "
            " WHERE h.homologado <> 0 ORDER BY h.id_homologacao_boleto"));
        int verificados = 0;
        QStringList diferentes;
        while (pares.next()) {
            const int id = pares.value(0).toInt();
            const int titulo = pares.value(5).toInt();
            QVERIFY2(titulo > 0,
                     qPrintable(QStringLiteral("no open title for homologation %1").arg(id)));
            s.db().exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET codigo_banco = %1, "
                                       "sequencial_conta_corrente = %2, id_especie_cobranca = %3 "
                                       "WHERE sequencial_titulo_receber = %4")
                            .arg(pares.value(4).toInt())
                            .arg(pares.value(2).toInt())
                            .arg(pares.value(3).toInt())
                            .arg(titulo));
            const QString demo = DesembaralhaChave(pares.value(1).toString());
            // The set-up of today, as a slip issued in homologation records it.
            homologa(s, id, titulo);
            const QString atual = DesembaralhaChave(
                s.valor(QStringLiteral("SELECT chave_boleto FROM korva_fin.homologacao_boleto "
                                       "WHERE id_homologacao_boleto = %1")
                            .arg(id))
                    .toString());
            if (demo != atual) {
                diferentes << QString::number(id);
                qWarning().noquote()
                    << QStringLiteral("(%1, '%2')").arg(id).arg(QString(atual).replace("'", "''"));
            }
            ++verificados;
        }
        QVERIFY2(diferentes.isEmpty(),
                 qPrintable("the demo's keys of homologations " + diferentes.join(", ") +
                            " differ from its set-up (the keys of today are in the warnings)"));
        QCOMPARE(verificados, 8);
    }

    // The clerk's road: the portfolio of a homologated account is changed,
    // "Boleto" on its closed invoice refuses and the report lists the change.
    void carteiraAlterada() {
        FaturaTela t(1);
        InstalaEmissaoBoletoFatura();
        // A closed invoice of Banco do Brasil (account 101, charge type 1) whose
        // title is open and has no slip yet.
        const qint64 fatura =
            t.valor(
                 "SELECT min(f.id_cte_fatura) FROM korva_fis.cte_fatura f WHERE f.situacao = 'F' "
                 "AND f.sequencial_conta_corrente = 101 AND f.id_especie_cobranca = 1 "
                 "AND NOT EXISTS (SELECT 1 FROM korva_fin.titulo_receber_boleto b "
                 "WHERE b.sequencial_titulo_receber = f.sequencial_titulo_convertido) "
                 "AND EXISTS (SELECT 1 FROM korva_fin.titulo_receber t WHERE t.data_baixa IS NULL "
                 "AND t.sequencial_titulo_receber = f.sequencial_titulo_convertido)")
                .toLongLong();
        QVERIFY(fatura > 0);
        t.db().exec("UPDATE korva_fin.especie_cobranca SET id_carteira = "
                    "(SELECT id_carteira FROM korva_fin.carteira WHERE codigo_banco = 1 "
                    "AND carteira = '18') WHERE id_especie_cobranca = 1");

        QTemporaryDir pasta;
        const QString pdf = pasta.filePath("divergencias.pdf");
        int previews = 0;
        t.pesquisaTodas();
        t.posiciona(fatura);
        naProximaJanela<TF_FaturaCTeDetalhe>([&](TF_FaturaCTeDetalhe* d) {
            PreviewCapturado preview(pdf);
            d->findChild<QAbstractButton*>("btnBoleto")->click();
            previews = preview.previews;
            t.caixas.then(QMessageBox::No);
            d->findChild<QAbstractButton*>("B_Sair")->click();
        });
        t.clica("B_Altera");

        QCOMPARE(t.erros, QStringList());
        QVERIFY2(t.caixas.texts().contains(kRecusa), qPrintable(t.caixas.texts().join('\n')));
        QCOMPARE(previews, 1);
        QCOMPARE(
            t.valor(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber_boleto b "
                                   "JOIN korva_fis.cte_fatura f ON f.sequencial_titulo_convertido "
                                   "= b.sequencial_titulo_receber WHERE f.id_cte_fatura = %1")
                        .arg(fatura))
                .toInt(),
            0);
        const QStringList paginas = pdfPages(pdf);
        QCOMPARE(paginas.size(), 1);
        const QString& p = paginas[0];
        QVERIFY2(p.contains(QRegularExpression("Banco:\\s+1 - BANCO DO BRASIL S.A.")),
                 qPrintable(p));
        QVERIFY(
            p.contains(QRegularExpression("Conta Corrente:\\s+45321-7 - BB MARINGÁ - COBRANÇA")));
        // Exactly one line under the column heads: the portfolio.
        const QString linhas = p.section("Valor Novo", 1).section("QUORVANE Software", 0, 0);
        const QStringList detalhe = linhas.split('\n', Qt::SkipEmptyParts);
        QStringList preenchidas;
        for (const QString& l : detalhe)
            if (!l.trimmed().isEmpty())
                preenchidas << l.simplified();
        QCOMPARE(preenchidas.join(" / "), QStringLiteral("Carteira 17 18"));
        TF_FaturaCTeDetalhe::setEmissaoBoleto({});
    }
};

QTEST_MAIN(TestHomologacaoDemo)
#include "tst_homologacaodemo.moc"

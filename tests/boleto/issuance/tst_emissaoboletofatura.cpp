// The invoice detail screen's "Boleto" button with the issuance installed, as
// a clerk uses it: the closed invoice's slip is generated, stored and opened,
// and pressing again shows the same stored slip.

#include "emissaoapoio.h"
#include "faturatela.h"
#include "leiturapdf.h"

#include "boleto/banks/codigobarras.h"
#include "boleto/issuance/emissaoboletofatura.h"
#include "invoicing/faturactedetalhe.h"

#include <QAbstractButton>

// Drives the invoice screen through FaturaTela instead of an EmissaoSessao, so it swaps the
// desktop shell and removes the installed issuance itself.
class TestEmissaoBoletoFatura : public QObject {
    Q_OBJECT

private slots:
    void boletoDaFatura() {
        // Installs a recording shell and keeps the previous one. Both are put back at the end, so
        // later tests get the real shell again.
        auto shell = std::make_unique<ShellGravador>();
        ShellGravador* gravador = shell.get();
        auto shellAnterior = setDesktopShell(std::move(shell));
        // The clerk views documents instead of printing them.
        FaturaTela t(1, {"INSERT INTO korva_rh.funcionario (id_funcionario, nome, username, "
                         "codigo_empresa, modo_emissao_documento_edoc) "
                         "VALUES (99, 'Clerk', current_user, 1, 'V')"});
        // Hooks the slip issuance into the invoice detail screen. setEmissaoBoleto({}) at the end
        // removes it again.
        InstalaEmissaoBoletoFatura();

        // One press as a clerk does it: search, select invoice 9002, open its detail with
        // B_Altera, press Boleto, answer No to the next box, then close. The handler is registered
        // before B_Altera because the detail screen is modal.
        auto pressionaBoleto = [&] {
            t.pesquisaTodas();
            t.posiciona(9002);
            naProximaJanela<TF_FaturaCTeDetalhe>([&](TF_FaturaCTeDetalhe* d) {
                d->findChild<QAbstractButton*>("btnBoleto")->click();
                t.caixas.then(QMessageBox::No);
                d->findChild<QAbstractButton*>("B_Sair")->click();
            });
            t.clica("B_Altera");
        };

        pressionaBoleto();
        QCOMPARE(t.erros, QStringList());
        QCOMPARE(t.valor("SELECT count(*) FROM korva_fin.titulo_receber_boleto "
                         "WHERE sequencial_titulo_receber = 8001")
                     .toInt(),
                 1);
        QCOMPARE(t.valor("SELECT origem FROM korva_fin.titulo_receber_boleto "
                         "WHERE sequencial_titulo_receber = 8001")
                     .toString(),
                 QStringLiteral("M"));
        // The clerk's document mode is 'V', so the slip is opened for viewing and never printed.
        QCOMPARE(gravador->abertos.size(), 1);
        QCOMPARE(gravador->impressos.size(), 0);
        const QString linha = t.valor("SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber "
                                      "WHERE sequencial_titulo_receber = 8001")
                                  .toString();
        QVERIFY(!linha.isEmpty());
        const QString aberto = gravador->abertos.first();
        QVERIFY2(leiturapdf::texto(aberto).contains(linha), qPrintable(aberto));
        // The PDF holds exactly one interleaved 2 of 5 barcode, and its digits rebuild the same
        // digitable line that is stored on the title.
        const QStringList barras = leiturapdf::codigosDoTipo(aberto, "I2/5");
        QCOMPARE(barras.size(), 1);
        QCOMPARE(QString::fromStdString(
                     korva::boleto::montarLinhaDigitavel(barras.first().toStdString()).str()),
                 linha);

        // Again: the stored slip is shown, nothing is generated.
        pressionaBoleto();
        QCOMPARE(t.erros, QStringList());
        // The second press still leaves one stored slip, so nothing was generated again. The shell
        // opened a second time, showing that stored slip.
        QCOMPARE(t.valor("SELECT count(*) FROM korva_fin.titulo_receber_boleto "
                         "WHERE sequencial_titulo_receber = 8001")
                     .toInt(),
                 1);
        QCOMPARE(gravador->abertos.size(), 2);
        QVERIFY(leiturapdf::texto(gravador->abertos.last()).contains(linha));

        TF_FaturaCTeDetalhe::setEmissaoBoleto({});
        setDesktopShell(std::move(shellAnterior));
    }
};

QTEST_MAIN(TestEmissaoBoletoFatura)
#include "tst_emissaoboletofatura.moc"

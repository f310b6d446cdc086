// Pictures of the invoicing screens on the test fixture, for looking at them
// (not a test; built on demand): KORVA_SCREENSHOTS=<folder> invoicing_screenshots
// writes the list, an open and a closed invoice and the CT-e selection.
#include "support/faturatela.h"

#include "invoicing/faturactedetalhe.h"
#include "invoicing/faturactedetalhecte.h"

#include <QDir>

namespace {

void salva(QWidget* janela, const QString& nome) {
    // Views lay themselves out on the next turns of the event loop.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString pasta = qEnvironmentVariable("KORVA_SCREENSHOTS", QDir::currentPath());
    QVERIFY(janela->grab().save(QDir(pasta).filePath(nome + ".png")));
}

void fecha(QWidget* janela) {
    janela->findChild<QAbstractButton*>(QStringLiteral("B_Sair"))->click();
}

} // namespace

class Screenshots : public QObject {
    Q_OBJECT
private slots:
    void telas() {
        FaturaTela t;
        t.pesquisaTodas();
        salva(t.lista, "lista");

        t.posiciona(9001);
        naProximaJanela<TF_FaturaCTeDetalhe>([&](TF_FaturaCTeDetalhe* d) {
            salva(d, "fatura-aberta");
            naProximaJanela<TF_FaturaCTeDetalheCTe>([&](TF_FaturaCTeDetalheCTe* s) {
                salva(s, "selecao-cte");
                fecha(s);
            });
            d->findChild<QAbstractButton*>(QStringLiteral("B_AdicionaCte"))->click();
            fecha(d);
        });
        t.clica(QStringLiteral("B_Altera"));

        t.posiciona(9005);
        naProximaJanela<TF_FaturaCTeDetalhe>([&](TF_FaturaCTeDetalhe* d) {
            salva(d, "fatura-fechada");
            fecha(d);
        });
        t.clica(QStringLiteral("B_Altera"));
    }
};

QTEST_MAIN(Screenshots)
#include "screenshots.moc"

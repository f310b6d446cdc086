// Pictures of the invoicing screens on the test fixture, for looking at them
// (not a test; built on demand): KORVA_SCREENSHOTS=<folder> invoicing_screenshots
// writes the list, the customer lookup, the filter, an open and a closed
// invoice and the CT-e selection, each in Portuguese, Spanish and English
// (names end in -pt, -es, -en). scripts/screenshots runs it.
#include "support/faturatela.h"

#include "invoicing/faturactedetalhe.h"
#include "invoicing/faturactedetalhecte.h"

#include "framework/filter/filtroglobal2.h"
#include "module/datamodule.h"

#include <QDir>

namespace {

QString g_sufixo;

void salva(QWidget* janela, const QString& nome) {
    // Views lay themselves out on the next turns of the event loop.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString pasta = qEnvironmentVariable("KORVA_SCREENSHOTS", QDir::currentPath());
    QVERIFY(janela->grab().save(QDir(pasta).filePath(nome + g_sufixo + ".png")));
}

void fecha(QWidget* janela, const char* botao = "B_Sair") {
    janela->findChild<QAbstractButton*>(QString::fromLatin1(botao))->click();
}

} // namespace

class Screenshots : public QObject {
    Q_OBJECT
private slots:
    void telas_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("sufixo");
        QTest::newRow("pt") << 1 << "-pt";
        QTest::newRow("es") << 2 << "-es";
        QTest::newRow("en") << 3 << "-en";
    }
    void telas() {
        QFETCH(int, idioma);
        QFETCH(QString, sufixo);
        g_sufixo = sufixo;
        FaturaTela t;
        DataModule_Library->setLanguage(idioma);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        t.pesquisaTodas();
        salva(t.lista, "lista");

        naProximaJanela<TF_PesquisaGlobal5>([](TF_PesquisaGlobal5* p) {
            salva(p, "pesquisa-tomador");
            fecha(p, "B_Cancela");
        });
        QTest::keyClick(t.w<QWidget>(QStringLiteral("edtEmitente")), Qt::Key_F3);

        naProximaJanela<TF_FiltroGlobal2>([](TF_FiltroGlobal2* f) {
            f->findChild<QAbstractButton*>(QStringLiteral("nbInsert"))->click();
            salva(f, "filtro");
            fecha(f, "B_Cancela");
        });
        t.clica(QStringLiteral("B_Filtro"));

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
        DataModule_Library->setLanguage(1);
    }
};

QTEST_MAIN(Screenshots)
#include "screenshots.moc"

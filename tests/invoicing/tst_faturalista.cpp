// The invoice list driven as a user drives it, on the shared fixture:
// searching, the customer field, creating, changing and deleting through the
// detail, ticking invoices and handing them to print.
#include "support/faturatela.h"

#include "invoicing/faturactedetalhe.h"

#include "framework/data/dbdateedit.h"
#include "framework/data/dbgrid.h"
#include "framework/data/dblookupcombobox.h"

#include <QCheckBox>
#include <QLabel>

class TestFaturaLista : public QObject {
    Q_OBJECT

    // Checks the status boxes by the letters given and searches.
    static void situacoes(FaturaTela& t, const QString& letras)
    {
        t.w<QCheckBox>("cbAbertas")->setChecked(letras.contains('A'));
        t.w<QCheckBox>("cbFechadas")->setChecked(letras.contains('F'));
        t.w<QCheckBox>("cbcanceladas")->setChecked(letras.contains('C'));
    }

private slots:
    void abreVaziaComAbertas()
    {
        FaturaTela t;
        QVERIFY(t.faturas().isEmpty());
        QVERIFY(t.w<QCheckBox>("cbAbertas")->isChecked());
        QCOMPARE(t.w<TDBLookupComboBox>("dblEmpresa")->KeyValue().toInt(), 1);
        QVERIFY(!t.w<TDBDateEdit>("edtDataInicial")->isEnabled());
        QCOMPARE(t.lista->windowTitle(), QString("Fatura CTe"));
    }

    void pesquisa_data()
    {
        QTest::addColumn<QString>("letras");
        QTest::addColumn<bool>("periodo");
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<IdList>("faturas");
        const QString semDatas = "Período inicial e/ou final inválido !";
        QTest::newRow("open") << "A" << false << "" << "" << "" << IdList{9001};
        QTest::newRow("every status") << "AFC" << false << "" << "" << ""
                                      << IdList{9001, 9002, 9003, 9005};
        QTest::newRow("no status") << "" << false << "" << ""
                                   << "Selecione pelo menos uma situação!" << IdList{};
        QTest::newRow("one day") << "AFC" << true << "01/04/2025" << "01/04/2025" << ""
                                 << IdList{9001, 9002};
        QTest::newRow("empty start") << "AFC" << true << "" << "01/04/2025" << semDatas << IdList{};
        QTest::newRow("end before start")
            << "AFC" << true << "02/04/2025" << "01/04/2025"
            << "Período inicial não pode ser maior que o final !" << IdList{};
    }
    void pesquisa()
    {
        QFETCH(QString, letras);
        QFETCH(bool, periodo);
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, mensagem);
        QFETCH(IdList, faturas);
        FaturaTela t;
        situacoes(t, letras);
        if (periodo) {
            t.clica("ckbPeriodo");
            t.w<TDBDateEdit>("edtDataInicial")->setText(inicio);
            t.w<TDBDateEdit>("edtDataFinal")->setText(fim);
        }
        t.clica("B_Localiza");
        QCOMPARE(t.caixas.texts(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        QCOMPARE(t.faturas(), faturas);
        if (!mensagem.isEmpty()) {
            const QString foco = letras.isEmpty() ? "cbAbertas" : "edtDataInicial";
            QCOMPARE(QApplication::focusWidget(), t.w<QWidget>(foco));
        }
    }

    // The customer field holds the code users know; the list filters by the
    // customer's key (codes and keys differ in the fixture).
    void tomadorPorCodigo()
    {
        FaturaTela t;
        situacoes(t, "AFC");
        t.informaTomador("501");
        QCOMPARE(t.w<QLabel>("lblEmitenteNome")->text(), QString("Agropecuária Vale do Sol S/A"));
        QCOMPARE(t.faturas(), (IdList{9001, 9003}));
        QVERIFY(t.erros.isEmpty());
    }

    void tomadorDesconhecidoNaoPesquisa()
    {
        FaturaTela t;
        situacoes(t, "AFC");
        t.informaTomador("501");
        t.informaTomador("999");
        QVERIFY(t.w<QLabel>("lblEmitenteNome")->text().isEmpty());
        QCOMPARE(t.faturas(), (IdList{9001, 9003}));
    }

    void tomadorInativo()
    {
        FaturaTela t;
        t.informaTomador("505");
        QCOMPARE(t.caixas.texts(), QStringList{"Atenção! Esse Tomador encontra-se inativado no "
                                               "Sistema. Verificar o Cadastro de Entidades! "});
        QCOMPARE(t.caixas.shown().first().kind, MessageKind::Error);
        QTRY_COMPARE(QApplication::focusWidget(), t.w<QWidget>("edtEmitente"));
        QVERIFY(t.faturas().isEmpty());
    }

    void trocaDeEmpresaPropoeOEmitente()
    {
        FaturaTela t;
        auto* empresa = t.w<TDBLookupComboBox>("dblEmpresa");
        empresa->setKeyValue(2);
        t.lista->dblEmpresaCloseUp();
        QCOMPARE(t.w<TNumEdit>("edtEmitente")->Value(), 602.0);
        QCOMPARE(t.w<QLabel>("lblEmitenteNome")->text(), QString("Rio Verde Logística Ltda"));
        QVERIFY(t.faturas().isEmpty());
    }

    void novaRecusada_data()
    {
        QTest::addColumn<int>("empresa");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no customer") << 1 << "" << "Atenção! Informe o Tomador!";
        QTest::newRow("unknown customer") << 1 << "999" << "Atenção! Informe o Tomador!";
        QTest::newRow("no charge instruction")
            << 3 << "503" << "Instrução de fatura não parametrizada em:\nParametros de Vendas aba Frete aba CTE!";
    }
    void novaRecusada()
    {
        QFETCH(int, empresa);
        QFETCH(QString, codigo);
        QFETCH(QString, mensagem);
        FaturaTela t(empresa);
        if (!codigo.isEmpty())
            t.informaTomador(codigo);
        t.caixas.clear();
        const QVariant antes = t.valor("SELECT last_value FROM korva_fis.sq_cte_fatura");
        t.clica("B_Novo");
        QCOMPARE(t.caixas.texts(), QStringList{mensagem});
        QVERIFY(!F_FaturaCTeDetalhe->isVisible());
        QCOMPARE(t.lista->MainTable->state(), DataSetState::Browse);
        QCOMPARE(t.valor("SELECT last_value FROM korva_fis.sq_cte_fatura"), antes);
    }
};

QTEST_MAIN(TestFaturaLista)
#include "tst_faturalista.moc"

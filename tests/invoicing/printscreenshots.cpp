// Pictures of the printed reports, for looking at them (not a test; built on
// demand): KORVA_SCREENSHOTS=<folder> invoicing_print_screenshots writes the
// automatic listing of a list screen in its preview (listagem-preview.png),
// the preview of three invoices (one cancelled) printed from the invoice list
// at page width and at 100 % (fatura-preview-largura.png,
// fatura-preview-100.png) and the printed invoices' PDF (fatura.pdf), which
// scripts/screenshots turns into page pictures. scripts/screenshots runs it.
#include "support/faturaimpressaocasos.h"
#include "support/faturatela.h"

#include "invoicing/faturacteimpressao.h"

#include "framework/data/dbgrid.h"
#include "framework/report/preview.h"
#include "framework/report/reportdocument.h"
#include "framework/report/reportoutput.h"
#include "framework/report/reportservices.h"
#include "framework/report/reportviewer.h"
#include "framework/ui/entrygrid5.h"

#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QScopeGuard>
#include <QToolButton>

namespace {

QString pasta() {
    return qEnvironmentVariable("KORVA_SCREENSHOTS", QDir::currentPath());
}

void salva(QWidget* janela, const QString& nome) {
    // The viewer lays its page out on the next turns of the event loop.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    QVERIFY(janela->grab().save(QDir(pasta()).filePath(nome + ".png")));
}

void clica(QWidget* janela, const char* botao) {
    janela->findChild<QToolButton*>(QString::fromLatin1(botao))->click();
}

// A company logo as a clerk's company would have one.
QImage logotipo() {
    QImage logo(600, 400, QImage::Format_ARGB32);
    logo.fill(Qt::transparent);
    QPainter p(&logo);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(20, 70, 140));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(20, 60, 560, 280), 40, 40);
    p.setPen(Qt::white);
    QFont fonte("Liberation Sans");
    fonte.setPixelSize(110);
    fonte.setBold(true);
    p.setFont(fonte);
    p.drawText(QRectF(20, 60, 560, 200), Qt::AlignCenter, "KORVA");
    fonte.setPixelSize(48);
    p.setFont(fonte);
    p.drawText(QRectF(20, 230, 560, 90), Qt::AlignCenter, "TRANSPORTES");
    return logo;
}

// A modal window left open by a failed check would keep its exec() running
// for ever: the window is closed on every way out.
auto fechaAoSair(QWidget* janela) {
    return qScopeGuard([janela] { janela->close(); });
}

// The preview as the user first sees it (page width), then at 100 %.
void fotografaPreviewDaFatura(QWidget* w) {
    const auto fecha = fechaAoSair(w);
    auto* preview = qobject_cast<TF_Preview*>(w);
    QVERIFY(preview);
    salva(preview, "fatura-preview-largura");
    preview->findChild<QComboBox*>("AdrockComboBox1")->setCurrentIndex(TF_Preview::TamanhoNormal);
    salva(preview, "fatura-preview-100");
}

// A list screen of the company's CT-e with more columns than a portrait
// page holds.
class ListaCte : public TF_EntryGrid5 {
public:
    ListaCte() {
        setWindowTitle("CT-e");
        resize(1200, 500);
        MainTable->setSql(QStringList{
            "SELECT * FROM (SELECT c.numero_documento, c.serie, c.data_emissao,",
            "  c.remetente_cidade || '/' || c.remetente_uf AS origem,",
            "  c.recebedor_cidade || '/' || c.recebedor_uf AS destino, tom.nome AS tomador,",
            "  c.produto_predominante, c.valor_prestacao_servico_total, c.icms_valor,",
            "  c.valor_prestacao_serv_receber, c.situacao",
            "  FROM korva_fis.cte c LEFT JOIN korva_ven.entidade tom",
            "    ON tom.id_entidade = c.id_tomador) t", "/* Clausula ORDER BY */",
            "ORDER BY data_emissao, numero_documento"});
        auto* grid = new TDBGrid;
        grid->setDataSet(MainTable);
        const QList<std::tuple<QString, QString, int>> colunas{
            {"NUMERO_DOCUMENTO", "Documento", 80},
            {"SERIE", "Série", 45},
            {"DATA_EMISSAO", "Emissão", 110},
            {"ORIGEM", "Origem", 150},
            {"DESTINO", "Destino", 150},
            {"TOMADOR", "Tomador", 220},
            {"PRODUTO_PREDOMINANTE", "Produto", 130},
            {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor Serviço", 100},
            {"ICMS_VALOR", "ICMS", 80},
            {"VALOR_PRESTACAO_SERV_RECEBER", "Valor a Receber", 110},
            {"SITUACAO", "Situação", 60}};
        for (const auto& [campo, titulo, largura] : colunas) {
            TGridColumn c;
            c.fieldName = campo;
            c.caption = titulo;
            c.width = largura;
            grid->addColumn(c);
        }
        cxGridTV = grid;
        setClientWidget(grid);
    }
};

} // namespace

class PrintScreenshots : public QObject {
    Q_OBJECT
private slots:
    void listagem() {
        const auto logoAnterior = setCompanyLogoProvider(&logotipo);
        FaturaTela t;
        ListaCte lista;
        lista.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lista));
        bool mostrada = false;
        onNextModal([&](QWidget* w) {
            const auto fecha = fechaAoSair(w);
            auto* preview = qobject_cast<TF_Preview*>(w);
            QVERIFY(preview);
            salva(preview, "listagem-preview");
            mostrada = preview->viewer()->pageCount() > 0;
        });
        clica(&lista, "B_Print");
        QVERIFY(mostrada);
        setCompanyLogoProvider(logoAnterior);
    }

    void fatura() {
        const auto logoAnterior = setCompanyLogoProvider(&logotipo);
        const QString pdf = QDir(pasta()).filePath("fatura.pdf");
        const auto impressoraAnterior = setReportPrinter([&](TReport& r, const TReportDocument* d) {
            if (d)
                writeDocumentToPdf(*d, pdf);
            else
                renderReportToPdf(r, pdf);
        });
        const auto impressaoAnterior =
            TF_Fatura_CTe::setImpressaoFatura(&TF_Fatura_Cte_Impressao::Executa);

        FaturaTela t(1, kCasosImpressao);
        t.pesquisaTodas();
        for (qint64 id : {9001, 9003, 100001}) {
            t.posiciona(id);
            t.lista->MainTable->edit();
            t.lista->MainTable->fieldByName("SEL").setValue(1);
            t.lista->MainTable->post();
        }
        bool impressa = false;
        naProximaJanela<TF_Fatura_Cte_Impressao>([&](TF_Fatura_Cte_Impressao* janela) {
            const auto fecha = fechaAoSair(janela);
            onNextModal(&fotografaPreviewDaFatura);
            clica(janela, "B_Visualiza");
            clica(janela, "B_Imprime");
            impressa = true;
        });
        t.clica("B_Print");
        QCOMPARE(t.erros, QStringList());
        QVERIFY(impressa);

        TF_Fatura_CTe::setImpressaoFatura(impressaoAnterior);
        setReportPrinter(impressoraAnterior);
        setCompanyLogoProvider(logoAnterior);
    }
};

QTEST_MAIN(PrintScreenshots)
#include "printscreenshots.moc"

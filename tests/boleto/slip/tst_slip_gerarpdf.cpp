/*
 * Checks GerarPDF: the file name it builds, where the file is written and with what permissions,
 * the instruction lines it returns, and whether the result is only written, printed or opened. A
 * recording shell counts open and print calls. A refused title must leave no file, no printing and
 * the caller's lines untouched.
 */
#include "dadosteste.h"
#include "leiturapdf.h"

#include "boleto/banks/erroboleto.h"
#include "boleto/slip/gerarpdf.h"
#include "module/desktopshell.h"
#include "module/fileroutines.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace korva::boleto;

namespace {

// Records each path opened or printed and reports success, so tests can count both.
class RecordingShell : public DesktopShell {
public:
    QStringList opened, printed;
    bool open(const QString& path) override {
        opened << path;
        return true;
    }
    bool print(const QString& path) override {
        printed << path;
        return true;
    }
};

// Sample bank-341 title whose nosso número and document number make up the expected file name.
const char* const Titulo341 =
    "banco=341;CodigoAgencia=0057;NumeroConta=12345;Carteira=110;NossoNumero=12345678;"
    "NumeroDocumento=000123/26";

} // namespace

class SlipGerarPdfTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nomeDoArquivo();
    void operacoes_data();
    void operacoes();
    void recusadoNaoDeixaArquivo();

private:
    QTemporaryDir m_cache;
    RecordingShell* m_shell = nullptr;
    std::unique_ptr<DesktopShell> m_previous;
};

void SlipGerarPdfTest::initTestCase() {
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

void SlipGerarPdfTest::init() {
    auto shell = std::make_unique<RecordingShell>();
    m_shell = shell.get();
    m_previous = setDesktopShell(std::move(shell));
}

void SlipGerarPdfTest::cleanup() {
    setDesktopShell(std::move(m_previous));
}

void SlipGerarPdfTest::nomeDoArquivo() {
    // The name is "Tit", the nosso número, the document number with "/" as "-", then
    // ddMMyyyyhhmmss and ".pdf".
    QCOMPARE(
        nomeArquivoBoleto("12345678", "000123/26", QDateTime(QDate(2026, 2, 10), QTime(9, 30, 5))),
        QString("Tit12345678000123-2610022026093005.pdf"));
    // Every character a file name may not hold.
    QCOMPARE(nomeArquivoBoleto("1", "a\"*/:<>?\\|b", QDateTime(QDate(2026, 2, 10), QTime(0, 0))),
             QString("Tit1a---------b10022026000000.pdf"));
}

void SlipGerarPdfTest::operacoes_data() {
    QTest::addColumn<QString>("operacao");
    QTest::addColumn<int>("abertos");
    QTest::addColumn<int>("impressos");
    QTest::newRow("X só grava") << "X" << 0 << 0;
    QTest::newRow("I imprime") << "I" << 0 << 1;
    QTest::newRow("V visualiza") << "V" << 1 << 0;
}

void SlipGerarPdfTest::operacoes() {
    QFETCH(QString, operacao);
    QFETCH(int, abertos);
    QFETCH(int, impressos);
    DadosBoleto dados = dadosDeTeste(Titulo341);
    dados.titulo.GeraObsevacaoPadraoVariaveis = 1;
    // 41 appears as "R$ 0,41", so this value is read in cents.
    dados.titulo.ValorMoraJuros = 41;
    QStringList linhas;
    const QString caminho = GerarPDF(dados, operacao, linhas);

    QCOMPARE(QFileInfo(caminho).absolutePath(), PastaArquivosUsuario());
    QVERIFY2(QRegularExpression("^Tit12345678000123-26\\d{14}\\.pdf$")
                 .match(QFileInfo(caminho).fileName())
                 .hasMatch(),
             qPrintable(caminho));
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(caminho).constData(), &info), 0);
    // Only the owner may read or write the generated slip.
    QCOMPARE(int(info.st_mode & 0777), 0600);
    // The printed lines: the variable observation first, then the title's instructions.
    QCOMPARE(linhas, (QStringList{"Cobrar juros de R$ 0,41 por dia de atraso", "  ",
                                  "NÃO RECEBER APÓS 30 DIAS DO VENCIMENTO."}));
    QVERIFY(leiturapdf::texto(caminho).contains("Cobrar juros de R$ 0,41 por dia de atraso"));
    QCOMPARE(m_shell->opened.size(), abertos);
    QCOMPARE(m_shell->printed.size(), impressos);
    // Removed so the next data row starts from an empty user folder.
    QFile::remove(caminho);
}

void SlipGerarPdfTest::recusadoNaoDeixaArquivo() {
    DadosBoleto dados = dadosDeTeste(Titulo341);
    // A letter in the nosso número makes the slip be refused.
    dados.titulo.NossoNumero = "12A";
    QStringList linhas{"anterior"};
    QVERIFY_THROWS_EXCEPTION(ErroBoleto, GerarPDF(dados, "I", linhas));
    // The list passed in is not cleared or appended to when generation fails.
    QCOMPARE(linhas, QStringList{"anterior"});
    // Nothing is left in the user folder after the refusal.
    QCOMPARE(QDir(PastaArquivosUsuario()).entryList(QDir::Files), QStringList());
    QVERIFY(m_shell->printed.isEmpty());
}

QTEST_MAIN(SlipGerarPdfTest)
#include "tst_slip_gerarpdf.moc"

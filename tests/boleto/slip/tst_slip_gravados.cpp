/*
 * Checks slips stored as PDF bytes in the database. The newest one for a title is restored into
 * the user's folder, and stored or given slips are opened, printed or merged into one Merge.pdf.
 * Each test gets a fresh database, a recording shell and a message answerer that records box
 * texts. PDFs are made in memory with QPdfWriter and read back with poppler.
 */
#include "leiturapdf.h"

#include "boleto/slip/boletosgravados.h"
#include "framework/ui/messagebox.h"
#include "module/desktopshell.h"
#include "module/fileroutines.h"
#include "testdatabase.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace korva::boleto;

namespace {

// Records each path opened or printed and reports success.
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

// A one-page PDF carrying the given text, written to memory so it can be stored as bytes or saved.
QByteArray pdfCom(const QString& texto) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    painter.drawText(200, 200, texto);
    painter.end();
    return bytes;
}

// Permission bits of a path, or -1 when stat fails.
int modo(const QString& caminho) {
    struct stat info {};
    return ::stat(QFile::encodeName(caminho).constData(), &info) == 0 ? int(info.st_mode & 0777)
                                                                        : -1;
}

} // namespace

class SlipGravadosTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restauraOMaisNovo();
    void nomeEmBrancoUsaONomePadrao();
    void nadaParaRestaurar_data();
    void nadaParaRestaurar();
    void nomeGravadoNaoSaiDaPasta();
    void umBoletoAbertoOuImpresso();
    void loteNaOrdemDaLista();
    void loteConformeOModoDeEmissao_data();
    void loteConformeOModoDeEmissao();
    void loteVazio();

private:
    // Inserts one stored slip; nome is a QVariant so a test can store any name text.
    void gravar(double titulo, const QVariant& nome, const QByteArray& pdf, const QString& quando);
    QString arquivoCom(const QString& nome, const QString& texto);

    QTemporaryDir m_cache;
    QTemporaryDir m_dir;
    std::unique_ptr<TestDatabase> m_db;
    RecordingShell* m_shell = nullptr;
    std::unique_ptr<DesktopShell> m_previousShell;
    QStringList m_boxes;
};

void SlipGravadosTest::initTestCase() {
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

// Each test starts with a new database, so rows stored by one test are not seen by the next.
void SlipGravadosTest::init() {
    m_db = std::make_unique<TestDatabase>();
    auto shell = std::make_unique<RecordingShell>();
    m_shell = shell.get();
    m_previousShell = setDesktopShell(std::move(shell));
    m_boxes.clear();
    // Every box is answered Ok without showing, and its text is kept for checks.
    setMessageAnswerer([this](const MessageRequest& r) {
        m_boxes << r.text;
        return QMessageBox::Ok;
    });
}

void SlipGravadosTest::cleanup() {
    // The answerer and the shell are restored before the database is dropped.
    setMessageAnswerer({});
    setDesktopShell(std::move(m_previousShell));
    m_db.reset();
}

void SlipGravadosTest::gravar(double titulo, const QVariant& nome, const QByteArray& pdf,
                              const QString& quando) {
    QSqlQuery q(m_db->database());
    q.prepare("INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, "
              "sequencial_titulo_receber, nome_arquivo, boleto_impresso, data_criacao) VALUES "
              "(nextval('korva_fin.sq_titulo_receber_boleto'), :titulo, :nome, :pdf, "
              ":quando::timestamp)");
    q.bindValue(":titulo", titulo);
    q.bindValue(":nome", nome);
    q.bindValue(":pdf", pdf);
    q.bindValue(":quando", quando);
    // A failed insert aborts the run, since the test that follows would be meaningless.
    if (!q.exec())
        qFatal("%s", qPrintable(q.lastError().text()));
}

// Writes a PDF into the test's own folder and returns its full path.
QString SlipGravadosTest::arquivoCom(const QString& nome, const QString& texto) {
    QFile f(m_dir.filePath(nome));
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write");
    f.write(pdfCom(texto));
    return f.fileName();
}

void SlipGravadosTest::restauraOMaisNovo() {
    // Two rows for title 7001 a day apart; the later creation time must win, and 7002's even later
    // row is ignored.
    gravar(7001, "Tit7001antigo.pdf", pdfCom("BOLETO ANTIGO"), "2025-03-01 10:00:00");
    gravar(7001, "Tit7001novo.pdf", pdfCom("BOLETO NOVO"), "2025-03-02 10:00:00");
    gravar(7002, "Tit7002.pdf", pdfCom("OUTRO TITULO"), "2025-03-09 10:00:00");

    const QString caminho = carregarBoleto(m_db->database(), 7001);
    QCOMPARE(QFileInfo(caminho).fileName(), QString("Tit7001novo.pdf"));
    QCOMPARE(QFileInfo(caminho).absolutePath(), PastaArquivosUsuario());
    QVERIFY(leiturapdf::texto(caminho).contains("BOLETO NOVO"));
    // The restored file is readable only by its owner, and the folder is owner-only too.
    QCOMPARE(modo(caminho), 0600);
    QCOMPARE(modo(PastaArquivosUsuario()), 0700);
}

void SlipGravadosTest::nomeEmBrancoUsaONomePadrao() {
    // A blank stored name is replaced by the default name built from the title and the time.
    gravar(7003, "   ", pdfCom("SEM NOME"), "2025-03-01 10:00:00");
    const QString caminho = carregarBoleto(m_db->database(), 7003);
    QVERIFY2(QRegularExpression("^Tit7003\\d{14}\\.pdf$").match(QFileInfo(caminho).fileName()).hasMatch(),
             qPrintable(caminho));
    QVERIFY(leiturapdf::texto(caminho).contains("SEM NOME"));
    // "Tit", the title 7003, then ddMMyyyyhhmmss: 2 Jan 2026 03:04:05 gives 02012026030405.
    QCOMPARE(nomePadraoBoletoGravado(7003, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5))),
             QString("Tit700302012026030405.pdf"));
}

void SlipGravadosTest::nadaParaRestaurar_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("gravado");
    // No row at all, a row with empty bytes, and bytes that are not a PDF.
    QTest::newRow("sem boleto") << QByteArray() << false;
    QTest::newRow("bytes vazios") << QByteArray() << true;
    QTest::newRow("não é PDF") << QByteArray("<html>boleto</html>") << true;
}

void SlipGravadosTest::nadaParaRestaurar() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, gravado);
    if (gravado)
        gravar(7004, "Tit7004.pdf", bytes, "2025-03-01 10:00:00");
    QCOMPARE(carregarBoleto(m_db->database(), 7004), QString());
    QVERIFY(!ImprimeBoletoGerado(m_db->database(), 7004, true));
    QVERIFY(m_shell->opened.isEmpty());
    // In none of these cases is a file left in the cache folder.
    QVERIFY(!QFileInfo::exists(QDir(m_cache.path()).filePath("korva-fatura/Tit7004.pdf")));
}

void SlipGravadosTest::nomeGravadoNaoSaiDaPasta() {
    // A stored name that climbs out of the folder keeps only its last part.
    gravar(7001, "../../../tmp/fora.pdf", pdfCom("FORA"), "2025-03-01 10:00:00");
    const QString caminho = carregarBoleto(m_db->database(), 7001);
    QCOMPARE(QFileInfo(caminho).absolutePath(), PastaArquivosUsuario());
    QCOMPARE(QFileInfo(caminho).fileName(), QString("fora.pdf"));
}

void SlipGravadosTest::umBoletoAbertoOuImpresso() {
    gravar(7001, "Tit7001.pdf", pdfCom("UM"), "2025-03-01 10:00:00");
    // true opens the restored file and false prints it; both use the same path in the user folder.
    QVERIFY(ImprimeBoletoGerado(m_db->database(), 7001, true));
    QVERIFY(ImprimeBoletoGerado(m_db->database(), 7001, false));
    const QString esperado = CaminhoArquivoUsuario("Tit7001.pdf");
    QCOMPARE(m_shell->opened, QStringList{esperado});
    QCOMPARE(m_shell->printed, QStringList{esperado});
}

void SlipGravadosTest::loteNaOrdemDaLista() {
    // Files are named out of alphabetical order, so pages must follow the list order, not the
    // names.
    const QStringList boletos = {arquivoCom("c.pdf", "TERCEIRO"), arquivoCom("a.pdf", "PRIMEIRO"),
                                 arquivoCom("b.pdf", "SEGUNDO")};
    QVERIFY(ImprimeBoletosGerados(m_db->database(), boletos, true, false));
    const QString lote = CaminhoArquivoUsuario("Merge.pdf");
    QCOMPARE(m_shell->printed, QStringList{lote});
    QCOMPARE(modo(lote), 0600);
    QCOMPARE(leiturapdf::paginas(lote), 3);
    QCOMPARE(leiturapdf::textoDaPagina(lote, 1), QString("TERCEIRO"));
    QCOMPARE(leiturapdf::textoDaPagina(lote, 2), QString("PRIMEIRO"));
    QCOMPARE(leiturapdf::textoDaPagina(lote, 3), QString("SEGUNDO"));
}

void SlipGravadosTest::loteConformeOModoDeEmissao_data() {
    QTest::addColumn<QString>("modoEmissao");
    QTest::addColumn<bool>("imprimir");
    QTest::addColumn<bool>("aberto");
    // Modo V opens even when printing is asked for; without a modo the Imprimir flag alone
    // decides.
    QTest::newRow("modo V abre mesmo com Imprimir") << "V" << true << true;
    QTest::newRow("sem modo imprime") << "" << true << false;
    QTest::newRow("Imprimir desligado abre") << "" << false << true;
}

void SlipGravadosTest::loteConformeOModoDeEmissao() {
    QFETCH(QString, modoEmissao);
    QFETCH(bool, imprimir);
    QFETCH(bool, aberto);
    // The employee row of this session's user, written with blanks around the name.
    QSqlQuery q(m_db->database());
    // The name is padded with spaces, so the user must still be matched after trimming; an empty
    // modo is stored as NULL.
    q.prepare("UPDATE korva_rh.funcionario SET username = ' ' || session_user || ' ', "
              "modo_emissao_documento_edoc = nullif(:modo, '') WHERE id_funcionario = 1");
    q.bindValue(":modo", modoEmissao);
    QVERIFY(q.exec());
    // A batch of one file is merged all the same.
    QVERIFY(ImprimeBoletosGerados(m_db->database(), {arquivoCom("um.pdf", "UM")}, imprimir, false));
    const QStringList esperado{CaminhoArquivoUsuario("Merge.pdf")};
    QCOMPARE(m_shell->opened, aberto ? esperado : QStringList());
    QCOMPARE(m_shell->printed, aberto ? QStringList() : esperado);
}

void SlipGravadosTest::loteVazio() {
    // An empty batch shows one box and still returns true.
    QVERIFY(ImprimeBoletosGerados(m_db->database(), {}, true, false));
    QCOMPARE(m_boxes, QStringList{"Nenhum Boleto a Ser Impresso!"});
    // In the exception mode the refusal makes the answer false, without a box.
    QVERIFY(!ImprimeBoletosGerados(m_db->database(), {}, true, true));
    QCOMPARE(m_boxes.size(), 1);
    // An unreadable file fails the batch without raising.
    QVERIFY(!ImprimeBoletosGerados(m_db->database(), {m_dir.filePath("falta.pdf")}, true, false));
    QVERIFY(m_shell->opened.isEmpty() && m_shell->printed.isEmpty());
}

QTEST_MAIN(SlipGravadosTest)
#include "tst_slip_gravados.moc"

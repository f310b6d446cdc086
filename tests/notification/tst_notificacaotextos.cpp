/*
 * Data-driven Qt tests of two notification helpers, run without a database:
 * SubstituiVariavelMensagem fills placeholders in a template from the tags of a TEntidade, and the
 * file size functions report a file's byte count and a localized text such as "1,5 Kb". QTest
 * feeds each row built by a _data method, one at a time, to the test of the same name.
 * initTestCase fixes the locale first, so the decimal comma in the expected texts holds on any
 * machine.
 */
#include "notification/notificacoes.h"
#include "notification/substituivariavel.h"
#include "notification/tamanhoarquivo.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

// Template variables and the size text of attachments (no database).
class NotificacaoTextosTest : public QObject {
    Q_OBJECT
private slots:
    // The Brazilian Portuguese default gives the comma separator that rows such as "1,5 Kb"
    // expect.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void substitui_data();
    void substitui();
    void tamanhoDeArquivo_data();
    void tamanhoDeArquivo();
    void tamanhoAlemDe32Bits();
};

using Tags = QList<QPair<QString, QVariant>>;

void NotificacaoTextosTest::substitui_data() {
    QTest::addColumn<Tags>("tags");
    QTest::addColumn<QString>("modelo");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("every occurrence") << Tags{{"<NOME>", "Ana"}} << "<NOME> e <NOME>"
                                      << "Ana e Ana";
    QTest::newRow("letter case ignored")
        << Tags{{"<LISTA_ANEXO>", "a.pdf"}} << "Anexo: <lista_anexo>."
        << "Anexo: a.pdf.";
    QTest::newRow("empty value removes") << Tags{{"<X>", QString()}} << "a<X>b"
                                         << "ab";
    QTest::newRow("unset value removes") << Tags{{"<X>", QVariant()}} << "a<X>b"
                                         << "ab";
    QTest::newRow("number as text") << Tags{{"<N>", 45678.0}} << "nota <N>"
                                    << "nota 45678";
    // Tags are applied in order: <A> becomes "<B>!", then <B> in that text becomes "bom dia".
    QTest::newRow("later tag replaces an earlier value")
        << Tags{{"<A>", "<B>!"}, {"<B>", "bom dia"}} << "<A>"
        << "bom dia!";
    // Here <B> is tried first and finds nothing; <A> then inserts "<B>", which stays as it is.
    QTest::newRow("earlier tag does not see a later value")
        << Tags{{"<B>", "x"}, {"<A>", "<B>"}} << "<A>"
        << "<B>";
    QTest::newRow("unknown placeholder kept") << Tags{{"<A>", "1"}} << "<Z>"
                                              << "<Z>";
}

void NotificacaoTextosTest::substitui() {
    QFETCH(Tags, tags);
    QFETCH(QString, modelo);
    QFETCH(QString, esperado);
    TEntidade entidade;
    // Tags are added in row order, which the two ordering rows rely on.
    for (const auto& [variavel, valor] : tags)
        entidade.adicionarTag(variavel, valor);
    QCOMPARE(SubstituiVariavelMensagem(entidade.ListaTags, modelo), esperado);
}

void NotificacaoTextosTest::tamanhoDeArquivo_data() {
    QTest::addColumn<qint64>("bytes"); // -1: no file
    QTest::addColumn<QString>("texto");
    QTest::newRow("missing file") << qint64(-1) << "-1 bytes";
    QTest::newRow("1024 is bytes") << qint64(1024) << "1024 bytes";
    // Only sizes above 1024 switch unit, so 1024 stays in bytes and 1025 rounds to 1 Kb.
    QTest::newRow("1025 is one Kb") << qint64(1025) << "1 Kb";
    QTest::newRow("1536") << qint64(1536) << "1,5 Kb";
    QTest::newRow("1048576 is Kb") << qint64(1048576) << "1024 Kb";
    QTest::newRow("1048577 is one Mb") << qint64(1048577) << "1 Mb";
    QTest::newRow("below one") << qint64(0) << " bytes";
}

void NotificacaoTextosTest::tamanhoDeArquivo() {
    QFETCH(qint64, bytes);
    QFETCH(QString, texto);
    QTemporaryDir dir;
    const QString caminho = dir.filePath("anexo.pdf");
    // With -1 no file is written, so the path in the new, empty directory does not exist.
    if (bytes >= 0) {
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(bytes));
    }
    QCOMPARE(TamanhoArquivoBytes(caminho), bytes);
    QCOMPARE(getTamanhoArquivoFormatado(caminho), texto);
}

// A 3 GB file keeps its size (a 32-bit cut would make it negative).
void NotificacaoTextosTest::tamanhoAlemDe32Bits() {
    QTemporaryDir dir;
    const QString caminho = dir.filePath("grande.bin");
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // 3221225472 bytes, above the 32-bit signed maximum of 2147483647.
    const qint64 tres = Q_INT64_C(3) * 1073741824;
    // resize extends the file without writing data; where the file system cannot do this, the test
    // is skipped.
    if (!f.resize(tres))
        QSKIP("the temporary folder holds no sparse 3 GB file");
    f.close();
    QCOMPARE(TamanhoArquivoBytes(caminho), tres);
    QCOMPARE(getTamanhoArquivoFormatado(caminho), QStringLiteral("3 Gb"));
    // Adding 536870912, half of 1073741824, checks the fraction at the Gb unit without a second
    // file.
    QCOMPARE(tamanhoFormatado(tres + 536870912), QStringLiteral("3,5 Gb"));
}

QTEST_GUILESS_MAIN(NotificacaoTextosTest)
#include "tst_notificacaotextos.moc"

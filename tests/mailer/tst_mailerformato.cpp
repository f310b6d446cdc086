/*
 * Exercises three pure formatting helpers with no server: lerEnderecos splits a
 * semicolon-separated list into valid and invalid entries, textoCabecalho turns a header value
 * into 7-bit lines, and pareceHtml decides whether a body is HTML. Each check is data-driven, so a
 * _data slot fills rows and the slot of the same name fetches them column by column. Expected
 * valid addresses are written as "name|email", or as the bare email when there is no display name.
 */
#include "mailer/cabecalhos.h"
#include "mailer/enderecos.h"

#include <QRegularExpression>
#include <QTest>

// Addresses and header values as the dispatcher writes them (no server).
class MailerFormatoTest : public QObject {
    Q_OBJECT
private slots:
    void listaDeEnderecos_data();
    void listaDeEnderecos();
    void cabecalhoCodificado_data();
    void cabecalhoCodificado();
    void corpoHtml_data();
    void corpoHtml();
};

void MailerFormatoTest::listaDeEnderecos_data() {
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QStringList>("validos");
    QTest::addColumn<QStringList>("invalidos");
    QTest::newRow("blanks and repeats") << " a@b.com ; ;A@B.com;c@d.com.br;"
                                        << QStringList{"a@b.com", "c@d.com.br"} << QStringList{};
    // The comma inside the quoted name does not split the entry, because only semicolons separate
    // entries; the quotes are removed from the name.
    QTest::newRow("display names")
        << "Ana <ana@b.com>;\"Silva, José\" <jose@b.com>"
        << QStringList{"Ana|ana@b.com", "Silva, José|jose@b.com"} << QStringList{};
    // Invalid entries come back exactly as written, in input order.
    QTest::newRow("not addresses")
        << "sem arroba;a@;@b.com;a b@c.com;a@b..com" << QStringList{}
        << QStringList{"sem arroba", "a@", "@b.com", "a b@c.com", "a@b..com"};
    // A CR LF inside an entry makes the whole entry invalid; it is not split into two addresses.
    QTest::newRow("a second command smuggled in") << "a@b.com>\r\nRCPT TO:<x@y.com" << QStringList{}
                                                  << QStringList{"a@b.com>\r\nRCPT TO:<x@y.com"};
    QTest::newRow("only blanks") << " ; ;; " << QStringList{} << QStringList{};
}

void MailerFormatoTest::listaDeEnderecos() {
    QFETCH(QString, lista);
    QFETCH(QStringList, validos);
    QFETCH(QStringList, invalidos);
    const ListaEnderecos lidos = lerEnderecos(lista);
    QStringList obtidos;
    for (const Endereco& e : lidos.validos)
        obtidos << (e.nome.isEmpty() ? e.email : e.nome + "|" + e.email);
    QCOMPARE(obtidos, validos);
    QCOMPARE(lidos.invalidos, invalidos);
}

void MailerFormatoTest::cabecalhoCodificado_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("codificado");
    QTest::newRow("plain ASCII stays") << "Boleto 7001 - vencimento 02/04/2025" << false;
    // Any non-ASCII character forces encoded words, while plain ASCII is written unchanged.
    QTest::newRow("accents") << "Boleto Agropecuária — vencimento" << true;
    // Eight repetitions are too long for one 78-byte line, so the encoded value must be spread
    // over several lines.
    QTest::newRow("long text with accents")
        << QString("Notificação de cobrança ").repeated(8) << true;
    // The text stays unencoded, but its CR and LF are turned into blanks, so no second header line
    // can appear.
    QTest::newRow("line break cannot start a header") << "Boleto\r\nBcc: intruso@z.com" << false;
}

// Every line is short and 7-bit, and decoding the encoded words gives the
// text back (line breaks turned into blanks).
void MailerFormatoTest::cabecalhoCodificado() {
    QFETCH(QString, texto);
    QFETCH(bool, codificado);
    const QByteArray valor = textoCabecalho(texto);
    QCOMPARE(valor.startsWith("=?UTF-8?B?"), codificado);
    // Splitting on LF checks each line separately; CR is the only byte below 0x20 allowed, and tab
    // is refused.
    const QList<QByteArray> linhas = valor.split('\n');
    for (const QByteArray& linha : linhas) {
        QVERIFY(linha.size() <= 78);
        for (const char c : linha)
            QVERIFY(uchar(c) < 0x80 && (uchar(c) >= 0x20 || c == '\r'));
    }
    QString decodificado;
    if (codificado) {
        // The decoded bytes of every encoded word are joined before UTF-8 decoding, so a character
        // split across two words still comes back whole.
        static const QRegularExpression palavra(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)");
        QByteArray utf8;
        for (const auto& m : palavra.globalMatch(QString::fromLatin1(valor)))
            utf8 += QByteArray::fromBase64(m.captured(1).toLatin1());
        decodificado = QString::fromUtf8(utf8);
    } else {
        // Reading the bytes as Latin-1 equals ASCII here, since every byte was checked to be below
        // 0x80.
        decodificado = QString::fromLatin1(valor);
    }
    QString esperado = texto;
    esperado.replace('\r', ' ').replace('\n', ' ');
    QCOMPARE(decodificado, esperado.trimmed());
}

void MailerFormatoTest::corpoHtml_data() {
    QTest::addColumn<QString>("corpo");
    QTest::addColumn<bool>("html");
    QTest::newRow("document") << "<!DOCTYPE html><html><body>x</body></html>" << true;
    QTest::newRow("paragraphs") << "<p>Prezado</p>" << true;
    QTest::newRow("line breaks") << "linha<br/>outra" << true;
    QTest::newRow("plain") << "Prezado cliente,\nsegue o boleto." << false;
    // Angle brackets alone do not mark HTML: a leftover placeholder and a bare comparison both
    // count as plain text.
    QTest::newRow("leftover placeholder") << "Anexo: <LISTA_ANEXO>" << false;
    QTest::newRow("comparison") << "valor < 300 e > 100" << false;
}

void MailerFormatoTest::corpoHtml() {
    QFETCH(QString, corpo);
    QFETCH(bool, html);
    QCOMPARE(pareceHtml(corpo), html);
}

QTEST_GUILESS_MAIN(MailerFormatoTest)
#include "tst_mailerformato.moc"

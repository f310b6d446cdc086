#include "mailer/cabecalhos.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

bool soAsciiImprimivel(const QString& texto) {
    for (const QChar c : texto) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    }
    return true;
}

// Controls (line breaks included) become blanks: a header value is one line.
QString semControles(const QString& texto) {
    QString limpo = texto;
    for (QChar& c : limpo) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char(' ');
    }
    return limpo;
}

// UTF-8 encoded words of at most 45 bytes of text each (60 characters once
// encoded), never splitting a character, folded one per line.
QByteArray palavrasCodificadas(const QString& texto) {
    const QByteArray utf8 = texto.toUtf8();
    QByteArray saida;
    qsizetype inicio = 0;
    while (inicio < utf8.size()) {
        qsizetype fim = std::min<qsizetype>(inicio + 45, utf8.size());
        // Step back over continuation bytes so a character stays whole.
        while (fim < utf8.size() && fim > inicio && (uchar(utf8.at(fim)) & 0xC0) == 0x80)
            --fim;
        if (!saida.isEmpty())
            saida += "\r\n ";
        saida += "=?UTF-8?B?" + utf8.mid(inicio, fim - inicio).toBase64() + "?=";
        inicio = fim;
    }
    return saida;
}

} // namespace

QByteArray textoCabecalho(const QString& texto) {
    const QString limpo = semControles(texto).trimmed();
    if (soAsciiImprimivel(limpo) && limpo.size() <= 76 && !limpo.contains(QLatin1String("=?")))
        return limpo.toLatin1();
    return palavrasCodificadas(limpo);
}

QByteArray enderecoCabecalho(const Endereco& endereco) {
    const QString nome = semControles(endereco.nome).trimmed();
    const QByteArray email = "<" + endereco.email.toLatin1() + ">";
    if (nome.isEmpty())
        return email;
    if (soAsciiImprimivel(nome) && !nome.contains(QLatin1String("=?"))) {
        QString citado = nome;
        citado.replace(QLatin1String("\\"), QLatin1String("\\\\"))
            .replace(QLatin1String("\""), QLatin1String("\\\""));
        return "\"" + citado.toLatin1() + "\" " + email;
    }
    return palavrasCodificadas(nome) + " " + email;
}

QByteArray listaCabecalho(const QList<Endereco>& enderecos) {
    QByteArray lista;
    for (const Endereco& e : enderecos) {
        if (!lista.isEmpty())
            lista += ",\r\n ";
        lista += enderecoCabecalho(e);
    }
    return lista;
}

QByteArray dataCabecalho(const QDateTime& momento) {
    // In UTC with English day and month names, whatever the machine's settings.
    return QLocale::c()
               .toString(momento.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"))
               .toLatin1() +
           " +0000";
}

bool pareceHtml(const QString& corpo) {
    static const QRegularExpression marcas(
        R"(<\s*(!doctype\s+html|html|body|p|br|div|table|span|a|b|i|u|strong|em|ul|ol|li|h[1-6]|font)\b[^>]*>)",
        QRegularExpression::CaseInsensitiveOption);
    return marcas.match(corpo).hasMatch();
}

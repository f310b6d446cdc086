/*
 * Text helpers: literal replacement, switching commented SQL blocks on and off, splitting,
 * file-name cleanup and a reversible hex scrambling. AlternaBlocosSQL uses SubstituiTexto to halve
 * or double colons inside a block. The three-argument EmbaralhaTexto reads the configured key
 * text, checks its length and hands it to the four-argument one.
 */
#include "module/textroutines.h"

#include "module/databaseerror.h"
#include "module/rotinas.h"

#include <QCoreApplication>
#include <QRandomGenerator>

QString SubstituiTexto(const QString& texto, const QString& procura, const QString& troca)
{
    // An empty pattern would match at every position, so the text comes back unchanged.
    if (procura.isEmpty())
        return texto;
    QString result;
    result.reserve(texto.size());
    qsizetype from = 0;
    // `from` jumps past each match, so inserted text is never searched again: "aaa" with "aa"→"b"
    // gives "ba".
    for (qsizetype at; (at = texto.indexOf(procura, from)) >= 0; from = at + procura.size()) {
        result += QStringView(texto).mid(from, at - from);
        result += troca;
    }
    result += QStringView(texto).mid(from);
    return result;
}

void AlternaBlocosSQL(QString& sql, const QStringList& blocos, bool ligar)
{
    for (const QString& nome : blocos) {
        const QString onOpen = "/*" + nome + "(I)*/";
        const QString onClose = "/*" + nome + "(F)*/";
        const QString offOpen = "/*" + nome + "(R)";
        const QString offClose = nome + "(R)*/";
        // Switching on looks for the off markers and switching off looks for the on markers.
        const QString& open = ligar ? offOpen : onOpen;
        const QString& close = ligar ? offClose : onClose;
        // Each pass rewrites the first block found; the loop ends when no opener is left or an
        // opener has no closer after it.
        for (;;) {
            const qsizetype start = sql.indexOf(open);
            if (start < 0)
                break;
            const qsizetype closeAt = sql.indexOf(close, start + open.size());
            if (closeAt < 0)
                break;
            const qsizetype end = closeAt + close.size();
            QString inner = sql.mid(start + open.size(), closeAt - start - open.size());
            // Switching off turns " :a " into " ::a "; switching on turns it back.
            inner = ligar ? SubstituiTexto(inner, "::", ":") : SubstituiTexto(inner, ":", "::");
            const QString block = (ligar ? onOpen : offOpen) + inner + (ligar ? onClose : offClose);
            sql.replace(start, end - start, block);
        }
    }
}

QVariant EscolheValor(const QVariant& condicao, const QVariant& seVerdadeiro, const QVariant& seFalso)
{
    return condicao.toBool() ? seVerdadeiro : seFalso;
}

QStringList SeparaTexto(const QString& texto, const QString& delimitadores)
{
    QString clean = texto;
    // Line breaks are dropped before splitting, so no piece holds them.
    clean.remove('\r');
    clean.remove('\n');
    QStringList pieces;
    QString current;
    for (const QChar c : std::as_const(clean)) {
        if (delimitadores.contains(c)) {
            pieces << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece is always added: "a,,b" with "," gives "a", "", "b", and an empty text gives
    // one empty piece.
    pieces << current;
    return pieces;
}

QString NomeArquivoValido(const QString& texto)
{
    static const QString forbidden = QStringLiteral("\"*/:<>?\\|");
    QString result = texto;
    for (QChar& c : result)
        if (forbidden.contains(c))
            c = '-';
    return result;
}

QString EmbaralhaTexto(const QString& modo, const QString& texto, const QString& prefixoChave,
                       const QString& chaveInterna)
{
    const QString key = prefixoChave + chaveInterna;
    // An empty key would make the modulo in nextKey divide by zero.
    if (key.isEmpty() || (modo != "E" && modo != "D"))
        return {};
    qsizetype keyPos = 0;
    auto nextKey = [&]() {
        // Only the low byte of each key character counts, and the key is reused cyclically.
        const int k = key.at(keyPos).unicode() & 0xFF;
        keyPos = (keyPos + 1) % key.size();
        return k;
    };
    auto hex = [](int byte) { return QString::number(byte, 16).rightJustified(2, '0').toUpper(); };

    QString out;
    if (modo == "E") {
        // The random first byte seeds the chain, so the same text scrambles differently each time;
        // the output has two hex digits per character plus two.
        int previous = int(QRandomGenerator::global()->bounded(256));
        out += hex(previous);
        for (const QChar c : texto) {
            const int code = c.unicode();
            if (code < 1 || code > 254)
                throw DatabaseError(QStringLiteral("Caractere inválido para embaralhamento."));
            // Previous 0x10, 'A' (65), key byte 3: (16+65)%255 = 81, and 81 XOR 3 = 82, written
            // "52".
            const int next = ((previous + code) % kModuloEmbaralhamento) ^ nextKey();
            out += hex(next);
            previous = next;
        }
        return out;
    }
    if (texto.size() < 2 || texto.size() % 2 != 0)
        return {};
    bool ok = false;
    int previous = texto.mid(0, 2).toInt(&ok, 16);
    if (!ok)
        return {};
    for (qsizetype i = 2; i + 1 < texto.size(); i += 2) {
        const int pair = texto.mid(i, 2).toInt(&ok, 16);
        if (!ok)
            return {};
        // Reverses the step: (82 XOR 3) − 16 = 65. When the sum wrapped at 255, the difference is
        // zero or below and 255 restores it. For example, 254 after 200: 199 − 200 = −1, plus 255
        // gives 254.
        int code = (pair ^ nextKey()) - previous;
        if (code <= 0)
            code += kModuloEmbaralhamento;
        out += QChar(code);
        previous = pair;
    }
    return out;
}

QString EmbaralhaTexto(const QString& modo, const QString& texto, const QString& prefixoChave)
{
    const QString key = ValorConfiguracao("chave_embaralhamento").toString();
    // The key must have exactly kTamanhoChaveEmbaralhamento characters.
    if (key.size() != kTamanhoChaveEmbaralhamento)
        throw DatabaseError(QCoreApplication::translate(
            "Rotinas",
            "A chave de embaralhamento da configuração (korva.config_korva) não está definida."));
    return EmbaralhaTexto(modo, texto, prefixoChave, key);
}

/*
 * Reads addresses stored in notification fields. lerEnderecos splits on ';', lerEndereco accepts a
 * bare address or the "Name <address>" form, and emailValido is the final check on each address.
 * Repeated addresses, compared in lower case, are dropped, and the first occurrence keeps its
 * display name.
 */
#include "mailer/enderecos.h"

#include <QRegularExpression>
#include <QSet>

bool emailValido(const QString& email) {
    static const QRegularExpression forma(
        R"(^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)"
        R"((?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)*$)");
    // The pattern allows exactly one '@' and dot-separated domain labels. The extra tests reject a
    // leading dot, ".." and a dot just before '@', which the local-part character class alone
    // would let through.
    return email.size() <= 254 && forma.match(email).hasMatch() && !email.startsWith('.') &&
           !email.contains(QLatin1String("..")) && !email.section('@', 0, 0).endsWith('.');
}

std::optional<Endereco> lerEndereco(const QString& texto) {
    static const QRegularExpression comNome(R"(^(.*)<([^<>]*)>$)");
    const QString limpo = texto.trimmed();
    Endereco endereco;
    const QRegularExpressionMatch m = comNome.match(limpo);
    if (m.hasMatch()) {
        endereco.nome = m.captured(1).trimmed();
        if (endereco.nome.size() >= 2 && endereco.nome.startsWith('"') &&
            endereco.nome.endsWith('"'))
            endereco.nome = endereco.nome.mid(1, endereco.nome.size() - 2).trimmed();
        endereco.email = m.captured(2).trimmed();
    } else {
        endereco.email = limpo;
    }
    if (!emailValido(endereco.email))
        return std::nullopt;
    return endereco;
}

ListaEnderecos lerEnderecos(const QString& lista) {
    ListaEnderecos lidos;
    QSet<QString> vistos;
    for (const QString& parte : lista.split(QLatin1Char(';'))) {
        if (parte.trimmed().isEmpty())
            continue;
        const std::optional<Endereco> endereco = lerEndereco(parte);
        if (!endereco) {
            // Kept trimmed, so the text can be reported.
            lidos.invalidos << parte.trimmed();
            continue;
        }
        const QString chave = endereco->email.toLower();
        if (vistos.contains(chave))
            continue;
        vistos.insert(chave);
        lidos.validos << *endereco;
    }
    return lidos;
}

/*
 * Builds the eight stored instruction lines, either from a filled observation split at full stops
 * or from the engine's instruction list.
 */
#include "boleto/issuance/linhasinstrucao.h"

QString corta(const QString& texto, int tamanho) {
    return texto.left(tamanho);
}

LinhasInstrucao montaLinhasInstrucao(const QString& observacaoPreenchida,
                                     const QStringList& instrucoes) {
    LinhasInstrucao linhas;
    if (!observacaoPreenchida.trimmed().isEmpty()) {
        QString resto = observacaoPreenchida;
        resto.remove(u'\r');
        resto.remove(u'\n');
        // Walks the eight slots in order, so at most eight sentences are kept. Slots after the
        // last full stop stay empty.
        for (QString& linha : linhas) {
            const qsizetype ponto = resto.indexOf(u'.');
            if (ponto < 0)
                break;
            linha = corta(resto.left(ponto + 1).trimmed(), 70);
            resto.remove(0, ponto + 1);
        }
        return linhas;
    }
    // Fewer than eight instructions leave the remaining slots empty; any beyond the eighth are
    // dropped.
    for (qsizetype i = 0; i < qsizetype(linhas.size()) && i < instrucoes.size(); ++i)
        linhas[std::size_t(i)] = corta(instrucoes.at(i), 70);
    return linhas;
}

#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The eight instruction lines stored with a slip, each at most 70 characters.
using LinhasInstrucao = std::array<QString, 8>;

// A filled observation that is not blank gives its sentences: line breaks are
// dropped and each line is the text up to and including the next full stop,
// trimmed and cut to 70 characters (text after the last full stop is not
// stored). Otherwise the lines are the engine's first eight instructions.
LinhasInstrucao montaLinhasInstrucao(const QString& observacaoPreenchida,
                                     const QStringList& instrucoes);

// Cut to `tamanho` characters.
QString corta(const QString& texto, int tamanho);

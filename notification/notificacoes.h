#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

// The objects of one e-mail to queue. Values are variants: they hold texts or
// numbers as the caller passed them and are read as text where the queue
// needs text. Each object owns what it holds; lists that merely group
// notifications own nothing.

// A template variable: the placeholder as written in templates
// ("<EMPRESA_CNPJ>") and its replacement.
struct TTag {
    QString variavel;
    QVariant valor;
};

// The recipient party and the variables known for it, in the order added
// (names are not checked for duplicates).
class TEntidade {
public:
    QVariant idEntidade;
    std::vector<std::unique_ptr<TTag>> ListaTags;

    TTag& adicionarTag(std::unique_ptr<TTag> tag);
    TTag& adicionarTag(const QString& variavel, const QVariant& valor);
    // The first tag whose name equals `variavel` ignoring case; null when none.
    TTag* tag(const QString& variavel) const;
};

// An attached file. idEntidade 0 or unset: the file goes with every
// notification; otherwise only with the one whose party has that key.
struct TAnexo {
    QString nomeArquivo;    // file name without folder
    QString caminhoArquivo; // full path of the file to read
    QString tamanhoArquivo; // size text for display
    QVariant idEntidade;
};

// One notification to queue.
class TNotificacoes {
public:
    QVariant chave;
    QVariant tabela;
    QVariant remetente;
    QVariant destinatario; // addresses separated by ";"
    QVariant assunto;      // subject template
    QVariant mensagem;     // message template
    QVariant nome;
    QVariant codigoEmpresa;
    QVariant idProcesso;
    std::vector<std::unique_ptr<TAnexo>> ListaAnexos;
    TEntidade Entidade;

    TAnexo& adicionarAnexo(std::unique_ptr<TAnexo> anexo);
};

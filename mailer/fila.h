#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <stdexcept>

// A database failure; the dispatcher reconnects and tries again later.
class ErroBanco : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AnexoPendente {
    qint64 id = 0;
    QString nome;
    qint64 tamanho = 0;
};

struct EmailPendente {
    qint64 id = 0;
    QString remetente;
    QString destinatario;
    QString assunto;
    QString mensagem;
    int tentativas = 0;
    QList<AnexoPendente> anexos;
};

// The dispatcher's side of korva.notificacao. One e-mail at a time is
// claimed inside a transaction (FOR UPDATE SKIP LOCKED: other dispatchers
// pass it by), sent, recorded and committed.
class FilaEnvio {
public:
    explicit FilaEnvio(const QSqlDatabase& db);

    // Starts a transaction and locks the oldest due e-mail; nothing (and no
    // transaction left open) when none is due.
    std::optional<EmailPendente> reservaProximo();
    QByteArray leTrecho(qint64 idAnexo, qint64 inicio, qint64 tamanho);

    void marcaEnviado(qint64 id, const QString& idMensagem, const QString& resposta);
    void marcaFalha(qint64 id, const QString& resposta);
    void adia(qint64 id, const QString& resposta, int segundos);

    void confirma();
    void desfaz();

private:
    void executa(const QString& sql);

    QSqlDatabase m_db;
};

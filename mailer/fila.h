#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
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
    QString idMensagem; // kept from an earlier attempt, so a retry is the same message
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
    void marcaFalha(qint64 id, const QString& idMensagem, const QString& resposta);
    void adia(qint64 id, const QString& idMensagem, const QString& resposta, int segundos);

    void confirma();
    void desfaz();

private:
    // A statement prepared on first use and kept for the next e-mails.
    struct Preparada {
        const char* sql;
        std::optional<QSqlQuery> consulta;
    };
    QSqlQuery& prepara(Preparada& p);
    void executa(const QString& sql);

    QSqlDatabase m_db;
    Preparada m_reserva;
    Preparada m_anexos;
    Preparada m_trecho;
    Preparada m_enviado;
    Preparada m_falha;
    Preparada m_adia;
};

/*
 * Wraps korva.notificacao and its attachment table in prepared queries over one named connection;
 * any failed prepare or exec becomes ErroBanco carrying the driver's message. Transactions are
 * explicit: reservaProximo sends BEGIN and locks a row, the read and mark methods run inside that
 * transaction, and confirma or desfaz closes it. The three mark methods each increment
 * tentativas_envio and store at most kTamanhoResposta characters of the reply.
 */
#include "mailer/fila.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

constexpr int kTamanhoResposta = 2000;

[[noreturn]] void falha(const QSqlQuery& q) {
    throw ErroBanco(q.lastError().text().toStdString());
}

QSqlQuery prepara(const QSqlDatabase& db, const char* sql) {
    QSqlQuery q(db);
    // Rows are read once, in order, so no scrollable cursor is needed.
    q.setForwardOnly(true);
    if (!q.prepare(QString::fromUtf8(sql)))
        falha(q);
    return q;
}

void roda(QSqlQuery& q) {
    if (!q.exec())
        falha(q);
}

} // namespace

FilaEnvio::FilaEnvio(const QSqlDatabase& db)
    : m_db(db) {}

// Runs statements that take no parameters, here only transaction control.
void FilaEnvio::executa(const QString& sql) {
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        falha(q);
}

// The row lock taken by FOR UPDATE SKIP LOCKED lasts until COMMIT or ROLLBACK, so another
// dispatcher skips this e-mail while it is being sent. Only rows of type 'E' that are neither sent
// nor failed, and whose next attempt is unset or past, qualify; the oldest id comes first.
std::optional<EmailPendente> FilaEnvio::reservaProximo() {
    executa(QStringLiteral("BEGIN"));
    QSqlQuery q = prepara(m_db, R"SQL(
SELECT id_notificacao, remetente, destinatario, assunto, mensagem, tentativas_envio
  FROM korva.notificacao
 WHERE enviado = 0 AND falha_envio = 0 AND tipo = 'E'
   AND (proxima_tentativa IS NULL OR proxima_tentativa <= clock_timestamp())
 ORDER BY id_notificacao
 LIMIT 1
   FOR UPDATE SKIP LOCKED
)SQL");
    roda(q);
    if (!q.next()) {
        // Closes the transaction so the caller holds none when the queue is empty.
        executa(QStringLiteral("COMMIT"));
        return std::nullopt;
    }
    EmailPendente email;
    email.id = q.value(0).toLongLong();
    email.remetente = q.value(1).toString();
    email.destinatario = q.value(2).toString();
    email.assunto = q.value(3).toString();
    email.mensagem = q.value(4).toString();
    email.tentativas = q.value(5).toInt();

    // Reads only metadata here: the size comes from octet_length, and a NULL attachment counts as
    // 0 bytes. The content is fetched later by leTrecho.
    QSqlQuery a = prepara(m_db, R"SQL(
SELECT id_notificacao_anexo, nome_arquivo, coalesce(octet_length(anexo), 0)
  FROM korva.notificacao_anexo
 WHERE id_notificacao = :id
 ORDER BY id_notificacao_anexo
)SQL");
    a.bindValue(":id", email.id);
    roda(a);
    while (a.next())
        email.anexos << AnexoPendente{a.value(0).toLongLong(), a.value(1).toString(),
                                      a.value(2).toLongLong()};
    return email;
}

QByteArray FilaEnvio::leTrecho(qint64 idAnexo, qint64 inicio, qint64 tamanho) {
    QSqlQuery q = prepara(m_db, R"SQL(
SELECT substring(anexo FROM :inicio FOR :tamanho)
  FROM korva.notificacao_anexo
 WHERE id_notificacao_anexo = :id
)SQL");
    // SQL substring positions start at 1. Byte offset 1048576 with tamanho 1048576 therefore reads
    // SQL positions 1048577 to 2097152. A range past the end returns fewer bytes or none.
    q.bindValue(":inicio", inicio + 1);
    q.bindValue(":tamanho", tamanho);
    q.bindValue(":id", idAnexo);
    roda(q);
    // No row means the attachment row was deleted after the e-mail was claimed.
    if (!q.next())
        throw ErroBanco("attachment row vanished");
    return q.value(0).toByteArray();
}

void FilaEnvio::marcaEnviado(qint64 id, const QString& idMensagem, const QString& resposta) {
    // Also stamps the send time and clears any scheduled retry.
    QSqlQuery q = prepara(m_db, R"SQL(
UPDATE korva.notificacao
   SET enviado = 1, data_envio = LOCALTIMESTAMP(0), id_mensagem = :id_mensagem,
       tentativas_envio = tentativas_envio + 1, proxima_tentativa = NULL, resposta_envio = :resposta
 WHERE id_notificacao = :id
)SQL");
    q.bindValue(":id_mensagem", idMensagem);
    q.bindValue(":resposta", resposta.left(kTamanhoResposta));
    q.bindValue(":id", id);
    roda(q);
}

void FilaEnvio::marcaFalha(qint64 id, const QString& resposta) {
    QSqlQuery q = prepara(m_db, R"SQL(
UPDATE korva.notificacao
   SET falha_envio = 1, tentativas_envio = tentativas_envio + 1, proxima_tentativa = NULL,
       resposta_envio = :resposta
 WHERE id_notificacao = :id
)SQL");
    q.bindValue(":resposta", resposta.left(kTamanhoResposta));
    q.bindValue(":id", id);
    roda(q);
}

void FilaEnvio::adia(qint64 id, const QString& resposta, int segundos) {
    // Leaves the e-mail pending but hidden from reservaProximo until now plus segundos.
    QSqlQuery q = prepara(m_db, R"SQL(
UPDATE korva.notificacao
   SET tentativas_envio = tentativas_envio + 1, resposta_envio = :resposta,
       proxima_tentativa = clock_timestamp() + make_interval(secs => :segundos)
 WHERE id_notificacao = :id
)SQL");
    q.bindValue(":resposta", resposta.left(kTamanhoResposta));
    q.bindValue(":segundos", segundos);
    q.bindValue(":id", id);
    roda(q);
}

void FilaEnvio::confirma() {
    executa(QStringLiteral("COMMIT"));
}

void FilaEnvio::desfaz() {
    executa(QStringLiteral("ROLLBACK"));
}

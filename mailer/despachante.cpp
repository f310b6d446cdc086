/*
 * Drives the send loop. It claims due e-mails one at a time from FilaEnvio, checks the sender and
 * recipients, and builds a Mensagem whose attachments read their bytes from the queue only when
 * libcurl asks for them. It then hands the message to the SMTP client and records the outcome.
 * Each claimed e-mail's transaction is closed before the next claim: committed when the e-mail is
 * sent, failed or postponed, and rolled back when the server is unreachable or the database fails.
 * PoliticaTentativas::atrasoApos gives the growing delay used after temporary failures.
 */
#include "mailer/despachante.h"

#include "mailer/enderecos.h"
#include "mailer/fila.h"

#include <QUuid>

#include <cstdio>

namespace {

void registra(const QString& texto) {
    std::fprintf(stderr, "korva-mailer: %s\n", texto.toLocal8Bit().constData());
}

// Builds "korva.<id>.<32 hex digits>@<domain>". The random Id128 UUID keeps ids distinct even for
// the same notification. The domain is everything after the sender's '@'; emailValido allows
// exactly one '@', and it keeps the address ASCII, which toLatin1 relies on.
QByteArray novoIdMensagem(qint64 id, const Endereco& remetente) {
    return "korva." + QByteArray::number(id) + "." + QUuid::createUuid().toByteArray(QUuid::Id128) +
           "@" + remetente.email.section(QLatin1Char('@'), 1).toLatin1();
}

} // namespace

// Doubles atrasoInicial once for each failure after the first and stops doubling once the cap is
// reached, so the qint64 never overflows. With 60/3600: 1 failure gives 60, 2 give 120, 3 give
// 240, 7 give 3840, clamped to 3600. Zero or one failure gives atrasoInicial.
int PoliticaTentativas::atrasoApos(int falhas) const {
    qint64 atraso = atrasoInicial;
    for (int i = 1; i < falhas && atraso < atrasoMaximo; ++i)
        atraso *= 2;
    return int(std::min<qint64>(atraso, atrasoMaximo));
}

Despachante::Despachante(const QSqlDatabase& db, ClienteSmtp& smtp, PoliticaTentativas politica)
    : m_db(db)
    , m_smtp(smtp)
    , m_politica(politica) {}

// Each loop pass is one transaction, opened by reservaProximo. Every branch below must end it with
// confirma or desfaz before the next claim.
Despachante::Fim Despachante::esvaziaFila() {
    FilaEnvio fila(m_db);
    try {
        // Ends when nothing is due. reservaProximo then commits its own empty transaction.
        while (std::optional<EmailPendente> email = fila.reservaProximo()) {
            const QString rotulo = QStringLiteral("notificação %1").arg(email->id);
            const std::optional<Endereco> remetente = lerEndereco(email->remetente);
            const ListaEnderecos destinatarios = lerEnderecos(email->destinatario);
            QString observacao;
            // Unparseable entries do not block delivery to the valid ones. They are appended to
            // the stored reply and logged as an observation.
            if (!destinatarios.invalidos.isEmpty())
                observacao = QStringLiteral("endereço inválido: ") +
                             destinatarios.invalidos.join(QStringLiteral(", "));

            // An e-mail that cannot be addressed fails at once, without any SMTP attempt. A bad
            // sender is reported first, then the invalid entries, and "sem destinatário" only when
            // the list was blank.
            if (!remetente || destinatarios.validos.isEmpty()) {
                const QString motivo =
                    !remetente
                        ? QStringLiteral("remetente inválido: ") + email->remetente
                        : (observacao.isEmpty() ? QStringLiteral("sem destinatário") : observacao);
                fila.marcaFalha(email->id, motivo);
                fila.confirma();
                registra(rotulo + QStringLiteral(" não enviada: ") + motivo);
                continue;
            }

            Mensagem mensagem;
            mensagem.remetente = *remetente;
            mensagem.destinatarios = destinatarios.validos;
            mensagem.assunto = email->assunto;
            mensagem.corpo = email->mensagem;
            mensagem.idMensagem = novoIdMensagem(email->id, *remetente);
            // Attachments are not loaded here. Each callback captures the queue by reference and
            // reads slices during enviar, inside this e-mail's transaction. leAnexo catches any
            // database error from these reads, so it comes back as a Temporario result, not as a
            // thrown ErroBanco.
            for (const AnexoPendente& anexo : std::as_const(email->anexos)) {
                const qint64 idAnexo = anexo.id;
                mensagem.anexos << AnexoMensagem{anexo.nome, anexo.tamanho,
                                                 [&fila, idAnexo](qint64 inicio, qint64 n) {
                                                     return fila.leTrecho(idAnexo, inicio, n);
                                                 }};
            }

            const ResultadoEnvio r = m_smtp.enviar(mensagem);
            const QString resposta =
                observacao.isEmpty() ? r.resposta : r.resposta + QStringLiteral("; ") + observacao;
            switch (r.tipo) {
            case ResultadoEnvio::Enviado:
                fila.marcaEnviado(email->id, QString::fromLatin1(mensagem.idMensagem), resposta);
                fila.confirma();
                ++m_enviados;
                if (!observacao.isEmpty())
                    registra(rotulo + QStringLiteral(" enviada; ") + observacao);
                break;
            // A 5xx reply is final: the e-mail is marked failed and not retried.
            case ResultadoEnvio::Permanente:
                fila.marcaFalha(email->id, resposta);
                fila.confirma();
                registra(rotulo + QStringLiteral(" recusada: ") + resposta);
                break;
            case ResultadoEnvio::Temporario:
                // tentativas counts earlier attempts, so +1 is this one. With maximo 8, a
                // temporary failure on the 8th attempt gives the e-mail up. Otherwise, for
                // example, a first failure (tentativas 0) postpones it by atrasoApos(1) = 60 s,
                // and a second by 120 s.
                if (email->tentativas + 1 >= m_politica.maximo) {
                    fila.marcaFalha(email->id,
                                    resposta + QStringLiteral(" (tentativas esgotadas)"));
                    registra(rotulo +
                             QStringLiteral(" abandonada após %1 tentativas: ")
                                 .arg(email->tentativas + 1) +
                             resposta);
                } else {
                    const int atraso = m_politica.atrasoApos(email->tentativas + 1);
                    fila.adia(email->id, resposta, atraso);
                    registra(rotulo + QStringLiteral(" adiada por %1 s: ").arg(atraso) + resposta);
                }
                fila.confirma();
                break;
            case ResultadoEnvio::ServidorIndisponivel:
                // Not this e-mail's fault: it stays as it was.
                fila.desfaz();
                registra(
                    QStringLiteral("servidor de e-mail %1 indisponível: ").arg(m_smtp.destino()) +
                    r.resposta);
                // Stops the whole round without looking at later e-mails; the caller decides when
                // to try again.
                return Fim::ServidorIndisponivel;
            }
        }
    } catch (const ErroBanco&) {
        // Rolls back what this e-mail changed, then rethrows the original error to the service.
        try {
            fila.desfaz();
        } catch (const ErroBanco&) {
            // The connection is gone; the server rolled the transaction back.
        }
        throw;
    }
    return Fim::FilaVazia;
}

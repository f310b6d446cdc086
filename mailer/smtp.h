#pragma once

#include "mailer/enderecos.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// Where and as whom the mail is handed over. The password is kept only here
// and handed to libcurl; nothing prints it.
struct ConfiguracaoSmtp {
    QString url; // smtp://host:port (STARTTLS) or smtps://host:port
    QString usuario;
    QString senha;
};

// An attachment read in slices while it is sent, so a large file is never
// held whole in memory.
struct AnexoMensagem {
    QString nome;
    qint64 tamanho = 0;
    std::function<QByteArray(qint64 inicio, qint64 tamanho)> ler;
};

struct Mensagem {
    Endereco remetente;
    QList<Endereco> destinatarios;
    QString assunto;
    QString corpo;
    QByteArray idMensagem; // without the angle brackets
    QList<AnexoMensagem> anexos;
};

struct ResultadoEnvio {
    enum Tipo {
        Enviado,
        Temporario,          // 4xx or the connection broke off: try again later
        Permanente,          // 5xx: the server will not take it
        ServidorIndisponivel // no connection, refused login or TLS: not this message's fault
    };
    Tipo tipo = Enviado;
    long codigo = 0;
    QString resposta; // the server's last reply, or what went wrong
};

// One SMTP client whose connection libcurl keeps open and reuses from one
// message to the next. STARTTLS is required except towards a loopback
// server; smtps:// speaks TLS from the start.
class ClienteSmtp {
public:
    explicit ClienteSmtp(ConfiguracaoSmtp configuracao);
    ~ClienteSmtp();
    ClienteSmtp(const ClienteSmtp&) = delete;
    ClienteSmtp& operator=(const ClienteSmtp&) = delete;

    ResultadoEnvio enviar(const Mensagem& mensagem);

    // The URL without user information, for messages.
    QString destino() const;

    // Throws std::invalid_argument when the URL is not an smtp(s) URL or
    // carries credentials.
    static void validaUrl(const QString& url);
    static bool servidorLocal(const QString& url);

private:
    struct Estado;
    std::unique_ptr<Estado> m;
};

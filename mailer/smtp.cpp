/*
 * Sends one Mensagem per call over a reused libcurl easy handle. enviar resets the handle, then
 * sets the URL, the TLS rule, credentials, timeouts, envelope, headers and a MIME body whose
 * attachments stream through read and seek callbacks. It performs the transfer and sorts the
 * outcome into sent, permanent, temporary or server unavailable. A debug callback keeps the
 * server's last reply, so the dispatcher can store it and log it with the outcome.
 */
#include "mailer/smtp.h"

#include "mailer/cabecalhos.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <stdexcept>

namespace {

// Read cursor for one attachment. posicao is the next byte libcurl wants, trecho caches the slice
// that starts at inicioTrecho, and falhou tells enviar that a read broke.
struct LeituraAnexo {
    const AnexoMensagem* anexo = nullptr;
    qint64 posicao = 0;
    QByteArray trecho;
    qint64 inicioTrecho = 0;
    bool falhou = false;
};

// libcurl asks for the attachment's next bytes; they come from the
// database one slice (1 MiB) at a time.
size_t leAnexo(char* destino, size_t tamanho, size_t quantidade, void* arg) {
    auto* leitura = static_cast<LeituraAnexo*>(arg);
    const qint64 pedido = qint64(tamanho * quantidade);
    const qint64 restante = leitura->anexo->tamanho - leitura->posicao;
    // Returning 0 tells libcurl the attachment is complete.
    if (restante <= 0)
        return 0;
    const qint64 fimTrecho = leitura->inicioTrecho + leitura->trecho.size();
    // A new slice is fetched only when posicao is outside the cached one, for example after a
    // rewind. A 2.5 MiB file is read as slices at 0, 1 MiB and 2 MiB, the last one 0.5 MiB.
    if (leitura->posicao < leitura->inicioTrecho || leitura->posicao >= fimTrecho) {
        constexpr qint64 fatia = 1 << 20;
        try {
            leitura->trecho = leitura->anexo->ler(leitura->posicao, std::min(fatia, restante));
        } catch (const std::exception&) {
            leitura->falhou = true;
            return CURL_READFUNC_ABORT;
        }
        leitura->inicioTrecho = leitura->posicao;
        // An empty slice while bytes remain means the data is shorter than the size announced;
        // aborting avoids returning 0, which would end the part early.
        if (leitura->trecho.isEmpty()) {
            leitura->falhou = true;
            return CURL_READFUNC_ABORT;
        }
    }
    const qint64 deslocamento = leitura->posicao - leitura->inicioTrecho;
    // Copies no more than libcurl asked for and no more than the cached slice still holds.
    const qint64 n = std::min(pedido, qint64(leitura->trecho.size()) - deslocamento);
    memcpy(destino, leitura->trecho.constData() + deslocamento, size_t(n));
    leitura->posicao += n;
    return size_t(n);
}

int posicionaAnexo(void* arg, curl_off_t deslocamento, int origem) {
    auto* leitura = static_cast<LeituraAnexo*>(arg);
    // Only absolute positions inside the attachment are accepted. The cached slice is kept, and
    // leAnexo refetches it if it no longer covers the new position.
    if (origem != SEEK_SET || deslocamento < 0 || deslocamento > leitura->anexo->tamanho)
        return CURL_SEEKFUNC_CANTSEEK;
    leitura->posicao = deslocamento;
    return CURL_SEEKFUNC_OK;
}

// Keeps the server's last reply (all lines of a multi-line one). What the
// client sends, the login included, is never looked at.
struct RespostaServidor {
    QStringList linhas;
    bool continua = false;
};

// Uses libcurl's verbose stream and keeps only CURLINFO_HEADER_IN, which for SMTP carries the
// server's reply lines. A '-' after the three-digit code, as in "250-SIZE", means more lines
// follow. The first line after a final one, such as "354 ...", starts a new reply.
int observa(CURL*, curl_infotype tipo, char* dados, size_t tamanho, void* arg) {
    if (tipo != CURLINFO_HEADER_IN)
        return 0;
    auto* resposta = static_cast<RespostaServidor*>(arg);
    const QString linha = QString::fromUtf8(dados, qsizetype(tamanho)).trimmed();
    if (!resposta->continua)
        resposta->linhas.clear();
    resposta->linhas << linha;
    resposta->continua = linha.size() > 3 && linha.at(3) == QLatin1Char('-');
    return 0;
}

QString tipoDoArquivo(const QString& nome) {
    // The extension is compared in lower case; any other extension gets application/octet-stream.
    const QString sufixo = QFileInfo(nome).suffix().toLower();
    if (sufixo == QLatin1String("pdf"))
        return QStringLiteral("application/pdf");
    if (sufixo == QLatin1String("xml"))
        return QStringLiteral("application/xml");
    if (sufixo == QLatin1String("txt"))
        return QStringLiteral("text/plain");
    return QStringLiteral("application/octet-stream");
}

struct Lista {
    curl_slist* itens = nullptr;
    ~Lista() { curl_slist_free_all(itens); }
    // curl_slist_append returns null on failure and leaves the old list untouched, so itens stays
    // valid for the destructor.
    void adiciona(const QByteArray& item) {
        curl_slist* nova = curl_slist_append(itens, item.constData());
        if (!nova)
            throw std::bad_alloc();
        itens = nova;
    }
};

struct Mime {
    curl_mime* mime = nullptr;
    ~Mime() { curl_mime_free(mime); }
};

} // namespace

// libcurl keeps pointers to erro and resposta, so they live as long as the handle.
struct ClienteSmtp::Estado {
    ConfiguracaoSmtp configuracao;
    CURL* curl = nullptr;
    char erro[CURL_ERROR_SIZE] = {};
    RespostaServidor resposta;
};

ClienteSmtp::ClienteSmtp(ConfiguracaoSmtp configuracao)
    : m(std::make_unique<Estado>()) {
    // Rejects a bad URL before any libcurl handle exists.
    validaUrl(configuracao.url);
    m->configuracao = std::move(configuracao);
    m->curl = curl_easy_init();
    if (!m->curl)
        throw std::runtime_error("libcurl: cannot create a handle");
}

ClienteSmtp::~ClienteSmtp() {
    curl_easy_cleanup(m->curl);
}

void ClienteSmtp::validaUrl(const QString& url) {
    const QUrl u(url, QUrl::StrictMode);
    if (!u.isValid() ||
        (u.scheme() != QLatin1String("smtp") && u.scheme() != QLatin1String("smtps")) ||
        u.host().isEmpty())
        throw std::invalid_argument(
            "the SMTP server must be an smtp:// or smtps:// URL with a host");
    // Credentials must come from the configuration, never from the URL.
    if (!u.userInfo().isEmpty())
        throw std::invalid_argument(
            "the SMTP URL must not carry a user or password; use KORVA_SMTP_USER "
            "and the settings file");
}

bool ClienteSmtp::servidorLocal(const QString& url) {
    const QString host = QUrl(url).host();
    // Loopback means localhost in any letter case, ::1 or 127.x.x.x.
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    static const QRegularExpression ipv4Local(R"(^127\.\d{1,3}\.\d{1,3}\.\d{1,3}$)");
    return host == QLatin1String("::1") || ipv4Local.match(host).hasMatch();
}

QString ClienteSmtp::destino() const {
    return QUrl(m->configuracao.url).toString(QUrl::RemoveUserInfo);
}

ResultadoEnvio ClienteSmtp::enviar(const Mensagem& mensagem) {
    CURL* c = m->curl;
    // The reset drops options set by the previous send, which point at lists and buffers already
    // freed; libcurl keeps open connections across a reset.
    curl_easy_reset(c);
    m->erro[0] = 0;
    m->resposta = {};

    const QByteArray url = m->configuracao.url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_USE_SSL,
                     long(servidorLocal(m->configuracao.url) ? CURLUSESSL_TRY : CURLUSESSL_ALL));
    const QByteArray usuario = m->configuracao.usuario.toUtf8();
    const QByteArray senha = m->configuracao.senha.toUtf8();
    // Logs in only when a user is configured.
    if (!usuario.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, senha.constData());
    }
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    // A stalled server (not a slow large upload) ends the attempt.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // That is, less than 1 byte per second for 120 s.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, 120L);
    // Keeps libcurl's timeouts from using signals.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, m->erro);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, observa);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &m->resposta);

    // Envelope addresses go in angle brackets. emailValido already limited them to ASCII without
    // brackets.
    const QByteArray de = "<" + mensagem.remetente.email.toLatin1() + ">";
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, de.constData());
    Lista destinatarios;
    for (const Endereco& d : mensagem.destinatarios)
        destinatarios.adiciona("<" + d.email.toLatin1() + ">");
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, destinatarios.itens);

    Lista cabecalhos;
    cabecalhos.adiciona("Date: " + dataCabecalho(QDateTime::currentDateTime()));
    cabecalhos.adiciona("From: " + enderecoCabecalho(mensagem.remetente));
    cabecalhos.adiciona("To: " + listaCabecalho(mensagem.destinatarios));
    cabecalhos.adiciona("Subject: " + textoCabecalho(mensagem.assunto));
    cabecalhos.adiciona("Message-ID: <" + mensagem.idMensagem + ">");
    // For SMTP, libcurl uses this list as the message's top-level headers.
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabecalhos.itens);

    Mime mime;
    mime.mime = curl_mime_init(c);
    curl_mimepart* corpo = curl_mime_addpart(mime.mime);
    const QByteArray texto = mensagem.corpo.toUtf8();
    curl_mime_data(corpo, texto.constData(), size_t(texto.size()));
    curl_mime_type(corpo, pareceHtml(mensagem.corpo) ? "text/html; charset=UTF-8"
                                                     : "text/plain; charset=UTF-8");
    // The text part comes first; quoted-printable lets the UTF-8 text travel as 7-bit lines.
    curl_mime_encoder(corpo, "quoted-printable");

    // Each cursor is passed to libcurl as a raw pointer, so it must outlive curl_easy_perform.
    // Holding unique_ptrs keeps its address stable while the vector grows.
    std::vector<std::unique_ptr<LeituraAnexo>> leituras;
    for (const AnexoMensagem& anexo : mensagem.anexos) {
        auto leitura = std::make_unique<LeituraAnexo>();
        leitura->anexo = &anexo;
        curl_mimepart* parte = curl_mime_addpart(mime.mime);
        // The announced size lets libcurl encode the part without reading ahead. The seek callback
        // lets it rewind the part.
        curl_mime_data_cb(parte, anexo.tamanho, leAnexo, posicionaAnexo, nullptr, leitura.get());
        const QByteArray nome = anexo.nome.toUtf8();
        curl_mime_filename(parte, nome.constData());
        curl_mime_type(parte, tipoDoArquivo(anexo.nome).toLatin1().constData());
        curl_mime_encoder(parte, "base64");
        leituras.push_back(std::move(leitura));
    }
    curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.mime);

    const CURLcode rc = curl_easy_perform(c);
    ResultadoEnvio resultado;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &resultado.codigo);
    resultado.resposta = m->resposta.linhas.join(QLatin1Char(' '));
    if (rc == CURLE_OK) {
        resultado.tipo = ResultadoEnvio::Enviado;
        return resultado;
    }
    const QString motivo = QString::fromUtf8(m->erro[0] ? m->erro : curl_easy_strerror(rc));
    // A broken attachment read is a database problem, not the server's, so it is reported as
    // temporary and the e-mail is retried later.
    for (const auto& leitura : leituras) {
        if (leitura->falhou) {
            resultado.tipo = ResultadoEnvio::Temporario;
            resultado.resposta =
                QStringLiteral("anexo ilegível no banco de dados: ") + leitura->anexo->nome;
            return resultado;
        }
    }
    // These codes mean the server could not be reached, rejected the login or failed the TLS
    // setup. That is not the message's fault, so the dispatcher stops the round and leaves the
    // e-mail pending.
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_LOGIN_DENIED:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
        resultado.tipo = ResultadoEnvio::ServidorIndisponivel;
        resultado.resposta =
            motivo + (resultado.resposta.isEmpty() ? QString() : " (" + resultado.resposta + ")");
        return resultado;
    default:
        break;
    }
    // A reply such as 550 is final. 451 is temporary, and so is a code below 400 such as 0 or 250,
    // where libcurl's own message replaces the reply.
    if (resultado.codigo >= 500 && resultado.codigo < 600) {
        resultado.tipo = ResultadoEnvio::Permanente;
    } else {
        resultado.tipo = ResultadoEnvio::Temporario;
        if (resultado.codigo < 400)
            resultado.resposta = motivo; // the connection broke off; the last reply was a success
    }
    // With no reply captured at all, libcurl's message is stored instead.
    if (resultado.resposta.isEmpty())
        resultado.resposta = motivo;
    return resultado;
}

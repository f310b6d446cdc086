/*
 * Runs the dispatcher under Qt's event loop, driven by two timers. The single-shot m_proxima
 * triggers one rodada, which connects if needed and drains the queue. m_consulta fires every
 * intervaloConsulta seconds and schedules a round only if none is pending. PostgreSQL
 * notifications on the korva_notificacao channel schedule one at once. Failures raise a counter
 * per cause, and aguarda re-arms m_proxima with a growing delay; with umaVez a single rodada runs
 * and its Saida becomes the exit code.
 */
#include "mailer/servico.h"

#include "mailer/fila.h"

#include <QCoreApplication>
#include <QSqlDriver>
#include <QSqlError>

#include <cstdio>

namespace {

constexpr char kCanal[] = "korva_notificacao";

void registra(const QString& texto) {
    std::fprintf(stderr, "korva-mailer: %s\n", texto.toLocal8Bit().constData());
}

} // namespace

Servico::Servico(ConfiguracaoMailer configuracao)
    : m_configuracao(std::move(configuracao))
    , m_smtp(m_configuracao.smtp)
    , m_conexao(QStringLiteral("korva-mailer")) {
    m_proxima.setSingleShot(true);
    connect(&m_proxima, &QTimer::timeout, this, [this] { rodada(); });
    // Polling never replaces an armed m_proxima, so a running back-off wait is not cut short.
    connect(&m_consulta, &QTimer::timeout, this, [this] {
        if (!m_proxima.isActive())
            agenda(0);
    });
}

Servico::~Servico() {
    desconecta();
}

bool Servico::conecta() {
    // Reuses the named connection while it is open. After a failed open, the same registration is
    // reused rather than added again.
    if (QSqlDatabase::contains(m_conexao) && QSqlDatabase::database(m_conexao, false).isOpen())
        return true;
    QSqlDatabase db = QSqlDatabase::contains(m_conexao)
                          ? QSqlDatabase::database(m_conexao, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_conexao);
    // Only what was given: libpq fills in the rest from its environment.
    if (!m_configuracao.hostBanco.isEmpty())
        db.setHostName(m_configuracao.hostBanco);
    if (!m_configuracao.portaBanco.isEmpty())
        db.setPort(m_configuracao.portaBanco.toInt());
    if (!m_configuracao.nomeBanco.isEmpty())
        db.setDatabaseName(m_configuracao.nomeBanco);
    if (!m_configuracao.usuarioBanco.isEmpty())
        db.setUserName(m_configuracao.usuarioBanco);
    db.setConnectOptions(QStringLiteral("application_name=korva-mailer"));
    if (!db.open()) {
        registra(QStringLiteral("sem conexão com o banco de dados: ") + db.lastError().text());
        return false;
    }
    // LISTEN is only needed in long-running mode. If the subscription is refused, the poll timer
    // is the only thing that wakes the dispatcher.
    if (!m_configuracao.umaVez) {
        QSqlDriver* driver = db.driver();
        if (!driver->subscribeToNotification(QLatin1String(kCanal)))
            registra(QStringLiteral("LISTEN recusado; a fila será consultada a cada %1 s")
                         .arg(m_configuracao.intervaloConsulta));
        // New rows wake the dispatcher, unless it is waiting out a failure.
        connect(driver, &QSqlDriver::notification, this, [this] {
            // While either failure counter is nonzero, the back-off timer alone decides when the
            // next round runs.
            if (m_falhasSmtp == 0 && m_falhasBanco == 0)
                agenda(0);
        });
    }
    registra(
        QStringLiteral("conectado ao banco de dados; servidor de e-mail %1").arg(m_smtp.destino()));
    return true;
}

void Servico::desconecta() {
    if (!QSqlDatabase::contains(m_conexao))
        return;
    {
        // The handle must be released before removeDatabase, or Qt reports the connection as still
        // in use.
        QSqlDatabase db = QSqlDatabase::database(m_conexao, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_conexao);
}

Servico::Saida Servico::rodada() {
    if (!conecta()) {
        aguarda(m_falhasBanco);
        return BancoIndisponivel;
    }
    Despachante despachante(QSqlDatabase::database(m_conexao, false), m_smtp,
                            m_configuracao.politica);
    try {
        const Despachante::Fim fim = despachante.esvaziaFila();
        // A database error throws out before this point, so getting here resets the database
        // counter. The SMTP counter resets only when the queue was drained.
        m_falhasBanco = 0;
        if (fim == Despachante::Fim::ServidorIndisponivel) {
            aguarda(m_falhasSmtp);
            return SmtpIndisponivel;
        }
        m_falhasSmtp = 0;
        return Ok;
    } catch (const ErroBanco& e) {
        registra(QStringLiteral("erro no banco de dados: ") + QString::fromStdString(e.what()));
        // Drops the connection so the next round opens a new one.
        desconecta();
        aguarda(m_falhasBanco);
        return BancoIndisponivel;
    }
}

// Waits longer after each failure in a row (the retry delay doubling, at
// most five minutes), then tries again.
void Servico::aguarda(int& falhas) {
    // The counter grows even with umaVez, where no timer is armed. With the default policy the
    // waits are 60, 120 and 240 s, then 300 s from the fourth failure on. Forcing atrasoInicial to
    // at least 1 keeps a zero setting from retrying in a tight loop.
    ++falhas;
    if (m_configuracao.umaVez)
        return;
    PoliticaTentativas espera = m_configuracao.politica;
    espera.atrasoInicial = std::max(1, espera.atrasoInicial);
    espera.atrasoMaximo = std::min(espera.atrasoMaximo, 300);
    m_proxima.start(espera.atrasoApos(falhas) * 1000);
}

void Servico::agenda(int milissegundos) {
    m_proxima.start(milissegundos);
}

int Servico::executa() {
    if (m_configuracao.umaVez)
        return rodada();
    // Starts polling, runs a first round at once, and returns only when the event loop quits.
    m_consulta.start(m_configuracao.intervaloConsulta * 1000);
    agenda(0);
    return QCoreApplication::exec();
}

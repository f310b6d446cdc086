/*
 * Builds the mailer's settings from the command line, the environment and an INI file, and rejects
 * anything unusable with ErroConfiguracao. lerConfiguracao parses the options, then reads the SMTP
 * url, user and password from the file. It resolves each SMTP value with the command line first,
 * the environment second and the file last. The password comes only from the environment or the
 * file, and a file that holds one must be private to the current user. Numeric options replace
 * ConfiguracaoMailer's defaults only when given, and each is checked against a minimum.
 */
#include "mailer/configuracao.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <unistd.h>

namespace {

// Rejects text that is not an integer and values under `minimo`. For example, "--poll-interval"
// given "abc" throws "--poll-interval: not a number >= 1: abc".
int inteiro(const QString& texto, const char* nome, int minimo) {
    bool ok = false;
    const int valor = texto.toInt(&ok);
    if (!ok || valor < minimo)
        throw ErroConfiguracao(QStringLiteral("%1: not a number >= %2: %3")
                                   .arg(QLatin1String(nome))
                                   .arg(minimo)
                                   .arg(texto)
                                   .toStdString());
    return valor;
}

// Refuses a settings file with a password that others could read or change.
void verificaDono(const QString& arquivo) {
    const QFileInfo info(arquivo);
    const auto alheias = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                         QFileDevice::WriteOther;
    // The file must belong to the running user and grant no group or other permission bits. For
    // example, mode 640 is refused because of the group read bit.
    if (info.ownerId() != ::getuid() || (info.permissions() & alheias))
        throw ErroConfiguracao(
            QStringLiteral("%1 holds the SMTP password but is not readable by its owner only "
                           "(run: chmod 600 %1)")
                .arg(arquivo)
                .toStdString());
}

} // namespace

// With XDG_CONFIG_HOME unset or empty, the base falls back to the home directory's ".config".
QString arquivoConfiguracaoPadrao(const QProcessEnvironment& ambiente) {
    QString base = ambiente.value(QStringLiteral("XDG_CONFIG_HOME"));
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/korva/mailer.ini");
}

ConfiguracaoMailer lerConfiguracao(const QStringList& argumentos,
                                   const QProcessEnvironment& ambiente) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Delivers the e-mails queued in korva.notificacao over SMTP.\n"
        "Database: libpq's settings (PGHOST, PGPORT, PGDATABASE, PGUSER, ~/.pgpass).\n"
        "SMTP: KORVA_SMTP_URL, KORVA_SMTP_USER; the password from the settings file\n"
        "([smtp] password, file mode 600) or KORVA_SMTP_PASSWORD."));
    p.addHelpOption();
    const QCommandLineOption once(QStringLiteral("once"),
                                  QStringLiteral("Send what is due, then exit."));
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("Settings file."),
                                    QStringLiteral("file"));
    const QCommandLineOption url(QStringLiteral("smtp-url"),
                                 QStringLiteral("smtp://host:port or smtps://host:port."),
                                 QStringLiteral("url"));
    const QCommandLineOption smtpUser(QStringLiteral("smtp-user"), QStringLiteral("SMTP login."),
                                      QStringLiteral("user"));
    const QCommandLineOption host(QStringLiteral("host"), QStringLiteral("Database server."),
                                  QStringLiteral("host"));
    const QCommandLineOption port(QStringLiteral("port"), QStringLiteral("Database port."),
                                  QStringLiteral("port"));
    const QCommandLineOption dbname(QStringLiteral("dbname"), QStringLiteral("Database name."),
                                    QStringLiteral("name"));
    const QCommandLineOption user(QStringLiteral("user"), QStringLiteral("Database user."),
                                  QStringLiteral("user"));
    const QCommandLineOption poll(
        QStringLiteral("poll-interval"),
        QStringLiteral("Seconds between looks at the queue (default 30)."),
        QStringLiteral("seconds"));
    const QCommandLineOption attempts(
        QStringLiteral("max-attempts"),
        QStringLiteral("Attempts before an e-mail is given up (default 8)."), QStringLiteral("n"));
    const QCommandLineOption delay(
        QStringLiteral("retry-delay"),
        QStringLiteral("Seconds before the first retry; doubles each time (default 60)."),
        QStringLiteral("seconds"));
    const QCommandLineOption maxDelay(
        QStringLiteral("max-retry-delay"),
        QStringLiteral("Longest delay between retries (default 3600)."), QStringLiteral("seconds"));
    p.addOptions(
        {once, config, url, smtpUser, host, port, dbname, user, poll, attempts, delay, maxDelay});
    if (!p.parse(argumentos))
        throw ErroConfiguracao(p.errorText().toStdString());
    if (p.isSet(QStringLiteral("help"))) {
        // showHelp prints the help and ends the process with exit code 0.
        p.showHelp(0);
    }

    QString arquivo = p.value(config);
    const bool arquivoExplicito = !arquivo.isEmpty();
    // The default file may be missing without error, but a file named with --config must exist.
    if (!arquivoExplicito)
        arquivo = arquivoConfiguracaoPadrao(ambiente);
    QString urlArquivo, usuarioArquivo, senhaArquivo;
    if (QFileInfo::exists(arquivo)) {
        QSettings s(arquivo, QSettings::IniFormat);
        // An unreadable or malformed file stops the run instead of being treated as empty.
        if (s.status() != QSettings::NoError)
            throw ErroConfiguracao(QStringLiteral("cannot read %1").arg(arquivo).toStdString());
        urlArquivo = s.value(QStringLiteral("smtp/url")).toString();
        usuarioArquivo = s.value(QStringLiteral("smtp/user")).toString();
        senhaArquivo = s.value(QStringLiteral("smtp/password")).toString();
        // Ownership is checked only when the file actually holds a password.
        if (!senhaArquivo.isEmpty())
            verificaDono(arquivo);
    } else if (arquivoExplicito) {
        throw ErroConfiguracao(
            QStringLiteral("settings file not found: %1").arg(arquivo).toStdString());
    }

    // A value given on the command line wins, then a non-empty environment variable, then the
    // file. An empty variable counts as unset.
    auto escolhe = [&](const QCommandLineOption& opcao, const char* variavel,
                       const QString& doArquivo) {
        if (p.isSet(opcao))
            return p.value(opcao);
        const QString doAmbiente = ambiente.value(QLatin1String(variavel));
        return doAmbiente.isEmpty() ? doArquivo : doAmbiente;
    };

    ConfiguracaoMailer c;
    c.umaVez = p.isSet(once);
    c.smtp.url = escolhe(url, "KORVA_SMTP_URL", urlArquivo);
    if (c.smtp.url.isEmpty())
        throw ErroConfiguracao("no SMTP server: set KORVA_SMTP_URL, --smtp-url or [smtp] url");
    try {
        // validaUrl's std::invalid_argument is turned into ErroConfiguracao, so callers handle one
        // exception type.
        ClienteSmtp::validaUrl(c.smtp.url);
    } catch (const std::invalid_argument& e) {
        throw ErroConfiguracao(e.what());
    }
    c.smtp.usuario = escolhe(smtpUser, "KORVA_SMTP_USER", usuarioArquivo);
    // The password has no command-line option: a non-empty KORVA_SMTP_PASSWORD wins, otherwise the
    // file's value is used.
    const QString senhaAmbiente = ambiente.value(QStringLiteral("KORVA_SMTP_PASSWORD"));
    c.smtp.senha = senhaAmbiente.isEmpty() ? senhaArquivo : senhaAmbiente;
    // The database values come only from the command line and stay empty when not given.
    c.hostBanco = p.value(host);
    c.portaBanco = p.value(port);
    c.nomeBanco = p.value(dbname);
    c.usuarioBanco = p.value(user);
    // Each numeric option keeps ConfiguracaoMailer's default unless given. The poll interval and
    // attempt count must be at least 1, while both delays may be 0.
    if (p.isSet(poll))
        c.intervaloConsulta = inteiro(p.value(poll), "--poll-interval", 1);
    if (p.isSet(attempts))
        c.politica.maximo = inteiro(p.value(attempts), "--max-attempts", 1);
    if (p.isSet(delay))
        c.politica.atrasoInicial = inteiro(p.value(delay), "--retry-delay", 0);
    if (p.isSet(maxDelay))
        c.politica.atrasoMaximo = inteiro(p.value(maxDelay), "--max-retry-delay", 0);
    return c;
}

/*
 * Runs the SMTP test script under python3 as a child process that saves into a temporary
 * directory, learns its port from the first line it prints, and reads the saved messages back as
 * JSON objects. inicia must succeed before porta or url mean anything; para, also called by the
 * destructor, stops the process.
 */
#include "smtpsink.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

SmtpSink::SmtpSink() = default;

SmtpSink::~SmtpSink() {
    para();
}

bool SmtpSink::inicia(const QStringList& opcoes, int porta) {
    // Without --port the script chooses the port itself.
    QStringList args{QStringLiteral(KORVA_SMTPSINK), m_dir.path()};
    if (porta)
        args << QStringLiteral("--port") << QString::number(porta);
    args << opcoes;
    m_processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_processo.start(QStringLiteral("/usr/bin/python3"), args);
    if (!m_processo.waitForStarted(10000))
        return false;
    // Stops as soon as a whole line is ready or the process has died.
    while (m_processo.state() == QProcess::Running && !m_processo.canReadLine())
        m_processo.waitForReadyRead(200);
    const QByteArray linha = m_processo.readLine().trimmed();
    if (!linha.startsWith("PORT "))
        return false;
    // "PORT 2525" gives mid(5) = "2525" and so port 2525; a line that does not parse gives 0 and
    // false.
    m_porta = linha.mid(5).toInt();
    return m_porta > 0;
}

void SmtpSink::para() {
    if (m_processo.state() == QProcess::NotRunning)
        return;
    // Asks first and kills only after five seconds without exit.
    m_processo.terminate();
    if (!m_processo.waitForFinished(5000)) {
        m_processo.kill();
        m_processo.waitForFinished(5000);
    }
}

QList<QJsonObject> SmtpSink::mensagens() const {
    QList<QJsonObject> lidas;
    const QDir dir(m_dir.path());
    // Sorted by file name; an unreadable file is skipped, and invalid JSON yields an empty object.
    for (const QString& nome : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(nome));
        if (f.open(QIODevice::ReadOnly))
            lidas << QJsonDocument::fromJson(f.readAll()).object();
    }
    return lidas;
}

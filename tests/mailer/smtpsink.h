#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The test SMTP server (smtpsink.py) on 127.0.0.1, run as a child process;
// each accepted message is one JSON object.
class SmtpSink {
public:
    SmtpSink();
    ~SmtpSink();

    // Starts it (on `porta` when given) with extra smtpsink.py options.
    // False when it did not come up.
    bool inicia(const QStringList& opcoes = {}, int porta = 0);
    void para();
    int porta() const { return m_porta; }
    QString url() const { return QStringLiteral("smtp://127.0.0.1:%1").arg(m_porta); }
    QList<QJsonObject> mensagens() const;

private:
    QTemporaryDir m_dir;
    QProcess m_processo;
    int m_porta = 0;
};

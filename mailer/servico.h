#pragma once

#include "mailer/configuracao.h"
#include "mailer/smtp.h"

#include <QObject>
#include <QSqlDatabase>
#include <QTimer>

// The dispatcher as a program: connects to the database, listens for new
// queue rows and looks at the queue every few seconds as well; survives the
// SMTP server or the database going away by waiting longer each time.
class Servico : public QObject {
    Q_OBJECT
public:
    // Exit codes of a single run (--once).
    enum Saida { Ok = 0, SmtpIndisponivel = 2, BancoIndisponivel = 3 };

    explicit Servico(ConfiguracaoMailer configuracao);
    ~Servico() override;

    // --once: drains the queue and returns an exit code; otherwise runs the
    // event loop until the process is stopped.
    int executa();

private:
    bool conecta();
    void desconecta();
    Saida rodada();
    void agenda(int milissegundos);
    void aguarda(int& falhas);

    ConfiguracaoMailer m_configuracao;
    ClienteSmtp m_smtp;
    QString m_conexao;
    QTimer m_proxima;
    QTimer m_consulta;
    int m_falhasSmtp = 0;
    int m_falhasBanco = 0;
};

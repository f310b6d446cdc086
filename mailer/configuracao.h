#pragma once

#include "mailer/despachante.h"
#include "mailer/smtp.h"

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <stdexcept>

// Where the database and the SMTP server are, and how the dispatcher runs.
// Each value comes from an option, else the environment, else the settings
// file. Database values left empty are found by libpq (PGHOST, PGPORT,
// PGDATABASE, PGUSER, ~/.pgpass).
struct ConfiguracaoMailer {
    ConfiguracaoSmtp smtp;
    QString hostBanco;
    QString portaBanco;
    QString nomeBanco;
    QString usuarioBanco;
    PoliticaTentativas politica;
    int intervaloConsulta = 30; // seconds between two looks at the queue
    bool umaVez = false;        // drain the queue and exit
};

class ErroConfiguracao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// `argumentos` as main received them. Throws ErroConfiguracao. A settings
// file that holds the SMTP password must be its owner's alone (mode 600).
ConfiguracaoMailer lerConfiguracao(const QStringList& argumentos,
                                   const QProcessEnvironment& ambiente);

// The settings file used when no --config is given.
QString arquivoConfiguracaoPadrao(const QProcessEnvironment& ambiente);

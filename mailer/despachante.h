#pragma once

#include "mailer/smtp.h"

#include <QSqlDatabase>
#include <QString>

// How often and how long a temporary failure is retried.
struct PoliticaTentativas {
    int maximo = 8;          // attempts before the e-mail is given up
    int atrasoInicial = 60;  // seconds before the second attempt; doubles each time
    int atrasoMaximo = 3600; // cap of the delay
    // Delay after the given number of failed attempts (1, 2, ...).
    int atrasoApos(int falhas) const;
};

// Drains the queue over one SMTP client: claims due e-mails one by one,
// sends each and records the outcome.
class Despachante {
public:
    enum class Fim {
        FilaVazia,            // nothing due is left
        ServidorIndisponivel, // the SMTP server cannot be reached; e-mails stay pending
    };

    Despachante(const QSqlDatabase& db, ClienteSmtp& smtp, PoliticaTentativas politica);

    // Throws ErroBanco when the database fails (the claimed e-mail is then
    // rolled back by the server and stays pending).
    Fim esvaziaFila();

    int enviados() const { return m_enviados; }

private:
    QSqlDatabase m_db;
    ClienteSmtp& m_smtp;
    PoliticaTentativas m_politica;
    int m_enviados = 0;
};

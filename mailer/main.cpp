/*
 * Initialises libcurl for the whole process, builds the configuration from the arguments and the
 * environment, runs the service and returns its exit code. Any std::exception from the
 * configuration, the SMTP client or the service is printed, and the exit code stays 1. The Servico
 * is destroyed when the try block ends, before curl_global_cleanup.
 */
#include "mailer/configuracao.h"
#include "mailer/servico.h"

#include <QCoreApplication>

#include <curl/curl.h>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("korva-mailer"));
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        std::fprintf(stderr, "korva-mailer: libcurl cannot start\n");
        return 1;
    }
    int saida = 1;
    try {
        Servico servico(lerConfiguracao(QCoreApplication::arguments(),
                                        QProcessEnvironment::systemEnvironment()));
        saida = servico.executa();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "korva-mailer: %s\n", e.what());
    }
    curl_global_cleanup();
    return saida;
}

/*
 * Holds one process-wide provider in a function-local static. install swaps it and returns the
 * previous one; get calls it, or throws EDataSetError when it is empty.
 */
#include "framework/data/defaultconnection.h"

#include "framework/data/dataseterrors.h"

#include <QCoreApplication>

namespace DefaultConnection {

namespace {

Provider& installed() {
    static Provider provider;
    return provider;
}

} // namespace

Provider install(Provider provider) {
    return std::exchange(installed(), std::move(provider));
}

QSqlDatabase get() {
    const Provider& provider = installed();
    if (!provider)
        throw EDataSetError(
            QCoreApplication::translate("TDataSet", "Nenhuma conexão com o banco de dados."));
    return provider();
}

} // namespace DefaultConnection

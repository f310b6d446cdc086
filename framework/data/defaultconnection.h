#pragma once

#include <QSqlDatabase>

#include <functional>

// "The default connection": the one every data set, temporary query and
// screen of the framework uses unless told otherwise. The framework knows
// nothing of who holds it; the module's data module installs its provider at
// start and removes it when it goes.
namespace DefaultConnection {

using Provider = std::function<QSqlDatabase()>;

// Installs the provider (an empty one removes it); returns the one replaced.
Provider install(Provider provider);

// The default connection; throws EDataSetError when none is installed.
QSqlDatabase get();

} // namespace DefaultConnection

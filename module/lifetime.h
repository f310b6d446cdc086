#pragma once

#include <QDateTime>
#include <QSqlDatabase>

#include <functional>

// The module's life as the host drives it through the exported entry points.
namespace ModuleLifetime {

// Library load: the module-wide singletons, and dd/mm/yyyy as the short date
// format of everything formatted or parsed without an explicit format.
void LibraryLoad();

// Adopts the host's open session, consumes the connection parameters the host
// left in korva.korva_session and sets the language. Errors reach the caller.
void DBSync(const QSqlDatabase& host);

// Opens the invoice list. Modal: refused with a warning when the server's
// clock and the local one differ by more than three hours; the screen is
// freed when it closes. Not modal: shown at once, and it stays alive.
void ExFaturaCTe(bool modal);

// Frees the singletons in order; the host's session is released, not closed.
void LibExit();

// The local clock used by the modal opening's clock check (tests replace it).
using Clock = std::function<QDateTime()>;
Clock setLocalClock(Clock clock);
QDateTime localNow();

} // namespace ModuleLifetime

#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class PgPacket;

// Runs a query holding ":NAME" parameters on the driver's libpq session
// itself, through the protocol's unnamed statement, and takes its rows. The
// driver would run it as SQL PREPARE/EXECUTE, whose rows the server gathers
// in full before it sends the first. Parameters are bound as the driver binds
// them (`valueOf` as in runBoundStatement). Null when the driver must run the
// query: another driver, a statement of the driver still being read, a
// parameter value or a result column of a type read only by the driver, a
// statement that returns no rows. Throws EDatabaseError with the database's
// text when the server refuses the statement.
std::shared_ptr<PgPacket> runQueryDirectly(const QSqlDatabase& db, const QString& sql,
                                           const std::function<QVariant(const QString&)>& valueOf);

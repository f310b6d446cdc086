#pragma once

#include <QSqlDatabase>
#include <QStringList>

// Reads the host's connection parameters left in korva.korva_session (rows
// whose name starts with the marker "*BDE*", by N_VALUE), deletes them, and
// returns them as lines "NAME=value". Database errors are thrown
// (DatabaseError); rows already read are then not deleted.
QStringList consumeSessionParameters(QSqlDatabase& db);

// The value of parameter `name` in lines "NAME=value" (case-insensitive); empty when absent.
QString parameterValue(const QStringList& params, const QString& name);

// 1 Portuguese, 2 Spanish, 3 English from the "LANGUAGE" parameter; 1 when it
// is missing or not a number.
int languageFromParameters(const QStringList& params);

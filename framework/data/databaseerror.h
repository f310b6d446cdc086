#pragma once

#include <QString>

#include <stdexcept>

// An error raised by the database (or by the module's own checks around it);
// the text is what the server said, turned into the user's wording later by
// the error dialog.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& message)
        : std::runtime_error(message.toStdString())
    {
    }
    QString message() const { return QString::fromStdString(what()); }
};

class QSqlQuery;

// Prepares `sql` on `q`; a statement the server refuses throws DatabaseError
// (else the refusal would only surface as a confusing error of the execution).
void prepareOrThrow(QSqlQuery& q, const QString& sql);
// Runs the prepared `q`; throws DatabaseError with the server's message.
// When the failure aborted the transaction, the statement is freed only once
// the transaction ends (DbTransaction::keepFailedStatement).
void execOrThrow(QSqlQuery& q);
// Runs `sql`, which has no parameters, unprepared (SET and other utility
// statements cannot be prepared); throws DatabaseError, as above.
void execOrThrow(QSqlQuery& q, const QString& sql);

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

// Prepares and runs `q` (already prepared when `sql` is empty); throws DatabaseError.
void execOrThrow(QSqlQuery& q);

#pragma once

#include "framework/data/databaseerror.h"

#include <QString>

#include <stdexcept>

// A statement the database refused (open, exec, applying cached updates,
// transaction control). what() is the database's own text, which the error
// dialog turns into the user's wording. Caught as the module's DatabaseError.
class EDatabaseError : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// A data set used the wrong way: unknown field or parameter, editing while
// not in edit or insert state, navigating a closed data set...
class EDataSetError : public std::runtime_error {
public:
    explicit EDataSetError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

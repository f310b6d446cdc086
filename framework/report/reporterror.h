#pragma once

#include <QString>

#include <stdexcept>

// A report could not be produced or written (an output file that cannot be
// created, a printer that refuses the job). what() is the user's text.
class EReportError : public std::runtime_error {
public:
    explicit EReportError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
};

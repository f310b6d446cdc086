#include "framework/ui/guard.h"

#include "framework/ui/messagebox.h"

#include <QCoreApplication>

namespace {

ErrorHandler& installedHandler()
{
    static ErrorHandler handler;
    return handler;
}

bool isAbort(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void Abort()
{
    throw EAbort();
}

ErrorHandler setErrorHandler(ErrorHandler handler)
{
    return std::exchange(installedHandler(), std::move(handler));
}

QString exceptionMessage(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("Guard", "Erro desconhecido.");
    }
}

void reportException(QObject* sender, const std::exception_ptr& error) noexcept
{
    try {
        if (isAbort(error))
            return;
        const QString message = exceptionMessage(error);
        // A copy: the handler may install another one while it runs.
        const ErrorHandler handler = installedHandler();
        if (!handler) {
            MessageBox(MessageKind::Error, message);
            return;
        }
        try {
            handler(sender, message);
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            // The handler could not show the error (for instance the connection
            // is gone): the user still learns of both failures.
            if (!isAbort(failure))
                MessageBox(MessageKind::Error, message + "\n\n" + exceptionMessage(failure));
        }
    } catch (...) {
        // Nothing may cross Qt's event loop; showing a box failed as well.
    }
}

#pragma once

#include <QString>

#include <cstddef>
#include <exception>
#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

class QObject;

// The silent abort: a screen's own check has already told the user what is
// wrong (message box) and only wants the event to end here. The guard drops it.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Ends the current event silently.
[[noreturn]] void Abort();

// Receives every exception other than EAbort that reaches a guard. The module's
// entry points install the error dialog here; until then (and in tests that
// install nothing) the raw text is shown in an error box.
// `message` is the exception's text (what() is UTF-8 throughout the module).
using ErrorHandler = std::function<void(QObject* sender, const QString& message)>;

// Installs `handler` and returns the one it replaces (an empty one clears it).
ErrorHandler setErrorHandler(ErrorHandler handler);

// The text of a caught exception, for handlers and reports.
QString exceptionMessage(const std::exception_ptr& error);

// Hands a caught exception to the installed handler; drops EAbort. Never throws:
// if the handler itself fails, both texts are shown in an error box instead.
void reportException(QObject* sender, const std::exception_ptr& error) noexcept;

// Runs `body` so that nothing escapes into Qt's event loop: the abort is
// dropped, any other exception goes to the error handler.
template <typename Body>
void runGuarded(QObject* sender, Body&& body) noexcept
{
    try {
        std::forward<Body>(body)();
    } catch (...) {
        reportException(sender, std::current_exception());
    }
}

namespace guard_detail {

template <typename F, typename Tuple, std::size_t... I>
constexpr bool invocableWithPrefix(std::index_sequence<I...>)
{
    return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>&...>;
}

// Calls f with as many leading signal arguments as it accepts (a handler may
// ignore a signal's arguments, as a click handler ignores `checked`).
template <std::size_t N, typename F, typename Tuple>
void callWithLeading(F& f, Tuple& args)
{
    if constexpr (invocableWithPrefix<F, Tuple>(std::make_index_sequence<N>{})) {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            std::invoke(f, std::get<I>(args)...);
        }(std::make_index_sequence<N>{});
    } else {
        static_assert(N > 0, "handler cannot be called with the signal's arguments");
        callWithLeading<N - 1>(f, args);
    }
}

} // namespace guard_detail

// A slot for QObject::connect that runs `handler` through the guard:
//   connect(B_Novo, &QAbstractButton::clicked, this, guarded(this, [this] { B_NovoClick(); }));
template <typename Handler>
auto guarded(QObject* sender, Handler handler)
{
    return [sender, handler = std::move(handler)](auto... args) mutable -> void {
        runGuarded(sender, [&] {
            auto tuple = std::make_tuple(args...);
            guard_detail::callWithLeading<sizeof...(args)>(handler, tuple);
        });
    };
}

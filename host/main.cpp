// Plays the enterprise application: opens the session, hands it to the module
// library and opens the "Fatura CTe" screen.

#include "hostoptions.h"
#include "hostsession.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdint>
#include <cstdio>

namespace {

using DBSyncFn = void (*)(std::int32_t, QSqlDatabase*, std::int32_t);
using OpenFn = void (*)(std::int32_t, bool);
using ExitFn = void (*)();

// Scripted runs: say which windows the module shows, then close them as a user would.
// A timer that falls due before the module shows its window tries again shortly,
// so any delay (0 included) ends the run.
void closeWindowsLater(int ms)
{
    QTimer::singleShot(ms, [] {
        bool closed = false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                std::printf("window: %s\n", qPrintable(w->windowTitle()));
                w->close();
                closed = true;
            }
        }
        std::fflush(stdout);
        if (!closed)
            closeWindowsLater(20);
    });
}

int fail(const QString& message)
{
    std::fprintf(stderr, "korva-host: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName("korva-host");
    const QString defaultLibrary =
        QDir(QCoreApplication::applicationDirPath()).filePath("../module/entry/libkorvafatura.so");
    const HostOptions options = HostOptions::parse(app.arguments(), defaultLibrary);
    if (!options.error.isEmpty())
        return fail(options.error);

    HostSession session(options);
    if (!session.open() || !session.writeHandOver())
        return fail(session.error());

    QLibrary library(options.library);
    if (!library.load())
        return fail(library.errorString());
    auto dbSync = reinterpret_cast<DBSyncFn>(library.resolve("DBSync"));
    auto open = reinterpret_cast<OpenFn>(library.resolve("Ex_F_Fatura_CTe"));
    auto libExit = reinterpret_cast<ExitFn>(library.resolve("LibExit"));
    if (!dbSync || !open || !libExit)
        return fail("the library does not export DBSync, Ex_F_Fatura_CTe and LibExit");

    if (options.quitAfterMs >= 0)
        closeWindowsLater(options.quitAfterMs);
    try {
        dbSync(0, &session.database(), 0);
        open(0, options.modal);
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    if (!options.modal)
        app.exec();
    libExit();
    // Windows the module left to the application object go before its code does.
    // (Only parentless ones: the others go with their parents.)
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : app.topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget>& w : std::as_const(windows))
        if (w && !w->parentWidget())
            delete w.data();
    library.unload();
    return 0;
}

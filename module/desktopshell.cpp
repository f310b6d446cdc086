#include "module/desktopshell.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

class SystemShell : public DesktopShell {
public:
    bool open(const QString& path) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }
    // The path is an argument of lp, never part of a shell command line.
    bool print(const QString& path) override { return QProcess::startDetached("lp", {"--", path}); }
};

std::unique_ptr<DesktopShell>& current()
{
    static std::unique_ptr<DesktopShell> shell = std::make_unique<SystemShell>();
    return shell;
}

} // namespace

DesktopShell& desktopShell() { return *current(); }

std::unique_ptr<DesktopShell> setDesktopShell(std::unique_ptr<DesktopShell> shell)
{
    std::swap(current(), shell);
    return shell;
}

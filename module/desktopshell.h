#pragma once

#include <QString>

#include <memory>

// Hands files to the desktop: open with the associated program, print through
// CUPS. One replaceable instance, so tests can record the requests.
class DesktopShell {
public:
    virtual ~DesktopShell() = default;
    virtual bool open(const QString& path) = 0;
    virtual bool print(const QString& path) = 0;
};

DesktopShell& desktopShell();
// Installs another shell (tests); returns the previous one.
std::unique_ptr<DesktopShell> setDesktopShell(std::unique_ptr<DesktopShell> shell);

#pragma once

#include <QImage>
#include <QString>

#include <functional>

// What the report layer needs from the module above it, installed at start-up.

// The current company's logo; a null image when there is none. The module
// installs its LogotipoEmpresa; nothing installed gives no logo.
using CompanyLogoProvider = std::function<QImage()>;
CompanyLogoProvider setCompanyLogoProvider(CompanyLogoProvider provider);
// Never throws: any failure gives a null image.
QImage companyLogo();

// Opens a file with the desktop's associated program; false when it could
// not. By default through QDesktopServices; tests record the requests.
using FileOpener = std::function<bool(const QString& path)>;
FileOpener setFileOpener(FileOpener opener);
bool openWithAssociatedProgram(const QString& path);

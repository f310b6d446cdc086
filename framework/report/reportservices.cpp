/*
 * Holds two replaceable hooks in function-local statics, a company logo provider and a file
 * opener, each swapped by a setter that returns the previous hook. companyLogo gives a null image
 * when no provider is set or the provider throws. openWithAssociatedProgram uses the opener when
 * one is set, else the desktop's handler for the local file URL.
 */
#include "framework/report/reportservices.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace {

CompanyLogoProvider& logoProvider() {
    static CompanyLogoProvider provider;
    return provider;
}

FileOpener& fileOpener() {
    static FileOpener opener;
    return opener;
}

} // namespace

CompanyLogoProvider setCompanyLogoProvider(CompanyLogoProvider provider) {
    return std::exchange(logoProvider(), std::move(provider));
}

QImage companyLogo() {
    const CompanyLogoProvider& provider = logoProvider();
    if (!provider)
        return {};
    try {
        return provider();
    } catch (...) {
        // A missing logo is never an error: the report prints without it.
        return {};
    }
}

FileOpener setFileOpener(FileOpener opener) {
    return std::exchange(fileOpener(), std::move(opener));
}

bool openWithAssociatedProgram(const QString& path) {
    if (const FileOpener& opener = fileOpener())
        return opener(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

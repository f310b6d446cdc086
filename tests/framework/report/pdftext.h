#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>

// The text of each page of a PDF as poppler's pdftotext -layout reads it.
inline QStringList pdfPages(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qFatal("pdftotext failed on %s", qPrintable(path));
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Page size in points ("595.276 x 841.89") of page 1, from pdfinfo.
inline QSizeF pdfPageSize(const QString& path) {
    QProcess process;
    process.start("pdfinfo", {path});
    process.waitForFinished(60000);
    const QString info = QString::fromUtf8(process.readAllStandardOutput());
    for (const QString& line : info.split('\n')) {
        if (!line.startsWith("Page size:"))
            continue;
        const QStringList parts = line.mid(10).simplified().split(' ');
        if (parts.size() >= 3)
            return QSizeF(parts[0].toDouble(), parts[2].toDouble());
    }
    return {};
}

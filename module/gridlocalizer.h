#pragma once

#include <QHash>
#include <QString>

// Texts of the grid controls (empty-grid text, footer captions...) that a site
// may override with "traducaodevexpress.ini" beside the host executable. The
// file holds one section per language; the second one present is used.
class GridLocalizer {
public:
    // Loads the file when it exists; a missing or unreadable file leaves the
    // built-in texts.
    void loadFrom(const QString& iniPath);
    QString text(const QString& key, const QString& builtIn) const;
    bool isActive() const { return !m_texts.isEmpty(); }

private:
    QHash<QString, QString> m_texts;
};

GridLocalizer& gridLocalizer();

/*
 * Loads grid texts from an INI file into a hash, and text() looks them up with the caller's
 * built-in text as the fallback. loadFrom clears the hash first, so a failed reload returns every
 * key to its built-in text.
 */
#include "module/gridlocalizer.h"

#include <QFileInfo>
#include <QSettings>

void GridLocalizer::loadFrom(const QString& iniPath)
{
    m_texts.clear();
    if (!QFileInfo::exists(iniPath))
        return;
    QSettings ini(iniPath, QSettings::IniFormat);
    const QStringList languages = ini.childGroups();
    if (languages.isEmpty())
        return;
    // With several language sections the second is chosen; with only one, qMin picks index 0.
    const QString chosen = languages.at(qMin(1, int(languages.size()) - 1));
    ini.beginGroup(chosen);
    for (const QString& key : ini.childKeys())
        m_texts.insert(key, ini.value(key).toString());
    ini.endGroup();
}

QString GridLocalizer::text(const QString& key, const QString& builtIn) const
{
    return m_texts.value(key, builtIn);
}

GridLocalizer& gridLocalizer()
{
    static GridLocalizer instance;
    return instance;
}

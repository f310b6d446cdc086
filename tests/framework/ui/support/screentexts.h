#pragma once

// What a clerk reads on a window, collected so that a test can tell whether
// every text follows the language and whether any caption is cut off.
//
//   const ScreenTexts::Faults f = ScreenTexts::check(window, setLanguage, exempt);
//   QVERIFY2(f.isEmpty(), qPrintable(f.join('\n')));
//
// See /work/coord/translation-test.md for how to run it on a new screen.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <QXmlStreamReader>

#include <functional>

namespace ScreenTexts {

// One text as the clerk sees it, named by where it is ("B_Novo text").
struct Site {
    QString where;
    QString text;
};

// What a screen may show alike in every language.
struct Exempt {
    // Widgets (by object name) that show data, not the program's words:
    // names, numbers, the company list. Their children are skipped too.
    QSet<QString> dataWidgets;
    // Words that are the same in every language ("OK", "CT-e", "ID").
    QSet<QString> sameWords;
};

using Faults = QStringList;

namespace detail {

inline QString plain(QString text) {
    // "&Novo" shows as "Novo"; "&&" is a literal ampersand.
    text.replace(QLatin1String("&&"), QLatin1String("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1String("\x01"), QLatin1String("&"));
    return text.trimmed();
}

inline bool hasWords(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("\\p{L}{2,}"));
    return letters.match(text).hasMatch();
}

inline QString nameOf(const QObject* o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                     : o->objectName();
}

// The path of object names from `root`, so that two languages' sites pair up.
inline QString pathOf(const QObject* o, const QObject* root) {
    QStringList parts;
    for (; o && o != root; o = o->parent())
        parts.prepend(nameOf(o));
    return parts.join(QLatin1Char('/'));
}

inline bool insideData(const QWidget* w, const QWidget* root, const Exempt& exempt) {
    for (; w && w != root->parentWidget(); w = w->parentWidget())
        if (exempt.dataWidgets.contains(w->objectName()))
            return true;
    return false;
}

inline void addActions(QList<Site>& sites, const QString& where, const QList<QAction*>& actions) {
    for (const QAction* a : actions) {
        if (a->isSeparator())
            continue;
        const QString name = where + QLatin1Char('/') + nameOf(a);
        sites.append({name + QStringLiteral(" text"), plain(a->text())});
        if (a->toolTip() != a->text() && a->toolTip() != plain(a->text()))
            sites.append({name + QStringLiteral(" hint"), a->toolTip()});
    }
}

// The Portuguese texts whose translation in the language's files reads the
// same ("Filtro" in Spanish), as shown: without "&" marks. A text that stays
// Portuguese although its translation differs was not translated on screen
// (no tr(), a wrong context, a file not loaded). `suffix`: "es" or "en".
inline QSet<QString> translatedSources(const QString& suffix) {
    QSet<QString> sources;
    const QDir dir(QStringLiteral(KORVA_TRANSLATIONS_DIR));
    for (const QString& name : dir.entryList({QStringLiteral("*_") + suffix + ".ts"})) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const bool unfinished =
                    xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                if (!unfinished && plain(xml.readElementText()) == plain(source))
                    sources.insert(plain(source));
            }
        }
    }
    return sources;
}

} // namespace detail

// Every text of `root` and its children that the clerk can read: window
// title, captions and hints, labels, tab and group titles, list items, grid
// column titles and menu items. What an edit box holds is the user's.
inline QList<Site> collect(QWidget* root, const Exempt& exempt = {}) {
    using namespace detail;
    QList<Site> sites;
    sites.append({QStringLiteral("window title"), root->windowTitle()});
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (insideData(w, root, exempt))
            continue;
        const QString where = pathOf(w, root);
        if (!w->toolTip().isEmpty())
            sites.append({where + QStringLiteral(" hint"), w->toolTip()});
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            sites.append({where + QStringLiteral(" text"), plain(b->text())});
        else if (auto* l = qobject_cast<QLabel*>(w))
            sites.append({where + QStringLiteral(" text"), plain(l->text())});
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            sites.append({where + QStringLiteral(" title"), plain(g->title())});
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            sites.append({where + QStringLiteral(" placeholder"), e->placeholderText()});
        if (auto* c = qobject_cast<QComboBox*>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                sites.append({where + QStringLiteral(" item %1").arg(i), c->itemText(i)});
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                sites.append({where + QStringLiteral(" tab %1").arg(i), plain(t->tabText(i))});
        if (auto* v = qobject_cast<QTableView*>(w); v && v->model()) {
            for (int c = 0; c < v->model()->columnCount(); ++c) {
                if (v->isColumnHidden(c))
                    continue;
                sites.append({where + QStringLiteral(" column %1").arg(c),
                              v->model()->headerData(c, Qt::Horizontal).toString()});
            }
        }
        addActions(sites, where, w->actions());
        if (auto* m = qobject_cast<QMenu*>(w))
            addActions(sites, where, m->actions());
    }
    return sites;
}

// Texts that read the same in Portuguese and in the other language, unless
// `translated` (translatedSources) says their translation reads the same:
// texts left Portuguese. Sites are paired by where they are.
inline Faults untranslated(const QList<Site>& portuguese, const QList<Site>& other,
                           const QSet<QString>& translated, const Exempt& exempt = {}) {
    QHash<QString, QString> before;
    for (const Site& s : portuguese)
        before.insert(s.where, s.text);
    Faults faults;
    for (const Site& s : other) {
        if (!detail::hasWords(s.text) || exempt.sameWords.contains(s.text) ||
            translated.contains(s.text))
            continue;
        if (before.value(s.where) == s.text)
            faults.append(QStringLiteral("%1: \"%2\" stays Portuguese").arg(s.where, s.text));
    }
    return faults;
}

// Captions narrower than their text: buttons, check boxes and one-line
// labels that are shown, and the titles of the shown grid columns.
inline Faults clipped(QWidget* root, const Exempt& exempt = {}) {
    using namespace detail;
    Faults faults;
    QList<QWidget*> widgets{root};
    widgets += root->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (!w->isVisible() || insideData(w, root, exempt))
            continue;
        const QString where = pathOf(w, root);
        QString text;
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        else if (auto* l = qobject_cast<QLabel*>(w); l && !l->wordWrap())
            text = l->text();
        if (!text.isEmpty() && w->width() < w->sizeHint().width())
            faults.append(QStringLiteral("%1: \"%2\" cut off (%3 of %4 pixels)")
                              .arg(where, plain(text))
                              .arg(w->width())
                              .arg(w->sizeHint().width()));
        if (auto* v = qobject_cast<QTableView*>(w); v && v->model()) {
            QHeaderView* header = v->horizontalHeader();
            for (int c = 0; c < v->model()->columnCount(); ++c) {
                const QString title = v->model()->headerData(c, Qt::Horizontal).toString();
                if (v->isColumnHidden(c) || title.isEmpty())
                    continue;
                if (header->sectionSize(c) < header->sectionSizeHint(c))
                    faults.append(QStringLiteral("%1 column \"%2\" cut off (%3 of %4 pixels)")
                                      .arg(where, title)
                                      .arg(header->sectionSize(c))
                                      .arg(header->sectionSizeHint(c)));
            }
        }
    }
    return faults;
}

// Shows `window` in Portuguese, Spanish and English (`setLanguage` switches:
// 1, 2, 3) and returns every text left Portuguese and every caption cut off
// in any of them, each fault named with its language. Ends in Portuguese.
inline Faults check(QWidget* window, const std::function<void(int)>& setLanguage,
                    const Exempt& exempt = {}) {
    const auto switchTo = [&](int language) {
        setLanguage(language);
        // Qt posts the change to every window; layouts follow on the next turns.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    };
    Faults faults;
    switchTo(1);
    const QList<Site> portuguese = collect(window, exempt);
    for (const QString& f : clipped(window, exempt))
        faults.append(QStringLiteral("Portuguese: ") + f);
    struct Language {
        int number;
        const char* name;
        const char* suffix;
    };
    const Language others[] = {{2, "Spanish", "es"}, {3, "English", "en"}};
    for (const auto& [language, name, suffix] : others) {
        switchTo(language);
        const QString prefix = QString::fromLatin1(name) + QStringLiteral(": ");
        const QSet<QString> translated = detail::translatedSources(QString::fromLatin1(suffix));
        for (const QString& f :
             untranslated(portuguese, collect(window, exempt), translated, exempt))
            faults.append(prefix + f);
        for (const QString& f : clipped(window, exempt))
            faults.append(prefix + f);
    }
    switchTo(1);
    return faults;
}

} // namespace ScreenTexts

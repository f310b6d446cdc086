#include "module/lifetime.h"

#include "module/datamodule.h"
#include "module/sessionhandover.h"

#include <QApplication>
#include <QLocale>

namespace ModuleLifetime {

namespace {

Clock& localClock()
{
    static Clock clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

} // namespace

void LibraryLoad()
{
    // Brazilian conventions: dd/MM/yyyy dates, comma decimals, dot thousands.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DataModule_Library = new TDataModule_Library(qApp);
}

void DBSync(const QSqlDatabase& host)
{
    TDataModule_Library& dm = *DataModule_Library;
    dm.release();
    dm.adopt(host);
    const QStringList params = consumeSessionParameters(dm.Database1());
    dm.release();
    dm.setParams(params);
    dm.adopt(host);
    dm.setLanguage(languageFromParameters(params));
}

void LibExit()
{
    TDataModule_Library* dm = DataModule_Library;
    DataModule_Library = nullptr;
    delete dm;
}

Clock setLocalClock(Clock clock)
{
    std::swap(localClock(), clock);
    return clock;
}

QDateTime localNow() { return localClock()(); }

} // namespace ModuleLifetime

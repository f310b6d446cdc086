#include "module/lifetime.h"

#include "module/datamodule.h"
#include "module/errors/erro.h"
#include "module/sessionhandover.h"

#include "framework/data/dataset.h"
#include "framework/ui/guard.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

namespace ModuleLifetime {

namespace {

Clock& localClock()
{
    static Clock clock = [] { return QDateTime::currentDateTime(); };
    return clock;
}

// Every data set the screens hold open on the module's connection.
void closeAllDataSets()
{
    QList<TDataSet*> dataSets = DataModule_Library->findChildren<TDataSet*>();
    for (QWidget* window : QApplication::topLevelWidgets())
        dataSets += window->findChildren<TDataSet*>();
    for (TDataSet* dataSet : std::as_const(dataSets))
        dataSet->close();
}

template <typename T>
void freeSingleton(T*& reference)
{
    T* object = reference;
    reference = nullptr;
    delete object;
}

} // namespace

void LibraryLoad()
{
    F_Erro = new TF_Erro();
    DataModule_Library = new TDataModule_Library(qApp);
    // Brazilian conventions: dd/MM/yyyy dates, comma decimals, dot thousands.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

void DBSync(const QSqlDatabase& host)
{
    setErrorHandler(F_Erro->handler());
    TDataModule_Library& dm = *DataModule_Library;
    closeAllDataSets();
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
    freeSingleton(F_Erro);
    freeSingleton(DataModule_Library);
}

Clock setLocalClock(Clock clock)
{
    std::swap(localClock(), clock);
    return clock;
}

QDateTime localNow() { return localClock()(); }

} // namespace ModuleLifetime

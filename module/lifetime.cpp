#include "module/lifetime.h"

#include "module/clockcheck.h"
#include "module/datamodule.h"
#include "module/desktopshell.h"
#include "module/errors/erro.h"
#include "module/rotinas.h"
#include "module/sessionhandover.h"

#include "framework/data/dataset.h"
#include "framework/lookup/pesquisaglobal.h"
#include "framework/lookup/pesquisaglobal2.h"
#include "framework/lookup/pesquisaglobal5.h"
#include "framework/report/reportservices.h"
#include "framework/ui/guard.h"
#include "framework/ui/messagebox.h"
#include "invoicing/fatura_cte.h"
#include "invoicing/faturacteimpressao.h"

#include <QCoreApplication>

#include <QApplication>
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
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    F_PesquisaGlobal = new TF_PesquisaGlobal();
    F_Erro = new TF_Erro();
    DataModule_Library = new TDataModule_Library(qApp);
    // The report layer reads the logo and opens exported files through the module.
    setCompanyLogoProvider(&LogotipoEmpresa);
    setFileOpener([](const QString& path) { return desktopShell().open(path); });
    TF_Fatura_CTe::setImpressaoFatura(&TF_Fatura_Cte_Impressao::Executa);
    // The module's dd/MM/yyyy dates and Brazilian numbers are its own
    // (moduleLocale()); the host's default locale is left as it is.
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

void ExFaturaCTe(bool modal)
{
    // The screen makes itself the current invoice list (F_Fatura_CTe).
    auto* screen = new TF_Fatura_CTe();
    if (!modal) {
        // Lives on after the user closes it (closing hides it).
        screen->show();
        return;
    }
    const std::unique_ptr<TF_Fatura_CTe> owned(screen);
    if (clocksAgree(DataHoraServidor(), localNow()))
        screen->exec();
    else
        ShowWarning(QCoreApplication::translate(
            "ModuleLifetime", "Data/hora do servidor é muito diferente do computador local."));
}

void LibExit()
{
    freeSingleton(F_PesquisaGlobal5);
    freeSingleton(F_PesquisaGlobal2);
    freeSingleton(F_PesquisaGlobal);
    freeSingleton(F_Erro);
    freeSingleton(DataModule_Library);
    setCompanyLogoProvider({});
    setFileOpener({});
}

Clock setLocalClock(Clock clock)
{
    std::swap(localClock(), clock);
    return clock;
}

QDateTime localNow() { return localClock()(); }

} // namespace ModuleLifetime

#include "module/datamodule.h"

#include "module/connectionsettings.h"
#include "module/databaseerror.h"
#include "module/sessionhandover.h"

#include "framework/data/defaultconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTranslator>
#include <QVariant>

#include <stdexcept>

TDataModule_Library* DataModule_Library = nullptr;

namespace {

const char* const kAlias = "Data_Base";

// Suffix of the compiled translation files per language; Portuguese is the
// source language and needs none of ours.
QString languageSuffix(int language)
{
    switch (language) {
    case TDataModule_Library::Spanish: return QStringLiteral("es");
    case TDataModule_Library::English: return QStringLiteral("en");
    default: return {};
    }
}

QString qtLanguageSuffix(int language)
{
    const QString own = languageSuffix(language);
    return own.isEmpty() ? QStringLiteral("pt_BR") : own;
}

} // namespace

int parameterAsInt(const QString& value, int fallback)
{
    bool ok = false;
    const int v = value.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

TDataModule_Library::TDataModule_Library(QObject* parent)
    : QObject(parent)
{
    setObjectName("DataModule_Library");
    // Every data set and screen of the framework works on this connection.
    m_previousConnection = DefaultConnection::install([this] { return Database1(); });
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    removeTranslators();
    release();
    DefaultConnection::install(std::move(m_previousConnection));
}

void TDataModule_Library::DataModuleCreate()
{
    // No grid-library translation file is read: our grids show no texts of
    // their own (no group panel, column menus or empty-grid text); their
    // column titles are the screens' own texts and their footers only numbers.
    setLanguage(Portuguese);
}

QSqlDatabase& TDataModule_Library::Database1()
{
    // Once the host's session was adopted the module works on it alone: a
    // session of its own would be another company's and miss the host's rows.
    if (m_adopted) {
        if (!m_db.isOpen())
            throw DatabaseError(QCoreApplication::translate(
                "TDataModule_Library", "A conexão recebida do sistema principal não está aberta."));
        return m_db;
    }
    if (!m_db.isValid() || !m_db.isOpen())
        connectByItself();
    return m_db;
}

void TDataModule_Library::adopt(const QSqlDatabase& host)
{
    if (!host.isValid() || !host.isOpen())
        throw DatabaseError(QCoreApplication::translate(
            "TDataModule_Library", "A conexão recebida do sistema principal não está aberta."));
    release();
    m_db = host;
    m_adopted = true;
}

void TDataModule_Library::release()
{
    m_db = QSqlDatabase();
    m_adopted = false;
    if (m_ownConnection) {
        QSqlDatabase::database(kAlias, false).close();
        QSqlDatabase::removeDatabase(kAlias);
        m_ownConnection = false;
    }
}

QString TDataModule_Library::param(const QString& name) const
{
    return parameterValue(m_params, name);
}

void TDataModule_Library::connectByItself()
{
    release();
    const ConnectionSettings settings = ConnectionSettings::load();
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", kAlias);
    m_ownConnection = true;
    settings.applyTo(db);
    if (!db.open()) {
        const QString error = db.lastError().text();
        release();
        throw std::runtime_error(
            tr("Não foi possível conectar ao banco de dados: %1").arg(error).toStdString());
    }
    m_db = db;
    Database1AfterConnect();
}

void TDataModule_Library::Database1AfterConnect()
{
    // Role membership stands for the role password of other databases: no
    // secret is needed or kept by the module.
    QSqlQuery q(m_db);
    execOrThrow(q, "SET ROLE korva_user");
    prepareOrThrow(q, "SELECT korva.set_nls_parameters()");
    execOrThrow(q);
    bool ok = false;
    double empresa = param("DEFAULT COMPANY").trimmed().toDouble(&ok);
    if (!ok)
        empresa = 1;
    SetEmpresa(empresa);
}

void TDataModule_Library::SetEmpresa(double empresa)
{
    QSqlQuery q(Database1());
    prepareOrThrow(q, "SELECT pkg_korva.set_empresa(:empresa)");
    q.bindValue(":empresa", empresa);
    execOrThrow(q);
}

void TDataModule_Library::removeTranslators()
{
    for (auto& t : m_translators)
        QCoreApplication::removeTranslator(t.get());
    m_translators.clear();
}

void TDataModule_Library::setLanguage(int language)
{
    if (language < Portuguese || language > English)
        language = Portuguese;
    removeTranslators();
    m_language = language;

    auto install = [this](const QString& file, const QString& dir) {
        auto t = std::make_unique<QTranslator>();
        if (t->load(file, dir) && QCoreApplication::installTranslator(t.get()))
            m_translators.push_back(std::move(t));
    };
    // Standard dialog buttons ("Sim", "Não", "Cancelar") in the user's language.
    install("qtbase_" + qtLanguageSuffix(language),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const QString suffix = languageSuffix(language);
    if (!suffix.isEmpty()) {
        const QDir i18n(":/i18n");
        for (const QString& f : i18n.entryList({"*_" + suffix + ".qm"}, QDir::Files))
            install(f, i18n.path());
    }
    emit languageChanged(language);
}

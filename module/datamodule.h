#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <functional>

#include <memory>
#include <vector>

class QTranslator;

// What every screen shares: the one database connection (the host's session,
// alias "Data_Base") and the active language. One instance per loaded module.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    enum Language { Portuguese = 1, Spanish = 2, English = 3 };

    explicit TDataModule_Library(QObject* parent = nullptr);
    ~TDataModule_Library() override;

    // The module's connection. Opens by itself (self-connecting path) when
    // nothing was adopted yet, so a screen shown before DBSync still works.
    QSqlDatabase& Database1();
    bool isAdopted() const { return m_adopted; }

    // Shares the host's open session: a copy of its handle, same server session.
    void adopt(const QSqlDatabase& host);
    // Drops the module's copy of the handle; the session stays the host's.
    void release();

    // The connection's parameter list, lines "NAME=value".
    const QStringList& params() const { return m_params; }
    void setParams(const QStringList& lines) { m_params = lines; }
    QString param(const QString& name) const;

    int language() const { return m_language; }
    // 1 Portuguese, 2 Spanish, 3 English; anything else is Portuguese.
    void setLanguage(int language);

    void SetEmpresa(double empresa);

signals:
    void languageChanged(int language);

private:
    void DataModuleCreate();
    void connectByItself();
    void Database1AfterConnect();
    void removeTranslators();

    QSqlDatabase m_db;
    bool m_adopted = false;
    bool m_ownConnection = false;
    QStringList m_params;
    int m_language = Portuguese;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    // The default connection before this data module installed its own.
    std::function<QSqlDatabase()> m_previousConnection;
};

extern TDataModule_Library* DataModule_Library;

// Reads an integer parameter value; `fallback` when missing or not a number.
int parameterAsInt(const QString& value, int fallback);

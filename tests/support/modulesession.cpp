/*
 * Installs a fresh module over the test database as DataModule_Library and releases it on
 * destruction.
 */
#include "modulesession.h"

#include "module/datamodule.h"

ModuleSession::ModuleSession()
    : m_module(std::make_unique<TDataModule_Library>())
{
    DataModule_Library = m_module.get();
    m_module->adopt(m_db.database());
}

ModuleSession::~ModuleSession()
{
    m_module->release();
    // Cleared only while it still points at this module.
    if (DataModule_Library == m_module.get())
        DataModule_Library = nullptr;
}

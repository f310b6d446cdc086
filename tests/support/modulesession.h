#pragma once

#include "testdatabase.h"

#include <memory>

class TDataModule_Library;

// A test's own database adopted by a fresh data module, the way the host's
// session is adopted by DBSync: module code under test runs on it through
// DataModule_Library->Database1().
class ModuleSession {
public:
    ModuleSession();
    ~ModuleSession();

    TestDatabase& db() { return m_db; }

private:
    TestDatabase m_db;
    std::unique_ptr<TDataModule_Library> m_module;
};

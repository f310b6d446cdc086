#pragma once

#include "testdatabase.h"

// A small table for the lookup tests: names with a quote, a percent sign, an
// underscore and an SQL fragment, numeric codes and a row identifier.
inline void createLookupTable(const TestDatabase& db) {
    db.exec(R"(
        CREATE TABLE t_pessoa (
            codigo numeric PRIMARY KEY, nome varchar(60), cidade varchar(40), chave integer);
        INSERT INTO t_pessoa VALUES
            (1, 'ANA SILVA', 'ZURIQUE', 101),
            (2, 'D''AVILA', 'RIO', 102),
            (3, '50% OFF', 'SAO PAULO', 103),
            (4, '500 X', 'RECIFE', 104),
            (5, 'SILVANO', 'ARACAJU', 105),
            (6, 'x'' OR ''1''=''1', 'NATAL', 106),
            (18, 'maria_lima', 'BELEM', 107),
            (29, 'MARIAXLIMA', 'CRATO', 108))");
}

// The caller's select: aliases are the titles; "ROWID" is the row identifier.
inline const char* const kLookupSql =
    "SELECT codigo AS \"Código\", nome AS \"Razão Social\", cidade AS \"Cidade\",\n"
    "       chave AS \"ROWID\"\n"
    "  FROM t_pessoa";

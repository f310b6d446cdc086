#pragma once

#include "framework/data/dataset.h"
#include "framework/filter/sqlmarkers.h"
#include "testdatabase.h"

#include <QStringList>

// A small table for the filter tests: names with quotes, a percent sign and an
// SQL fragment, dates with and without a time, numbers and nulls.
inline void createFilterTable(const TestDatabase& db) {
    db.exec(R"(
        CREATE TABLE t_filtro (
            id numeric PRIMARY KEY, nome varchar(60), cidade varchar(40),
            emissao timestamp(0), valor numeric(12,2));
        INSERT INTO t_filtro VALUES
            (1, 'ANA SILVA', 'X', '2025-02-01 00:00', 10),
            (2, 'D''AVILA', 'RIO', '2025-02-15 10:30', 20),
            (3, '50% OFF', 'SAO PAULO', '2025-03-01 00:00', 30),
            (4, '500 X', NULL, '2025-01-31 00:00', 40),
            (5, 'SILVANO', 'Y', NULL, 5),
            (6, 'x'' OR ''1''=''1', 'Z', NULL, 50))");
}

// A list query the filter suits: an outer select of the real statement, with
// a parameter of its own (minimo, set to 10: SILVANO never shows) and its
// ordering after the ORDER BY marker.
inline void prepareFilterQuery(TDataSet& query) {
    query.setSql(QStringList{"SELECT * FROM (SELECT id, nome, cidade, emissao, valor FROM t_filtro",
                             "               WHERE valor >= :minimo) q", kOrderByMarker,
                             "ORDER BY id"});
    query.setParam("minimo", 10);
    query.open();
}

// The values of one column of the open query, in row order.
inline QStringList columnValues(const TDataSet& query, const QString& column) {
    QStringList out;
    const int index = query.fieldByName(column).index();
    for (int row = 0; row < query.recordCount(); ++row)
        out << query.valueAt(row, index).toString();
    return out;
}

/*
 * Builds, copies and reads the in-memory criteria table used by the filter dialog.
 * openCriteriaTable gives the five text columns, copyCriteriaRows rebuilds one table from another,
 * and criteriaOf turns rows into filter criteria.
 */
#include "framework/filter/criteriatable.h"

#include "framework/data/dataset.h"

#include <algorithm>

void openCriteriaTable(TDataSet& table) {
    table.close();
    table.openLocal({{"CONECTOR", FieldKind::Text},
                     {"CAMPO", FieldKind::Text},
                     {"OPERADOR", FieldKind::Text},
                     {"VALOR1", FieldKind::Text},
                     {"VALOR2", FieldKind::Text}});
}

void copyCriteriaRows(TDataSet& from, TDataSet& to) {
    if (from.state() == DataSetState::Edit || from.state() == DataSetState::Insert)
        from.post();
    openCriteriaTable(to);
    const int rows = from.isActive() ? from.recordCount() : 0;
    // Copying stops at the narrower table; columns beyond it are ignored.
    const int columns = std::min(from.isActive() ? from.fieldCount() : 0, to.fieldCount());
    for (int row = 0; row < rows; ++row) {
        to.append();
        for (int column = 0; column < columns; ++column)
            to.field(column)->setValue(from.valueAt(row, column));
        to.post();
    }
}

QList<FilterCriterion> criteriaOf(const TDataSet& table) {
    QList<FilterCriterion> criteria;
    const int conector = table.fieldByName("CONECTOR").index();
    const int campo = table.fieldByName("CAMPO").index();
    const int operador = table.fieldByName("OPERADOR").index();
    const int valor1 = table.fieldByName("VALOR1").index();
    const int valor2 = table.fieldByName("VALOR2").index();
    for (int row = 0; row < table.recordCount(); ++row) {
        // Each value is read by stored position, so a null becomes an empty string.
        const auto text = [&](int column) { return table.valueAt(row, column).toString(); };
        criteria.append({text(conector), text(campo), text(operador), text(valor1), text(valor2)});
    }
    return criteria;
}

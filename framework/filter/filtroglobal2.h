#pragma once

#include "framework/filter/filter.h"
#include "framework/filter/filterclause.h"

#include <QList>
#include <QString>

#include <memory>

class TDataSet;

namespace Ui {
class TF_FiltroGlobal2;
}

// The filter builder: a table of criteria (connector, column, operator and
// values) that, when confirmed, rewrites a list's query with the matching
// WHERE clause. Every value is bound; column names come from the query only.
//
// The caller fills Q_Criterio (see criteriatable.h), calls Filtro with its
// query and, when OK is set, keeps the criteria for the next use.
class TF_FiltroGlobal2 : public TFilter {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // Shows the dialog on the open query MTable. When the user confirms and the
    // criteria suit the query, MTable gets the filtered statement and is
    // re-opened, and OK is set; otherwise MTable stays as it was. Criteria
    // that cannot be used are reported to the user here.
    void Filtro(TDataSet& MTable);

    // The criteria, in memory only.
    TDataSet* const Q_Criterio;
    // Whether the last Filtro rewrote and re-opened the query.
    bool OK = false;
    // The query's first column: the column of a new criteria row.
    QString CampoDefault;
    // The query's own parameter values while the dialog runs.
    QList<BoundValue> ParametersValues;

    void B_OK1Click();
    void B_Cancela1Click();
    // The navigator's two commands: a new criteria row, or the current one removed.
    void DBNavigator1Insert();
    void DBNavigator1Delete();

protected:
    void retranslateUi() override;

private:
    void filterQuery(TDataSet& query);
    void offerColumns();

    std::unique_ptr<Ui::TF_FiltroGlobal2> ui;
    // The query being filtered while the dialog runs.
    TDataSet* m_query = nullptr;
};

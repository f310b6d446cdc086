#pragma once

#include "framework/lookup/wordsearchlookup.h"

#include <memory>

namespace Ui {
class TF_PesquisaGlobal5;
}

// The lookup of the invoice screens: the caller's select in a grid, a word
// search that takes a single match at once, a "ROWID" column never shown nor
// searched, and an optional initial ordering.
class TF_PesquisaGlobal5 : public WordSearchLookup {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the rows of `SQL` and returns the value of column `ResultField`
    // (1-based) of the row the user picked, or a null value when the user
    // cancelled. `DefaultField` and `DefaultOperator` (1-based) preselect the
    // search column and operator; `OrderField` names a column to order by
    // first, or is empty. `Params` are values for the select's own parameters;
    // `Captions` the translation context of its column titles.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField, const QVariantMap& Params = {},
                  const LookupCaptions& Captions = {});

    void B_LocalizaClick();
    void Word_SearchChange(const QString& text);

protected:
    void FormShow() override;
    void fillColumnList(int defaultField) override;
    void retranslateUi() override;

private:
    void hideRowIdColumns();

    std::unique_ptr<Ui::TF_PesquisaGlobal5> ui;
};

// The module's shared instance, created when the module is loaded.
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

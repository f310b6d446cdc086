#pragma once

#include "framework/lookup/lookupdialog.h"

#include <QVariantList>

#include <memory>

namespace Ui {
class TF_PesquisaGlobal;
}

// A lookup on a query the caller prepares itself: its SQL may take the typed
// text through the parameter WordSearch, and a clicked title orders the rows,
// alternating ascending and descending.
class TF_PesquisaGlobal : public LookupDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal() override;

    // Offer the search panel.
    bool WordSearch = false;
    // The 1-based column Open returns.
    int ResultField = 1;
    // Every column of the row picked last.
    QVariantList Results;

    // Shows Query's rows; the ResultField column of the row the user picked,
    // or a null value when the user cancelled.
    QVariant Open();
    // A column (1-based) of the row picked last; null when there is none.
    QVariant GetResults(int index) const;

    void B_PesquisaClick();
    void DBGrid1TitleClick(const QString& fieldName) override;

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    void setWordSearchParameter();

    std::unique_ptr<Ui::TF_PesquisaGlobal> ui;
};

// The module's shared instance, created when the module is loaded.
extern TF_PesquisaGlobal* F_PesquisaGlobal;

#pragma once

#include "framework/lookup/wordsearchlookup.h"

#include <memory>

namespace Ui {
class TF_PesquisaGlobal2;
}

// The lookup of the e-mail composer: the caller's select in a grid with a
// word search that only shows what it found.
class TF_PesquisaGlobal2 : public WordSearchLookup {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal2() override;

    // As TF_PesquisaGlobal5::Open, without an initial ordering.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QVariantMap& Params = {},
                  const LookupCaptions& Captions = {});

    void B_PesquisaClick();

protected:
    void FormShow() override;
    void retranslateUi() override;

private:
    std::unique_ptr<Ui::TF_PesquisaGlobal2> ui;
};

// The module's shared instance, created when the module is loaded.
extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

#pragma once

#include "framework/ui/detailscreen.h"

// The detail base of dialogs such as the document selection: sizeable, with
// replaceable Novo and Grava (what B_Novo, B_Grava and the close prompt call),
// and a Grava that runs the focused field's exit handler itself.
class TF_DetailGrid2 : public TDetailScreen {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);
    ~TF_DetailGrid2() override;

    // Always asks "Deseja excluir registro?".
    void ExcluiRegistro(TDataSet& MTable);
};

#pragma once

#include "framework/ui/detailscreen.h"

class TDBGrid;

// The detail base of screens that edit one record with its item grids. Its
// Novo and Grava are always its own; the focused field's exit handler runs
// before each save and before the close prompt.
class TF_DetailGrid5 : public TDetailScreen {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    void Novo() final;
    void Grava() final;

    // Deletes the current record of MTable: asks "Deseja excluir registro?"
    // when Pergunta is set, else takes Retorno as the answer; only Yes deletes.
    void ExcluiRegistro(TDataSet& MTable, bool Pergunta,
                        QMessageBox::StandardButton Retorno = QMessageBox::No);

    // Title click of an item grid: orders its query by the clicked column.
    void CliqueTitulo(TDBGrid* grid, int column);
};

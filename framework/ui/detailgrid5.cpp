/*
 * A TDetailScreen of the Grid5 kind that seals Novo and Grava as the base behaviour. Deletion and
 * grid title clicks are passed on to the shared helpers.
 */
#include "framework/ui/detailgrid5.h"

#include "framework/ui/titleordering.h"

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent)
    : TDetailScreen(Kind::Grid5, parent)
{
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::Novo()
{
    TDetailScreen::Novo();
}

void TF_DetailGrid5::Grava()
{
    TDetailScreen::Grava();
}

void TF_DetailGrid5::ExcluiRegistro(TDataSet& MTable, bool Pergunta,
                                    QMessageBox::StandardButton Retorno)
{
    // With Pergunta false and the default Retorno of No, nothing is deleted.
    deleteRecord(MTable, Pergunta, Retorno);
}

void TF_DetailGrid5::CliqueTitulo(TDBGrid* grid, int column)
{
    orderGridByColumn(grid, column, QString(), WhereMarkerRule::WhenNoOrderByMarker);
}

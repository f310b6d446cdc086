/*
 * A TDetailScreen of the Grid2 kind whose record deletion always asks the user first.
 */
#include "framework/ui/detailgrid2.h"

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent)
    : TDetailScreen(Kind::Grid2, parent)
{
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

void TF_DetailGrid2::ExcluiRegistro(TDataSet& MTable)
{
    deleteRecord(MTable, true, QMessageBox::No);
}

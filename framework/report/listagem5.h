#pragma once

#include "framework/report/relatoriodefault5.h"

class TDBGrid;

// Which of the list screen's grid references a grid came from.
enum class TListingGridKind { Plain, TableView, BandedView };

// The automatic listing: one report column per grid column, on the grid's data
// set, on the standard page. Columns that do not fit a portrait page turn it
// to landscape once; columns that still do not fit are left out.
class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    TF_Listagem5();

    // Plain data grid: every column; numeric fields right-aligned.
    void CriaRelatorio(TDBGrid* grid);
    // Grid table view: every column; numeric, text and date-time fields right-aligned.
    void CriaRelatorio_2(TDBGrid* grid);
    // Banded grid table view: only the visible columns, aligned as CriaRelatorio_2.
    void CriaRelatorio_3(TDBGrid* grid);

    // The column header band's labels and the detail band's data texts.
    TReportBand& ColumnHeaderBand1;
    TReportBand& DetailBand1;

private:
    void build(TDBGrid* grid, TListingGridKind kind);
    void addColumn(const QString& caption, const QString& fieldName, int widthPixels,
                   Qt::Alignment alignment);
};

// B_PrintClick of the list screens: builds the listing of `grid` with the
// builder of its kind, titles it and shows it in the preview.
void previewGridListing(TDBGrid* grid, TListingGridKind kind, const QString& title);

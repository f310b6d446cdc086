#pragma once

#include <QString>

class TDataSet;

// Writes a data set's rows into an .xlsx file: sheet "Relatório", the field
// names in the first row, then one row per record with numbers as numbers,
// dates as dates and everything else as its display text. Column widths
// follow the longest heading (+3) and value (+10). Only the first
// `columnLimit` fields are written (0: all). The file appears only complete:
// a failure throws EReportError and leaves any existing file as it was.
// The data set's current row does not move.
void writeDataSetToXlsx(TDataSet& dataSet, const QString& path, int columnLimit = 0);

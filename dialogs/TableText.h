#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The table builder's grid: 50 columns by 50 rows. Row 0 is the fixed strip
// above the cells and is never written; row 1 holds the header cells.
constexpr int TableGridColumns = 50;
constexpr int TableGridRows = 50;

struct TableFields {
    // cells[row][column]; rows and columns beyond what is given are empty.
    QList<QStringList> cells;
    QString caption;
    bool captionAtBottom = false;
    QString borderWidth;
    QString cellSpacing;
    QString cellPadding;
    QString borderColour;
    QString tableWidth;

    QString cell(int row, int column) const { return cells.value(row).value(column); }
};

// The whole table: the TABLE tag with the attributes whose fields are filled,
// the caption line, one line per row and "</TABLE>", lines ended by CR LF.
QString tableText(const TableFields& fields);

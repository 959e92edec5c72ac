/*
 * Builds the HTML text of a table from the builder's fields: the TABLE tag with whichever
 * attributes are filled, an optional caption, then one line for each grid row that has cells, with
 * the first written row as header cells. Some pieces pass through cut() before they are joined.
 */
#include "dialogs/TableText.h"

namespace {

const QString CrLf = QStringLiteral("\r\n");

// These pieces were kept in 255-character buffers, and tables written so far
// were cut there; the limit stays so the same fields give the same table.
constexpr int Cut = 255;

QString cut(const QString& text)
{
    return text.left(Cut);
}

} // namespace

QString tableText(const TableFields& f)
{
    QString width, border, colour;
    if (!f.tableWidth.isEmpty())
        width = cut(QStringLiteral(" WIDTH=\"") + f.tableWidth + QLatin1Char('"'));
    if (!f.borderWidth.isEmpty())
        border = cut(QStringLiteral(" BORDER=") + f.borderWidth);
    if (!f.borderColour.isEmpty())
        colour = cut(QStringLiteral(" BORDERCOLOR=") + f.borderColour);

    // Only the opening tag with width and border is cut; cell spacing, padding and colour are
    // appended after the cut.
    QString text = cut(QStringLiteral("<TABLE") + width + border);
    if (!f.cellSpacing.isEmpty())
        text += QStringLiteral(" CELLSPACING=") + f.cellSpacing;
    if (!f.cellPadding.isEmpty())
        text += QStringLiteral(" CELLPADDING=") + f.cellPadding;
    text += colour + QLatin1Char('>') + CrLf;

    if (!f.caption.isEmpty()) {
        const QString align = f.captionAtBottom ? QStringLiteral("bottom") : QStringLiteral("top");
        text += cut(QStringLiteral("<CAPTION ALIGN=") + align + QStringLiteral("> ") + f.caption
                    + QStringLiteral("</CAPTION>") + CrLf);
    }

    // Row 0 is skipped; row 1 writes TH cells and later rows write TD cells. Empty cells are left
    // out, and a row's TR tags are written only when its column 0 is filled.
    for (int row = 1; row < TableGridRows; ++row) {
        const QString cellTag = row == 1 ? QStringLiteral("TH") : QStringLiteral("TD");
        for (int column = 0; column < TableGridColumns; ++column) {
            const QString cell = f.cell(row, column);
            if (cell.isEmpty())
                continue;
            if (column == 0)
                text += QStringLiteral("<TR>");
            text += QLatin1Char('<') + cellTag + QLatin1Char('>') + cell + QStringLiteral("</") + cellTag
                + QLatin1Char('>');
        }
        if (!f.cell(row, 0).isEmpty())
            text += QStringLiteral("</TR>") + CrLf;
    }
    // Example: one header cell "A" and no caption give
    // "<TABLE>\r\n<TR><TH>A</TH></TR>\r\n\r\n</TABLE>".
    return text + CrLf + QStringLiteral("</TABLE>");
}

/*
 * Builds the CD or video playlist page as lines. A table sits between the common head and footer,
 * and its header row and data rows come from the cells helper, which drops empty texts. Entries
 * whose every cell is empty produce no row.
 */
#include "wizards/PlayListPage.h"

#include "wizards/PageGenerator.h"

namespace {

// Each non-empty text between the cell tags, in order.
QString cells(const QStringList& texts, const QString& open, const QString& close)
{
    QString row;
    for (const QString& text : texts)
        if (!text.isEmpty())
            row += open + text + close;
    return row;
}

} // namespace

QStringList playListPage(const WizardAnswers& answers, const PageStamp& stamp, bool video,
                         const QStringList& headings, const QList<QStringList>& entries)
{
    QStringList page;
    WritePageHead(page, answers, stamp);
    page << QStringLiteral("<P>") << QStringLiteral("<CENTER>")
         << (video ? QStringLiteral("<H1>Video PlayList</H1>") : QStringLiteral("<H1>CD PlayList</H1>"))
         << QStringLiteral("<P>") << QStringLiteral("<!-- You can adjust the table properties below -->")
         << QStringLiteral("<TABLE BORDER=1 CELLPADDING=1 WIDTH=\"100%\">");
    page << QStringLiteral("<TR>") + cells(headings, QStringLiteral("<TH>"), QStringLiteral("</TH>"))
            + QStringLiteral("</TR>");
    page << QStringLiteral("<!-- If you want to add more playlist enteries, copy and paste the below line -->");
    // When no entry has a non-empty cell, one empty row is written so that the table still has a
    // row after the copy-and-paste comment.
    bool any = false;
    for (const QStringList& entry : entries) {
        // Empty cells are dropped rather than left blank, so the entry {"Song", "", "3:20"} gives
        // the row "<TD>Song</TD><TD>3:20</TD>".
        const QString row = cells(entry, QStringLiteral("<TD>"), QStringLiteral("</TD>"));
        if (row.isEmpty())
            continue;
        page << QStringLiteral("<TR>") + row + QStringLiteral("</TR>");
        any = true;
    }
    if (!any)
        page << QStringLiteral("<TR></TR>");
    page << QStringLiteral("</TABLE>") << QStringLiteral("</CENTER>") << QStringLiteral("<P>");
    WritePageFooter(page, answers, stamp);
    return page;
}

/*
 * Turns the parsed summary figures into the captions and value texts of the summary dialog.
 * captions lists one caption per SummaryTexts::Row in Row order, so a caption's index is its row.
 * summaryTexts fills values at the same indices, applying each figure in file order so that a
 * later figure overwrites an earlier one.
 */
#include "validation/SummaryTexts.h"

#include <QHash>

const QStringList& SummaryTexts::captions()
{
    static const QStringList list = {
        QStringLiteral("Number of lines checked:"),      QStringLiteral("Number of lines in document:"),
        QStringLiteral("Number of lines ignored:"),      QStringLiteral("Number of character entites:"),
        QStringLiteral("Number of tag names:"),          QStringLiteral("Number of closing tags:"),
        QStringLiteral("Number of <% ... %> sections:"), QStringLiteral("Number of HTML comments:"),
        QStringLiteral("Number of validator comments:"), QStringLiteral("Number of messages:"),
        QStringLiteral("Number of errors:"),             QStringLiteral("Number of warnings:"),
    };
    return list;
}

SummaryTexts summaryTexts(const QList<validation::SummaryValue>& summary)
{
    using R = SummaryTexts;
    SummaryTexts t;
    // One empty text per Row; rows the file never names stay empty, except ServerSections, which
    // shows "." just as the dialog's label starts.
    for (int i = 0; i < R::RowCount; ++i)
        t.values.append(QString());
    t.values[R::ServerSections] = QStringLiteral(".");

    // Figures copied into their row as written; the table is built on first use and kept.
    static const QHash<QString, int> plainRows = {
        {QStringLiteral("LINESCHECKED"), R::LinesChecked},
        {QStringLiteral("LINESINFILE"), R::LinesInFile},
        {QStringLiteral("LINESIGNORED"), R::LinesIgnored},
        {QStringLiteral("NUMBEROFENTITIES"), R::Entities},
        {QStringLiteral("NUMBEROFTAGNAMES"), R::TagNames},
        {QStringLiteral("NUMBEROFCLOSINGTAGS"), R::ClosingTags},
        {QStringLiteral("SERVERSECTIONS"), R::ServerSections},
        {QStringLiteral("NUMBEROFHTMLCOMMENTS"), R::HtmlComments},
        {QStringLiteral("NUMBEROFVALIDATORCOMMENTS"), R::ValidatorComments},
        {QStringLiteral("NUMBEROFMESSAGES"), R::Messages},
        {QStringLiteral("NUMBEROFERRORS"), R::Errors},
        {QStringLiteral("NUMBEROFWARNINGS"), R::Warnings},
    };
    for (const validation::SummaryValue& entry : summary) {
        // Keys are compared in upper case.
        const QString key = entry.key.toUpper();
        // The percentage rows are built from the text already in the row before them:
        // LINESCHECKED=120 then PERCENTLINESCHECKED=80 puts "120 (80% of lines checked)" in the
        // LinesInFile row, and a later LINESINFILE= replaces it; PERCENTCLOSED likewise joins
        // TagNames into ClosingTags. Keys in no branch are ignored.
        if (key == QStringLiteral("VALIDATOR"))
            t.heading = entry.value;
        else if (key == QStringLiteral("REGISTRATIONNAME"))
            t.registration = QStringLiteral("Registered to: ") + entry.value;
        else if (key == QStringLiteral("PERCENTLINESCHECKED"))
            t.values[R::LinesInFile] =
                t.values[R::LinesChecked] + QStringLiteral(" (") + entry.value + QStringLiteral("% of lines checked)");
        else if (key == QStringLiteral("PERCENTCLOSED"))
            t.values[R::ClosingTags] =
                t.values[R::TagNames] + QStringLiteral(" (") + entry.value + QStringLiteral("% of tag names closed)");
        else if (auto row = plainRows.find(key); row != plainRows.end())
            t.values[*row] = entry.value;
    }
    return t;
}

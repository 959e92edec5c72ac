#pragma once

#include <QKeySequence>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {
class HtmlScheme;
}

// The tag catalogue offered at the caret, composed apart from any editor.

struct CatalogueEntry {
    QString name;     // the key, compared without regard to case
    QString bareForm; // the tag as the list shows it
    QString code;     // the text inserted; its first '|' marks where the caret ends
};

// The ninety entries in the order they are registered.
QList<CatalogueEntry> tagCatalogue();
// Adds the entries to the scheme's code templates (an entry replaces one of the same name).
void fillCatalogue(platform::HtmlScheme& scheme);
// The key that opens the catalogue in an editor.
QKeySequence catalogueHotKey();

// Indexes of the entries in list order: by name compared in lower case.
QList<int> catalogueOrder(const QStringList& names);
// The row preselected for the partial word: the first whose name contains it
// (without regard to case); the first row when the word is empty or nothing matches.
int preselectedRow(const QStringList& rowNames, const QString& partial);
// Type-to-search in the list: the row whose name begins with search + typed;
// when none does, the search restarts with the typed character alone. Updates
// search and gives the row to move to, or -1 to stay (the search then empties).
int typeSearch(const QStringList& rowNames, QString& search, QChar typed);

// The word just before the caret in the line's text up to the caret: the run
// of letters, digits, '_' and '-' ending there.
QString partialWordBefore(const QString& lineBeforeCaret);
// The longest entry name that the text before the caret ends with, standing
// alone (no word character right before it); its index, or -1.
int typedNameBefore(const QString& lineBeforeCaret, const QStringList& names);

// A catalogue code ready to insert at a column.
struct CatalogueInsertion {
    QString text;   // CR LF between lines
    int caretLine;  // line of the caret within the text (from 0)
    int caretColumn; // its column on that line, in characters
};
// Takes out the first '|' and indents each line after the first with spaces up
// to the column where the code goes in. lineBeforeInsertion is the line's text
// up to that point: a tab in it counts up to its next tab stop.
CatalogueInsertion composeInsertion(const QString& code, const QString& lineBeforeInsertion, int tabWidth);

// Where the list goes: below the caret's line, or above it when there is no
// room below; kept inside the available area sideways.
QPoint cataloguePlacement(const QRect& caretLine, const QSize& size, const QRect& available);

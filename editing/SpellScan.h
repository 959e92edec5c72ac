#pragma once

#include <QList>
#include <QString>

// Where the scan of a page stands between two lines: in text, inside a tag
// (perhaps inside a quoted attribute value), in a comment, or in the contents
// of a script or style element.
struct SpellScanState {
    enum class Mode { Text, Tag, Comment, RawText };
    Mode mode = Mode::Text;
    QChar quote;          // the open quote inside a tag, or null
    QString tagName;      // the name of the tag being read, lower case
    bool readingName = false;
    bool closingTag = false;
    QString rawTextEnd;   // "script" or "style" while in their contents
};

// A word of the text: its offset and length in the line, and the word itself
// with its character references decoded ("caf&eacute;" is "café").
struct SpellWord {
    int start = 0;
    int length = 0;
    QString text;
    bool operator==(const SpellWord&) const = default;
};

// The words of one line of a page that are for spell checking: runs of
// letters (with apostrophes between letters), outside tags, attribute values,
// comments and the contents of script and style elements. A character
// reference that stands for a letter or an apostrophe ("&eacute;", "&#233;",
// "&#x2019;") is part of its word; any other reference separates words. Runs
// that hold a digit are passed over. `state` carries the scan from line to line.
QList<SpellWord> spellWords(const QString& line, SpellScanState& state);

// A correction of a word written in the form the word had in the page
// (`source`): each character the word wrote as a reference is written with
// the same reference again, and when the word used references for its
// letters beyond ASCII, the correction's other such letters are written as
// references of the same kind (named where HTML names the letter).
QString spellingInSourceForm(const QString& correction, const QString& source);

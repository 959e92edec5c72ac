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

// A word of the text: its offset and length in the line.
struct SpellWord {
    int start = 0;
    int length = 0;
    bool operator==(const SpellWord&) const = default;
};

// The words of one line of a page that are for spell checking: runs of
// letters (with apostrophes between letters), outside tags, attribute values,
// entities, comments and the contents of script and style elements. Runs that
// hold a digit are passed over. `state` carries the scan from line to line.
QList<SpellWord> spellWords(const QString& line, SpellScanState& state);

#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

// A small reader of rich text (RTF): paragraphs of runs with bold, italic,
// underline, colour and font size, and the characters of \uN and \'hh.
// Everything else (fonts, pictures, tables, fields, ignorable destinations)
// is skipped. It never fails: malformed text gives what could be read.

struct RtfRun {
    QString text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hasColour = false;
    unsigned rgb = 0;   // 0xRRGGBB when hasColour
    int halfPoints = 0; // font size in half points; 0 for the default
    bool operator==(const RtfRun&) const = default;
};

struct RtfParagraph {
    QList<RtfRun> runs;
    bool operator==(const RtfParagraph&) const = default;
};

QList<RtfParagraph> readRtf(QByteArrayView rtf);

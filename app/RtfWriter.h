#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

namespace platform {
class TSyntaxMemo;
}

// A stretch of text drawn in one colour.
struct RtfRun {
    QString text;
    QColor colour;
    bool bold = false;
};

// A Rich Text Format document of the runs in the given font; line breaks
// become paragraphs, characters beyond ASCII are written as Unicode escapes.
QByteArray rtfDocument(const QList<RtfRun>& runs, const QString& fontName, int pointSize);

// The editor's whole text in its colouring.
QByteArray documentRtf(const platform::TSyntaxMemo& memo);

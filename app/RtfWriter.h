#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

#include "platform/TSyntaxMemo.h"

// A stretch of text drawn in one colour.
using RtfRun = platform::TSyntaxMemo::StyledRun;

// A Rich Text Format document of the runs in the given font; line breaks
// become paragraphs, characters beyond ASCII are written as Unicode escapes.
QByteArray rtfDocument(const QList<RtfRun>& runs, const QString& fontName, int pointSize);

// The editor's whole text in its colouring.
QByteArray documentRtf(const platform::TSyntaxMemo& memo);

#pragma once

#include "platform/TextCodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

// One document of an auto-save session: its copy's number, how the document
// is saved (encoding with any byte order mark, line break) and its caption.
struct RecoveredDocument {
    int id = 0;
    QString caption;
    platform::TextEncoding encoding = platform::TextEncoding::Utf8;
    platform::LineBreak lineBreak = platform::LineBreak::LF;

    bool operator==(const RecoveredDocument&) const = default;
};

// The session's list "AutoSave.SAV", UTF-8, one line per document:
// "<id>\t<encoding>\t<break>\t<caption>" with the encodings utf-8, utf-8-bom,
// utf-16le, utf-16be, windows-1252 and the breaks lf, crlf, cr. The caption
// runs to the end of the line and may hold tabs; "\", CR and LF in it are
// written "\\", "\r" and "\n". A line of the older form
// "<id>\t<caption>" stands for UTF-8 and LF; lines without a number are
// passed over.
QList<RecoveredDocument> parseRecoveryIndex(QByteArrayView bytes);
QByteArray formatRecoveryIndex(const QList<RecoveredDocument>& documents);

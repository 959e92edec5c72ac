/*
 * Prepares the page bytes before checking and corrects the findings afterwards.
 * withCheckerLineEnds rewrites lone CRs in the raw bytes. toEditorColumns rewrites each message's
 * column in place against the decoded text.
 */
#include "EditorPositions.h"

#include <QList>

QByteArray withCheckerLineEnds(const QByteArray& bytes, const QString& tidyEncoding)
{
    const bool le = tidyEncoding == QLatin1String("utf16le"), be = tidyEncoding == QLatin1String("utf16be");
    QByteArray out = bytes;
    if (!le && !be) {
        for (qsizetype i = 0; i < out.size(); ++i)
            if (out[i] == '\r' && (i + 1 == out.size() || out[i + 1] != '\n'))
                out[i] = '\n';
        return out;
    }
    // Reads the UTF-16 code unit at byte offset i in the chosen byte order. Only the low byte is
    // rewritten, since CR and LF share a zero high byte.
    const auto unit = [&out, le](qsizetype i) {
        const auto lo = uchar(out[le ? i : i + 1]), hi = uchar(out[le ? i + 1 : i]);
        return char16_t(lo | (hi << 8));
    };
    for (qsizetype i = 0; i + 1 < out.size(); i += 2)
        if (unit(i) == u'\r' && (i + 3 >= out.size() || unit(i + 2) != u'\n'))
            out[le ? i : i + 1] = '\n';
    return out;
}

void toEditorColumns(QList<CheckMessage>& messages, QStringView text)
{
    // Where each line starts and ends (without its line end).
    QList<qsizetype> starts{0}, ends;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        ends << i;
        // CR LF counts as one line end, so the LF is skipped instead of starting an empty line.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        starts << i + 1;
    }
    ends << text.size();

    for (CheckMessage& m : messages) {
        // A message whose line or column is out of range keeps its values.
        if (m.line < 1 || m.line > starts.size() || m.column < 1)
            continue;
        const qsizetype start = starts[m.line - 1], end = ends[m.line - 1];
        qsizetype at = start;
        int characters = m.column - 1;
        for (; characters > 0 && at < end; --characters)
            at += (text[at].isHighSurrogate() && at + 1 < end && text[at + 1].isLowSurrogate()) ? 2 : 1;
        // Leftover characters past the line end are added back, so column 10 on a five-unit line
        // stays 10.
        m.column = int(at - start) + characters + 1;
    }
}

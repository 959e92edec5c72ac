/*
 * Builds Rich Text Format bytes from coloured runs. It collects the distinct colours into the
 * colour table and writes a header with one font. Each run then becomes a group that picks its
 * colour, turns on bold if needed and holds the text escaped by appendEscaped. documentRtf feeds
 * this the memo's styled runs, font name and size.
 */
#include "app/RtfWriter.h"

#include "platform/TSyntaxMemo.h"

#include <QRgb>

namespace {

void appendEscaped(QByteArray& out, const QString& text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        // A CR directly before an LF is skipped, so CRLF gives one \par; a lone CR or LF gives one
        // each.
        if (u == '\r') {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                continue;
            out += "\\par\n";
        } else if (u == '\n') {
            out += "\\par\n";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u >= 0x20 && u < 0x80) {
            out += char(u);
        } else if (u < 0x20) {
            // Other control characters below 0x20 are dropped.
            continue;
        } else if (u >= 0xA0 && u <= 0xFF) {
            // Latin-1 letters are the same bytes in the document's code page.
            out += "\\'" + QByteArray::number(u, 16);
        } else {
            // RTF takes the UTF-16 unit as a signed 16-bit number, then a fallback character.
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
}

} // namespace

QByteArray rtfDocument(const QList<RtfRun>& runs, const QString& fontName, int pointSize)
{
    // The colours are kept in first-use order, with duplicates dropped.
    QList<QRgb> colours;
    for (const RtfRun& run : runs)
        if (!colours.contains(run.colour.rgb()))
            colours << run.colour.rgb();

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl{\\f0\\fmodern\\fcharset0 ";
    appendEscaped(out, fontName);
    // The ";" right after \colortbl is the empty entry 0, which is why each run's index is offset
    // by 1 below.
    out += ";}}\n{\\colortbl;";
    for (QRgb rgb : colours)
        out += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue"
            + QByteArray::number(qBlue(rgb)) + ';';
    // \fs counts half-points, so a 10-point font is written \fs20.
    out += "}\n\\pard\\plain\\f0\\fs" + QByteArray::number(pointSize * 2) + ' ';
    for (const RtfRun& run : runs) {
        // A run in the first collected colour gets \cf1; bold adds "\b " inside its own group, so
        // it ends with the run.
        out += "{\\cf" + QByteArray::number(colours.indexOf(run.colour.rgb()) + 1) + (run.bold ? "\\b " : " ");
        appendEscaped(out, run.text);
        out += '}';
    }
    out += "\n}\n";
    return out;
}

QByteArray documentRtf(const platform::TSyntaxMemo& memo)
{
    return rtfDocument(memo.styledRuns(), memo.fontName(), memo.fontSize());
}

/*
 * Rebuilds a QTextDocument from read RTF paragraphs. The document is cleared, each paragraph after
 * the first opens a new block, and each run is inserted with a format copied from the cursor's
 * initial one, so unset attributes keep the document's defaults.
 */
#include "net/RtfDocument.h"

#include <QColor>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

void fillTextDocument(QTextDocument& document, const QList<RtfParagraph>& paragraphs)
{
    document.clear();
    QTextCursor cursor(&document);
    const QTextCharFormat base = cursor.charFormat();
    bool first = true;
    for (const RtfParagraph& paragraph : paragraphs) {
        if (!first)
            cursor.insertBlock();
        first = false;
        for (const RtfRun& run : paragraph.runs) {
            QTextCharFormat format = base;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            format.setFontUnderline(run.underline);
            if (run.hasColour)
                format.setForeground(QColor::fromRgb(QRgb(run.rgb)));
            if (run.halfPoints > 0)
                format.setFontPointSize(run.halfPoints / 2.0);
            cursor.insertText(run.text, format);
        }
    }
}

/*
 * Builds a pseudo-random HTML page for benchmarks. A Writer holds the output buffer, the seeded
 * generator and the byte target. The table, list, paragraph and section functions emit markup
 * through Writer::line and draw their counts and words from Writer::pick. generateHtml writes a
 * fixed head, adds top-level sections until the buffer reaches the target, and then closes the
 * body and html. The result is therefore at least the requested size and runs over by part of a
 * section. The same seed makes the same picks in the same order, and so the same bytes.
 */
#include "HtmlGenerator.h"

#include <QRandomGenerator>

namespace bench {

namespace {

// Entries with escapes are raw UTF-8 bytes. Some are split into adjacent literals because a hex
// escape would otherwise absorb a following hex-digit letter into the same escape.
const char* const Words[] = {
    "the", "editor", "page", "table", "of", "and", "link", "image", "style", "with", "for", "header",
    "caf\xC3\xA9", "na\xC3\xAFve", "Stra\xC3\x9F" "e", "fa\xC3\xA7" "ade", "\xC3\xBC" "ber", "r\xC3\xA9sum\xC3\xA9",
    "\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "\xCE\xBA\xCF\x8C\xCF\x83\xCE\xBC\xCE\xB5",
    "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE2\x80\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D", "12,50\xC2\xA0\xE2\x82\xAC",
    "document", "section", "content", "menu", "footer", "news", "contact", "price", "order", "shipping",
};

class Writer {
public:
    // Reserving beyond the target leaves room for the final overshoot, so appending near the end
    // rarely reallocates.
    Writer(qint64 bytes, quint32 seed) : m_random(seed), m_target(bytes) { m_out.reserve(bytes + 4096); }

    // The target is compared with bytes, not characters.
    bool full() const { return m_out.size() >= m_target; }
    // This returns 0 to n−1, so pick(400) == 0 has a chance of one in 400.
    int pick(int n) { return int(m_random.bounded(n)); }

    void line(int depth, const QByteArray& text)
    {
        // Each depth level indents by two spaces.
        m_out.append(QByteArray(depth * 2, ' '));
        m_out.append(text);
        // A pasted-in block from another system now and then keeps its CR LF.
        if (m_crlfLeft > 0) {
            --m_crlfLeft;
            m_out.append("\r\n");
        } else {
            // The line that starts a run still ends in LF. The run covers the next 5 to 34 lines.
            if (pick(400) == 0)
                m_crlfLeft = 5 + pick(30);
            m_out.append('\n');
        }
    }

    QByteArray words(int count)
    {
        QByteArray text;
        for (int i = 0; i < count; ++i) {
            if (i)
                text.append(' ');
            text.append(Words[pick(int(std::size(Words)))]);
            // About one word in 200 is followed by a four-byte UTF-8 sequence.
            if (pick(200) == 0)
                text.append(" \xF0\x9F\x98\x80"); // outside the BMP
        }
        return text;
    }

    // This moves the buffer out, so it is called once, at the end.
    QByteArray take() { return std::move(m_out); }

private:
    QRandomGenerator m_random;
    qint64 m_target;
    QByteArray m_out;
    int m_crlfLeft = 0;
};

void table(Writer& w, int depth)
{
    w.line(depth, "<TABLE BORDER=\"1\" CELLPADDING=\"4\" WIDTH=\"100%\">");
    w.line(depth + 1, "<TR><TH>Item</TH><TH>Description</TH><TH ALIGN=\"RIGHT\">Price</TH></TR>");
    // Tables have 3 to 22 rows.
    const int rows = 3 + w.pick(20);
    for (int r = 0; r < rows; ++r) {
        // The offset is at most 0x1F1E, so the colour stays at six hex digits. For example,
        // 0xE0E0E0 + 0x1F1E = E0FFFE.
        w.line(depth + 1, "<TR BGCOLOR=\"#" + QByteArray::number(0xE0E0E0 + w.pick(0x1F1F), 16).toUpper() + "\">");
        w.line(depth + 2, "<TD><A HREF=\"item" + QByteArray::number(w.pick(100000)) + ".html\">" + w.words(2) + "</A></TD>");
        w.line(depth + 2, "<TD>" + w.words(4 + w.pick(12)) + "</TD>");
        w.line(depth + 2, "<TD ALIGN=\"RIGHT\">" + QByteArray::number(w.pick(1000)) + ",99</TD>");
        w.line(depth + 1, "</TR>");
    }
    w.line(depth, "</TABLE>");
}

void list(Writer& w, int depth)
{
    w.line(depth, "<UL CLASS=\"menu\">");
    const int items = 2 + w.pick(8);
    for (int i = 0; i < items; ++i) {
        // A nested list sits inside its LI at depth + 2. Depth therefore grows by 2 per level, and
        // nesting stops at 8.
        if (depth < 8 && w.pick(6) == 0) {
            w.line(depth + 1, "<LI>" + w.words(2));
            list(w, depth + 2);
            w.line(depth + 1, "</LI>");
        } else {
            w.line(depth + 1, "<LI><A HREF=\"#s" + QByteArray::number(w.pick(500)) + "\">" + w.words(1 + w.pick(4)) + "</A></LI>");
        }
    }
    w.line(depth, "</UL>");
}

void paragraph(Writer& w, int depth)
{
    // Paragraphs have 8 to 37 words. A third of them gain bold and italic runs, and a quarter gain
    // an entity and a coloured FONT.
    QByteArray text = "<P>" + w.words(8 + w.pick(30));
    if (w.pick(3) == 0)
        text += " <B>" + w.words(2) + "</B> " + w.words(5) + " <I>" + w.words(1) + "</I>";
    if (w.pick(4) == 0)
        text += " &amp; <FONT COLOR=\"#CC0000\">" + w.words(3) + "</FONT> &copy;";
    w.line(depth, text + "</P>");
}

void section(Writer& w, int depth)
{
    w.line(depth, "<DIV CLASS=\"section\" ID=\"s" + QByteArray::number(w.pick(500)) + "\">");
    w.line(depth + 1, "<H2>" + w.words(3 + w.pick(4)) + "</H2>");
    const int parts = 2 + w.pick(6);
    // Once the target is reached, the remaining parts are skipped, but the DIV is still closed, so
    // the markup stays balanced.
    for (int i = 0; i < parts && !w.full(); ++i) {
        // Cases 3 and 4, and case 2 at depth 6 or more, write paragraphs, so a paragraph comes up
        // two times in five, or three in five when deeper.
        switch (w.pick(5)) {
        case 0:
            table(w, depth + 1);
            break;
        case 1:
            list(w, depth + 1);
            break;
        case 2:
            if (depth < 6) {
                section(w, depth + 1);
                break;
            }
            [[fallthrough]];
        default:
            paragraph(w, depth + 1);
            break;
        }
    }
    w.line(depth, "</DIV>");
}

} // namespace

QByteArray generateHtml(qint64 bytes, quint32 seed)
{
    Writer w(bytes, seed);
    w.line(0, "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    w.line(0, "<HTML>");
    w.line(0, "<HEAD>");
    w.line(1, "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=utf-8\">");
    w.line(1, "<TITLE>Catalogue \xE2\x80\x94 " + w.words(3) + "</TITLE>");
    w.line(1, "<STYLE TYPE=\"text/css\">");
    w.line(2, "BODY { font-family: Verdana, sans-serif; margin: 0 }");
    w.line(2, ".menu LI { list-style: none; padding: 2px 4px }");
    w.line(1, "</STYLE>");
    w.line(0, "</HEAD>");
    w.line(0, "<BODY BGCOLOR=\"#FFFFFF\">");
    // Sections keep coming until the buffer is full, and only the closing lines follow after that.
    while (!w.full())
        section(w, 1);
    w.line(0, "</BODY>");
    w.line(0, "</HTML>");
    return w.take();
}

} // namespace bench

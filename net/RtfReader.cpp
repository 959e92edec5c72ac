/*
 * Turns RTF bytes into paragraphs of formatted runs in one forward pass. Reader::read hands each
 * byte to group, control or character handling. The current formatting lives in m_state, which "{"
 * pushes and "}" pops, so a group's changes end with it. Plain and \'hh bytes gather in m_bytes
 * until flushBytes decodes them into a run. Every formatting change, group boundary and paragraph
 * break flushes first, so each run keeps the formatting it was written under. Destinations in the
 * skipped list or marked with \* set m_state.skip and drop their text, while the colour table
 * fills m_colours for later \cf lookups.
 */
#include "net/RtfReader.h"

#include <QList>

namespace {

// Deeper groups are still counted but take no new state: a hostile file
// cannot make the reader use memory per level without end.
constexpr int MaxDepth = 256;
// Entries past this count are dropped, so a \cf naming one gives no colour.
constexpr int MaxColours = 4096;

// The per-group formatting, copied onto m_stack at each "{" below MaxDepth.
struct State {
    bool bold = false, italic = false, underline = false;
    int colour = 0; // index into the colour table; 0 is the default
    int halfPoints = 0;
    int skipAfterUnicode = 1;
    bool skip = false;        // inside a destination whose text is not shown
    bool colourTable = false; // inside \colortbl
};

class Reader {
public:
    explicit Reader(QByteArrayView rtf) : m_in(rtf) {}

    // Starts with one empty paragraph, so text always has a last paragraph to append to.
    QList<RtfParagraph> read()
    {
        m_paragraphs.append(RtfParagraph{});
        while (m_at < m_in.size()) {
            const char c = m_in[m_at++];
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                controlWord();
                break;
            // Raw line breaks are not text; paragraphs come from \par and the like, or from a
            // backslash before a line break.
            case '\r':
            case '\n':
                break;
            default:
                character(static_cast<unsigned char>(c));
                break;
            }
        }
        flushBytes();
        // A last paragraph without text is the file's closing \par.
        if (m_paragraphs.size() > 1 && m_paragraphs.last().runs.isEmpty())
            m_paragraphs.removeLast();
        return m_paragraphs;
    }

private:
    // Beyond MaxDepth the depth is counted but nothing is pushed, and the matching closeGroup pops
    // nothing, so the stack stays balanced. m_groupStart lets a \* right after the brace mark this
    // group skipped.
    void openGroup()
    {
        flushBytes();
        ++m_depth;
        if (m_depth < MaxDepth)
            m_stack.append(m_state);
        m_groupStart = true;
    }

    void closeGroup()
    {
        flushBytes();
        if (m_depth == 0)
            return;
        if (m_depth < MaxDepth && !m_stack.isEmpty())
            m_state = m_stack.takeLast();
        --m_depth;
        m_groupStart = false;
        m_pendingSkip = 0;
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Keeps at most 32 letters of the name. Every word handled here is shorter, so a longer word
    // matches nothing.
    void controlWord()
    {
        if (m_at >= m_in.size())
            return;
        const char c = m_in[m_at];
        if (!isLetter(c)) {
            ++m_at;
            controlSymbol(c);
            return;
        }
        const qsizetype start = m_at;
        while (m_at < m_in.size() && isLetter(m_in[m_at]) && m_at - start < 32)
            ++m_at;
        const QByteArrayView word = m_in.sliced(start, m_at - start);
        while (m_at < m_in.size() && isLetter(m_in[m_at]))
            ++m_at; // an over-long word is dropped whole
        bool hasNumber = false;
        bool negative = false;
        long long number = 0;
        // A minus counts only when a digit follows it.
        if (m_at < m_in.size() && m_in[m_at] == '-' && m_at + 1 < m_in.size() && isDigit(m_in[m_at + 1])) {
            negative = true;
            ++m_at;
        }
        while (m_at < m_in.size() && isDigit(m_in[m_at])) {
            hasNumber = true;
            // The number stops growing once it reaches 100000000, while later digits are still
            // consumed. Nine nines give 999999999, which still fits an int.
            if (number < 100000000)
                number = number * 10 + (m_in[m_at] - '0');
            ++m_at;
        }
        // One space after a control word is its delimiter, not text.
        if (m_at < m_in.size() && m_in[m_at] == ' ')
            ++m_at;
        const int value = int(negative ? -number : number);
        // Only the first control in a group sees groupStart; it is cleared here for everything
        // after.
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        word_(word, hasNumber, value, groupStart);
    }

    void controlSymbol(char c)
    {
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        switch (c) {
        // Two hex digits of either case. A bad or missing digit ends the symbol with no byte
        // added.
        case '\'': {
            int value = 0;
            for (int n = 0; n < 2; ++n) {
                if (m_at >= m_in.size())
                    return;
                const char h = m_in[m_at];
                const int digit = isDigit(h) ? h - '0' : (h >= 'a' && h <= 'f') ? h - 'a' + 10
                                                      : (h >= 'A' && h <= 'F') ? h - 'A' + 10
                                                                               : -1;
                if (digit < 0)
                    return;
                value = value * 16 + digit;
                ++m_at;
            }
            if (m_pendingSkip > 0) {
                --m_pendingSkip;
                return;
            }
            if (!m_state.skip)
                m_bytes += char(value);
            return;
        }
        case '*':
            // \* marks a group skipped only directly after its "{"; elsewhere it does nothing.
            if (groupStart)
                m_state.skip = true;
            return;
        case '~':
            text(QString(QChar(0xA0)));
            return;
        case '_':
            text(QString(QChar(0x2011)));
            return;
        // An optional hyphen produces no text.
        case '-':
            return;
        case '\r':
        case '\n':
            paragraph();
            return;
        default: // \\ \{ \} and anything unknown stand for themselves
            character(static_cast<unsigned char>(c));
            return;
        }
    }

    // The colour table is handled before the skip test, so its colour words are read even though
    // skip is set. Both flags live in m_state, so they end when the table's group closes.
    void word_(QByteArrayView word, bool hasNumber, int value, bool groupStart)
    {
        static const QList<QByteArrayView> skipped = {
            "fonttbl", "stylesheet", "info", "pict", "object", "header", "footer", "headerl", "headerr",
            "headerf", "footerl", "footerr", "footerf", "footnote", "fldinst", "xe", "tc", "bkmkstart",
            "bkmkend", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "filetbl",
            "themedata", "colorschememapping", "latentstyles", "datastore", "shp", "shpinst", "nonshppict",
            "mmathPr", "xmlnstbl", "pgdsctbl", "template", "userprops", "private"};
        if (word == "colortbl") {
            flushBytes();
            m_state.colourTable = true;
            m_state.skip = true;
            // The first entry, usually empty, is the default colour.
            m_colours.clear();
            m_colourTableEntry = Colour{};
            return;
        }
        if (m_state.colourTable) {
            // Each component replaces one byte of 0xRRGGBB, keeping the other two, and only the
            // low 8 bits of the value are used. \red255\green0\blue0 gives 0xFF0000. Other words
            // in the table leave the entry unchanged.
            if (word == "red")
                m_colourTableEntry.rgb = (m_colourTableEntry.rgb & 0x00FFFF) | (unsigned(value & 0xFF) << 16);
            else if (word == "green")
                m_colourTableEntry.rgb = (m_colourTableEntry.rgb & 0xFF00FF) | (unsigned(value & 0xFF) << 8);
            else if (word == "blue")
                m_colourTableEntry.rgb = (m_colourTableEntry.rgb & 0xFFFF00) | unsigned(value & 0xFF);
            else
                return;
            m_colourTableEntry.set = true;
            return;
        }
        // Sets skip for the current group only; popping the group restores the outer state.
        if (skipped.contains(word)) {
            flushBytes();
            m_state.skip = true;
            return;
        }
        (void)groupStart;
        if (m_state.skip)
            return;
        if (word == "par" || word == "sect" || word == "page") {
            paragraph();
        } else if (word == "line") {
            text(QString(QChar(0x2028)));
        } else if (word == "tab") {
            text(QStringLiteral("\t"));
        } else if (word == "b") {
            style([&] { m_state.bold = !hasNumber || value != 0; });
        } else if (word == "i") {
            style([&] { m_state.italic = !hasNumber || value != 0; });
        } else if (word == "ul") {
            style([&] { m_state.underline = !hasNumber || value != 0; });
        } else if (word == "ulnone") {
            style([&] { m_state.underline = false; });
        } else if (word == "cf") {
            // A negative index becomes 0, the default colour.
            style([&] { m_state.colour = qMax(0, value); });
        } else if (word == "fs") {
            // \fs with no number resets to the default size, 0.
            style([&] { m_state.halfPoints = hasNumber ? qBound(0, value, 3276) : 0; });
        } else if (word == "plain") {
            style([&] {
                m_state.bold = m_state.italic = m_state.underline = false;
                m_state.colour = 0;
                m_state.halfPoints = 0;
            });
        } else if (word == "uc") {
            m_state.skipAfterUnicode = qBound(0, value, 16);
        } else if (word == "u") {
            flushBytes();
            const int unit = value < 0 ? value + 65536 : value;
            text(QString(QChar(unit >= 0 && unit <= 0xFFFF ? char16_t(unit) : char16_t(0xFFFD))));
            m_pendingSkip = m_state.skipAfterUnicode;
        } else if (word == "emdash") {
            text(QString(QChar(0x2014)));
        } else if (word == "endash") {
            text(QString(QChar(0x2013)));
        } else if (word == "lquote") {
            text(QString(QChar(0x2018)));
        } else if (word == "rquote") {
            text(QString(QChar(0x2019)));
        } else if (word == "ldblquote") {
            text(QString(QChar(0x201C)));
        } else if (word == "rdblquote") {
            text(QString(QChar(0x201D)));
        } else if (word == "bullet") {
            text(QString(QChar(0x2022)));
        }
        // Any other word changes nothing shown here.
    }

    // Flushing before the change keeps earlier bytes in the old formatting. In "a\b b", "a"
    // becomes a plain run before bold is set.
    template <typename Change>
    void style(Change change)
    {
        flushBytes();
        change();
    }

    void character(unsigned char c)
    {
        m_groupStart = false;
        if (m_pendingSkip > 0) {
            --m_pendingSkip;
            return;
        }
        if (m_state.colourTable) {
            // Each ";" in the colour table closes one entry, which is appended only while fewer
            // than MaxColours are stored.
            if (c == ';') {
                if (m_colours.size() < MaxColours)
                    m_colours.append(m_colourTableEntry);
                m_colourTableEntry = Colour{};
            }
            return;
        }
        if (m_state.skip)
            return;
        m_bytes += char(c);
    }

    // Bytes of the text are in the document's code page (Windows-1252).
    void flushBytes()
    {
        if (m_bytes.isEmpty())
            return;
        QString decoded;
        decoded.reserve(m_bytes.size());
        static const char16_t high[32] = {0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                          0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                          0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                          0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
        for (char b : std::as_const(m_bytes)) {
            const auto u = static_cast<unsigned char>(b);
            // Bytes 0x80 to 0x9F are looked up in the table; every other byte becomes the code
            // point of the same value.
            decoded += QChar(u >= 0x80 && u < 0xA0 ? high[u - 0x80] : char16_t(u));
        }
        m_bytes.clear();
        text(decoded);
    }

    void text(const QString& s)
    {
        if (m_state.skip || s.isEmpty())
            return;
        RtfRun run;
        run.bold = m_state.bold;
        run.italic = m_state.italic;
        run.underline = m_state.underline;
        // Index 0, an index out of range or an entry with no component set gives a run with no
        // colour.
        if (m_state.colour > 0 && m_state.colour < m_colours.size() && m_colours.at(m_state.colour).set) {
            run.hasColour = true;
            run.rgb = m_colours.at(m_state.colour).rgb;
        }
        run.halfPoints = m_state.halfPoints;
        QList<RtfRun>& runs = m_paragraphs.last().runs;
        if (!runs.isEmpty()) {
            RtfRun& last = runs.last();
            // Text joins the last run only when every formatting field matches, so runs stay as
            // few as the formatting allows.
            if (last.bold == run.bold && last.italic == run.italic && last.underline == run.underline
                && last.hasColour == run.hasColour && last.rgb == run.rgb && last.halfPoints == run.halfPoints) {
                last.text += s;
                return;
            }
        }
        run.text = s;
        runs.append(run);
    }

    void paragraph()
    {
        flushBytes();
        // A paragraph break inside a skipped destination adds no paragraph.
        if (m_state.skip)
            return;
        m_paragraphs.append(RtfParagraph{});
    }

    // set stays false until \red, \green or \blue is seen for the entry.
    struct Colour {
        bool set = false;
        unsigned rgb = 0;
    };

    QByteArrayView m_in;
    qsizetype m_at = 0;
    // Counts every open group, including those past MaxDepth that pushed nothing.
    int m_depth = 0;
    bool m_groupStart = false;
    int m_pendingSkip = 0;
    State m_state;
    QList<State> m_stack;
    // Index 0 is the default entry. \colortbl empties the list, and its first ";" puts the new
    // default back at index 0.
    QList<Colour> m_colours{Colour{}};
    Colour m_colourTableEntry;
    QByteArray m_bytes;
    QList<RtfParagraph> m_paragraphs;
};

} // namespace

// A fresh Reader for each call; the view only has to outlive the call.
QList<RtfParagraph> readRtf(QByteArrayView rtf)
{
    return Reader(rtf).read();
}

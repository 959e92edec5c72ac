/*
 * Counts lines, entities, tags, comments and <% %> sections in a page's decoded text for the
 * results summary. scanPage builds a Scanner, and its run walks the text once: '&' goes to
 * afterEntity and '<' goes to afterMarkup, which hands server sections, tag attributes and script
 * or style bodies on to afterServerSection, afterEntity and afterRawText. Each helper takes a
 * start index and returns the index just past what it consumed, so the walk only moves forward.
 * The server sections are recorded in page order, and countLines runs last because it needs that
 * full list to tell which lines hold only server code.
 */
#include "PageScan.h"

#include <QList>
#include <utility>

namespace {

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(char16_t c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Characters allowed after a tag name's first letter; the first one must be a letter and is
// checked separately.
bool isNameChar(char16_t c)
{
    return isAsciiLetter(c) || isDigit(c) || c == u'-' || c == u':' || c == u'_' || c == u'.';
}

class Scanner {
public:
    // The scanner keeps a view, not a copy, so the text must outlive it; scanPage meets this by
    // using the scanner within one call.
    explicit Scanner(QStringView text) : t(text), n(text.size()) {}

    PageCounts run()
    {
        qsizetype i = 0;
        while (i < n) {
            const char16_t c = t[i].unicode();
            if (c == u'&')
                i = afterEntity(i);
            else if (c == u'<')
                i = afterMarkup(i);
            else
                ++i;
        }
        // Lines are counted only after the walk, because countLines needs every server section
        // already in the list.
        countLines();
        return counts;
    }

private:
    // Reads past the end as NUL, so lookaheads such as at(i + 1) need no bounds check; NUL passes
    // none of the letter, digit, quote or ';' tests that follow.
    char16_t at(qsizetype k) const { return k < n ? t[k].unicode() : u'\0'; }

    bool startsWithAt(qsizetype k, QStringView s) const
    {
        // Case-insensitive, so "<SCRIPT" and "</Style" match; false when fewer than s.size()
        // characters remain.
        return k + s.size() <= n && t.sliced(k, s.size()).compare(s, Qt::CaseInsensitive) == 0;
    }

    qsizetype afterServerSection(qsizetype k)
    {
        // The search starts after "<%", so in "<%>" the '%' is not taken as the start of the
        // close; an unclosed section runs to the end of the text.
        const qsizetype close = t.indexOf(u"%>", k + 2);
        const qsizetype end = close < 0 ? n : close + 2;
        // Records [k, end) for countLines; sections arrive in increasing order because every
        // caller only moves forward.
        server.append({k, end});
        ++counts.serverSections;
        return end;
    }

    // Only references closed by ";" count: "a&b" in a URL is no entity.
    qsizetype afterEntity(qsizetype k)
    {
        // For "&#x7B;" at k: j passes '#' and 'x', reads "7B", finds ';' and returns the index
        // after it. "&#;" or "&#x;" has no digits and returns k + 1, so only the '&' is skipped.
        qsizetype j = k + 1;
        if (at(j) == u'#') {
            ++j;
            const bool hex = at(j) == u'x' || at(j) == u'X';
            if (hex)
                ++j;
            const qsizetype digits = j;
            while (j < n && (hex ? isHexDigit(at(j)) : isDigit(at(j))))
                ++j;
            if (j == digits)
                return k + 1;
        } else {
            // A named reference must start with a letter; "& " or "&1" is plain text.
            if (!isAsciiLetter(at(j)))
                return k + 1;
            while (j < n && (isAsciiLetter(at(j)) || isDigit(at(j))))
                ++j;
        }
        // Without the closing ';' only the '&' is consumed, and the main loop resumes at the next
        // character.
        if (at(j) != u';')
            return k + 1;
        ++counts.entities;
        return j + 1;
    }

    qsizetype afterMarkup(qsizetype i)
    {
        // A "<%" starts a server section wherever a '<' is met, before any tag handling.
        if (at(i + 1) == u'%')
            return afterServerSection(i);
        if (startsWithAt(i, u"<!--")) {
            ++counts.htmlComments;
            // The search starts after "<!--", so "<!-->" does not close itself; nothing inside a
            // comment is scanned for tags or entities.
            const qsizetype close = t.indexOf(u"-->", i + 4);
            return close < 0 ? n : close + 3;
        }
        // Doctypes, other "<!" declarations and "<?" instructions are skipped to the next '>' and
        // are not counted.
        if (at(i + 1) == u'!' || at(i + 1) == u'?') {
            const qsizetype close = t.indexOf(u'>', i + 2);
            return close < 0 ? n : close + 1;
        }
        const bool closing = at(i + 1) == u'/';
        const qsizetype nameStart = i + (closing ? 2 : 1);
        // A '<' not followed by a letter, as in "a < b" or "</ ", is text: only the '<' is
        // consumed.
        if (!isAsciiLetter(at(nameStart)))
            return i + 1;
        qsizetype k = nameStart;
        while (k < n && isNameChar(at(k)))
            ++k;
        const QStringView name = t.sliced(nameStart, k - nameStart);

        // Walks the attributes to the first '>' outside quotes, so a '>' inside a quoted value
        // does not end the tag; server sections and entities are consumed by their own scanners
        // and counted, even inside quotes.
        char16_t quote = 0;
        while (k < n) {
            const char16_t c = at(k);
            if (c == u'<' && at(k + 1) == u'%') {
                k = afterServerSection(k);
            } else if (c == u'&') {
                k = afterEntity(k);
            } else if (quote) {
                if (c == quote)
                    quote = 0;
                ++k;
            } else if (c == u'"' || c == u'\'') {
                quote = c;
                ++k;
            } else if (c == u'>') {
                break;
            } else {
                ++k;
            }
        }
        // k < n means a '>' was found. "<br/>" is self-closing because the character before that
        // '>' is '/'; a tag cut off by the end of the page never is.
        const bool selfClosing = k < n && at(k - 1) == u'/';
        // A tag is counted even when the page ends before its '>'.
        if (closing)
            ++counts.closingTags;
        else
            ++counts.tagNames;
        const qsizetype after = k < n ? k + 1 : n;
        // Only an opening script or style tag switches to raw text; "<script/>" and "</script>" do
        // not.
        if (closing || selfClosing)
            return after;
        for (QStringView raw : {QStringView(u"script"), QStringView(u"style")})
            if (name.compare(raw, Qt::CaseInsensitive) == 0)
                return afterRawText(after, raw);
        return after;
    }

    // Script and style text holds no markup, but server sections do work there.
    qsizetype afterRawText(qsizetype k, QStringView name)
    {
        // Returns the index of the end tag's '<' so that the main loop scans it as a closing tag
        // and counts it. The name must be followed by a non-name character, so "</scripts>" does
        // not end a script but "</script" at the very end of the page does.
        while (k < n) {
            if (at(k) == u'<' && at(k + 1) == u'%') {
                k = afterServerSection(k);
                continue;
            }
            if (at(k) == u'<' && at(k + 1) == u'/' && startsWithAt(k + 2, name) &&
                !isNameChar(at(k + 2 + name.size())))
                return k;
            ++k;
        }
        // With no end tag, the rest of the page is raw text.
        return n;
    }

    void countLines()
    {
        // section is a cursor into the server list. It is kept across lines and only moves
        // forward, so the whole pass is linear in text length plus section count.
        qsizetype section = 0;
        qsizetype start = 0;
        while (start < n) {
            qsizetype end = start;
            while (end < n && at(end) != u'\n' && at(end) != u'\r')
                ++end;
            bool inServer = false, outside = false;
            // A line is ignored when some character lies inside a section and no character outside
            // one is anything but whitespace. For example, "  <% x %>" is ignored, but "<p><% x
            // %>" is not, because "<p>" lies outside. The delimiters "<%" and "%>" are part of the
            // section.
            for (qsizetype p = start; p <= end && p < n; ++p) {
                // Skips the sections that end at or before p, since they cannot contain this or
                // any later position.
                while (section < server.size() && server[section].second <= p)
                    ++section;
                const bool inside = section < server.size() && server[section].first <= p;
                if (p == end) { // the break: only tells a blank line inside a section
                    inServer = inServer || (inside && p == start);
                    break;
                }
                if (inside)
                    inServer = true;
                else if (!t[p].isSpace())
                    outside = true;
            }
            ++counts.linesInFile;
            if (inServer && !outside)
                ++counts.linesIgnored;
            // A CR directly followed by LF is one break: "a\r\nb" is two lines, "a\r\rb" is three,
            // and a trailing "\n" adds no empty line because the loop stops at n.
            if (end < n && at(end) == u'\r' && at(end + 1) == u'\n')
                ++end;
            start = end + 1;
        }
    }

    // n is the text's length and bounds every at() lookup.
    QStringView t;
    qsizetype n;
    PageCounts counts;
    QList<std::pair<qsizetype, qsizetype>> server; // [begin, end) in page order
};

} // namespace

PageCounts scanPage(QStringView text)
{
    // Each call uses a fresh Scanner, so no counts or sections carry over between pages.
    return Scanner(text).run();
}

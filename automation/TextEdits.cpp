/*
 * Works out where a page's text is to change, either after a tag or at its title, and returns that
 * change as a TextEdit for the caller to apply. Tags are found regardless of case, and positions
 * count QString characters. When nothing fits, the result is nullopt and the text stays as it was.
 */
#include "automation/TextEdits.h"

namespace {

const QString Crlf = QStringLiteral("\r\n");

int find(const QString& text, const QString& tag, int from = 0)
{
    return int(text.indexOf(tag, from, Qt::CaseInsensitive));
}

} // namespace

std::optional<TextEdit> insertionAfterTag(const QString& text, const QString& tag, const QString& insert)
{
    const int at = find(text, tag);
    if (at < 0)
        return std::nullopt;
    // For example, "<body>x" with tag "<BODY>" gives start 6, length 0, and a CR LF followed by
    // the inserted text.
    return TextEdit{at + int(tag.size()), 0, Crlf + insert};
}

std::optional<TextEdit> titleEdit(const QString& text, const QString& title)
{
    const QString open = QStringLiteral("<TITLE>");
    const int start = find(text, open);
    if (start >= 0) {
        const int inside = start + int(open.size());
        // The search begins inside the element, so an end tag that comes before "<TITLE>" cannot
        // be taken as its end.
        const int end = find(text, QStringLiteral("</TITLE>"), inside);
        if (end < 0)
            return std::nullopt;
        // This replaces the old title: "<title>Old</title>" gives inside 7, end 10 and length 3.
        return TextEdit{inside, end - inside, title};
    }
    // 6 is the length of "<HEAD>", so the new element goes directly after its '>'.
    if (const int head = find(text, QStringLiteral("<HEAD>")); head >= 0)
        return TextEdit{head + 6, 0, Crlf + QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>")};
    // "<HTML>" is also 6 characters long.
    if (const int html = find(text, QStringLiteral("<HTML>")); html >= 0)
        return TextEdit{html + 6, 0,
                        Crlf + QStringLiteral("<HEAD><TITLE>") + title + QStringLiteral("</TITLE></HEAD>")};
    return std::nullopt;
}

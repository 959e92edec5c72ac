#include "editing/SpellScan.h"

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// "&name;", "&#123;" or "&#x1F;" at `i`: the length to skip, 0 when `&` is a plain character.
int entityLength(const QString& line, int i)
{
    const int n = line.size();
    int j = i + 1;
    if (j < n && line[j] == QLatin1Char('#')) {
        ++j;
        const bool hex = j < n && (line[j] == QLatin1Char('x') || line[j] == QLatin1Char('X'));
        if (hex)
            ++j;
        const int digits = j;
        while (j < n && (hex ? isxdigit(line[j].unicode()) && line[j].unicode() < 128 : line[j].isDigit()))
            ++j;
        if (j == digits)
            return 0;
    } else {
        const int letters = j;
        while (j < n && line[j].unicode() < 128 && line[j].isLetterOrNumber())
            ++j;
        if (j == letters)
            return 0;
    }
    if (j < n && line[j] == QLatin1Char(';'))
        ++j;
    return j - i;
}

bool startsTag(const QString& line, int i)
{
    if (i + 1 >= line.size())
        return false;
    const QChar next = line[i + 1];
    return (next.unicode() < 128 && next.isLetter()) || next == QLatin1Char('/') || next == QLatin1Char('!')
        || next == QLatin1Char('?');
}

void endTag(SpellScanState& state, bool empty)
{
    const bool raw = !state.closingTag && !empty
        && (state.tagName == QLatin1String("script") || state.tagName == QLatin1String("style"));
    state.mode = raw ? SpellScanState::Mode::RawText : SpellScanState::Mode::Text;
    state.rawTextEnd = raw ? state.tagName : QString();
    state.tagName.clear();
    state.readingName = false;
    state.closingTag = false;
    state.quote = QChar();
}

} // namespace

QList<SpellWord> spellWords(const QString& line, SpellScanState& state)
{
    using Mode = SpellScanState::Mode;
    const QStringView view(line);
    QList<SpellWord> words;
    const int n = line.size();
    int i = 0;
    while (i < n) {
        const QChar c = line[i];
        switch (state.mode) {
        case Mode::Comment:
            if (view.mid(i, 3) == QLatin1String("-->")) {
                state.mode = Mode::Text;
                i += 3;
            } else {
                ++i;
            }
            break;
        case Mode::RawText:
            // Only the element's own end tag ends its contents.
            if (c == QLatin1Char('<') && i + 1 < n && line[i + 1] == QLatin1Char('/')
                && view.mid(i + 2, state.rawTextEnd.size()).compare(state.rawTextEnd, Qt::CaseInsensitive) == 0) {
                const int after = i + 2 + state.rawTextEnd.size();
                if (after >= n || !isWordChar(line[after])) {
                    state.mode = Mode::Tag;
                    state.closingTag = true;
                    state.readingName = false;
                    state.rawTextEnd.clear();
                    i = after;
                    break;
                }
            }
            ++i;
            break;
        case Mode::Tag:
            if (!state.quote.isNull()) {
                if (c == state.quote)
                    state.quote = QChar();
                ++i;
            } else if (state.readingName && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':'))) {
                state.tagName += c.toLower();
                ++i;
            } else {
                state.readingName = false;
                if (c == QLatin1Char('>'))
                    endTag(state, i > 0 && line[i - 1] == QLatin1Char('/')); // "<script/>" has no contents
                else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                    state.quote = c;
                ++i;
            }
            break;
        case Mode::Text:
            if (c == QLatin1Char('<') && view.mid(i, 4) == QLatin1String("<!--")) {
                state.mode = Mode::Comment;
                i += 4;
            } else if (c == QLatin1Char('<') && startsTag(line, i)) {
                state.mode = Mode::Tag;
                state.tagName.clear();
                state.quote = QChar();
                state.closingTag = line[i + 1] == QLatin1Char('/');
                state.readingName = true;
                i += state.closingTag ? 2 : 1;
            } else if (c == QLatin1Char('&')) {
                i += qMax(1, entityLength(line, i));
            } else if (isWordChar(c)) {
                const int start = i;
                bool digit = false;
                while (i < n) {
                    if (isWordChar(line[i])) {
                        digit = digit || line[i].isDigit();
                        ++i;
                    } else if (isApostrophe(line[i]) && i + 1 < n && line[i + 1].isLetter() && i > start) {
                        ++i;
                    } else {
                        break;
                    }
                }
                if (!digit)
                    words.append({start, i - start});
            } else {
                ++i;
            }
            break;
        }
    }
    return words;
}

/*
 * Finds the words to spell-check in one line of HTML-like text, and writes corrections back in the
 * character-reference style the page used. spellWords is a small state machine whose mode (text,
 * tag, comment or script/style contents) lives in a caller-owned SpellScanState, so a tag or
 * comment that spans lines carries on at the next call; lines must be fed in order with the same
 * state. In text, unitAt turns each plain character or reference into one code point through
 * entityLength and decodeReference, and each run of word codes becomes a SpellWord with its
 * decoded text. spellingInSourceForm decodes the original word the same way to learn how it wrote
 * its characters, then encodes the correction to match, using letterName for named forms.
 */
#include "editing/SpellScan.h"

#include <QHash>

namespace {

// Letter, digit or combining mark; used only to check that a raw-text end tag's name is whole.
bool isSpellWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark();
}

// "&name;", "&#123;" or "&#x1F;" at `i`: the length to skip, 0 when `&` is a plain character.
int entityLength(const QString& line, int i)
{
    // The result counts from the `&` itself, so it is at least 2 when nonzero.
    const int n = line.size();
    int j = i + 1;
    // The numeric form: "&#" then decimal digits, or "&#x"/"&#X" then hex digits.
    if (j < n && line[j] == QLatin1Char('#')) {
        ++j;
        const bool hex = j < n && (line[j] == QLatin1Char('x') || line[j] == QLatin1Char('X'));
        if (hex)
            ++j;
        const int digits = j;
        // Hex digits must be ASCII; decimal digits go through QChar::isDigit, which also accepts
        // non-ASCII digits.
        while (j < n && (hex ? isxdigit(line[j].unicode()) && line[j].unicode() < 128 : line[j].isDigit()))
            ++j;
        // No digits at all ("&#;", "&#x") means the `&` is a plain character.
        if (j == digits)
            return 0;
    } else {
        const int letters = j;
        // Names take only ASCII letters and digits, so "&é" is a plain `&`.
        while (j < n && line[j].unicode() < 128 && line[j].isLetterOrNumber())
            ++j;
        if (j == letters)
            return 0;
    }
    // The semicolon is optional here: "&amp x" gives 4 and "&amp;" gives 5, though decodeReference
    // only decodes the form with the semicolon.
    if (j < n && line[j] == QLatin1Char(';'))
        ++j;
    return j - i;
}

struct NamedLetter {
    const char* name;
    char32_t code;
};

// The references HTML 4 names for letters and apostrophes (names compare with case).
constexpr NamedLetter namedLetters[] = {
    {"Agrave", 192}, {"Aacute", 193}, {"Acirc", 194}, {"Atilde", 195}, {"Auml", 196}, {"Aring", 197},
    {"AElig", 198},  {"Ccedil", 199}, {"Egrave", 200}, {"Eacute", 201}, {"Ecirc", 202}, {"Euml", 203},
    {"Igrave", 204}, {"Iacute", 205}, {"Icirc", 206}, {"Iuml", 207},   {"ETH", 208},    {"Ntilde", 209},
    {"Ograve", 210}, {"Oacute", 211}, {"Ocirc", 212}, {"Otilde", 213}, {"Ouml", 214},   {"Oslash", 216},
    {"Ugrave", 217}, {"Uacute", 218}, {"Ucirc", 219}, {"Uuml", 220},   {"Yacute", 221}, {"THORN", 222},
    {"szlig", 223},  {"agrave", 224}, {"aacute", 225}, {"acirc", 226}, {"atilde", 227}, {"auml", 228},
    {"aring", 229},  {"aelig", 230},  {"ccedil", 231}, {"egrave", 232}, {"eacute", 233}, {"ecirc", 234},
    {"euml", 235},   {"igrave", 236}, {"iacute", 237}, {"icirc", 238}, {"iuml", 239},   {"eth", 240},
    {"ntilde", 241}, {"ograve", 242}, {"oacute", 243}, {"ocirc", 244}, {"otilde", 245}, {"ouml", 246},
    {"oslash", 248}, {"ugrave", 249}, {"uacute", 250}, {"ucirc", 251}, {"uuml", 252},   {"yacute", 253},
    {"thorn", 254},  {"yuml", 255},   {"OElig", 338},  {"oelig", 339}, {"Scaron", 352}, {"scaron", 353},
    {"Yuml", 376},   {"fnof", 402},   {"Alpha", 913},  {"Beta", 914},  {"Gamma", 915},  {"Delta", 916},
    {"Epsilon", 917}, {"Zeta", 918},  {"Eta", 919},    {"Theta", 920}, {"Iota", 921},   {"Kappa", 922},
    {"Lambda", 923}, {"Mu", 924},     {"Nu", 925},     {"Xi", 926},    {"Omicron", 927}, {"Pi", 928},
    {"Rho", 929},    {"Sigma", 931},  {"Tau", 932},    {"Upsilon", 933}, {"Phi", 934},  {"Chi", 935},
    {"Psi", 936},    {"Omega", 937},  {"alpha", 945},  {"beta", 946},  {"gamma", 947},  {"delta", 948},
    {"epsilon", 949}, {"zeta", 950},  {"eta", 951},    {"theta", 952}, {"iota", 953},   {"kappa", 954},
    {"lambda", 955}, {"mu", 956},     {"nu", 957},     {"xi", 958},    {"omicron", 959}, {"pi", 960},
    {"rho", 961},    {"sigmaf", 962}, {"sigma", 963},  {"tau", 964},   {"upsilon", 965}, {"phi", 966},
    {"chi", 967},    {"psi", 968},    {"omega", 969},  {"thetasym", 977}, {"upsih", 978}, {"piv", 982},
    {"apos", 0x27},  {"rsquo", 0x2019},
};

// Numeric references 128 to 159 mean the Windows-1252 characters, as browsers read them.
constexpr char16_t windows1252[32] = {
    0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178,
};

// The character a complete reference ("&...;") stands for; 0 when unknown.
char32_t decodeReference(QStringView ref)
{
    // At least `&`, one body character and `;` are needed, so a reference that entityLength
    // accepted without its semicolon decodes to 0.
    if (ref.size() < 3 || !ref.endsWith(QLatin1Char(';')))
        return 0;
    // The body drops the `&` and the `;`: "&#233;" gives "#233".
    const QStringView body = ref.mid(1, ref.size() - 2);
    if (body.startsWith(QLatin1Char('#'))) {
        const bool hex = body.size() > 1 && (body[1] == QLatin1Char('x') || body[1] == QLatin1Char('X'));
        // With no digits, code stays 0, which is the unknown result.
        const QStringView digits = body.mid(hex ? 2 : 1);
        char32_t code = 0;
        for (QChar d : digits) {
            const char16_t u = d.unicode();
            int v = -1;
            if (u >= '0' && u <= '9')
                v = u - '0';
            else if (hex && u >= 'a' && u <= 'f')
                v = u - 'a' + 10;
            else if (hex && u >= 'A' && u <= 'F')
                v = u - 'A' + 10;
            // Any character that is not a digit of the chosen base makes the whole reference
            // unknown.
            if (v < 0)
                return 0;
            code = code * (hex ? 16 : 10) + char32_t(v);
            // Checked after every digit, so the value never leaves the Unicode range and cannot
            // overflow char32_t: "&#1114112;" is 0x110000 and returns 0.
            if (code > 0x10FFFF)
                return 0;
        }
        // Indexed by code - 0x80, so "&#150;" reads windows1252[22].
        if (code >= 0x80 && code <= 0x9F)
            code = windows1252[code - 0x80];
        // Surrogate code points are not characters: "&#xD800;" returns 0.
        if (code >= 0xD800 && code <= 0xDFFF)
            return 0;
        // "&#0;" also returns 0, the same as an unknown reference.
        return code;
    }
    // Linear search that compares case, so "&Eacute;" and "&eacute;" differ, and a name missing
    // from the table, such as "&amp;", returns 0.
    for (const NamedLetter& n : namedLetters)
        if (body == QLatin1String(n.name))
            return n.code;
    return 0;
}

// Reverse lookup for spellingInSourceForm: the first name with this code, skipping codes below 128
// so apostrophes never come back as named references; nullptr when the table has no name for it.
const char* letterName(char32_t code)
{
    for (const NamedLetter& n : namedLetters)
        if (n.code == code && n.code >= 128)
            return n.name;
    return nullptr;
}

// One character of a line: a plain one, or a reference standing for one.
struct Unit {
    // Characters of the line this unit covers: 1 for a plain character, the entityLength result
    // for a reference.
    int length = 1;
    char32_t code = 0; // 0: a reference the scan does not know
    // True whenever length spans a whole "&..." reference, even when code is 0.
    bool reference = false;
};

// Precondition: i is a valid index into line.
Unit unitAt(const QString& line, int i)
{
    // A `&` that entityLength rejects falls through to a plain unit with code '&'.
    if (line[i] == QLatin1Char('&')) {
        if (const int n = entityLength(line, i); n > 0)
            return {n, decodeReference(QStringView(line).mid(i, n)), true};
    }
    // A plain unit's code is the single UTF-16 code unit at i.
    return {1, line[i].unicode(), false};
}

bool isWordCode(char32_t c)
{
    // Code 0 never counts, so an unknown reference always separates words.
    return c != 0 && (QChar::isLetterOrNumber(c) || QChar::isMark(c));
}

bool isApostropheCode(char32_t c)
{
    // The straight apostrophe and U+2019, whether typed or written as a reference.
    return c == U'\'' || c == 0x2019;
}

void appendCode(QString& text, char32_t code)
{
    // fromUcs4 writes a code beyond the BMP as a surrogate pair.
    text += QString::fromUcs4(&code, 1);
}

bool startsTag(const QString& line, int i)
{
    // A `<` at the end of the line is text.
    if (i + 1 >= line.size())
        return false;
    const QChar next = line[i + 1];
    // `<` opens a tag only before an ASCII letter, '/', '!' or '?': "a < b" and "<3" stay text.
    return (next.unicode() < 128 && next.isLetter()) || next == QLatin1Char('/') || next == QLatin1Char('!')
        || next == QLatin1Char('?');
}

// Called at a tag's '>': resets every per-tag field and enters RawText only after an opening
// script or style tag that is not self-closed; "</script>" and "<script/>" go back to Text.
void endTag(SpellScanState& state, bool empty)
{
    const bool raw = !state.closingTag && !empty
        && (state.tagName == QLatin1String("script") || state.tagName == QLatin1String("style"));
    state.mode = raw ? SpellScanState::Mode::RawText : SpellScanState::Mode::Text;
    // rawTextEnd is the name the RawText branch waits for after "</".
    state.rawTextEnd = raw ? state.tagName : QString();
    state.tagName.clear();
    state.readingName = false;
    state.closingTag = false;
    state.quote = QChar();
}

} // namespace

// Word offsets are into this line; state is left where the line ends, ready for the next one.
QList<SpellWord> spellWords(const QString& line, SpellScanState& state)
{
    using Mode = SpellScanState::Mode;
    const QStringView view(line);
    QList<SpellWord> words;
    const int n = line.size();
    int i = 0;
    // Every branch moves i forward by at least one, so the loop always ends.
    while (i < n) {
        const QChar c = line[i];
        switch (state.mode) {
        case Mode::Comment:
            // Everything up to "-->" is skipped, across as many lines as it takes.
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
                // after is the index just past the end tag's name.
                const int after = i + 2 + state.rawTextEnd.size();
                // The name must end there: "</style>" ends style contents, "</styles" does not;
                // the end of the line also counts.
                if (after >= n || !isSpellWordChar(line[after])) {
                    // Back in Tag mode as a closing tag, so the coming '>' goes through endTag and
                    // returns to Text; readingName is false because the name was already matched.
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
            // Inside a quoted attribute value only the same quote ends it, so a '>' in "a > b"
            // does not close the tag.
            if (!state.quote.isNull()) {
                if (c == state.quote)
                    state.quote = QChar();
                ++i;
            } else if (state.readingName && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char(':'))) {
                // Lower-cased so "<SCRIPT>" matches "script" in endTag.
                state.tagName += c.toLower();
                ++i;
            } else {
                // Any other character ends the name for good: "<a href" reads only "a".
                state.readingName = false;
                // Self-closing is judged by the character before '>' on this line, so a '/' ending
                // the previous line is not seen.
                if (c == QLatin1Char('>'))
                    endTag(state, i > 0 && line[i - 1] == QLatin1Char('/')); // "<script/>" has no contents
                else if (c == QLatin1Char('"') || c == QLatin1Char('\''))
                    state.quote = c;
                // Quotes open only outside the name and outside another quote.
                ++i;
            }
            break;
        case Mode::Text:
            // Tested before startsTag, since "<!" would otherwise open a tag.
            if (c == QLatin1Char('<') && view.mid(i, 4) == QLatin1String("<!--")) {
                state.mode = Mode::Comment;
                i += 4;
            } else if (c == QLatin1Char('<') && startsTag(line, i)) {
                state.mode = Mode::Tag;
                state.tagName.clear();
                state.quote = QChar();
                // A closing tag also skips its '/', so the name is read from i + 2.
                state.closingTag = line[i + 1] == QLatin1Char('/');
                state.readingName = true;
                i += state.closingTag ? 2 : 1;
            } else if (const Unit first = unitAt(line, i); isWordCode(first.code)) {
                // start and the length below count line characters, references in full.
                const int start = i;
                QString text;
                // Set if any unit of the run, plain or referenced, is a digit.
                bool digit = false;
                while (i < n) {
                    const Unit u = unitAt(line, i);
                    // Word codes and qualifying apostrophes are appended; anything else ends the
                    // run.
                    if (isWordCode(u.code)) {
                        digit = digit || QChar::isDigit(u.code);
                    } else if (isApostropheCode(u.code) && i > start && i + u.length < n
                               && QChar::isLetter(unitAt(line, i + u.length).code)) {
                        // "don't", "fish&#39;s": an apostrophe between letters
                    } else {
                        // The first unit was tested as a word code before the loop, so each run
                        // holds at least one unit.
                        break;
                    }
                    // References add their decoded code, plain characters themselves:
                    // "caf&eacute;" spans 11 characters but its text is "café".
                    if (u.reference)
                        appendCode(text, u.code);
                    else
                        text += line[i];
                    // Moves by the unit's length, so a reference is never split.
                    i += u.length;
                }
                // A run with any digit is dropped whole: "mp3" and "x&#50;" give no word.
                if (!digit)
                    words.append({start, i - start, text});
            } else if (c == QLatin1Char('&')) {
                // A reference that is not a word character, such as "&nbsp;", is skipped whole so
                // its name's letters never read as a word.
                i += qMax(1, entityLength(line, i));
            } else {
                ++i;
            }
            break;
        }
    }
    return words;
}

QString spellingInSourceForm(const QString& correction, const QString& source)
{
    // How the word in the page wrote its characters.
    QHash<char32_t, QString> written;
    // True once any known reference in the source stands for a code of 128 or more.
    bool referencedBeyondAscii = false;
    // True once any known reference is a named one rather than numeric.
    bool named = false;
    QString numericForm; // "&#" or "&#x", from the word's first numeric reference
    for (int i = 0; i < source.size();) {
        const Unit u = unitAt(source, i);
        // Unknown references (code 0) and plain characters teach nothing about the form.
        if (u.reference && u.code != 0) {
            const QString ref = source.mid(i, u.length);
            // The first spelling of a code wins: "&eacute;&#233;" maps é to "&eacute;".
            if (!written.contains(u.code))
                written.insert(u.code, ref);
            referencedBeyondAscii = referencedBeyondAscii || u.code >= 128;
            // ref[1] is the character after `&`; '#' marks the numeric form.
            if (ref[1] != QLatin1Char('#'))
                named = true;
            else if (numericForm.isEmpty())
                numericForm = ref.size() > 2 && (ref[2] == QLatin1Char('x') || ref[2] == QLatin1Char('X'))
                    ? ref.left(3)
                    : QStringLiteral("&#");
        }
        i += u.length;
    }
    // With no known reference in the source, the correction comes back unchanged.
    if (written.isEmpty())
        return correction;
    QString result;
    // Walks code points, so a character beyond the BMP is looked up and encoded whole.
    for (const char32_t code : correction.toUcs4()) {
        // A character the source wrote as a reference gets that exact reference, apostrophes
        // included.
        if (const auto it = written.constFind(code); it != written.constEnd()) {
            result += *it;
        } else if (referencedBeyondAscii && code >= 128) {
            // Example: correcting to "naïve", a source with "&eacute;" gives "&iuml;" for ï, one
            // with "&#xE9;" gives "&#xEF;" (upper-case hex after the source's own prefix), and one
            // with "&#233;" gives "&#239;".
            const char* name = named ? letterName(code) : nullptr;
            if (name)
                result += QLatin1Char('&') + QLatin1String(name) + QLatin1Char(';');
            else if (numericForm.size() == 3)
                result += numericForm + QString::number(uint(code), 16).toUpper() + QLatin1Char(';');
            else
                result += QStringLiteral("&#") + QString::number(uint(code)) + QLatin1Char(';');
        } else {
            // ASCII always stays plain, and so does everything when the source referenced only
            // ASCII, such as "&#39;".
            appendCode(result, code);
        }
    }
    return result;
}

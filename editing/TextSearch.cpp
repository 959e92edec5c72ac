/*
 * Implements TextSearcher and its helpers. For regular expressions, the constructor compiles a
 * PCRE2 pattern over UTF-16 with match and heap limits. For a case-insensitive plain search, it
 * picks an anchor character from the folded pattern instead. find and findAll go through
 * findForward and findBackward. These use regexAt for expressions, and plainForward or
 * plainBackward with matchesAt for plain text, then apply the whole-word check and widen matches
 * over CR LF breaks. findAll passes one AnchorScan through its successive forward searches, so
 * anchor positions already found are reused. expandReplacement builds replacement text from the
 * captured groups.
 */
#include "editing/TextSearch.h"

#include "editing/RegexRoom.h"

#include <array>

// Must precede the include so the unsuffixed PCRE2 names bind to the 16-bit library, matching
// QString's UTF-16 code units.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace {

// The code point at `at` and the units it takes; a lone surrogate stands for itself.
char32_t codePointAt(QStringView text, qsizetype at, qsizetype& units)
{
    const QChar c = text[at];
    // Example: in "a" followed by a pair for U+1F600, at 1 yields U+1F600 with units 2; a high
    // surrogate at the end of the text yields itself with units 1.
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[at + 1]);
    }
    units = 1;
    return c.unicode();
}

// The code point that ends just before `at` (> 0).
char32_t codePointBefore(QStringView text, qsizetype at)
{
    // A low surrogate at offset 0, or one not preceded by a high surrogate, is returned as itself.
    const QChar c = text[at - 1];
    if (c.isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[at - 2], c);
    return c.unicode();
}

// `folded` is a pattern character that is already folded; `textChar` is raw text. ASCII takes the
// fast path, so 'Q' against 'q' is true, while 'q' against 'Q' can never occur because the pattern
// side is folded.
bool sameFolded(char32_t textChar, char32_t folded)
{
    if (textChar == folded)
        return true;
    if (textChar < 128 && folded < 128)
        return textChar >= 'A' && textChar <= 'Z' && textChar + ('a' - 'A') == folded;
    return QChar::toCaseFolded(textChar) == folded;
}

// The offset of the character after the one at `at`: a surrogate pair is one character.
qsizetype nextCharacter(QStringView text, qsizetype at)
{
    ++at;
    if (at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
        ++at;
    return at;
}

// Between the CR and the LF of a line break: the editor has no such place.
bool isInsideLineBreak(QStringView text, qsizetype at)
{
    // Example: in "a\r\nb", offset 2 is inside the break, while offsets 1 and 3 are not.
    return at > 0 && at < text.size() && text[at - 1] == u'\r' && text[at] == u'\n';
}

// A match that begins or ends inside a line break takes the whole break.
void takeWholeBreaks(QStringView text, TextMatch& match)
{
    // For "a\r\nb", a match of 2..2 becomes 1..3, and one ending at 2 is extended to 3.
    if (isInsideLineBreak(text, match.start))
        --match.start;
    if (isInsideLineBreak(text, match.end))
        ++match.end;
}

} // namespace

// Owns the four PCRE2 objects. The PCRE2 free functions ignore null, so a Regex left partly built
// by a failed constructor is still released correctly.
struct TextSearcher::Regex {
    pcre2_code* code = nullptr;
    pcre2_match_data* data = nullptr;
    pcre2_match_context* context = nullptr;
    pcre2_jit_stack* stack = nullptr;

    ~Regex()
    {
        pcre2_code_free(code);
        pcre2_match_data_free(data);
        pcre2_match_context_free(context);
        pcre2_jit_stack_free(stack);
    }
};

// Defined here, where Regex is complete, because the unique_ptr in the header cannot destroy an
// incomplete type.
TextSearcher::~TextSearcher() = default;

bool isWordCharacter(char32_t ch)
{
    return QChar::isLetterOrNumber(ch) || QChar::isMark(ch) || ch == U'_';
}

bool isWholeWord(QStringView text, qsizetype start, qsizetype end)
{
    // Both neighbours are taken as whole code points, so a letter written as a surrogate pair
    // counts; the text's start and end count as boundaries.
    if (start > 0 && isWordCharacter(codePointBefore(text, start)))
        return false;
    qsizetype units = 0;
    return end >= text.size() || !isWordCharacter(codePointAt(text, end, units));
}

TextSearcher::TextSearcher(const QString& pattern, const SearchOptions& options)
    : m_pattern(pattern), m_folded(pattern.toCaseFolded()), m_options(options)
{
    if (options.regularExpression) {
        // Perl-compatible, on characters; invalid UTF-16 in the text (put
        // there by a program) never matches but does not stop the search.
        uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | PCRE2_MATCH_INVALID_UTF;
        if (!options.caseSensitive)
            flags |= PCRE2_CASELESS;
        // Documents may break lines with CR LF or CR: ^, $ and . honour all three.
        const QString full = QStringLiteral("(*ANYCRLF)") + pattern;
        auto regex = std::make_unique<Regex>();
        int error = 0;
        PCRE2_SIZE offset = 0;
        regex->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(full.utf16()), PCRE2_SIZE(full.size()), flags, &error,
                                    &offset, nullptr);
        if (!regex->code) {
            PCRE2_UCHAR message[256];
            const int length = pcre2_get_error_message(error, message, sizeof message / sizeof *message);
            // A non-positive length means no message was produced, and the error number is shown
            // instead.
            m_error = length > 0 ? QString(reinterpret_cast<const QChar*>(message), length) : QStringLiteral("error %1").arg(error);
            return;
        }
        pcre2_jit_compile(regex->code, PCRE2_JIT_COMPLETE); // without it the interpreter runs
        regex->data = pcre2_match_data_create_from_pattern(regex->code, nullptr);
        regex->context = pcre2_match_context_create(nullptr);
        regex->stack = pcre2_jit_stack_create(regexroom::JitStackStart, regexroom::JitStackMax, nullptr);
        // m_regex stays empty here, so the searcher reports m_error; the partial Regex frees
        // whatever was created.
        if (!regex->data || !regex->context || !regex->stack) {
            m_error = QStringLiteral("out of memory");
            return;
        }
        // The limits make pcre2_match fail with a negative code on costly input, which regexAt
        // reports as gaveUp rather than as no match.
        pcre2_jit_stack_assign(regex->context, nullptr, regex->stack);
        pcre2_set_match_limit(regex->context, regexroom::MatchLimit);
        pcre2_set_heap_limit(regex->context, regexroom::HeapLimitKiB);
        m_regex = std::move(regex);
        return;
    }
    // Case-sensitive plain search uses QString::indexOf directly and needs no anchor.
    if (options.caseSensitive)
        return;
    // A case-insensitive search looks for one character of the pattern in its
    // few forms with the fast single-character scan, then compares the rest.
    // ASCII characters qualify, except k and s: the Kelvin sign and the long s
    // fold to them as well.
    for (qsizetype k = 0; k < m_folded.size(); ++k) {
        const QChar c = m_folded[k];
        // Example: for "Kiss" (folded "kiss"), 'k' is skipped and 'i' at index 1 becomes the
        // anchor with forms {'i','I'}. For a digit, toUpper gives the same character, so only one
        // form is kept. If every character is non-ASCII, k or s, m_anchor stays -1 and every
        // position is tried.
        if (c.unicode() >= 128 || c == u'k' || c == u's')
            continue;
        m_anchor = k;
        m_anchorChars = {c};
        if (c.toUpper() != c)
            m_anchorChars.append(c.toUpper());
        break;
    }
}

bool TextSearcher::matchesAt(QStringView text, qsizetype at) const
{
    const qsizetype n = m_folded.size();
    // n is the folded length, and the loop relies on text units matching pattern units one for
    // one.
    if (at < 0 || at + n > text.size())
        return false;
    // Character by character: a letter outside the Basic Multilingual Plane
    // folds as a whole, never as two halves. Folding keeps a character in
    // its plane, so both sides take the same units.
    for (qsizetype k = 0; k < n;) {
        qsizetype patternUnits = 0;
        qsizetype textUnits = 0;
        const char32_t p = codePointAt(m_folded, k, patternUnits);
        const char32_t t = codePointAt(text, at + k, textUnits);
        if (patternUnits != textUnits || !sameFolded(t, p))
            return false;
        k += patternUnits;
    }
    return true;
}

qsizetype TextSearcher::plainForward(QStringView text, qsizetype from, AnchorScan& next) const
{
    const qsizetype n = m_pattern.size();
    // An empty pattern or a start too near the end cannot match.
    if (n == 0 || from < 0 || from + n > text.size())
        return -1;
    if (m_options.caseSensitive)
        return text.indexOf(m_pattern, from, Qt::CaseSensitive);
    if (m_anchor < 0) {
        for (qsizetype at = from; at + n <= text.size(); ++at) {
            if (matchesAt(text, at))
                return at;
        }
        return -1;
    }
    // A form that does not occur is looked for once, not at every search.
    const qsizetype lastScan = text.size() - n + m_anchor;
    qsizetype scan = from + m_anchor;
    while (scan <= lastScan) {
        qsizetype best = -1;
        for (qsizetype v = 0; v < m_anchorChars.size(); ++v) {
            // A cached position is searched again only when not yet known (-2) or already behind
            // scan. A -1 is kept, so a form absent from the text is never searched for again while
            // this cache lives.
            if (next[v] == -2 || (next[v] >= 0 && next[v] < scan))
                next[v] = text.indexOf(m_anchorChars[v], scan, Qt::CaseSensitive);
            if (next[v] >= 0 && (best < 0 || next[v] < best))
                best = next[v];
        }
        // No form remains at or before lastScan, so no match can fit.
        if (best < 0 || best > lastScan)
            return -1;
        if (matchesAt(text, best - m_anchor))
            return best - m_anchor;
        scan = best + 1;
    }
    return -1;
}

qsizetype TextSearcher::plainBackward(QStringView text, qsizetype endLimit) const
{
    const qsizetype n = m_pattern.size();
    // endLimit is the exclusive end a match may reach. Example: size 10 and n 4 give a latest
    // start of 6.
    endLimit = qMin(endLimit, text.size());
    if (n == 0 || endLimit - n < 0)
        return -1;
    if (m_options.caseSensitive)
        return text.lastIndexOf(m_pattern, endLimit - n, Qt::CaseSensitive);
    if (m_anchor < 0) {
        for (qsizetype at = endLimit - n; at >= 0; --at) {
            if (matchesAt(text, at))
                return at;
        }
        return -1;
    }
    qsizetype scan = endLimit - n + m_anchor;
    // A local cache, reset for each call, unlike the forward one.
    std::array<qsizetype, 2> prev = {-2, -2};
    while (scan >= m_anchor) {
        qsizetype best = -1;
        for (qsizetype v = 0; v < m_anchorChars.size(); ++v) {
            // A -1 is never greater than scan, so a missing form is not searched for again.
            if (prev[v] == -2 || prev[v] > scan)
                prev[v] = text.lastIndexOf(m_anchorChars[v], scan, Qt::CaseSensitive);
            if (prev[v] > best)
                best = prev[v];
        }
        // An anchor before index m_anchor would put the start below 0; this test also catches -1.
        if (best < m_anchor)
            return -1;
        if (matchesAt(text, best - m_anchor))
            return best - m_anchor;
        scan = best - 1;
    }
    return -1;
}

TextMatch TextSearcher::regexAt(QStringView text, qsizetype from, bool allowEmptyAtFrom) const
{
    // A null view has no data pointer, so the engine gets a valid address with length 0.
    static const char16_t empty = 0;
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.isNull() ? &empty : text.utf16());
    // at may equal the size so that an empty match at the very end can be found.
    for (qsizetype at = from; at <= text.size();) {
        const int rc = pcre2_match(m_regex->code, subject, PCRE2_SIZE(text.size()), PCRE2_SIZE(at), 0, m_regex->data,
                                   m_regex->context);
        if (rc == PCRE2_ERROR_NOMATCH)
            return {};
        if (rc < 0) {
            TextMatch gaveUp;
            gaveUp.gaveUp = true;
            return gaveUp;
        }
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(m_regex->data);
        const auto start = qsizetype(ovector[0]);
        const auto end = qsizetype(ovector[1]);
        // Each rejected match restarts the search one character after its start, not its end, so
        // overlapping candidates are still seen. An empty match refused at from is retried at
        // from+1, or at from+2 past a surrogate pair.
        if ((start == end && start == from && !allowEmptyAtFrom) || (start == end && isInsideLineBreak(text, start))
            || (m_options.wholeWords && !isWholeWord(text, start, end))) {
            at = nextCharacter(text, start);
            continue;
        }
        TextMatch match{start, end, {}};
        // rc is one more than the highest group set, so trailing unset groups are not appended;
        // unset groups within that range become null strings.
        for (int g = 0; g < rc; ++g) {
            const PCRE2_SIZE s = ovector[2 * g];
            match.groups.append(s == PCRE2_UNSET ? QString() : text.sliced(qsizetype(s), qsizetype(ovector[2 * g + 1] - s)).toString());
        }
        // The widening happens after the groups are read, so they keep the engine's offsets.
        takeWholeBreaks(text, match);
        return match;
    }
    return {};
}

TextMatch TextSearcher::findForward(QStringView text, qsizetype from, bool allowEmptyAtFrom, AnchorScan& next) const
{
    if (m_regex)
        return regexAt(text, from, allowEmptyAtFrom);
    const qsizetype n = m_pattern.size();
    for (qsizetype at = from;;) {
        const qsizetype start = plainForward(text, at, next);
        if (start < 0)
            return {};
        // A failed whole-word test retries one unit later while reusing `next`.
        if (!m_options.wholeWords || isWholeWord(text, start, start + n)) {
            TextMatch match{start, start + n, {}};
            takeWholeBreaks(text, match);
            return match;
        }
        at = start + 1;
    }
}

TextMatch TextSearcher::findBackward(QStringView text, qsizetype from) const
{
    if (m_regex) {
        // Regular expressions only run forwards: walk the matches up to `from`
        // and keep the last that ends there or before.
        TextMatch best;
        qsizetype at = 0;
        bool allowEmpty = true;
        // Example: text "abab", pattern "ab", from 3. The match 0..2 is kept and at moves to 2.
        // The match 2..4 ends past 3, so at becomes 3. Nothing is found from 3, and the result is
        // 0..2.
        while (at <= from) {
            const TextMatch m = regexAt(text, at, allowEmpty);
            if (m.gaveUp)
                return m;
            if (!m.found() || m.start > from)
                break;
            // A match running past from is dropped, but a later, shorter one might still end in
            // range, so the search retries one character after its start.
            if (m.end > from) {
                at = nextCharacter(text, m.start);
                allowEmpty = true;
                continue;
            }
            best = m;
            // After an empty match, the next search must not return the same empty match again.
            allowEmpty = m.end > m.start;
            at = m.end;
        }
        return best;
    }
    const qsizetype n = m_pattern.size();
    for (qsizetype limit = from;;) {
        const qsizetype start = plainBackward(text, limit);
        if (start < 0)
            return {};
        if (!m_options.wholeWords || isWholeWord(text, start, start + n)) {
            TextMatch match{start, start + n, {}};
            takeWholeBreaks(text, match);
            return match;
        }
        // Example: start 5 and n 3 give limit 7, so the next candidate starts at 4 or earlier.
        limit = start + n - 1;
    }
}

TextMatch TextSearcher::find(QStringView text, qsizetype from, bool allowEmptyAtFrom) const
{
    // An unusable or empty pattern finds nothing, in either direction.
    if (!m_error.isEmpty() || m_pattern.isEmpty())
        return {};
    from = qBound<qsizetype>(0, from, text.size());
    // A fresh anchor cache for each call; only findAll carries one across searches.
    AnchorScan next = {-2, -2};
    return m_options.backwards ? findBackward(text, from) : findForward(text, from, allowEmptyAtFrom, next);
}

AllMatches TextSearcher::findAll(QStringView text, qsizetype from, const std::function<bool(qsizetype)>& keepGoing) const
{
    AllMatches all;
    if (!m_error.isEmpty() || m_pattern.isEmpty())
        return all;
    AnchorScan next = {-2, -2};
    bool allowEmpty = true;
    // Always searches forward, whatever options.backwards says. The text and the cache stay
    // unchanged, so cached anchor positions at or after from stay valid.
    for (from = qBound<qsizetype>(0, from, text.size());;) {
        if (keepGoing && !keepGoing(from)) {
            all.stopped = true;
            return all;
        }
        TextMatch match = findForward(text, from, allowEmpty, next);
        if (!match.found()) {
            // The matches gathered before the engine gave up are kept.
            all.gaveUp = match.gaveUp;
            return all;
        }
        from = match.end;
        // Once an empty match has been taken, the next search refuses an empty match at the same
        // place.
        allowEmpty = match.end > match.start;
        all.matches.append(std::move(match));
    }
}

QString expandReplacement(const QString& replacement, const TextMatch& match)
{
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        // A lone backslash at the end is copied as it stands.
        if (c != u'\\' || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        const QChar next = replacement[i + 1];
        // Only one digit is read, so "\12" gives group 1 followed by "2". Example: "\1-\\" with
        // groups ["ab","a"] gives "a-\".
        if (next >= u'0' && next <= u'9') {
            const qsizetype group = next.unicode() - u'0';
            // A group missing from the list adds nothing.
            if (group < match.groups.size())
                out += match.groups[group];
        } else if (next == u'\\') {
            out += u'\\';
        } else if (next == u'n') {
            out += u'\n';
        } else if (next == u't') {
            out += u'\t';
        } else {
            out += c;
            out += next;
        }
        ++i;
    }
    return out;
}

#include "editing/Utf8Search.h"

#include <bit>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

bool isContinuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The first or last character (code point) of a few bytes as the decoded
// text has them; U+FFFD, which is no word character, for nothing at all.
char32_t characterIn(QByteArrayView bytes, bool last)
{
    const QString decoded = QString::fromUtf8(bytes);
    if (decoded.isEmpty())
        return 0xFFFD;
    const qsizetype n = decoded.size();
    if (last) {
        if (n > 1 && decoded[n - 1].isLowSurrogate() && decoded[n - 2].isHighSurrogate())
            return QChar::surrogateToUcs4(decoded[n - 2], decoded[n - 1]);
        return decoded[n - 1].unicode();
    }
    if (n > 1 && decoded[0].isHighSurrogate() && decoded[1].isLowSurrogate())
        return QChar::surrogateToUcs4(decoded[0], decoded[1]);
    return decoded[0].unicode();
}

// The character ending just before a byte position.
char32_t characterBefore(QByteArrayView text, qsizetype at)
{
    qsizetype start = at - 1;
    while (start > 0 && at - start < 4 && isContinuation(text[start]))
        --start;
    return characterIn(text.sliced(start, at - start), true);
}

// The character starting at a byte position.
char32_t characterAt(QByteArrayView text, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < text.size() && end - at < 4 && isContinuation(text[end]))
        ++end;
    return characterIn(text.sliced(at, end - at), false);
}

#ifdef __SSE2__
// Which of sixteen places hold the stretch's first byte and, `gap` bytes on,
// its last. Ignoring case a byte fits when it equals the pattern's with bit 5
// set: a letter in either case, and a few others the full comparison turns down.
class StretchFilter {
public:
    StretchFilter(char first, char last, qsizetype gap, bool caseSensitive)
        : m_bit(_mm_set1_epi8(caseSensitive ? 0 : 0x20)), m_first(_mm_set1_epi8(char(first | (caseSensitive ? 0 : 0x20)))),
          m_last(_mm_set1_epi8(char(last | (caseSensitive ? 0 : 0x20)))), m_gap(gap)
    {
    }
    // Bit i set: place at + i may start the stretch.
    unsigned places(const unsigned char* at) const
    {
        const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at)), m_bit);
        const __m128i b = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(at + m_gap)), m_bit);
        return unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, m_first), _mm_cmpeq_epi8(b, m_last))));
    }

private:
    __m128i m_bit;
    __m128i m_first;
    __m128i m_last;
    qsizetype m_gap;
};
#endif

} // namespace

bool isWholeWordUtf8(QByteArrayView text, qsizetype start, qsizetype end)
{
    if (start > 0 && isWordCharacter(characterBefore(text, start)))
        return false;
    return end >= text.size() || !isWordCharacter(characterAt(text, end));
}

qsizetype nextCharacterUtf8(QByteArrayView text, qsizetype at)
{
    ++at;
    while (at < text.size() && isContinuation(text[at]))
        ++at;
    return at;
}

Utf8Searcher::Utf8Searcher(const QString& pattern, const SearchOptions& options) : m_options(options)
{
    if (options.regularExpression || pattern.isEmpty() || !QStringView(pattern).isValidUtf16()
        || pattern.contains(u'\r') || pattern.contains(u'\n'))
        return;
    for (int b = 0; b < 256; ++b)
        m_fold[std::size_t(b)] = static_cast<unsigned char>(b);
    if (options.caseSensitive) {
        m_pattern = pattern.toUtf8();
        m_runStart = 0;
        m_runEnd = m_pattern.size() - 1;
        m_usable = true;
        return;
    }
    const QString folded = pattern.toCaseFolded();
    for (QChar c : folded) {
        if (c.unicode() >= 128)
            return;
    }
    m_pattern = folded.toLatin1();
    for (int b = 'A'; b <= 'Z'; ++b)
        m_fold[std::size_t(b)] = static_cast<unsigned char>(b - 'A' + 'a');
    m_runStart = 0;
    m_runEnd = -1;
    for (qsizetype start = 0; start < m_pattern.size();) {
        qsizetype end = start;
        while (end < m_pattern.size() && m_pattern[end] != 'k' && m_pattern[end] != 's')
            ++end;
        if (end - start > m_runEnd - m_runStart + 1) {
            m_runStart = start;
            m_runEnd = end - 1;
        }
        start = end + 1;
    }
    m_usable = true;
}

// The bytes the text at `at` takes for pattern byte k; 0 when it does not match.
qsizetype Utf8Searcher::forwardStep(qsizetype k, const unsigned char* text, qsizetype size, qsizetype at) const
{
    if (at >= size)
        return 0;
    const auto p = static_cast<unsigned char>(m_pattern[k]);
    if (m_fold[text[at]] == p)
        return 1;
    if (m_options.caseSensitive)
        return 0;
    if (p == 'k' && size - at >= 3 && text[at] == 0xE2 && text[at + 1] == 0x84 && text[at + 2] == 0xAA)
        return 3; // the Kelvin sign
    if (p == 's' && size - at >= 2 && text[at] == 0xC5 && text[at + 1] == 0xBF)
        return 2; // the long s
    return 0;
}

// The bytes the text just before `at` takes for pattern byte k; 0 when it does not match.
qsizetype Utf8Searcher::backwardStep(qsizetype k, const unsigned char* text, qsizetype at) const
{
    if (at <= 0)
        return 0;
    const auto p = static_cast<unsigned char>(m_pattern[k]);
    if (m_fold[text[at - 1]] == p)
        return 1;
    if (m_options.caseSensitive)
        return 0;
    if (p == 'k' && at >= 3 && text[at - 3] == 0xE2 && text[at - 2] == 0x84 && text[at - 1] == 0xAA)
        return 3;
    if (p == 's' && at >= 2 && text[at - 2] == 0xC5 && text[at - 1] == 0xBF)
        return 2;
    return 0;
}

// Whether a match has the stretch's first byte at `at`, and where it starts and ends.
bool Utf8Searcher::matchAround(const unsigned char* text, qsizetype size, qsizetype at, qsizetype& start,
                               qsizetype& end) const
{
    qsizetype pos = at;
    for (qsizetype k = m_runStart - 1; k >= 0; --k) {
        const qsizetype step = backwardStep(k, text, pos);
        if (step == 0)
            return false;
        pos -= step;
    }
    start = pos;
    pos = at;
    for (qsizetype k = m_runStart; k < m_pattern.size(); ++k) {
        const qsizetype step = forwardStep(k, text, size, pos);
        if (step == 0)
            return false;
        pos += step;
    }
    end = pos;
    return true;
}

// Candidates are the places where the stretch's first and last bytes fit,
// tested sixteen places at a time; without a stretch every place is one.
// `accept` is given each match, in order, until it returns true.
template<typename Accept>
bool Utf8Searcher::scanForward(QByteArrayView text, qsizetype from, Accept accept) const
{
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    const qsizetype gap = qMax<qsizetype>(m_runEnd - m_runStart, 0);
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype q = qMax<qsizetype>(from, 0);
#ifdef __SSE2__
    if (m_runEnd >= m_runStart) {
        const StretchFilter filter(m_pattern[m_runStart], m_pattern[m_runEnd], gap, m_options.caseSensitive);
        for (; q + gap + 16 <= size; q += 16) {
            for (unsigned bits = filter.places(t + q); bits; bits &= bits - 1) {
                const qsizetype at = q + std::countr_zero(bits);
                if (matchAround(t, size, at, start, end) && accept(start, end))
                    return true;
            }
        }
    }
#endif
    for (; q + gap < size; ++q) {
        if (matchAround(t, size, q, start, end) && accept(start, end))
            return true;
    }
    return false;
}

template<typename Accept>
bool Utf8Searcher::scanBackward(QByteArrayView text, qsizetype last, Accept accept) const
{
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    const qsizetype size = text.size();
    const qsizetype gap = qMax<qsizetype>(m_runEnd - m_runStart, 0);
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype q = qMin(last, size - 1 - gap);
#ifdef __SSE2__
    if (m_runEnd >= m_runStart) {
        const StretchFilter filter(m_pattern[m_runStart], m_pattern[m_runEnd], gap, m_options.caseSensitive);
        // Blocks of the sixteen places q - 15 .. q, the last first.
        for (; q - 15 >= 0; q -= 16) {
            for (unsigned bits = filter.places(t + q - 15); bits;) {
                const int k = 31 - std::countl_zero(bits);
                if (matchAround(t, size, q - 15 + k, start, end) && accept(start, end))
                    return true;
                bits &= ~(1u << k);
            }
        }
    }
#endif
    for (; q >= 0; --q) {
        if (matchAround(t, size, q, start, end) && accept(start, end))
            return true;
    }
    return false;
}

std::pair<qsizetype, qsizetype> Utf8Searcher::find(QByteArrayView text, qsizetype from) const
{
    std::pair<qsizetype, qsizetype> found(-1, -1);
    if (!m_usable)
        return found;
    from = qBound<qsizetype>(0, from, text.size());
    const auto accept = [&](qsizetype start, qsizetype end) {
        const bool inRange = m_options.backwards ? end <= from : start >= from;
        if (!inRange || (m_options.wholeWords && !isWholeWordUtf8(text, start, end)))
            return false;
        found = {start, end};
        return true;
    };
    // Each character before the stretch takes at least one byte, and so does each from it on.
    if (m_options.backwards)
        scanBackward(text, from - (m_pattern.size() - m_runStart), accept);
    else
        scanForward(text, from + m_runStart, accept);
    return found;
}

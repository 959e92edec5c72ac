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

// The UTF-16 unit a search on the decoded text sees just before a byte
// position: the last unit of the character ending there.
QChar unitBefore(QByteArrayView text, qsizetype at)
{
    qsizetype start = at - 1;
    while (start > 0 && at - start < 4 && isContinuation(text[start]))
        --start;
    const QString decoded = QString::fromUtf8(text.sliced(start, at - start));
    return decoded.isEmpty() ? QChar() : decoded.back();
}

// The first UTF-16 unit of the character starting at a byte position.
QChar unitAfter(QByteArrayView text, qsizetype at)
{
    qsizetype end = at + 1;
    while (end < text.size() && end - at < 4 && isContinuation(text[end]))
        ++end;
    const QString decoded = QString::fromUtf8(text.sliced(at, end - at));
    return decoded.isEmpty() ? QChar() : decoded.front();
}

} // namespace

Utf8Searcher::Utf8Searcher(const QString& pattern, const SearchOptions& options) : m_options(options)
{
    if (options.regularExpression || pattern.isEmpty() || !QStringView(pattern).isValidUtf16()
        || pattern.contains(u'\r') || pattern.contains(u'\n'))
        return;
    for (int b = 0; b < 256; ++b)
        m_fold[std::size_t(b)] = static_cast<unsigned char>(b);
    if (options.caseSensitive) {
        m_pattern = pattern.toUtf8();
    } else {
        const QString folded = pattern.toCaseFolded();
        for (QChar c : folded) {
            if (c.unicode() >= 128 || c == u'k' || c == u's')
                return;
        }
        m_pattern = folded.toLatin1();
        for (int b = 'A'; b <= 'Z'; ++b)
            m_fold[std::size_t(b)] = static_cast<unsigned char>(b - 'A' + 'a');
    }
    m_usable = true;
}

bool Utf8Searcher::matchesAt(const unsigned char* text, qsizetype at) const
{
    const auto* p = reinterpret_cast<const unsigned char*>(m_pattern.constData());
    for (qsizetype k = 0; k < m_pattern.size(); ++k) {
        if (m_fold[text[at + k]] != p[k])
            return false;
    }
    return true;
}

// Candidates are the windows whose first and last bytes fit the pattern's,
// tested sixteen windows at a time; ignoring case, a byte fits when it equals
// the pattern's with bit 5 set (a letter in either case, and a few others that
// the full comparison then turns down).
qsizetype Utf8Searcher::firstWindow(QByteArrayView text, qsizetype from) const
{
    const qsizetype n = m_pattern.size();
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    qsizetype s = from;
#ifdef __SSE2__
    const char caseBit = m_options.caseSensitive ? 0 : 0x20;
    const __m128i bit = _mm_set1_epi8(caseBit);
    const __m128i first = _mm_set1_epi8(char(m_pattern[0] | caseBit));
    const __m128i last = _mm_set1_epi8(char(m_pattern[n - 1] | caseBit));
    for (; s + n - 1 + 16 <= text.size(); s += 16) {
        const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + s)), bit);
        const __m128i b = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(t + s + n - 1)), bit);
        unsigned bits = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        for (; bits; bits &= bits - 1) {
            const qsizetype at = s + std::countr_zero(bits);
            if (matchesAt(t, at))
                return at;
        }
    }
#endif
    for (; s + n <= text.size(); ++s) {
        if (matchesAt(t, s))
            return s;
    }
    return -1;
}

qsizetype Utf8Searcher::lastWindow(QByteArrayView text, qsizetype start) const
{
    const qsizetype n = m_pattern.size();
    const auto* t = reinterpret_cast<const unsigned char*>(text.data());
    qsizetype s = qMin(start, text.size() - n);
#ifdef __SSE2__
    const char caseBit = m_options.caseSensitive ? 0 : 0x20;
    const __m128i bit = _mm_set1_epi8(caseBit);
    const __m128i first = _mm_set1_epi8(char(m_pattern[0] | caseBit));
    const __m128i last = _mm_set1_epi8(char(m_pattern[n - 1] | caseBit));
    // Blocks of the sixteen windows starting at s - 15 .. s, the last first.
    for (; s - 15 >= 0; s -= 16) {
        const unsigned char* block = t + s - 15;
        const __m128i a = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block)), bit);
        const __m128i b = _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + n - 1)), bit);
        unsigned bits = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (bits) {
            const int k = 31 - std::countl_zero(bits);
            if (matchesAt(t, s - 15 + k))
                return s - 15 + k;
            bits &= ~(1u << k);
        }
    }
#endif
    for (; s >= 0; --s) {
        if (matchesAt(t, s))
            return s;
    }
    return -1;
}

bool Utf8Searcher::isWhole(QByteArrayView text, qsizetype start) const
{
    const qsizetype end = start + m_pattern.size();
    if (start > 0 && isWordCharacter(unitBefore(text, start)))
        return false;
    return end >= text.size() || !isWordCharacter(unitAfter(text, end));
}

qsizetype Utf8Searcher::find(QByteArrayView text, qsizetype from) const
{
    if (!m_usable)
        return -1;
    from = qBound<qsizetype>(0, from, text.size());
    const qsizetype n = m_pattern.size();
    if (m_options.backwards) {
        for (qsizetype s = from - n; s >= 0; --s) {
            s = lastWindow(text, s);
            if (s < 0 || !m_options.wholeWords || isWhole(text, s))
                return s;
        }
        return -1;
    }
    for (qsizetype s = from;; ++s) {
        s = firstWindow(text, s);
        if (s < 0 || !m_options.wholeWords || isWhole(text, s))
            return s;
    }
}

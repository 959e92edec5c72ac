#include "editing/TextSearch.h"

#include <array>
#include <QRegularExpressionMatch>

namespace {

bool sameFolded(QChar textChar, QChar folded)
{
    if (textChar == folded)
        return true;
    if (textChar.unicode() < 128 && folded.unicode() < 128)
        return textChar.toLower() == folded;
    return textChar.toCaseFolded() == folded;
}

// Whether every surrogate in the text is half of a pair.
bool isValidUtf16(QStringView text)
{
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (!c.isSurrogate())
            continue;
        if (c.isLowSurrogate() || i + 1 == n || !text[i + 1].isLowSurrogate())
            return false;
        ++i;
    }
    return true;
}

// The offset of the character after the one at `at`: a surrogate pair is one character.
qsizetype nextCharacter(QStringView text, qsizetype at)
{
    ++at;
    if (at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
        ++at;
    return at;
}

// An empty match between the CR and the LF of a line break: the editor has no
// such place, so Find Next would stop there again and again.
bool isInsideLineBreak(QStringView text, qsizetype start, qsizetype end)
{
    return start == end && start > 0 && start < text.size() && text[start - 1] == u'\r' && text[start] == u'\n';
}

} // namespace

bool isWordCharacter(QChar ch)
{
    return ch.isLetterOrNumber() || ch.isMark() || ch == u'_';
}

bool isWholeWord(QStringView text, qsizetype start, qsizetype end)
{
    if (start > 0 && isWordCharacter(text[start - 1]))
        return false;
    return end >= text.size() || !isWordCharacter(text[end]);
}

TextSearcher::TextSearcher(const QString& pattern, const SearchOptions& options)
    : m_pattern(pattern), m_folded(pattern.toCaseFolded()), m_options(options)
{
    if (options.regularExpression) {
        QRegularExpression::PatternOptions flags = QRegularExpression::MultilineOption
                                                   | QRegularExpression::UseUnicodePropertiesOption;
        if (!options.caseSensitive)
            flags |= QRegularExpression::CaseInsensitiveOption;
        // Documents may break lines with CR LF or CR: ^, $ and . honour all three.
        m_regex.setPattern(QStringLiteral("(*ANYCRLF)") + pattern);
        m_regex.setPatternOptions(flags);
        if (!m_regex.isValid())
            m_error = m_regex.errorString();
        return;
    }
    if (options.caseSensitive)
        return;
    // A case-insensitive search looks for one character of the pattern in its
    // few forms with the fast single-character scan, then compares the rest.
    // ASCII characters qualify, except k and s: the Kelvin sign and the long s
    // fold to them as well.
    for (qsizetype k = 0; k < m_folded.size(); ++k) {
        const QChar c = m_folded[k];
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
    if (at < 0 || at + n > text.size())
        return false;
    for (qsizetype k = 0; k < n; ++k) {
        if (!sameFolded(text[at + k], m_folded[k]))
            return false;
    }
    return true;
}

qsizetype TextSearcher::plainForward(QStringView text, qsizetype from, AnchorScan& next) const
{
    const qsizetype n = m_pattern.size();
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
            if (next[v] == -2 || (next[v] >= 0 && next[v] < scan))
                next[v] = text.indexOf(m_anchorChars[v], scan, Qt::CaseSensitive);
            if (next[v] >= 0 && (best < 0 || next[v] < best))
                best = next[v];
        }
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
    std::array<qsizetype, 2> prev = {-2, -2};
    while (scan >= m_anchor) {
        qsizetype best = -1;
        for (qsizetype v = 0; v < m_anchorChars.size(); ++v) {
            if (prev[v] == -2 || prev[v] > scan)
                prev[v] = text.lastIndexOf(m_anchorChars[v], scan, Qt::CaseSensitive);
            if (prev[v] > best)
                best = prev[v];
        }
        if (best < m_anchor)
            return -1;
        if (matchesAt(text, best - m_anchor))
            return best - m_anchor;
        scan = best - 1;
    }
    return -1;
}

TextSearcher::SubjectCheck TextSearcher::checkSubject(QStringView text) const
{
    if (m_options.regularExpression && isValidUtf16(text))
        return QRegularExpression::DontCheckSubjectStringMatchOption;
    return QRegularExpression::NoMatchOption;
}

TextMatch TextSearcher::regexAt(QStringView text, qsizetype from, bool allowEmptyAtFrom, SubjectCheck check) const
{
    qsizetype at = from;
    while (at <= text.size()) {
        const QRegularExpressionMatch m = m_regex.match(text, at, QRegularExpression::NormalMatch, check);
        if (!m.hasMatch())
            return {};
        const qsizetype start = m.capturedStart();
        const qsizetype end = m.capturedEnd();
        if ((start == end && start == from && !allowEmptyAtFrom) || isInsideLineBreak(text, start, end)
            || (m_options.wholeWords && !isWholeWord(text, start, end))) {
            at = nextCharacter(text, start);
            continue;
        }
        return {start, end, m.capturedTexts()};
    }
    return {};
}

TextMatch TextSearcher::findForward(QStringView text, qsizetype from, bool allowEmptyAtFrom, AnchorScan& next,
                                     SubjectCheck check) const
{
    if (m_options.regularExpression)
        return regexAt(text, from, allowEmptyAtFrom, check);
    const qsizetype n = m_pattern.size();
    for (qsizetype at = from;;) {
        const qsizetype start = plainForward(text, at, next);
        if (start < 0)
            return {};
        if (!m_options.wholeWords || isWholeWord(text, start, start + n))
            return {start, start + n, {}};
        at = start + 1;
    }
}

TextMatch TextSearcher::findBackward(QStringView text, qsizetype from, SubjectCheck check) const
{
    if (m_options.regularExpression) {
        // Regular expressions only run forwards: walk the matches up to `from`
        // and keep the last that ends there or before.
        TextMatch best;
        qsizetype at = 0;
        bool allowEmpty = true;
        while (at <= from) {
            const TextMatch m = regexAt(text, at, allowEmpty, check);
            if (!m.found() || m.start > from)
                break;
            if (m.end > from) {
                at = nextCharacter(text, m.start);
                allowEmpty = true;
                continue;
            }
            best = m;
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
        if (!m_options.wholeWords || isWholeWord(text, start, start + n))
            return {start, start + n, {}};
        limit = start + n - 1;
    }
}

TextMatch TextSearcher::find(QStringView text, qsizetype from, bool allowEmptyAtFrom) const
{
    if (!m_error.isEmpty() || m_pattern.isEmpty())
        return {};
    from = qBound<qsizetype>(0, from, text.size());
    AnchorScan next = {-2, -2};
    const SubjectCheck check = checkSubject(text);
    return m_options.backwards ? findBackward(text, from, check) : findForward(text, from, allowEmptyAtFrom, next, check);
}

QList<TextMatch> TextSearcher::findAll(QStringView text, qsizetype from) const
{
    QList<TextMatch> matches;
    if (!m_error.isEmpty() || m_pattern.isEmpty())
        return matches;
    AnchorScan next = {-2, -2};
    const SubjectCheck check = checkSubject(text);
    bool allowEmpty = true;
    for (from = qBound<qsizetype>(0, from, text.size());;) {
        TextMatch match = findForward(text, from, allowEmpty, next, check);
        if (!match.found())
            return matches;
        from = match.end;
        allowEmpty = match.end > match.start;
        matches.append(std::move(match));
    }
}

QString expandReplacement(const QString& replacement, const TextMatch& match)
{
    QString out;
    out.reserve(replacement.size());
    for (qsizetype i = 0; i < replacement.size(); ++i) {
        const QChar c = replacement[i];
        if (c != u'\\' || i + 1 >= replacement.size()) {
            out += c;
            continue;
        }
        const QChar next = replacement[i + 1];
        if (next >= u'0' && next <= u'9') {
            const qsizetype group = next.unicode() - u'0';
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

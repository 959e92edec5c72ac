// libFuzzer target: the searches in a document's UTF-8 bytes against the
// search of the decoded text. Input: one byte of switches (case, whole words,
// regular expression, backwards; the high half picks the starting point), the
// pattern, a zero byte, then the text. On any bytes a match must lie inside
// the text; on UTF-8 it must be the decoded search's match, groups included.
// No match may begin or end between the CR and the LF of a line break.
#include "editing/TextSearch.h"
#include "editing/Utf8Regex.h"
#include "editing/Utf8Search.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

qsizetype unitsBefore(QByteArrayView text, qsizetype byte)
{
    return byte < 0 ? -1 : QString::fromUtf8(text.first(byte)).size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const unsigned switches = data[0];
    const QByteArrayView rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    const qsizetype cut = rest.indexOf('\0');
    if (cut < 0)
        return 0;
    const QString pattern = QString::fromUtf8(rest.first(cut));
    const QByteArrayView text = rest.sliced(cut + 1);
    SearchOptions options;
    options.caseSensitive = switches & 1;
    options.wholeWords = switches & 2;
    options.regularExpression = switches & 4;
    options.backwards = switches & 8;
    qsizetype from = text.size() * qsizetype(switches >> 4) / 15;
    while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80)
        ++from;
    const bool utf8 = text.isValidUtf8();
    const QString decoded = QString::fromUtf8(text);
    const TextMatch expected = TextSearcher(pattern, options).find(decoded, unitsBefore(text, from), true);
    const auto insideBreak = [&](qsizetype at) {
        return at > 0 && at < decoded.size() && decoded[at - 1] == u'\r' && decoded[at] == u'\n';
    };
    if (expected.found() && (expected.start > expected.end || expected.end > decoded.size() || insideBreak(expected.start)
                             || insideBreak(expected.end)))
        std::abort();

    if (!options.regularExpression) {
        const Utf8Searcher searcher(pattern, options);
        if (!searcher.usable())
            return 0;
        const auto [start, end] = searcher.find(text, from);
        if (start >= 0 && (end > text.size() || start > end))
            std::abort();
        if (utf8 && (unitsBefore(text, start) != expected.start || (start >= 0 && unitsBefore(text, end) != expected.end)))
            std::abort();
        return 0;
    }
    const Utf8Regex regex(pattern, options);
    if (!regex.usable())
        return 0;
    const std::optional<Utf8Regex::Match> m = regex.find(text, from, true);
    if (!utf8) {
        if (m)
            std::abort(); // bytes that are not UTF-8 must never reach the engine
        return 0;
    }
    // The engines count their work apiece, so one may give up where the other
    // just managed: only answers both gave are compared.
    if (!m)
        std::abort();
    if (m->gaveUp || expected.gaveUp)
        return 0;
    if (unitsBefore(text, m->start) != expected.start || (m->found() && unitsBefore(text, m->end) != expected.end))
        std::abort();
    if (m->found()) {
        if (m->groups.size() != expected.groups.size())
            std::abort();
        for (qsizetype g = 0; g < m->groups.size(); ++g) {
            const auto [s, e] = m->groups[g];
            const QString group = s < 0 ? QString() : QString::fromUtf8(text.sliced(s, e - s));
            if (group != expected.groups[g])
                std::abort();
        }
    }
    return 0;
}

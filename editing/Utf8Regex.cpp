#include "editing/Utf8Regex.h"

#include "editing/RegexRoom.h"
#include "editing/Utf8Search.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

struct Utf8Regex::Engine {
    pcre2_code* code = nullptr;
    pcre2_match_data* data = nullptr;
    pcre2_match_context* context = nullptr;
    pcre2_jit_stack* stack = nullptr;

    ~Engine()
    {
        pcre2_code_free(code);
        pcre2_match_data_free(data);
        pcre2_match_context_free(context);
        pcre2_jit_stack_free(stack);
    }
};

Utf8Regex::Utf8Regex(const QString& pattern, const SearchOptions& options) : m_options(options)
{
    if (!options.regularExpression || pattern.isEmpty() || !QStringView(pattern).isValidUtf16())
        return;
    // The switches TextSearcher gives the expression engine; \C (one code
    // unit) would mean a byte here, so such patterns search the decoded text.
    uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MULTILINE | PCRE2_NEVER_BACKSLASH_C;
    if (!options.caseSensitive)
        flags |= PCRE2_CASELESS;
    const QByteArray utf8 = (QStringLiteral("(*ANYCRLF)") + pattern).toUtf8();
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    auto engine = std::make_unique<Engine>();
    engine->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(utf8.constData()), PCRE2_SIZE(utf8.size()), flags, &error,
                                 &errorOffset, nullptr);
    if (!engine->code)
        return;
    pcre2_jit_compile(engine->code, PCRE2_JIT_COMPLETE); // without it the interpreter runs
    engine->data = pcre2_match_data_create_from_pattern(engine->code, nullptr);
    engine->context = pcre2_match_context_create(nullptr);
    engine->stack = pcre2_jit_stack_create(regexroom::JitStackStart, regexroom::JitStackMax, nullptr);
    if (!engine->data || !engine->context || !engine->stack)
        return;
    pcre2_jit_stack_assign(engine->context, nullptr, engine->stack);
    pcre2_set_match_limit(engine->context, regexroom::MatchLimit);
    pcre2_set_heap_limit(engine->context, regexroom::HeapLimitKiB);
    m_engine = std::move(engine);
}

Utf8Regex::~Utf8Regex() = default;

// The first match at or after `from`, as TextSearcher's: an empty match at
// `from` when not allowed, an empty match between CR and LF, and with whole
// words a match that is not one, make the search go on one character
// further; a match that begins or ends between CR and LF takes the whole
// break. The text was checked to be UTF-8.
std::optional<Utf8Regex::Match> Utf8Regex::matchFrom(QByteArrayView text, qsizetype from, bool allowEmptyAtFrom) const
{
    const auto* subject = reinterpret_cast<PCRE2_SPTR>(text.data() ? text.data() : "");
    for (qsizetype at = from; at <= text.size();) {
        const int rc = pcre2_match(m_engine->code, subject, PCRE2_SIZE(text.size()), PCRE2_SIZE(at),
                                   PCRE2_NO_UTF_CHECK, m_engine->data, m_engine->context);
        if (rc == PCRE2_ERROR_NOMATCH)
            return Match{};
        if (rc < 0) {
            Match gaveUp;
            gaveUp.gaveUp = true;
            return gaveUp;
        }
        const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(m_engine->data);
        const auto start = qsizetype(ovector[0]);
        const auto end = qsizetype(ovector[1]);
        const auto insideBreak = [&](qsizetype at) {
            return at > 0 && at < text.size() && text[at - 1] == '\r' && text[at] == '\n';
        };
        if ((start == end && start == from && !allowEmptyAtFrom) || (start == end && insideBreak(start))
            || (m_options.wholeWords && !isWholeWordUtf8(text, start, end))) {
            at = nextCharacterUtf8(text, start);
            continue;
        }
        Match match{start - (insideBreak(start) ? 1 : 0), end + (insideBreak(end) ? 1 : 0), {}, false};
        for (int g = 0; g < rc; ++g) {
            const PCRE2_SIZE s = ovector[2 * g];
            match.groups.append(s == PCRE2_UNSET ? std::pair<qsizetype, qsizetype>(-1, -1)
                                                 : std::pair<qsizetype, qsizetype>(qsizetype(s), qsizetype(ovector[2 * g + 1])));
        }
        return match;
    }
    return Match{};
}

std::optional<Utf8Regex::Match> Utf8Regex::find(QByteArrayView text, qsizetype from, bool allowEmptyAtFrom) const
{
    if (!usable())
        return std::nullopt;
    from = qBound<qsizetype>(0, from, text.size());
    // The engine is told the text is UTF-8 (its own check would run at every
    // match); Qt's check of the whole text is far quicker.
    if (!text.isValidUtf8())
        return std::nullopt;
    if (!m_options.backwards)
        return matchFrom(text, from, allowEmptyAtFrom);
    // Expressions only run forwards: walk the matches up to `from` and keep
    // the last that ends there or before.
    Match best;
    qsizetype at = 0;
    bool allowEmpty = true;
    while (at <= from) {
        const std::optional<Match> m = matchFrom(text, at, allowEmpty);
        if (!m || m->gaveUp)
            return m;
        if (!m->found() || m->start > from)
            break;
        if (m->end > from) {
            at = nextCharacterUtf8(text, m->start);
            allowEmpty = true;
            continue;
        }
        best = *m;
        allowEmpty = m->end > m->start;
        at = m->end;
    }
    return best;
}

#include "editing/EditorSearch.h"

#include "editing/EditorGuard.h"
#include "editing/Utf8Regex.h"
#include "editing/Utf8Search.h"

#include "platform/Progress.h"
#include "platform/TSyntaxMemo.h"

#include <algorithm>

namespace {

const QString SnapshotName = QStringLiteral("tavrel_searchText");

// The editor's text as last read, read again after a change.
class TextSnapshot : public QObject {
public:
    explicit TextSnapshot(platform::TSyntaxMemo* memo) : QObject(memo), m_memo(memo)
    {
        setObjectName(SnapshotName);
        connect(memo, &platform::TSyntaxMemo::textChanged, this, [this] { m_valid = false; });
    }

    QString text()
    {
        // The memory is kept between changes: reading a large document into
        // fresh memory costs more than the search itself.
        if (!m_valid) {
            m_memo->Lines().readText(m_text);
            m_valid = true;
        }
        return m_text;
    }

private:
    platform::TSyntaxMemo* m_memo;
    QString m_text;
    bool m_valid = false;
};

// The editor's whole text as the searches see it (offsets are the editor's).
QString editorText(platform::TSyntaxMemo& memo)
{
    auto* snapshot = static_cast<TextSnapshot*>(memo.findChild<QObject*>(SnapshotName, Qt::FindDirectChildrenOnly));
    if (!snapshot)
        snapshot = new TextSnapshot(&memo);
    return snapshot->text();
}

} // namespace

TextMatch SearchText(platform::TSyntaxMemo& memo, const TextSearcher& searcher)
{
    const int start = memo.SelStart();
    const int length = memo.SelLength();
    const qsizetype from = searcher.backwards() ? start : start + length;
    // Searches run in the control's own bytes where those decide the match:
    // reading a large document into fresh memory costs more than the search.
    if (searcher.error().isEmpty()) {
        const platform::MemoLines& lines = memo.Lines();
        const QByteArrayView text = lines.utf8View();
        const Utf8Searcher bytes(searcher.pattern(), searcher.options());
        if (bytes.usable()) {
            const qsizetype at = bytes.find(text, lines.byteOf(from)).first;
            if (at < 0)
                return {};
            const qsizetype offset = lines.offsetOfByte(at);
            return {offset, offset + searcher.pattern().size(), {}};
        }
        const Utf8Regex regex(searcher.pattern(), searcher.options());
        if (regex.usable()) {
            if (const std::optional<Utf8Regex::Match> m = regex.find(text, lines.byteOf(from), length > 0)) {
                TextMatch match;
                match.gaveUp = m->gaveUp;
                if (!m->found())
                    return match;
                match.start = lines.offsetOfByte(m->start);
                match.end = lines.offsetOfByte(m->end);
                for (const auto& [groupStart, groupEnd] : m->groups)
                    match.groups.append(groupStart < 0 ? QString()
                                                       : QString::fromUtf8(text.sliced(groupStart, groupEnd - groupStart)));
                return match;
            }
        }
    }
    // An empty match where the caret stands is the one found last time.
    return searcher.find(editorText(memo), from, length > 0);
}

TextMatch SearchForReplace(platform::TSyntaxMemo& memo, const TextSearcher& searcher, const QString& replacement,
                           QString& with)
{
    const TextMatch match = SearchText(memo, searcher);
    if (!match.found())
        return match;
    memo.SetSelection(int(match.start), int(match.end));
    with = searcher.options().regularExpression ? expandReplacement(replacement, match) : replacement;
    return match;
}

void stepPastMatch(platform::TSyntaxMemo& memo, const QString& text, bool exact)
{
    const QString selected = memo.SelectedText();
    const bool same = exact ? selected == text : selected.toLower() == text.toLower();
    if (!same)
        return;
    const int caret = memo.SelStart() + 1;
    memo.SetSelection(caret, caret);
}

namespace {

bool isBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

const QString ProgressCaption = QStringLiteral("Replace All");

// Every match's replacement, in one pass with a progress bar; the first
// half of the bar is the search.
ReplaceOutcome replaceWithoutPrompt(platform::TSyntaxMemo& memo, const TextSearcher& searcher,
                                    const QString& replacement)
{
    EditorGuard guard(&memo);
    const QString text = editorText(memo);
    const qsizetype size = text.size();
    platform::ProgressTask progress(ProgressCaption, 2 * size + 1);
    ReplaceOutcome outcome;
    const auto stopped = [&](ReplaceOutcome result) {
        if (guard.closed())
            result.end = ReplaceEnd::TargetClosed;
        else if (guard.changed())
            result.end = ReplaceEnd::TargetChanged;
        else
            result.end = ReplaceEnd::Cancelled;
        return result;
    };

    const AllMatches all = searcher.findAll(text, 0, [&](qsizetype at) { return progress.advance(at) && guard.intact(); });
    if (all.stopped)
        return stopped(outcome);
    if (all.gaveUp) {
        outcome.end = ReplaceEnd::TooComplex;
        return outcome;
    }
    const QList<TextMatch>& matches = all.matches;
    if (matches.isEmpty())
        return outcome;

    // The matches with no line break between them become one change: each
    // change makes the control lay out its line again, so a long line with
    // many matches must change once. A line without matches is never touched.
    const bool regex = searcher.options().regularExpression;
    guard.own([&] {
        memo.beginUndoGroup(platform::UndoKind::Replace);
        memo.Lines().beginUpdate();
    });
    qsizetype shift = 0; // what the changes so far added before the next match
    qsizetype caret = 0;
    for (qsizetype first = 0; first < matches.size();) {
        qsizetype last = first;
        QString chunk = regex ? expandReplacement(replacement, matches[first]) : replacement;
        while (last + 1 < matches.size()) {
            const QStringView gap = QStringView(text).sliced(matches[last].end, matches[last + 1].start - matches[last].end);
            if (std::any_of(gap.begin(), gap.end(), isBreak))
                break;
            ++last;
            chunk += gap;
            chunk += regex ? expandReplacement(replacement, matches[last]) : replacement;
        }
        const qsizetype start = matches[first].start;
        const qsizetype end = matches[last].end;
        guard.own([&] { caret = memo.replaceRange(int(start + shift), int(end + shift), chunk); });
        shift = caret - end;
        outcome.replaced += int(last - first + 1);
        first = last + 1;
        if (first < matches.size() && (!progress.advance(size + end) || !guard.intact()))
            break;
    }
    if (guard.closed()) {
        outcome.end = ReplaceEnd::TargetClosed;
        return outcome;
    }
    const bool complete = outcome.replaced == matches.size();
    guard.own([&] {
        memo.Lines().endUpdate();
        memo.endUndoGroup();
        if (!guard.changed())
            memo.SetSelection(int(caret), int(caret));
    });
    return complete ? outcome : stopped(outcome);
}

// One match at a time, each shown selected and asked about.
ReplaceOutcome replaceWithPrompt(platform::TSyntaxMemo& memo, const TextSearcher& searcher, const QString& replacement,
                                 const ReplacePrompt& prompt)
{
    EditorGuard guard(&memo);
    // The matches are found in the text as it stands before the run; each
    // replacement shifts the later ones by the change in length.
    const QString text = editorText(memo);
    const bool regex = searcher.options().regularExpression;
    ReplaceOutcome outcome;
    qsizetype shift = 0;
    qsizetype caret = 0;
    guard.own([&] {
        memo.beginUndoGroup(platform::UndoKind::Replace);
        memo.SetSelection(0, 0);
    });
    qsizetype from = 0;
    bool allowEmpty = true;
    for (;;) {
        const TextMatch match = searcher.find(text, from, allowEmpty);
        if (match.gaveUp)
            outcome.end = ReplaceEnd::TooComplex;
        if (!match.found())
            break;
        const QString with = regex ? expandReplacement(replacement, match) : replacement;
        memo.SetSelection(int(match.start + shift), int(match.end + shift));
        const ReplaceAnswer answer = prompt(text.mid(match.start, match.length()), with);
        // The question ran the event loop: the document may have changed or gone.
        if (guard.closed()) {
            outcome.end = ReplaceEnd::TargetClosed;
            return outcome;
        }
        if (guard.changed()) {
            outcome.end = ReplaceEnd::TargetChanged;
            break;
        }
        if (answer == ReplaceAnswer::Cancel) {
            outcome.end = ReplaceEnd::Cancelled;
            break;
        }
        if (answer == ReplaceAnswer::Yes) {
            guard.own([&] { memo.ReplaceSelection(with); });
            // Line breaks in the replacement take the document's form, so ask
            // the editor where the text ended.
            caret = memo.SelStart();
            shift = caret - match.end;
            ++outcome.replaced;
        } else {
            caret = match.end + shift;
        }
        from = match.end;
        allowEmpty = match.end > match.start;
    }
    guard.own([&] {
        if (!guard.changed())
            memo.SetSelection(int(caret), int(caret));
        memo.endUndoGroup();
    });
    return outcome;
}

} // namespace

ReplaceOutcome replaceAll(platform::TSyntaxMemo& memo, const QString& pattern, const QString& replacement,
                          SearchOptions options, const ReplacePrompt& prompt)
{
    options.backwards = false;
    const TextSearcher searcher(pattern, options);
    return prompt ? replaceWithPrompt(memo, searcher, replacement, prompt)
                  : replaceWithoutPrompt(memo, searcher, replacement);
}

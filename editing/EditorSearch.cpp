#include "editing/EditorSearch.h"

#include "editing/Utf8Regex.h"
#include "editing/Utf8Search.h"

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
                if (!m->found())
                    return {};
                TextMatch match{lines.offsetOfByte(m->start), lines.offsetOfByte(m->end), {}};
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

std::optional<QString> SearchForReplace(platform::TSyntaxMemo& memo, const TextSearcher& searcher,
                                        const QString& replacement, const SearchOptions& options)
{
    const TextMatch match = SearchText(memo, searcher);
    if (!match.found())
        return std::nullopt;
    memo.SetSelection(int(match.start), int(match.end));
    return options.regularExpression ? expandReplacement(replacement, match) : replacement;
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

// Replaces the matches from the last to the first, so the offsets of the
// earlier ones stay valid, a line at a time through Lines: moving the
// selection for every match would scroll the editor each time.
int replaceEveryMatch(platform::TSyntaxMemo& memo, const QString& text, const QList<TextMatch>& matches,
                      const QStringList& replacements)
{
    qsizetype shift = 0;
    for (qsizetype i = matches.size() - 1; i >= 0;) {
        const TextMatch& last = matches[i];
        const QStringView found = QStringView(text).mid(last.start, last.length());
        if (std::any_of(found.begin(), found.end(), isBreak)) {
            memo.SetSelection(int(last.start), int(last.end));
            memo.ReplaceSelection(replacements[i]);
            shift += memo.SelStart() - last.end;
            --i;
            continue;
        }
        qsizetype lineStart = last.start;
        while (lineStart > 0 && !isBreak(text[lineStart - 1]))
            --lineStart;
        qsizetype lineEnd = last.end;
        while (lineEnd < text.size() && !isBreak(text[lineEnd]))
            ++lineEnd;
        // The matches on this line, none of them crossing a break.
        qsizetype first = i;
        while (first > 0 && matches[first - 1].start >= lineStart) {
            const QStringView f = QStringView(text).mid(matches[first - 1].start, matches[first - 1].length());
            if (std::any_of(f.begin(), f.end(), isBreak))
                break;
            --first;
        }
        QString line;
        qsizetype at = lineStart;
        for (qsizetype k = first; k <= i; ++k) {
            line += QStringView(text).mid(at, matches[k].start - at);
            line += replacements[k];
            at = matches[k].end;
        }
        line += QStringView(text).mid(at, lineEnd - at);
        memo.Lines().set(memo.LineFromChar(int(lineStart)), line);
        shift += platform::convertLineBreaks(line, memo.lineBreak()).size() - (lineEnd - lineStart);
        i = first - 1;
    }
    const qsizetype caret = matches.isEmpty() ? 0 : matches.last().end + shift;
    memo.SetSelection(int(caret), int(caret));
    return int(matches.size());
}

} // namespace

int replaceAll(platform::TSyntaxMemo& memo, const QString& pattern, const QString& replacement,
               SearchOptions options, const ReplacePrompt& prompt)
{
    options.backwards = false;
    const TextSearcher searcher(pattern, options);
    if (!prompt) {
        const QString text = editorText(memo);
        QList<TextMatch> matches = searcher.findAll(text, 0);
        QStringList replacements;
        for (TextMatch& match : matches) {
            replacements.append(options.regularExpression ? expandReplacement(replacement, match) : replacement);
            match.groups.clear();
        }
        memo.beginUndoGroup(platform::UndoKind::Replace);
        memo.Lines().beginUpdate();
        const int replaced = replaceEveryMatch(memo, text, matches, replacements);
        memo.Lines().endUpdate();
        memo.endUndoGroup();
        return replaced;
    }
    // The matches are found in the text as it stands before the run; each
    // replacement shifts the later ones by the change in length.
    const QString text = editorText(memo);
    int replaced = 0;
    qsizetype shift = 0;
    qsizetype caret = 0;
    memo.beginUndoGroup(platform::UndoKind::Replace);
    memo.SetSelection(0, 0);
    qsizetype from = 0;
    bool allowEmpty = true;
    for (;;) {
        const TextMatch match = searcher.find(text, from, allowEmpty);
        if (!match.found())
            break;
        const QString with = options.regularExpression ? expandReplacement(replacement, match) : replacement;
        memo.SetSelection(int(match.start + shift), int(match.end + shift));
        ReplaceAnswer answer = ReplaceAnswer::Yes;
        if (prompt)
            answer = prompt(text.mid(match.start, match.length()), with);
        if (answer == ReplaceAnswer::Cancel)
            break;
        if (answer == ReplaceAnswer::Yes) {
            memo.ReplaceSelection(with);
            // Line breaks in the replacement take the document's form, so ask
            // the editor where the text ended.
            caret = memo.SelStart();
            shift = caret - match.end;
            ++replaced;
        } else {
            caret = match.end + shift;
        }
        from = match.end;
        allowEmpty = match.end > match.start;
    }
    memo.SetSelection(int(caret), int(caret));
    memo.endUndoGroup();
    return replaced;
}

#include "editing/EditorSearch.h"

#include "platform/TSyntaxMemo.h"

namespace {

const QString SnapshotName = QStringLiteral("tavrel_searchText");

// The editor's text as last read, dropped at its next change.
class TextSnapshot : public QObject {
public:
    explicit TextSnapshot(platform::TSyntaxMemo* memo) : QObject(memo), m_memo(memo)
    {
        setObjectName(SnapshotName);
        connect(memo, &platform::TSyntaxMemo::textChanged, this, [this] {
            m_valid = false;
            m_text = QString();
        });
    }

    QString text()
    {
        if (!m_valid) {
            m_text = m_memo->Lines().text();
            m_valid = true;
        }
        return m_text;
    }

private:
    platform::TSyntaxMemo* m_memo;
    QString m_text;
    bool m_valid = false;
};

} // namespace

QString editorText(platform::TSyntaxMemo& memo)
{
    auto* snapshot = static_cast<TextSnapshot*>(memo.findChild<QObject*>(SnapshotName, Qt::FindDirectChildrenOnly));
    if (!snapshot)
        snapshot = new TextSnapshot(&memo);
    return snapshot->text();
}

TextMatch SearchText(platform::TSyntaxMemo& memo, const TextSearcher& searcher)
{
    const QString text = editorText(memo);
    const int start = memo.SelStart();
    const int length = memo.SelLength();
    // An empty match where the caret stands is the one found last time.
    return searcher.find(text, searcher.backwards() ? start : start + length, length > 0);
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

int replaceAll(platform::TSyntaxMemo& memo, const QString& pattern, const QString& replacement,
               SearchOptions options, const ReplacePrompt& prompt)
{
    options.backwards = false;
    const TextSearcher searcher(pattern, options);
    // The matches are found in the text as it stands before the run; each
    // replacement shifts the later ones by the change in length.
    const QString text = editorText(memo);
    int replaced = 0;
    qsizetype shift = 0;
    qsizetype caret = 0;
    memo.beginUndoGroup(platform::UndoKind::Replace);
    if (!prompt)
        memo.Lines().beginUpdate();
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
    if (!prompt)
        memo.Lines().endUpdate();
    memo.endUndoGroup();
    return replaced;
}

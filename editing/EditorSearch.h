#pragma once

#include "editing/TextSearch.h"

#include <functional>
#include <optional>

namespace platform {
class TSyntaxMemo;
}

// Searches in an editor's text, with the editor's selection as the starting
// point. Find searches run in the control's own UTF-8 bytes where those decide
// the match exactly; the rest, and Replace All, search the decoded text, taken
// from the editor once per change and kept.

// Searches from the end of the selection (forwards) or its start (backwards).
TextMatch SearchText(platform::TSyntaxMemo& memo, const TextSearcher& searcher);

// Searches like SearchText; when found, selects the match and gives the
// replacement text (with a regular expression, its group references filled in).
std::optional<QString> SearchForReplace(platform::TSyntaxMemo& memo, const TextSearcher& searcher,
                                        const QString& replacement, const SearchOptions& options);

// When the selection is the search text, puts the caret one character past
// the selection's start, so the next search finds the following occurrence.
// Compares exactly, or ignoring case (small letters on both sides) when asked.
void stepPastMatch(platform::TSyntaxMemo& memo, const QString& text, bool exact);

enum class ReplaceAnswer { Yes, No, Cancel };
// Asked for each match: the matched text and the text it would become.
using ReplacePrompt = std::function<ReplaceAnswer(const QString& found, const QString& replacement)>;

// Replaces every match from the start of the text, forwards whatever the
// direction; each search starts after the previous match, so no search looks
// inside a replacement. Without a prompt every match is replaced; with one,
// Yes replaces, No keeps the match and Cancel stops. One undo step; without a
// prompt the editor repaints once, at the end. Returns the number replaced.
int replaceAll(platform::TSyntaxMemo& memo, const QString& pattern, const QString& replacement,
               SearchOptions options, const ReplacePrompt& prompt = {});

#pragma once

#include "editing/TextSearch.h"

#include <functional>

namespace platform {
class TSyntaxMemo;
}

// Searches in an editor's text, with the editor's selection as the starting
// point. Find searches run in the control's own UTF-8 bytes where those decide
// the match exactly; the rest, and Replace All, search the decoded text, taken
// from the editor once per change and kept.

// Searches from the end of the selection (forwards) or its start (backwards).
// A match with gaveUp set: the expression engine gave up on this text.
TextMatch SearchText(platform::TSyntaxMemo& memo, const TextSearcher& searcher);

// Searches like SearchText; when found, selects the match and sets `with` to
// the replacement text (with a regular expression, its group references
// filled in).
TextMatch SearchForReplace(platform::TSyntaxMemo& memo, const TextSearcher& searcher, const QString& replacement,
                           QString& with);

// When the selection is the search text, puts the caret one character past
// the selection's start, so the next search finds the following occurrence.
// Compares exactly, or ignoring case (small letters on both sides) when asked.
void stepPastMatch(platform::TSyntaxMemo& memo, const QString& text, bool exact);

enum class ReplaceAnswer { Yes, No, Cancel };
// Asked for each match: the matched text and the text it would become.
using ReplacePrompt = std::function<ReplaceAnswer(const QString& found, const QString& replacement)>;

// How a Replace All run ended.
enum class ReplaceEnd {
    Finished,
    Cancelled,     // the user stopped it, in a question or at the progress bar
    TooComplex,    // the expression engine gave up on the text
    TargetChanged, // something else changed the document while the run waited
    TargetClosed,  // the document was closed while the run waited
};
struct ReplaceOutcome {
    int replaced = 0;
    ReplaceEnd end = ReplaceEnd::Finished;
};

// Replaces every match from the start of the text, forwards whatever the
// direction; the matches are those of the text as the run began, so no search
// looks inside a replacement. Without a prompt every match is replaced, as
// one change of the control per line holding matches, with a progress bar
// when that takes long; the editor repaints once, at the end. The engine
// giving up, or a Cancel or change before anything was replaced, replaces
// nothing. With a prompt, Yes replaces, No keeps the match and Cancel stops.
// One undo step. A run that waited (for an answer or for the progress bar's
// events) stops when the document changed meanwhile and never touches it
// again once it was closed.
ReplaceOutcome replaceAll(platform::TSyntaxMemo& memo, const QString& pattern, const QString& replacement,
                          SearchOptions options, const ReplacePrompt& prompt = {});

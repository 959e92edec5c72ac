#pragma once

class SpellDecider;
class SpellEngine;
namespace platform {
class TSyntaxMemo;
}

struct SpellRun {
    bool completed = false; // went through every line (a stop leaves it false)
    int wordsChecked = 0;
    int wordsChanged = 0;
};

// Checks the editor's text line by line inside one batch update and one undo
// step. A stop by the user ends it quietly; an engine failure shows
// "SSCE error <code>". Lines corrected before a stop keep their corrections.
// After a full run the summary box gives the totals.
SpellRun checkSpelling(platform::TSyntaxMemo& memo, SpellEngine& engine, SpellDecider& decider);

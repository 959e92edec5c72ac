#pragma once

namespace platform {
class TSyntaxMemo;
}
class TMainForm;

// Deletes the selection; with nothing selected, beeps and says so.
void removeTag(platform::TSyntaxMemo& memo);

// Puts one space before every line the selection covers and turns empty
// covered lines into a single space; the selection then reaches over the
// indented text. One undo step.
void indentText(platform::TSyntaxMemo& memo);
// Removes one leading blank (space, tab or no-break space) from every line
// the selection covers. One undo step.
void unindentText(platform::TSyntaxMemo& memo);

// Bare HTML, Remove Tag, Indent and Unindent Text, the word-wrap switch and
// the undo and redo drop-down lists.
void installStructureCommands(TMainForm& main);

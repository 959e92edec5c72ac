#pragma once

namespace platform {
class TSyntaxMemo;
}

// Puts the editor's caret on a line and column counted from 1. A line past
// the end goes to the last line and a column past the line's end to its end,
// so a finding about text changed since the check still lands nearby.
void GoToPosition(platform::TSyntaxMemo& memo, int line, int column);

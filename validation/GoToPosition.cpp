/*
 * Clamps a 1-based line and column into the memo's text and puts an empty selection there; an
 * empty memo gets offset 0.
 */
#include "validation/GoToPosition.h"

#include "platform/TSyntaxMemo.h"

#include <QtGlobal>

void GoToPosition(platform::TSyntaxMemo& memo, int line, int column)
{
    const int lines = memo.Lines().count();
    if (lines == 0) {
        memo.SetSelection(0, 0);
        return;
    }
    const int index = qBound(0, line - 1, lines - 1);
    const int length = int(memo.Lines().at(index).size());
    const int offset = memo.LineIndex(index) + qBound(0, column - 1, length);
    memo.SetSelection(offset, offset);
}

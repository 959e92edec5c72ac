#pragma once

#include <QStringList>

namespace platform {
class TSyntaxMemo;
}

// The skeleton used when no "barehtml.html" is found.
QStringList builtInBarePage();

// Appends the bare page skeleton after the editor's last line: the lines of
// the user's "barehtml.html" in the per-user data folder, else of the one
// shipped with the program, else the built-in ones. Sets the editor's
// Modified flag; one undo step, one repaint. A file that exists but cannot be
// read is reported (beep and error box) and the document stays unchanged.
void AppendBarePage(platform::TSyntaxMemo& editor);

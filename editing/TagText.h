#pragma once

#include "app/Commands.h"

#include <QString>
#include <Qt>
#include <optional>

// The texts the tag commands write, composed apart from any editor.

struct TagPair {
    QString open;
    QString close;
};

// The pair a wrap command puts around the selection; html4 selects the
// HTML 4 forms of Block Quote and Centered. Nothing for other commands.
std::optional<TagPair> wrapTagsFor(Cmd cmd, bool html4);
// The fixed text an insert command writes (the colour buttons write their
// colour code). Nothing for other commands.
std::optional<QString> insertTextFor(Cmd cmd);
// The text that replaces the selection when the command runs: the selection
// wrapped for a wrap command, the fixed text for an insert command, nothing
// for any other command.
std::optional<QString> tagCommandText(Cmd cmd, const QString& selection, bool html4);

// The six lines of the browser information script, each ended by CR LF.
QString browserInfoScript();

// What releasing a key in the editor writes: "<P>" for Ctrl+Enter (Ctrl wins
// over Shift), "<BR>" for Shift+Enter, else nothing (empty).
QString enterReleaseText(int key, Qt::KeyboardModifiers modifiers);

// The Insert menu command a Font or Forms toolbar button runs; the button
// itself for any other command.
Cmd toolbarButtonTarget(Cmd button);

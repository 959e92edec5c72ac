#pragma once

#include "app/Commands.h"

#include <QList>
#include <QPair>

// What the command refresh looks at.
struct CommandStateInput {
    int tabCount = 0;
    bool previewActive = false;   // the browser preview tab is the active tab
    bool clean = true;            // the active document's Clean mark
    bool canUndo = false;
    bool canRedo = false;
    bool clipboardHasText = false;
    bool hasSelection = false;
};

// Commands to switch, in order. The Font, Forms, JavaScript and Colour toolbar
// buttons are named by the first button of their toolbar standing for all of
// them (see toolbarGroup()).
using CommandStates = QList<QPair<Cmd, bool>>;

struct CommandRefresh {
    CommandStates states;
    bool setModifiedPanel = false; // whether status panel 2 is set
    bool modified = false;         // "Modified" when set, else empty
};

// The 300 ms refresh of the command state.
CommandRefresh refreshCommandState(const CommandStateInput& input);
// The commands enabled exactly when a tab is open.
CommandStates mainMenuState(int tabCount);

// Whether the command stands for all buttons of its toolbar: FontUnderline,
// FormsReset, JsBrowserInfo and Colour0 do.
bool isToolbarGroup(Cmd cmd);
// The buttons a toolbar group stands for; just the command for any other.
QList<Cmd> toolbarGroup(Cmd first);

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

// The buttons of the toolbar whose first button is `first` (FontUnderline,
// FormsReset, JsBrowserInfo, Colour0); just `first` for any other command.
QList<Cmd> toolbarGroup(Cmd first);

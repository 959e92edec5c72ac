#pragma once

class TMainForm;

// The tag commands of the Insert menu and of the Font, Forms, JavaScript and
// Colour toolbars, and the Ctrl+Enter / Shift+Enter tags of the editors.
void installTagCommands(TMainForm& form);

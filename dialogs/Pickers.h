#pragma once

class TMainForm;
class TCharacterPalette;

// The colour picker ("&Colours...") and the special characters palette
// ("&Special Characters...").
void installPickers(TMainForm& form);

// Opens another special characters palette beside the form; its buttons write
// into whichever document is active when they are clicked.
TCharacterPalette* openCharacterPalette(TMainForm& form);

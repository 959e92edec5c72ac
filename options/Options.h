#pragma once

#include "options/ConfigurePages.h"

class TMainForm;

// What the Configure dialog lists besides the settings: the screen fonts, the
// installed spelling dictionaries, the shipped templates folder.
ConfigureSources configureSources();

// The desktop entry that starts the editor when the user logs in, kept as the
// "WinStartup" switch says: its path and content.
QString autostartFile();
QString autostartEntry(const QString& program);
void applyAutostart(bool on);

// The switches that act beyond their stored value follow the user's own
// choice, not an OK that changes nothing: a changed "Run at Windows Startup"
// writes or removes the autostart entry, a changed "Open last document at
// startup" is kept as OpenLastDocumentValue, which the first activation reads.
void applyChangedSwitches(const GeneralPage& loaded, const GeneralPage& confirmed);
inline const QString OpenLastDocumentSection = QStringLiteral("Startup");
inline const QString OpenLastDocumentValue = QStringLiteral("OpenLastDocument");

// The Options menu's dialogs, the toolbar positions and the settings that act
// on the running window after the Configure dialog wrote them.
void installOptions(TMainForm& form);

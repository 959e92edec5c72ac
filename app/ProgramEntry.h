#pragma once

#include <QStringList>
#include <memory>

class TMainForm;

// Starts the editor behind its splash window: creates the main window, then
// shows it, or keeps it hidden in the tray when the first argument is "/min".
// The caller runs the event loop.
std::unique_ptr<TMainForm> startEditor(const QStringList& arguments);

// Reports a settings file that could not be read in the error report window,
// once the command that read it has finished.
void installRegistryProblemReporter();

#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Show states of a started program's first window (kept for callers that pass one;
// on Linux the program decides how it shows itself).
enum class ShowState { Hidden = 0, Normal = 1, Minimised = 2, Maximised = 3 };

// Starts the program with its arguments in the current folder and waits without
// limit until it ends. Returns 1, or -1 when it cannot be started.
int RunAndWait(const QString& program, const QStringList& arguments, ShowState show = ShowState::Normal);

// Starts the program and does not wait. Returns false when it cannot be started.
bool startProgram(const QString& program, const QStringList& arguments,
                  const QString& workingFolder = QString());

} // namespace platform

#pragma once

#include <QString>
#include <QStringList>

class QProcess;

namespace platform {

// Show states of a started program's first window (kept for callers that pass one;
// on Linux the program decides how it shows itself).
enum class ShowState { Hidden = 0, Normal = 1, Minimised = 2, Maximised = 3 };

// Every start below passes the program and its arguments as their exact bytes
// (see FileNames.h): a file name that is not UTF-8 reaches the program as the
// file's own name.

// Starts the program with its arguments in the current folder and waits without
// limit until it ends. Returns 1, or -1 when it cannot be started.
int RunAndWait(const QString& program, const QStringList& arguments, ShowState show = ShowState::Normal);

// Starts the program and does not wait. Returns false when it cannot be started.
bool startProgram(const QString& program, const QStringList& arguments,
                  const QString& workingFolder = QString());

// QProcess::start with the exact bytes; the process's other settings are kept.
void startExactly(QProcess& process, const QString& program, const QStringList& arguments);

} // namespace platform

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

enum class RunOutcome { Finished, Cancelled, NotStarted };

// Starts the program with its arguments and waits until it ends, while the
// windows go on painting: a modal box (object name "ProgramRunDialog") titled
// `title` shows `text` with a Cancel button, and Cancel ends the program. The
// program's output is discarded.
RunOutcome runWithCancel(const QString& program, const QStringList& arguments, const QString& title,
                         const QString& text, QWidget* parent);

// Whether a program can be started under this name: an executable file at the
// path, or a bare name found on the PATH.
bool programExists(const QString& program);

} // namespace platform

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

enum class RunOutcome { Finished, Cancelled, NotStarted };

// Starts the program with its arguments and waits until it ends, while the
// windows go on painting: a modal box (object name "ProgramRunDialog") shows
// `text` with a Cancel button, and Cancel ends the program. The program's
// output is discarded.
RunOutcome runWithCancel(const QString& program, const QStringList& arguments, const QString& text,
                         QWidget* parent);

} // namespace platform

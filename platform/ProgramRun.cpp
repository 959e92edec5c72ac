/*
 * Runs an external program to completion under a modal busy box, and checks whether a program name
 * can be found. runWithCancel starts the process first, then spins a local event loop that ends
 * either when the process finishes or when the box's Cancel is pressed. Cancelling kills the
 * process and waits for it, so no child outlives the call.
 */
#include "platform/ProgramRun.h"

#include "platform/Process.h"

#include <QEventLoop>
#include <QProcess>
#include <QProgressDialog>
#include <QStandardPaths>

namespace platform {

RunOutcome runWithCancel(const QString& program, const QStringList& arguments, const QString& title,
                         const QString& text, QWidget* parent)
{
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.setStandardInputFile(QProcess::nullDevice());
    startExactly(process, program, arguments);
    // Returns before any box is shown when the program cannot be started.
    if (!process.waitForStarted(-1))
        return RunOutcome::NotStarted;

    // Modal so no command of the window runs in the middle of this one, while
    // the local loop keeps everything painted.
    QProgressDialog box(text, QStringLiteral("Cancel"), 0, 0, parent);
    box.setObjectName(QStringLiteral("ProgramRunDialog"));
    box.setWindowTitle(title);
    box.setWindowModality(Qt::ApplicationModal);
    box.setMinimumDuration(0);
    box.setAutoClose(false);
    box.setAutoReset(false);

    QEventLoop loop;
    bool cancelled = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&box, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        loop.quit();
    });
    // A process that has already ended cannot quit this loop through finished, so the loop is
    // skipped and the outcome is Finished.
    if (process.state() != QProcess::NotRunning) {
        box.show();
        loop.exec();
    }
    if (cancelled) {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(-1);
        }
        return RunOutcome::Cancelled;
    }
    return RunOutcome::Finished;
}

bool programExists(const QString& program)
{
    // findExecutable accepts both a path to a file and a bare name searched on the PATH.
    return !program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty();
}

} // namespace platform

#pragma once

#include <QString>
#include <QtGlobal>

namespace platform {

// The progress of a long piece of work, with the user's way to stop it. A
// seam like Prompts: the Qt implementation shows a progress bar with Cancel
// once the work has run for half a second (shorter work shows nothing), and
// tests install their own to cancel or to act while the work waits.
class Progress {
public:
    virtual ~Progress() = default;

    // Work of `total` steps begins; `caption` says what it is.
    virtual void begin(const QString& caption, qint64 total) = 0;
    // `done` of the steps are done. False once the user asked to stop. The
    // event loop may run here: whatever the work acts on may change or go.
    virtual bool advance(qint64 done) = 0;
    virtual void end() = 0;

    static Progress& instance();
    // Installs another implementation (not owned); nullptr restores the Qt one.
    static void install(Progress* progress);
};

// Reports one piece of work to Progress::instance() from construction to destruction.
class ProgressTask {
public:
    ProgressTask(const QString& caption, qint64 total);
    ~ProgressTask();
    ProgressTask(const ProgressTask&) = delete;
    ProgressTask& operator=(const ProgressTask&) = delete;

    bool advance(qint64 done);

private:
    Progress& m_progress;
};

} // namespace platform

/*
 * Implements the Progress seam with a Qt progress dialog and keeps a settable global override.
 * Nested begin/end pairs are counted, and only the outermost piece of work drives the dialog.
 * advance shows the dialog after ShowAfterMs and from then on runs the event loop at most once
 * every EventsEveryMs. ProgressTask ties begin and end to a scope, using whichever Progress
 * instance() returns at its construction.
 */
#include "platform/Progress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

namespace platform {

namespace {

constexpr qint64 ShowAfterMs = 500;
// How often a shown dialog gets its events (Cancel, painting) while the work runs.
constexpr qint64 EventsEveryMs = 50;
// The dialog's scale: done/total is mapped onto 0..Steps.
constexpr int Steps = 1000;

class QtProgress final : public Progress {
public:
    void begin(const QString& caption, qint64 total) override
    {
        // Work begun inside other work reports to the outer bar.
        if (m_depth++ > 0)
            return;
        m_caption = caption;
        // Kept at least 1 so the division in advance never divides by zero.
        m_total = qMax<qint64>(total, 1);
        m_cancelled = false;
        m_started.start();
        m_lastEvents.start();
    }

    bool advance(qint64 done) override
    {
        // Inner work neither moves the bar nor runs events, but still sees a cancel made during
        // the outer work.
        if (m_depth != 1)
            return !m_cancelled;
        if (m_cancelled)
            return false;
        if (!m_dialog && m_started.elapsed() < ShowAfterMs)
            return true;
        if (m_dialog && m_lastEvents.elapsed() < EventsEveryMs)
            return true;
        if (!m_dialog) {
            // Application modal: while the work waits for its events, no
            // window takes the user's keys or clicks.
            m_dialog = new QProgressDialog(m_caption, QStringLiteral("Cancel"), 0, Steps, QApplication::activeWindow());
            m_dialog->setWindowTitle(m_caption);
            m_dialog->setWindowModality(Qt::ApplicationModal);
            m_dialog->setMinimumDuration(0);
            m_dialog->setAutoClose(false);
            m_dialog->setAutoReset(false);
            m_dialog->show();
        }
        // With total 4000 and done 1000, the bar shows 250 of 1000; done outside 0..total is
        // clamped first.
        m_dialog->setValue(int(qBound<qint64>(0, done, m_total) * Steps / m_total));
        QCoreApplication::processEvents();
        m_lastEvents.restart();
        // The QPointer reads null if the dialog was destroyed while events ran, and that counts as
        // cancelled.
        m_cancelled = !m_dialog || m_dialog->wasCanceled();
        return !m_cancelled;
    }

    void end() override
    {
        if (m_depth == 0 || --m_depth > 0)
            return;
        // Deleting null does nothing when the dialog never appeared; the QPointer clears itself,
        // so the next outermost begin builds a fresh dialog.
        delete m_dialog.data();
    }

private:
    int m_depth = 0;
    QString m_caption;
    qint64 m_total = 1;
    bool m_cancelled = false;
    QElapsedTimer m_started;
    QElapsedTimer m_lastEvents;
    QPointer<QProgressDialog> m_dialog;
};

Progress* installedProgress = nullptr;

} // namespace

Progress& Progress::instance()
{
    if (installedProgress)
        return *installedProgress;
    static QtProgress qtProgress;
    return qtProgress;
}

void Progress::install(Progress* progress)
{
    installedProgress = progress;
}

ProgressTask::ProgressTask(const QString& caption, qint64 total) : m_progress(Progress::instance())
{
    m_progress.begin(caption, total);
}

ProgressTask::~ProgressTask()
{
    m_progress.end();
}

bool ProgressTask::advance(qint64 done)
{
    return m_progress.advance(done);
}

} // namespace platform

// Times the local files panel on a folder of 20,000 files: the longest the
// window is held up while the folder is listed and shown (no call may take
// more than 50 ms), the time until the list is complete, and filtering.
// Each view style runs in a process of its own, so each pays the first-use
// costs (type database, icon pictures) a user's first listing pays.
#include "Median.h"

#include "app/ProgramEntry.h"
#include "app/TApplication.h"
#include "app/TMainForm.h"
#include "platform/FolderListing.h"
#include "platform/Registry.h"
#include "preview/FileListModel.h"
#include "preview/LocalFiles.h"
#include "preview/TFileResPanel.h"
#include "program/Subsystems.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QMetaEnum>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

// Notes the event whose handling held the UI thread longest: an event's
// handling ends, at the latest, when the next event starts being handled.
// Beside the clock it notes the processor time and the thread's waits
// (voluntary switches: a lock, a disk) and preemptions (involuntary: a busy
// machine) in that time, so a slow figure can be told from a busy machine.
class LongestEvent : public QObject {
public:
    struct Sample {
        double wall = 0, cpu = 0;
        long waits = 0, preempted = 0;
    };
    static Sample now(const QElapsedTimer& clock)
    {
        timespec cpu{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {clock.nsecsElapsed() / 1e6, double(cpu.tv_sec) * 1e3 + double(cpu.tv_nsec) / 1e6, usage.ru_nvcsw,
                usage.ru_nivcsw};
    }

    LongestEvent() { m_clock.start(); }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        const Sample at = now(m_clock);
        if (m_started && at.wall - m_last.wall > longest.wall) {
            longest = {at.wall - m_last.wall, at.cpu - m_last.cpu, at.waits - m_last.waits,
                       at.preempted - m_last.preempted};
            culprit = m_event;
        }
        m_started = true;
        m_last = at;
        m_event = QString::fromLatin1(QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type())) + QStringLiteral(" to ")
            + QString::fromLatin1(receiver->metaObject()->className()) + QLatin1Char(' ') + receiver->objectName();
        return false;
    }
    Sample longest;
    QString culprit;

private:
    QElapsedTimer m_clock;
    bool m_started = false;
    Sample m_last;
    QString m_event;
};

// The longest gap between ticks of a 2 ms timer while `until` is false: how
// long the window could not answer.
double longestStall(const std::function<bool()>& until, double& total, LongestEvent::Sample& busiest, QString& culprit)
{
    QElapsedTimer clock, sinceTick;
    clock.start();
    sinceTick.start();
    double longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    tick.start(2);
    LongestEvent events;
    qApp->installEventFilter(&events);
    while (!until())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Whatever the last events left to lay out and paint.
    const qint64 settle = clock.elapsed() + 300;
    while (clock.elapsed() < settle)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    qApp->removeEventFilter(&events);
    total = clock.nsecsElapsed() / 1e6 - 300;
    culprit = events.culprit;
    busiest = events.longest;
    return std::max(longest - 2, 0.0);
}

const char* const StyleNames[] = {"large icons", "small icons", "list", "details"};

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        // One process per view style, on one folder made here.
        QTemporaryDir dir;
        const QString folder = dir.filePath("many");
        QDir().mkpath(folder);
        static const char* suffixes[] = {".html", ".htm", ".css", ".js", ".txt", ".png", ".jpg", ".asp", ".java", ".xml"};
        for (int n = 0; n < 20000; ++n) {
            QFile file(folder + QStringLiteral("/file%1%2").arg(n, 5, 10, QLatin1Char('0')).arg(QLatin1String(suffixes[n % 10])));
            file.open(QIODevice::WriteOnly);
        }
        QElapsedTimer timer;
        timer.start();
        const QList<platform::FolderEntry> entries = platform::FolderLister::read(folder);
        std::printf("reading and sorting %d entries (worker thread): %.1f ms\n", int(entries.size()),
                    timer.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        for (int style = 0; style < 4; ++style) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {folder, QString::number(style)});
            child.waitForFinished(-1);
        }
        return 0;
    }
    const QString folder = args.at(1);
    const auto style = TFileResPanel::ViewStyle(args.at(2).toInt());
    const char* name = StyleNames[args.at(2).toInt() & 3];

    registerSubsystems();
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    platform::Registry::instance().setDirectory(dir.filePath("config/tavrel"));
    // No first-run or recent-files dialog waiting for an answer.
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"), QStringLiteral("FirstRun"));
    WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                 QStringLiteral("RecentlyUsed"));

    auto form = startEditor({});
    while (form->FirstActivation)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    LocalFiles* local = LocalFiles::of(*form);

    for (int round = 0; round < 2; ++round) {
        // What the menu command and the choice of the folder do at once, in one event of the window.
        QElapsedTimer command;
        command.start();
        TFileResPanel* panel = local->openPanel();
        panel->setViewStyle(style);
        panel->showFolder(folder);
        const double opening = command.nsecsElapsed() / 1e6;
        double total = 0;
        LongestEvent::Sample busiest;
        QString culprit;
        const double stall = longestStall(
            [&] { return !panel->files()->loading() && panel->files()->rowCount() == 20000; }, total, busiest,
            culprit);
        std::printf("opening the panel on the folder (%s, %s panel): %.1f ms (budget 50 ms)\n", name,
                    round == 0 ? "first" : "second", opening);
        std::printf("listing 20,000 files (%s, %s panel): longest wait of the window %.1f ms (budget 50 ms), "
                    "list complete after %.1f ms\n  longest event %.1f ms, of it %.1f ms on the processor, %ld waits, "
                    "%ld preemptions (%s)\n",
                    name, round == 0 ? "first" : "second", stall, total, busiest.wall, busiest.cpu, busiest.waits,
                    busiest.preempted, qPrintable(culprit));

        std::vector<double> filter, all;
        QElapsedTimer timer;
        for (int run = 0; run < 5; ++run) {
            timer.restart();
            panel->setFilter(0, LocalFiles::filterPatterns().at(0));
            QCoreApplication::processEvents();
            filter.push_back(timer.nsecsElapsed() / 1e6);
            timer.restart();
            panel->setFilter(5, LocalFiles::filterPatterns().at(5));
            QCoreApplication::processEvents();
            all.push_back(timer.nsecsElapsed() / 1e6);
        }
        if (round == 0)
            std::printf("filter to HTML files (%s): %.1f ms, back to all files: %.1f ms (budget 100 ms each)\n", name,
                        median(filter), median(all));
        std::fflush(stdout);
        panel->close();
    }
    form->close();
    return 0;
}

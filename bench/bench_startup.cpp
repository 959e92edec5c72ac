// Times whole starts of the program, from exec until it is idle, beside the
// floor: a bare Qt window holding one QScintilla control, started the same way.
// Each start runs in a fresh process with fresh XDG folders holding a
// returning user's hive, so no first-start dialog waits for an answer.
//
//   bench_startup [RUNS]     (default 7 runs of each start)
//   bench_startup --floor    the floor's window (a child run)
//
// Run it where the program runs, e.g.
//   xvfb-run -a dbus-run-session -- build/bin/bench_startup
//
// Idle: the start of the first 0.3 s in which the process (all its threads)
// ran or waited to run for less than 15 ms in all (on a busy machine a
// process kept off the processor is still working), confirmed by a further
// second as quiet. Peak memory: its VmHWM at the end of that second.
#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <optional>

namespace {

constexpr qint64 QuietNs = 300'000'000;
constexpr qint64 QuietCpuNs = 15'000'000;
constexpr qint64 ConfirmNs = 1'000'000'000;
constexpr qint64 TimeoutNs = 30'000'000'000;
constexpr double BudgetSeconds = 0.2;
constexpr double BudgetMiB = 50;

// Time all threads of a process ran or waited to run, in ns; -1 once it is gone.
qint64 busyNs(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList ids = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (ids.isEmpty())
        return -1;
    qint64 total = 0;
    for (const QString& id : ids) {
        QFile stat(tasks.filePath(id + QStringLiteral("/schedstat")));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> fields = stat.readAll().split(' ');
        total += fields.value(0).toLongLong() + fields.value(1).toLongLong();
    }
    return total;
}

double peakMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

struct Run {
    double idleSeconds = -1; // -1: never idle within the time-out
    double busySeconds = 0; // ran or waited to run
    double peakMiB = 0;
};

const char* const ReturningUserHive =
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_CURRENT_USER\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Editor]\r\n"
    "\"FirstRun\"=\"NO\"\r\n\r\n"
    "[HKEY_CURRENT_USER\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Startup]\r\n"
    "\"RecentlyUsed\"=\"False\"\r\n";

// One start: exec, then sample the processor time every 2 ms until the quiet window.
Run timeStart(const QString& program, const QStringList& arguments, const QByteArray& startupTabs)
{
    QTemporaryDir home;
    QDir(home.path()).mkpath(QStringLiteral("config/tavrel"));
    QFile hive(home.filePath(QStringLiteral("config/tavrel/HKEY_CURRENT_USER.reg")));
    if (!hive.open(QIODevice::WriteOnly))
        qFatal("cannot write the hive");
    hive.write(ReturningUserHive);
    if (!startupTabs.isEmpty())
        hive.write("\"Tabs\"=\"" + startupTabs + "\"\r\n");
    hive.write("\r\n");
    hive.close();

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());

    Run run;
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted())
        qFatal("cannot start %s", qPrintable(program));
    const qint64 pid = process.processId();
    struct Sample {
        qint64 at, cpu;
    };
    QList<Sample> window;
    // A quiet window is only a candidate until a further second stays as
    // quiet: a process waiting for a starved display server looks idle too.
    std::optional<Sample> candidate;
    for (;;) {
        const qint64 busy = busyNs(pid);
        const qint64 now = clock.nsecsElapsed();
        if (busy < 0 || now > TimeoutNs)
            break;
        if (candidate) {
            const qint64 allowed = (now - candidate->at) * QuietCpuNs / QuietNs;
            if (busy - candidate->cpu >= allowed) {
                candidate.reset(); // it woke again
                window.clear();
            } else if (now - candidate->at >= QuietNs + ConfirmNs) {
                run.idleSeconds = double(candidate->at) / 1e9;
                run.busySeconds = double(candidate->cpu) / 1e9;
                run.peakMiB = peakMiB(pid);
                break;
            }
        } else {
            window.append({now, busy});
            // Idle from the oldest sample on when the window is full and quiet;
            // a process that has not started working yet (the loader) is not idle.
            while (window.size() > 1 && now - window.first().at >= QuietNs) {
                if (busy - window.first().cpu < QuietCpuNs && window.first().cpu > QuietCpuNs) {
                    candidate = window.first();
                    break;
                }
                window.removeFirst();
            }
        }
        QThread::usleep(2000);
    }
    ::kill(pid_t(pid), SIGKILL);
    process.waitForFinished();
    return run;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values[values.size() / 2];
}

struct Figures {
    double idle, idleMin, cpu, peak;
    int timeouts;
};

Figures measure(const char* what, const QString& program, const QStringList& arguments, const QByteArray& tabs, int runs)
{
    QList<double> idle, cpu, peak;
    int timeouts = 0;
    timeStart(program, arguments, tabs); // warms the page cache; not counted
    for (int i = 0; i < runs; ++i) {
        const Run run = timeStart(program, arguments, tabs);
        if (run.idleSeconds < 0) {
            ++timeouts;
            continue;
        }
        idle << run.idleSeconds;
        cpu << run.busySeconds;
        peak << run.peakMiB;
    }
    const Figures f{median(idle), idle.isEmpty() ? -1 : *std::min_element(idle.begin(), idle.end()), median(cpu),
                    median(peak), timeouts};
    std::printf("%-42s until idle %.3f s (best %.3f)   busy %.3f s   peak %.1f MiB%s\n", what, f.idle, f.idleMin, f.cpu,
                f.peak, timeouts ? "   (some runs never went idle)" : "");
    std::fflush(stdout);
    return f;
}

void verdict(const char* what, const Figures& f)
{
    std::printf("%-42s %.3f s of %.3f s budget: %s;  %.1f MiB of %.0f MiB: %s\n", what, f.idle, BudgetSeconds,
                f.idle >= 0 && f.idle <= BudgetSeconds ? "ok" : "OVER", f.peak, BudgetMiB,
                f.peak <= BudgetMiB ? "ok" : "OVER");
}

int floorWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QsciScintilla);
    window.resize(696, 509);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--floor") == 0)
        return floorWindow(argc, argv);
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;
    const QString self = QCoreApplication::applicationFilePath();
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/tavrel");
    const QByteArray platform = qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM")
                                : qEnvironmentVariableIsSet("DISPLAY")      ? "xcb on " + qgetenv("DISPLAY")
                                                                              : QByteArray("(none set)");
    std::printf("whole starts, medians of %d runs; platform %s; session bus %s\n", runs, platform.constData(),
                qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") ? "yes" : "none");

    const Figures floor = measure("floor: Qt window with one QScintilla", self, {QStringLiteral("--floor")}, {}, runs);
    const Figures empty = measure("tavrel, no document", program, {}, {}, runs);
    const Figures newDoc = measure("tavrel, new document and browser tab", program, {}, "NewDoc", runs);
    std::printf("\n");
    verdict("no document", empty);
    verdict("new document and browser tab", newDoc);
    std::printf("%-42s no document %+.3f s, %+.1f MiB; new document %+.3f s, %+.1f MiB\n", "above the floor",
                empty.idle - floor.idle, empty.peak - floor.peak, newDoc.idle - floor.idle, newDoc.peak - floor.peak);
    return 0;
}

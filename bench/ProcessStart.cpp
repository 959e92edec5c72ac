#include "ProcessStart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <optional>
#include <QProcessEnvironment>

namespace bench {

namespace {

constexpr qint64 QuietNs = 300'000'000;
constexpr qint64 QuietCpuNs = 15'000'000;
constexpr qint64 ConfirmNs = 1'000'000'000;
constexpr qint64 TimeoutNs = 30'000'000'000;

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

const char* const ReturningUserHive =
    "Windows Registry Editor Version 5.00\r\n\r\n"
    "[HKEY_CURRENT_USER\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Editor]\r\n"
    "\"FirstRun\"=\"NO\"\r\n\r\n"
    "[HKEY_CURRENT_USER\\Software\\Halvorin\\Tavrel Edit\\Configuration\\Startup]\r\n"
    "\"RecentlyUsed\"=\"False\"\r\n";

} // namespace

// Samples the time the process ran or waited every 2 ms until the quiet window.
StartRun timeStart(const QString& program, const QStringList& arguments, const QByteArray& startupTabs)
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

    StartRun run;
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

} // namespace bench

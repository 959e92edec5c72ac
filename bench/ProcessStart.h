#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace bench {

struct StartRun {
    double idleSeconds = -1; // -1: never idle within the time-out
    double busySeconds = 0;  // ran or waited to run until idle
    double peakMiB = 0;
};

// Starts `program` in fresh XDG folders holding a returning user's hive (with
// "Startup" / "Tabs" set to `startupTabs` when given) and times it from exec
// until idle: the start of the first 0.3 s in which the process ran or waited
// to run less than 15 ms in all (on a busy machine a process kept off the
// processor is still working), confirmed by a further second as quiet, so a
// wait for a starved display server does not count. Peak memory: its VmHWM at
// the end of that second. The process is killed then.
StartRun timeStart(const QString& program, const QStringList& arguments, const QByteArray& startupTabs = {});

} // namespace bench

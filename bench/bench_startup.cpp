// Times a start on an empty registry: from creating the application's main
// window (behind its splash) until it is shown and its first activation ran.
#include "app/ProgramEntry.h"
#include "app/TApplication.h"
#include "app/TMainForm.h"
#include "platform/Registry.h"
#include "program/Subsystems.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <QEventLoop>

int main(int argc, char** argv)
{
    QElapsedTimer total;
    total.start();
    TApplication app(argc, argv);
    registerSubsystems();
    const qint64 appNs = total.nsecsElapsed();

    const int runs = 5;
    qint64 best = -1, sum = 0;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        platform::Registry::instance().setDirectory(dir.filePath("config/tavrel"));

        QElapsedTimer timer;
        timer.start();
        auto form = startEditor({});
        while (form->FirstActivation)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        const qint64 ns = timer.nsecsElapsed();
        sum += ns;
        if (best < 0 || ns < best)
            best = ns;
        std::printf("run %d: %.1f ms%s\n", run + 1, ns / 1e6, run == 0 ? " (first, cold caches)" : "");
        form->close();
    }
    std::printf("application object: %.1f ms\n", appNs / 1e6);
    std::printf("start-up until first activation: best %.1f ms, mean %.1f ms over %d runs\n", best / 1e6,
                sum / 1e6 / runs, runs);
    return 0;
}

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
// Idle and peak memory as bench::timeStart (ProcessStart.h) measures them.
#include "ProcessStart.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QMainWindow>

#include <algorithm>
#include <cstdio>
#include <QEventLoop>

namespace {

constexpr double BudgetSeconds = 0.2;
constexpr double BudgetMiB = 50;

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
    bench::timeStart(program, arguments, tabs); // warms the page cache; not counted
    for (int i = 0; i < runs; ++i) {
        const bench::StartRun run = bench::timeStart(program, arguments, tabs);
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

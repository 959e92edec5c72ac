// Times the local files panel on a folder of 20,000 files: the longest the
// window is held up while the folder is listed and shown (no call may take
// more than 50 ms), the time until the list is complete, and filtering.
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
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

// The longest gap between ticks of a 2 ms timer while `until` is false: how
// long the window could not answer.
double longestStall(const std::function<bool()>& until, double& total)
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
    while (!until())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    // Whatever the last events left to lay out.
    const qint64 settle = clock.elapsed() + 300;
    while (clock.elapsed() < settle)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    total = clock.nsecsElapsed() / 1e6 - 300;
    return std::max(longest - 2, 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    registerSubsystems();
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    platform::Registry::instance().setDirectory(dir.filePath("config/tavrel"));
    // No first-run or recent-files dialog waiting for an answer.
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"), QStringLiteral("FirstRun"));
    WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                 QStringLiteral("RecentlyUsed"));

    const QString folder = dir.filePath("many");
    QDir().mkpath(folder);
    static const char* suffixes[] = {".html", ".htm", ".css", ".js", ".txt", ".png", ".jpg", ".asp", ".java", ".xml"};
    for (int n = 0; n < 20000; ++n) {
        QFile file(folder + QStringLiteral("/file%1%2").arg(n, 5, 10, QLatin1Char('0')).arg(QLatin1String(suffixes[n % 10])));
        file.open(QIODevice::WriteOnly);
    }

    auto form = startEditor({});
    while (form->FirstActivation)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    LocalFiles* local = LocalFiles::of(*form);

    QElapsedTimer timer;
    timer.start();
    const QList<platform::FolderEntry> entries = platform::FolderLister::read(folder);
    std::printf("reading and sorting 20,000 entries (worker thread): %.1f ms\n", timer.nsecsElapsed() / 1e6);

    for (const auto style : {TFileResPanel::ViewStyle::Details, TFileResPanel::ViewStyle::LargeIcons, TFileResPanel::ViewStyle::Details}) {
        TFileResPanel* panel = local->openPanel();
        panel->setViewStyle(style);
        double total = 0;
        panel->showFolder(folder);
        const double stall = longestStall([&] { return !panel->files()->loading() && panel->files()->rowCount() == 20000; },
                                          total);
        const char* name = style == TFileResPanel::ViewStyle::Details ? "details" : "large icons";
        std::printf("listing 20,000 files (%s): longest wait of the window %.1f ms (budget 50 ms), list complete after %.1f ms\n",
                    name, stall, total);

        std::vector<double> filter, all;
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
        std::printf("filter to HTML files (%s): %.1f ms, back to all files: %.1f ms (budget 100 ms each)\n", name,
                    median(filter), median(all));
        panel->close();
    }
    form->close();
    return 0;
}

// Times the Configure dialog on a registry of realistic size: opening it (every
// page loaded, the dialog shown) and OK writing every page.
#include "Median.h"
#include "options/Options.h"
#include "options/TConfigureScr.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

// Writes every value through the registry singleton, so it must run after main has pointed the
// registry at the temporary folder. The dialog then has browsers, file types, 60 auto-correct
// pairs and a font name to load.
void fillRegistry()
{
    auto& registry = platform::Registry::instance();
    const QString browsers = ConfigurationKey + QStringLiteral("\\Browsers");
    registry.writeValue(platform::RegistryRoot::CurrentUser, browsers, "Microsoft Internet Explorer", "Internal Browser");
    registry.writeValue(platform::RegistryRoot::CurrentUser, browsers, "/usr/bin/firefox", "Mozilla Firefox");
    registry.writeValue(platform::RegistryRoot::CurrentUser, browsers, "/usr/bin/chromium", "Chromium");
    WriteSettingList(ConfigurationKey, QStringLiteral("FileTypes"), 0,
                     {"*.html", "*.htm", "*.shtml", "*.shtm", "*.asp", "*.java", "*.js", "*.txt", "*.*"});
    const QString autoCorrect = ConfigurationKey + QStringLiteral("\\AutoCorrect");
    // Adds 60 pairs, from word0 → "replacement 0" up to word59 → "replacement 59".
    for (int i = 0; i < 60; ++i)
        registry.writeValue(platform::RegistryRoot::CurrentUser, autoCorrect, QStringLiteral("word%1").arg(i),
                            QStringLiteral("replacement %1").arg(i));
    WriteSetting(ConfigurationKey, QStringLiteral("Appearance"), SettingKind::String, QStringLiteral("Courier New"),
                 QStringLiteral("FontName"));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // Pointing the registry at the temporary folder before fillRegistry keeps both the filled
    // values and the writes made by OK inside that folder. QTemporaryDir removes the folder when
    // it is destroyed.
    platform::Registry::instance().setDirectory(dir.path());
    fillRegistry();

    // Each of the seven runs builds a new dialog and deletes it. The first run also carries
    // first-time costs, which is why both the median and the first figure are printed.
    const int runs = 7;
    std::vector<double> open, ok;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto* dialog = new TConfigureScr(nullptr, configureSources());
        dialog->show();
        // Handles the events that show() queued (layout, the first paint) while the timer still
        // runs, so they count toward opening.
        QCoreApplication::processEvents();
        open.push_back(timer.nsecsElapsed() / 1e6);

        timer.restart();
        // The OK figure starts after the restart, so it covers only writing the pages.
        dialog->OKBtnClick();
        ok.push_back(timer.nsecsElapsed() / 1e6);
        delete dialog;
    }
    // The budgets are only printed; the exit code does not depend on them.
    std::printf("Configure dialog open (pages loaded, shown): median %.1f ms, first %.1f ms (budget 300 ms)\n",
                median(open), open.front());
    std::printf("OK writing all pages:                         median %.1f ms, first %.1f ms (budget 200 ms)\n",
                median(ok), ok.front());
    return 0;
}

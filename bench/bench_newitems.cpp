// Prints how long the New dialog takes to appear, until its first preview is
// on the screen (as rich text while the browser starts), and until the
// browser has drawn it when an entry is chosen as soon as the dialog is drawn
// (the web engine started by that preview in the first run, and already
// running in the later ones), beside the budgets; then the browser's time
// from the choice when the user took a moment to choose.
#include "app/Extensions.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"
#include "wizards/NewItems.h"
#include "wizards/TNewItems.h"

#include "Median.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

struct Figures {
    double shown = 0;   // ms until first drawn
    double seen = 0;    // ms until a first preview is on the screen (rich text or the browser's)
    double preview = 0; // ms until the browser has drawn the first preview
};

void pause(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

void waitFor(const bool& flag)
{
    QElapsedTimer limit;
    limit.start();
    while (!flag) {
        if (limit.elapsed() > 120000)
            qFatal("the New dialog did not get there");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
}

// Opens the dialog and chooses an entry once it is drawn, or `lookMs` later
// (a user reading the lists); the preview time counts from the choice then.
Figures openAndPreview(TMainForm& form, int lookMs = 0)
{
    Figures f;
    QElapsedTimer timer;
    timer.start();
    TNewItems dialog(form);
    bool painted = false, seen = false, loaded = false;
    QObject::connect(&dialog, &TNewItems::firstPainted, [&] { painted = true; });
    QObject::connect(&dialog, &TNewItems::previewShown, [&] {
        if (!seen)
            f.seen = double(timer.nsecsElapsed()) / 1e6;
        seen = true;
    });
    QObject::connect(&dialog, &TNewItems::previewLoaded, [&] { loaded = true; });
    dialog.show();
    waitFor(painted);
    f.shown = double(timer.elapsed());
    if (lookMs > 0) {
        pause(lookMs);
        timer.restart();
    }
    dialog.selectEntry(QStringLiteral("Clock"));
    waitFor(loaded);
    f.preview = double(timer.nsecsElapsed()) / 1e6;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QTemporaryDir dir;
    platform::Registry::instance().setDirectory(dir.filePath(QStringLiteral("registry")));
    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                 QStringLiteral("FirstRun"));
    WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                 QStringLiteral("RecentlyUsed"));
    addExtension(&installNewItems);
    auto form = startEditor({});
    form->show();
    while (form->FirstActivation)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    form->TemplatesDir = dir.filePath(QStringLiteral("Templates"));

    QTextStream out(stdout);
    const Figures cold = openAndPreview(*form);
    out << "New dialog shown (first time): " << cold.shown << " ms (budget 150 ms)\n";
    out << "first preview shown (rich text while the web engine starts): " << cold.seen << " ms (budget 500 ms)\n";
    out << "first preview drawn by the browser (starts the web engine): " << cold.preview << " ms\n";
    std::vector<double> shown, seen, preview;
    for (int i = 0; i < 7; ++i) {
        const Figures warm = openAndPreview(*form);
        shown.push_back(warm.shown);
        seen.push_back(warm.seen);
        preview.push_back(warm.preview);
    }
    out << "New dialog shown: " << median(shown) << " ms (median of 7; budget 150 ms)\n";
    out << "first preview shown, web engine running: " << median(seen) << " ms (median of 7; budget 500 ms)\n";
    out << "first preview drawn by the browser, web engine running: " << median(preview) << " ms (median of 7)\n";
    std::vector<double> chosen;
    for (int i = 0; i < 7; ++i)
        chosen.push_back(openAndPreview(*form, 1500).preview);
    out << "preview drawn by the browser after choosing an entry, dialog open 1.5 s: " << median(chosen)
        << " ms (median of 7)\n";
    out.flush();
    form->close();
    return 0;
}

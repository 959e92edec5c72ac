// Times the 300 ms command refresh with the whole text selected, in a small
// and in a large document: its cost must not grow with the document.
#include "app/DocumentTab.h"
#include "app/ProgramEntry.h"
#include "app/TApplication.h"
#include "app/TMainForm.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "program/Subsystems.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <QEventLoop>

namespace {

double refreshMicroseconds(TMainForm& form, int lines)
{
    form.CreateNewTab(true);
    platform::TSyntaxMemo* memo = form.activeEditor();
    QString text;
    const QString line = QStringLiteral("<P>A line of some length for the refresh to ignore, with <B>tags</B>.</P>\n");
    // Reserving line.size() * lines up front avoids regrowing the string. With the 74-character
    // line and 150000 lines, that is about 11.1 million characters.
    text.reserve(line.size() * lines);
    for (int i = 0; i < lines; ++i)
        text += line;
    memo->Lines().setText(text);
    // The refresh is timed with everything selected, so a cost that scaled with the selection
    // would show up in the large document.
    memo->SelectAll();

    const int runs = 200;
    QElapsedTimer timer;
    timer.start();
    // EditorTimerTimer is called directly 200 times, and the total is divided by 200 to give
    // microseconds per call.
    for (int i = 0; i < runs; ++i)
        form.EditorTimerTimer();
    const double us = timer.nsecsElapsed() / 1e3 / runs;
    // Marking the document clean lets form->close() end without asking to save. Both tabs stay
    // open until then.
    form.activeDocument()->setClean(true);
    return us;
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

    auto form = startEditor({});
    while (form->FirstActivation)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);

    const double small = refreshMicroseconds(*form, 100);
    // The second call adds a new tab to the same form, so both measurements share one editor
    // window.
    const double large = refreshMicroseconds(*form, 150000);
    std::printf("command refresh, all selected, 100 lines: %.1f us\n", small);
    std::printf("command refresh, all selected, 150000 lines (about 11 MB): %.1f us\n", large);
    std::printf("budget: under 1000 us each, and the large document no more than twice the small (%.1fx)\n",
                large / small);
    form->close();
    return 0;
}

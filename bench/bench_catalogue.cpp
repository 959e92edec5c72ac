// Times the tag catalogue: from Ctrl+Space in a document of 2000 lines until
// the list is shown with its row preselected, and the direct replacement of a
// typed name. Budget: 50 ms to open.
#include "app/DocumentTab.h"
#include "app/ProgramEntry.h"
#include "app/TApplication.h"
#include "app/TMainForm.h"
#include "editing/CataloguePopup.h"
#include "platform/Registry.h"
#include "platform/TSyntaxMemo.h"
#include "program/Subsystems.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <QEventLoop>

namespace {

void pressHotKey(QWidget* editor)
{
    // sendEvent delivers the event synchronously, so the editor has handled both press and release
    // before this returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(editor, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::ControlModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(editor, &release);
}

} // namespace

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    registerSubsystems();
    QTemporaryDir dir;
    // The settings go to a temporary folder, so the run does not read or change the user's own.
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    platform::Registry::instance().setDirectory(dir.filePath("config/tavrel"));
    // No Recently Used Files dialog waiting at first activation.
    WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                 QStringLiteral("RecentlyUsed"));

    auto form = startEditor({});
    // Waits, 5 ms at a time, until the form's first activation has finished, before a tab is
    // added.
    while (form->FirstActivation)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    form->CreateNewTab(true);
    platform::TSyntaxMemo* memo = form->activeEditor();
    QString text;
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("<P>A line of the page, number %1</P>\n").arg(i);
    // The last line has no newline. With the caret at the end of the text, "tab" is the name being
    // typed, so the row whose second column reads "table" is the expected preselection.
    text += QStringLiteral("<TD>tab");
    memo->Lines().setText(text);
    QWidget* editor = memo->editor();

    const int runs = 30;
    std::vector<double> opens;
    for (int run = 0; run < runs; ++run) {
        // The caret is put back at the end of the text on every run, because closing the popup may
        // have moved it.
        memo->SetSelection(int(text.size()), int(text.size()));
        QElapsedTimer timer;
        timer.start();
        pressHotKey(editor);
        auto* popup = qobject_cast<CataloguePopup*>(QApplication::activePopupWidget());
        // The popup may appear only after queued events have run, so the loop polls the active
        // popup until it is visible.
        while (!popup || !popup->isVisible()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            popup = qobject_cast<CataloguePopup*>(QApplication::activePopupWidget());
        }
        QCoreApplication::processEvents(); // first paint
        opens.push_back(timer.nsecsElapsed() / 1e6);
        if (!popup->list()->currentItem() || popup->list()->currentItem()->text(1) != QLatin1String("table"))
            std::printf("unexpected preselection\n");
        // Closing the popup and processing events before the next run ensures that the next
        // Ctrl+Space opens a fresh list.
        popup->close();
        QCoreApplication::processEvents();
    }

    std::vector<double> direct;
    for (int run = 0; run < runs; ++run) {
        // The text is reset on every run, which undoes the previous replacement. The typed name is
        // then " Paragraph" at the caret.
        memo->Lines().setText(text + QStringLiteral(" Paragraph"));
        const int end = int(memo->Lines().text().size());
        memo->SetSelection(end, end);
        QElapsedTimer timer;
        timer.start();
        pressHotKey(editor);
        // Only the synchronous handling inside sendEvent is timed here. Nothing that is queued
        // afterwards is counted.
        direct.push_back(timer.nsecsElapsed() / 1e6);
    }

    auto report = [](const char* what, std::vector<double> v) {
        std::sort(v.begin(), v.end());
        // With 30 runs, the median is element 15 of the sorted list, the upper of the two middle
        // values.
        std::printf("%s: median %.2f ms, worst %.2f ms over %zu runs (budget 50 ms)\n", what, v[v.size() / 2],
                    v.back(), v.size());
    };
    report("catalogue list open", opens);
    report("typed name replaced", direct);
    for (int i = 0; i < form->PageControl1->count(); ++i) {
        // documentAt returns null for the browser tab. Marking every document clean lets close()
        // go ahead without asking to save.
        if (DocumentTab* doc = form->documentAt(i)) // not the browser tab
            doc->setClean(true);
    }
    form->close();
    return 0;
}

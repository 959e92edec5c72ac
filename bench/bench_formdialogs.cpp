// Times the form element dialogs and the style sheet editor from their
// command to their first paint (the first opening of the run, which for the
// style sheet editor includes reading the font list, and later ones), and the
// sheet file reader. The main window is drawn first, as it is by the time a
// user can give a command: the first text drawn in a process (the font
// database read, the first font loaded) is the program's start-up, not the
// first dialog's.
#include "DialogTiming.h"
#include "app/ProgramEntry.h"
#include "app/TMainForm.h"
#include "Median.h"
#include "dialogs/FieldHistory.h"
#include "dialogs/SheetFile.h"
#include "dialogs/SheetFolder.h"
#include "dialogs/TCheckBoxDlg.h"
#include "dialogs/TCreateFormDlg.h"
#include "dialogs/TFormOptionsDlg.h"
#include "dialogs/THiddenFieldDlg.h"
#include "dialogs/TInputFormDlg.h"
#include "dialogs/TPasswordDlg.h"
#include "dialogs/TResetButtonDlg.h"
#include "dialogs/TSelectFormsDlg.h"
#include "dialogs/TStyleSheetDlg.h"
#include "dialogs/TSubmitButtonDlg.h"
#include "dialogs/TTextAreaDlg.h"
#include "platform/AtomicFile.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    platform::Registry::instance().setDirectory(dir.path());
    qputenv("XDG_DATA_HOME", dir.path().toUtf8());
    QStringList actions;
    for (int i = 0; i < 40; ++i)
        actions.append(QStringLiteral("https://www.example%1.org/cgi-bin/form.cgi").arg(i));
    FieldHistory::write(QStringLiteral("Combos\\Form"), QStringLiteral("Action"), actions);
    // A user with a folder of sheets.
    QDir().mkpath(SheetFolder::userFolder());
    SheetRecord record;
    record.size = {QStringLiteral("12"), 2};
    record.fontName = QStringLiteral("serif");
    for (int i = 0; i < 60; ++i)
        platform::writeFileAtomically(SheetFolder::userFolder() + QStringLiteral("/Sheet%1.CSS").arg(i),
                                      SheetFile::format(record));

    WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                 QStringLiteral("FirstRun"));
    WriteSetting(ConfigurationKey, QStringLiteral("Startup"), SettingKind::String, QStringLiteral("False"),
                 QStringLiteral("RecentlyUsed"));
    QElapsedTimer started;
    started.start();
    auto form = startEditor({});
    form->show();
    while (form->FirstActivation)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("Main window drawn:     %6.1f ms\n", started.nsecsElapsed() / 1e6);

    // The style sheet editor first, so its first figure holds the font list's first reading.
    timeDialog<TStyleSheetDlg>("Style Sheets");
    timeDialog<TCreateFormDlg>("Create Form");
    timeDialog<TInputFormDlg>("Input Form");
    timeDialog<THiddenFieldDlg>("Form - Hidden Field");
    timeDialog<TPasswordDlg>("Form - Password");
    timeDialog<TFormOptionsDlg>("Form Options");
    timeDialog<TCheckBoxDlg>("Form - CheckBox");
    timeDialog<TSelectFormsDlg>("Select Forms");
    timeDialog<TTextAreaDlg>("Text Area");
    timeDialog<TResetButtonDlg>("Form - Reset Button");
    timeDialog<TSubmitButtonDlg>("Form - Submit Button");

    const QByteArray bytes = SheetFile::format(record);
    std::vector<double> runs;
    for (int r = 0; r < 7; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 1000; ++i)
            if (!SheetFile::parse(bytes).record)
                return 1;
        runs.push_back(timer.nsecsElapsed() / 1e6 / 1000);
    }
    std::printf("Sheet file read:       median %8.4f ms a file (budget 1 ms)\n", median(runs));
    form->close();
    return 0;
}

#pragma once
// Shared by the file command, recent file and auto-save tests: a started main
// window with the file subsystems installed and a scripted user.

#include "app/AutoSave.h"
#include "app/DocumentTab.h"
#include "app/Extensions.h"
#include "app/FileCommands.h"
#include "app/ProgramEntry.h"
#include "app/RecentFiles.h"
#include "app/SoundEvents.h"
#include "app/TMainForm.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"
#include "support/ModalDialogs.h"
#include "support/TestEnvironment.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

inline void installFileSubsystems()
{
    clearExtensions();
    addExtension(&installRecentFiles);
    addExtension(&installFileCommands);
    addExtension(&installAutoSave);
    addExtension(&installSoundEvents);
}

inline void setConfig(const QString& section, const QString& name, const QString& value)
{
    WriteSetting(ConfigurationKey, section, SettingKind::String, value, name);
}

inline QString config(const QString& section, const QString& name)
{
    return ReadSetting(ConfigurationKey, section, SettingKind::String, QStringLiteral("<missing>"), name);
}

// A window past its first activation; the start-up dialog of recent files is off
// unless the test stored another choice.
inline std::unique_ptr<TMainForm> startForm(const QStringList& arguments = {})
{
    if (config("Editor", "FirstRun") == QLatin1String("<missing>"))
        setConfig("Editor", "FirstRun", "NO");
    if (config("Startup", "RecentlyUsed") == QLatin1String("<missing>"))
        setConfig("Startup", "RecentlyUsed", "False");
    auto form = startEditor(arguments);
    [&] { QTRY_VERIFY_WITH_TIMEOUT(!form->FirstActivation, 10000); }();
    return form;
}

// Runs a command as the user would once the command state caught up.
inline void run(TMainForm& form, Cmd cmd)
{
    form.UpdateMainMenu();
    form.EditorTimerTimer();
    QAction* action = form.commands().action(cmd);
    QVERIFY2(action->isEnabled(), action->objectName().toUtf8().constData());
    action->trigger();
}

inline QString tabText(TMainForm& form, int index)
{
    return form.PageControl1->tabText(index);
}

// Types text into the active document as a user would (which clears its Clean mark).
inline void typeInto(TMainForm& form, const QString& text)
{
    platform::TSyntaxMemo* memo = form.activeEditor();
    QTest::keyClicks(memo->editor(), text);
}

/*
 * Wires the Options menu into the main form and carries the settings that the Configure dialog
 * writes back into the running window. installOptions binds the two menu commands to modal dialogs
 * and registers one hook handler. That handler restores and saves toolbar positions, reopens the
 * last document on activation and re-reads the tray and HTML settings after the dialog writes.
 * configureSources gathers the fonts, spelling dictionaries and templates folder that the dialog
 * lists. applyChangedSwitches acts only on General switches whose value differs from what was
 * loaded.
 */
#include "options/Options.h"

#include "app/DocumentTab.h"
#include "app/EditorSettings.h"
#include "app/ExceptionHandler.h"
#include "app/Icons.h"
#include "app/RecentFiles.h"
#include "app/TMainForm.h"
#include "editing/SpellLanguages.h"
#include "options/TConfigureScr.h"
#include "options/TCustomTavrel.h"
#include "options/ToolbarPositions.h"
#include "platform/AtomicFile.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"
#include "platform/TrayIcon.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTabWidget>
#include <QToolBar>

namespace {

void openConfigure(TMainForm& form)
{
    // The dialog loads every page in its constructor, so the sources are gathered fresh each time
    // the menu opens it.
    TConfigureScr dialog(&form, configureSources());
    dialog.exec();
}

void openCustomise(TMainForm& form)
{
    TCustomTavrel dialog(&form);
    // Menu pictures change only on OK; Cancel leaves the commands as they were.
    if (dialog.exec() == QDialog::Accepted)
        showMenuPictures(form.commands(), dialog.MenuPicturesCheck->isChecked());
}

// What the running window takes from the settings the dialog wrote.
void configurationWritten(TMainForm& form)
{
    // SettingTrue is also the default, so a missing SysTray value keeps the tray icon active.
    const QString tray = readConfig(QStringLiteral("Editor"), QStringLiteral("SysTray"), SettingTrue);
    form.TrayIcon->setActive(tray == SettingTrue);
    // HTML 4 tags are on when either the UseHTML value or the HTML4 value in the Editor section
    // reads true.
    form.UseHtml4Tags = ReadSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::Boolean, QString(),
                                    QStringLiteral("UseHTML"))
            == SettingTrue
        || storedSetting(ConfigurationKey, QStringLiteral("Editor"), QStringLiteral("HTML4")) == SettingTrue;
}

// "Open last document at startup", once the user switched it on (the box
// shows on before any choice): the most recent file comes back, into the
// start-up document when that is still empty.
void openLastDocument(TMainForm& form)
{
    // Both values must read true: the general "Open Last Doc" value, and the
    // Startup/OpenLastDocument value, which applyChangedSwitches writes only once the user changes
    // the box.
    if (storedSetting(ConfigurationKey, QString(), QStringLiteral("Open Last Doc")) != SettingTrue
        || storedSetting(ConfigurationKey, OpenLastDocumentSection, OpenLastDocumentValue) != SettingTrue)
        return;
    // value(0) gives an empty string when the recent list is empty, and that returns just below.
    const QString last = storedRecentFiles().value(0);
    if (last.isEmpty() || !platform::fileExists(last))
        return;
    // A tab already titled with the file's display name counts as the file being open, so the same
    // file is not opened twice.
    for (int i = 0; i < form.PageControl1->count(); ++i)
        if (form.PageControl1->tabText(i) == platform::displayFileName(last))
            return;
    form.openOutsideFile(last);
}

} // namespace

ConfigureSources configureSources()
{
    ConfigureSources sources;
    sources.fonts = QFontDatabase::families();
    // Both lists are appended in step, so index i in spellLanguages names the dictionary file at
    // index i.
    for (const SpellLanguage& language : installedSpellLanguages()) {
        sources.spellLanguages << language.name;
        sources.spellDictionaryFiles << language.dictionaryFile;
    }
    sources.mainDictionaryList = mainDictionaryList();
    sources.programTemplates = platform::paths::defaultTemplatesDir();
    // The lambda is stored and called later by the Appearance loader, mapping a font name through
    // installedFontFamily.
    sources.shownFont = [](const QString& name) { return installedFontFamily(name); };
    return sources;
}

QString autostartFile()
{
    return platform::paths::configHome() + QStringLiteral("/autostart/tavrel-edit.desktop");
}

QString autostartEntry(const QString& program)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tavrel Edit Professional\n"
                          "Exec=")
        + desktopExecArgument(program)
        + QStringLiteral("\n"
                         "Icon=tavrel-edit\n"
                         "X-GNOME-Autostart-enabled=true\n");
}

void applyAutostart(bool on)
{
    if (on) {
        // The autostart folder may not exist yet; mkpath creates it and any parents before the
        // atomic write.
        QDir().mkpath(QFileInfo(autostartFile()).absolutePath());
        platform::writeFileAtomically(autostartFile(), autostartEntry(platform::paths::programPath()).toUtf8());
    } else {
        platform::removeFile(autostartFile());
    }
}

void applyChangedSwitches(const GeneralPage& loaded, const GeneralPage& confirmed)
{
    // Example: loaded off and confirmed on writes the entry; loaded on and confirmed on does
    // nothing, even if the file has since gone.
    if (confirmed.winStartup != loaded.winStartup)
        applyAutostart(confirmed.winStartup);
    if (confirmed.openLastDoc != loaded.openLastDoc)
        WriteSetting(ConfigurationKey, OpenLastDocumentSection, SettingKind::String,
                     confirmed.openLastDoc ? SettingTrue : SettingFalse, OpenLastDocumentValue);
}

void installOptions(TMainForm& form)
{
    MainCommands& c = form.commands();
    // The command lambdas capture the form by reference, so they rely on the form outliving its
    // command bindings.
    c.bind(Cmd::OptConfigure, [&form] { openConfigure(form); });
    c.bind(Cmd::OptCustomise, [&form] { openCustomise(form); });

    // One handler serves every hook point, and the switch picks the work for each.
    form.onHook(&form, [&form](Hook point) {
        switch (point) {
        case Hook::StartupToolbarPositions:
            // Each toolbar starts tracking its last dock before the saved positions are restored
            // onto it.
            for (QToolBar* bar : form.toolbars().all())
                trackLastDock(form, bar);
            restoreToolbarPositions(form, form.toolbars().all(), ToolbarsKey);
            break;
        case Hook::ShutdownToolbarPositions:
            saveToolbarPositions(form, form.toolbars().all(), ToolbarsKey);
            break;
        case Hook::ActivationRecentLists:
            openLastDocument(form);
            break;
        case Hook::ConfigurationWritten:
            configurationWritten(form);
            break;
        // Any other hook point is ignored here.
        default:
            break;
        }
    });
}

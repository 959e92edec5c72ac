/*
 * Keeps the recent-file list in the settings store, one stored path per numbered slot under the
 * "RecentFiles" section, and mirrors it in the form's Used Files submenu and in the drop-down of
 * the Open toolbar button; a second drop-down on the Open-from-Internet button lists the stored
 * web addresses. installRecentFiles makes one RecentFiles child of the form and drives it from the
 * form's hooks. ActivationUsedFiles builds the submenu, ActivationRecentLists fills both
 * drop-downs, and ActivationRecentFiles may show the TRecentFiles dialog. After that,
 * AddFilesToRecentFileMenu stores each new path and appends it to both menus, clearMenu empties
 * the stored section and the drop-down's file entries, and every file entry opens through
 * openRecentFile.
 */
#include "app/RecentFiles.h"

#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "app/TRecentFiles.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Prompts.h"
#include "platform/TSyntaxMemo.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using platform::Prompts;

namespace {

const QString RecentSection = QStringLiteral("RecentFiles");

// The Used Files switch is on only when the "Editor" / "RUFM" value equals SettingTrue, so a
// missing or other value counts as off.
bool usedFilesOn()
{
    return ReadSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::Boolean, QString(),
                       QStringLiteral("RUFM"))
        == SettingTrue;
}

// Hangs the drop-down on the editor toolbar's button for `cmd`; if that action's widget is not a
// QToolButton, no menu is attached.
void attachToButton(TMainForm& form, Cmd cmd, QMenu* menu)
{
    if (auto* button = qobject_cast<QToolButton*>(form.toolbars().editor->widgetForAction(form.commands().action(cmd))))
        button->setMenu(menu);
}

} // namespace

// Walks slots from 1 while stored slots remain and, with the limit on, no further than `limit`; an
// exact match reports that slot as listed. Otherwise it returns the slot just past the walk: 3
// stored and limit 9 give slot 4, 12 stored and limit 9 give slot 10, and with the limit off it
// gives stored.size() + 1. A match beyond the limit is not seen.
RecentSlot recentFileSlot(const QStringList& stored, const QString& path, bool limitOn, int limit)
{
    int n = 1;
    while (n <= stored.size() && (!limitOn || n <= limit)) {
        if (stored.at(n - 1) == path)
            return {true, n};
        ++n;
    }
    return {false, n};
}

// The Open drop-down is laid out as Browse, Clear, a separator, the file entries, m_filesEnd and
// the Used Files switch. The web drop-down holds Open Internet document and a separator, with the
// addresses following them. The form owns both menus.
RecentFiles::RecentFiles(TMainForm& form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("RecentFiles"));

    m_openMenu = new QMenu(&form);
    m_openMenu->setObjectName(QStringLiteral("OpenfileMenu"));
    QAction* browse = m_openMenu->addAction(QStringLiteral("&Browse Existing Files..."));
    browse->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    browse->setShortcutContext(Qt::WidgetShortcut); // Ctrl+O of the window is the Open command itself
    browse->setStatusTip(QStringLiteral("Browse drives to locate an existing file"));
    connect(browse, &QAction::triggered, this, [this] { m_form.commands().action(Cmd::FileOpen)->trigger(); });
    m_openMenu->setDefaultAction(browse);
    m_clear = m_openMenu->addAction(QStringLiteral("&Clear menu"));
    m_clear->setStatusTip(QStringLiteral("Clears all files listed below"));
    // Clear stays disabled until a stored file is shown or added.
    m_clear->setEnabled(false);
    connect(m_clear, &QAction::triggered, this, &RecentFiles::clearMenu);
    m_openMenu->addSeparator();
    // File entries and the placeholder are inserted before this separator, so they always sit
    // between the two separators.
    m_filesEnd = m_openMenu->addSeparator();
    m_usedFilesSwitch = m_openMenu->addAction(QStringLiteral("List in the File &Menu"));
    m_usedFilesSwitch->setStatusTip(QStringLiteral("Show these files in the Used Files menu of the File menu"));
    m_usedFilesSwitch->setCheckable(true);
    // updateUsedFilesEnabled blocks this signal while it syncs the check mark, so only a user
    // toggle writes the setting.
    connect(m_usedFilesSwitch, &QAction::toggled, this, [this](bool on) {
        WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::Boolean, on ? SettingTrue : SettingFalse,
                     QStringLiteral("RUFM"));
        updateUsedFilesEnabled();
    });

    m_webMenu = new QMenu(&form);
    m_webMenu->setObjectName(QStringLiteral("OpenWebDocs"));
    QAction* openWeb = m_webMenu->addAction(QStringLiteral("&Open Internet document"));
    openWeb->setStatusTip(QStringLiteral("Open a file from the Internet"));
    connect(openWeb, &QAction::triggered, this, [this] { m_form.commands().action(Cmd::FileOpenNet)->trigger(); });
    m_webMenu->addSeparator();

    attachToButton(form, Cmd::BtnOpen, m_openMenu);
    attachToButton(form, Cmd::BtnOpenNet, m_webMenu);
}

// Finds the instance that installRecentFiles parented to the form, by object name among direct
// children; null when none was installed.
RecentFiles* RecentFiles::of(TMainForm& form)
{
    return form.findChild<RecentFiles*>(QStringLiteral("RecentFiles"), Qt::FindDirectChildrenOnly);
}

// Slots are read from slot 1 in order, and each stored name is turned back into a file name.
QStringList storedRecentFiles()
{
    QStringList files = ReadSettingList(ConfigurationKey, RecentSection, 1);
    for (QString& file : files)
        file = platform::fileOfStoredName(file);
    return files;
}

void RecentFiles::AddFilesToRecentFileMenu(const QString& path)
{
    // A missing "RUF" counts as on. When it is off, recentFileSlot ignores the limit, so the 9 is
    // never consulted.
    const bool limitOn = readConfig(QString(), QStringLiteral("RUF"), SettingTrue) == SettingTrue;
    const int limit = limitOn ? readNumberSetting(NumberSettings::RecentEntries) : 9;
    const RecentSlot slot = recentFileSlot(storedRecentFiles(), path, limitOn, limit);
    // An already listed path changes neither settings nor menus, so reopening a file does not
    // reorder the list.
    if (slot.listed)
        return;
    // The slot number is the value's key, e.g. "4", and the path is written in its storable form.
    WriteSetting(ConfigurationKey, RecentSection, SettingKind::String, platform::storableFileName(path),
                 QString::number(slot.slot));
    addUsedFilesItem(slot.slot, path);
    addOpenMenuItem(path);
    m_clear->setEnabled(true);
    // The first real entry replaces the "No Files Loaded." placeholder.
    if (m_placeholder) {
        delete m_placeholder;
        m_placeholder = nullptr;
    }
    // The submenu may have just gained its first item, so the command's enabled state is
    // refreshed.
    updateUsedFilesEnabled();
}

void RecentFiles::addUsedFilesItem(int slot, const QString& path)
{
    // The caption shows the name readably; the item keeps the exact one.
    const QString shown = platform::displayFileName(path);
    // The leading "&" makes the slot number the mnemonic, e.g. "&3 name" for slot 3.
    QAction* item = m_form.menus().usedFiles->addAction(QStringLiteral("&") + QString::number(slot) + QLatin1Char(' ') + shown);
    item->setStatusTip(QStringLiteral("Load ") + shown);
    // The path is captured by value, so the item keeps its own copy after this call returns.
    connect(item, &QAction::triggered, this, [this, path] {
        guarded(&m_form, [&] { openRecentFile(path, false); });
    });
}

void RecentFiles::addOpenMenuItem(const QString& path)
{
    const QString shown = platform::displayFileName(path);
    auto* item = new QAction(shown, m_openMenu);
    item->setStatusTip(QStringLiteral("Load ") + shown);
    connect(item, &QAction::triggered, this, [this, path] {
        guarded(&m_form, [&] { openRecentFile(path, true); });
    });
    // m_fileItems records exactly these entries so that clearMenu can delete them without touching
    // the fixed items.
    m_openMenu->insertAction(m_filesEnd, item);
    m_fileItems << item;
}

void RecentFiles::addPlaceholder()
{
    // The placeholder is disabled and is kept out of m_fileItems. It is deleted only when a file
    // is added.
    m_placeholder = new QAction(QStringLiteral("No Files Loaded."), m_openMenu);
    m_placeholder->setStatusTip(QStringLiteral("No files have been loaded in to Tavrel Edit"));
    m_placeholder->setEnabled(false);
    m_openMenu->insertAction(m_filesEnd, m_placeholder);
}

void RecentFiles::updateUsedFilesEnabled()
{
    const bool on = usedFilesOn();
    // Blocking the signal stops the toggled handler from writing the setting back while only the
    // check mark is synced.
    m_usedFilesSwitch->blockSignals(true);
    m_usedFilesSwitch->setChecked(on);
    m_usedFilesSwitch->blockSignals(false);
    // Used Files is enabled only when the submenu has items and the switch is on.
    m_form.commands().action(Cmd::FileUsedFiles)->setEnabled(!m_form.menus().usedFiles->isEmpty() && on);
}

void RecentFiles::LoadFilesToRecentFileMenu()
{
    // Rebuilt from scratch and numbered from 1 in stored order, so each caption number matches its
    // slot.
    m_form.menus().usedFiles->clear();
    const QStringList stored = storedRecentFiles();
    for (int i = 0; i < stored.size(); ++i)
        addUsedFilesItem(i + 1, stored.at(i));
    updateUsedFilesEnabled();
}

void RecentFiles::AddRecentFilesAndWebPagesToMenu(Which which)
{
    if (which == Which::Files) {
        const QStringList stored = storedRecentFiles();
        for (const QString& path : stored)
            addOpenMenuItem(path);
        if (stored.isEmpty())
            addPlaceholder();
        m_clear->setEnabled(!stored.isEmpty());
        return;
    }
    // Rebuilt whole: the entries below "Open Internet document" and its separator go first.
    const QList<QAction*> items = m_webMenu->actions();
    // Index 2 onward is deleted, which keeps "Open Internet document" and its separator; deleting
    // an action also removes it from the menu.
    for (qsizetype n = 2; n < items.size(); ++n)
        delete items.at(n);
    const QStringList addresses = ReadSettingList(ConfigurationKey, QStringLiteral("WebFiles"), 1);
    for (const QString& address : addresses) {
        QAction* item = m_webMenu->addAction(address);
        item->setStatusTip(QStringLiteral("Load ") + address);
        // Choosing an address only emits it; this class does not open it.
        connect(item, &QAction::triggered, this, [this, address] { Q_EMIT webAddressChosen(address); });
    }
    if (addresses.isEmpty()) {
        QAction* none = m_webMenu->addAction(QStringLiteral("No Internet Documents Loaded."));
        none->setStatusTip(QStringLiteral("No Web Pages have been loaded in to Tavrel Edit"));
        none->setEnabled(false);
    }
}

void RecentFiles::openRecentFile(const QString& path, bool fromOpenMenu)
{
    // When revertToOpenDocument reports that it dealt with the path, nothing else happens.
    if (revertToOpenDocument(m_form, path))
        return;
    // A path that no longer exists can become a new, empty tab captioned with the file's name;
    // nothing is written to disk here.
    if (!platform::pathExists(path)) {
        const auto answer = Prompts::instance().message(
            Prompts::Kind::Error,
            QStringLiteral("Can't open file, file does not exist!\n\nDo you want to create ") + platform::displayFileName(path),
            Prompts::Yes | Prompts::No);
        if (answer != Prompts::Yes)
            return;
        m_form.CreateNewTab(true);
        DocumentTab* doc = m_form.activeDocument();
        setCaption(m_form, doc, platform::displayFileName(path));
        if (fromOpenMenu)
            doc->editor()->SetFocus();
        return;
    }
    openIntoTab(m_form, path, false);
    // Only entries from the Open drop-down also make the file's folder the current folder.
    if (fromOpenMenu)
        platform::setCurrentFolder(QFileInfo(path).absolutePath());
}

void RecentFiles::clearMenu()
{
    Prompts& prompts = Prompts::instance();
    prompts.beep();
    const auto answer = prompts.message(Prompts::Kind::Confirmation,
                                        QStringLiteral("Are you sure you want to delete all files from this menu?"),
                                        Prompts::Yes | Prompts::No | Prompts::Cancel);
    // No and Cancel both leave the list untouched.
    if (answer != Prompts::Yes)
        return;
    try {
        // The whole "<ConfigurationKey>\RecentFiles" key is removed. Any exception from this or
        // from the menu updates is reported instead of escaping.
        DeleteSettingsKey(ConfigurationKey + QStringLiteral("\\") + RecentSection);
        qDeleteAll(m_fileItems);
        m_fileItems.clear();
        m_clear->setEnabled(false);
        // The check avoids a second placeholder when the menu already shows one.
        if (!m_placeholder)
            addPlaceholder();
    } catch (...) {
        prompts.beep();
        prompts.error(QStringLiteral("There was an error trying to clear the menu."));
    }
}

void installRecentFiles(TMainForm& form)
{
    auto* recent = new RecentFiles(form);
    form.onHook(recent, [recent, &form](Hook point) {
        switch (point) {
        case Hook::ActivationUsedFiles:
            recent->LoadFilesToRecentFileMenu();
            break;
        case Hook::ActivationRecentFiles:
            // "Startup" / "RecentlyUsed" defaults to on, so the dialog shows unless it has been
            // switched off.
            if (readConfig(QStringLiteral("Startup"), QStringLiteral("RecentlyUsed"), SettingTrue) == SettingTrue) {
                TRecentFiles dialog(form);
                dialog.exec();
            }
            break;
        case Hook::ActivationRecentLists:
            // Both drop-downs are filled at the same hook, files first, then web addresses.
            recent->AddRecentFilesAndWebPagesToMenu(RecentFiles::Which::Files);
            recent->AddRecentFilesAndWebPagesToMenu(RecentFiles::Which::Web);
            break;
        default:
            break;
        }
    });
}

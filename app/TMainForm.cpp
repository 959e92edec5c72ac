/*
 * Main window of the editor, holding one tab per document, a status bar, menus, toolbars, a tray
 * icon and two timers. Start-up runs in two phases: the constructor builds the widgets, binds
 * commands, lets each extension attach and calls FormCreate, then the first activation runs
 * FormActivate once to read directories, run the start-up action and open command-line files.
 * Extensions join through onHook, and runHook calls their handlers at fixed points in both phases
 * and at shutdown. EditorTimer polls the active document every 300 ms to enable or disable
 * commands. Closing goes closeEvent, FormCloseQuery, then FormDestroy, which saves placement, runs
 * the shutdown hooks and quits.
 */
#include "app/TMainForm.h"

#include "app/BookmarkWalk.h"
#include "app/CommandLine.h"
#include "app/DocumentFiles.h"
#include "app/DocumentTab.h"
#include "app/EditorSettings.h"
#include "app/ExceptionHandler.h"
#include "app/Extensions.h"
#include "app/Icons.h"
#include "app/TAboutBox.h"
#include "app/TSplashFrm.h"
#include "app/TStatusBar.h"
#include "app/UntitledNumbers.h"
#include "platform/Error.h"
#include "platform/FileNames.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/TSyntaxMemo.h"
#include "platform/TextFile.h"
#include "platform/TrayIcon.h"
#include "platform/Version.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

using platform::TSyntaxMemo;

namespace {

// Caption of the preview page, a tab whose widget is not a DocumentTab; CreateNewTab inserts new
// documents before it and CloseTab deletes it once it is the only page left.
const QString PreviewCaption = QStringLiteral("Internet Explorer");
// Registry key of the automation server; registerAutomationServer rewrites its default value only
// when the key already exists.
const QString AutomationServerKey =
    QStringLiteral("\\CLSID\\{FE67CF61-2EDD-11CF-B536-0080C72EFD43}\\LocalServer32");

// Lets queued events, such as splash repaints, run between start-up steps.
void processPendingEvents()
{
    QCoreApplication::processEvents();
}

// Tab image index to standard style icon: 1 gives the computer icon, 3 the open folder, and any
// other value (CreateNewTab passes 0) the file icon.
QIcon tabImage(int image)
{
    QStyle* style = QApplication::style();
    switch (image) {
    case 1: return style->standardIcon(QStyle::SP_ComputerIcon);
    case 3: return style->standardIcon(QStyle::SP_DirOpenIcon);
    default: return style->standardIcon(QStyle::SP_FileIcon);
    }
}

// The place of each toolbar's switch among the "Toolbars\Visible" values.
struct ToolbarSwitch {
    // Member pointer into MainToolbars, so one table drives reading, writing and binding of every
    // toolbar switch.
    QToolBar* MainToolbars::*bar;
    const char* value;
    // Visibility used when no value is stored: Editor, ExternalApps and Colour appear by default,
    // the other three stay hidden.
    bool shownWhenMissing;
    // The View menu item and the toolbar context item are both kept checked in step with the bar's
    // visibility.
    Cmd viewItem;
    Cmd contextItem;
};

// Read by readToolbarVisibility, setToolbarVisible and bindCommands; a toolbar absent from this
// table has no stored switch and no menu items bound.
const ToolbarSwitch toolbarSwitches[] = {
    {&MainToolbars::editor, "Editor", true, Cmd::ViewEditorBar, Cmd::TbEditor},
    {&MainToolbars::font, "Font", false, Cmd::ViewFontBar, Cmd::TbFont},
    {&MainToolbars::forms, "Form", false, Cmd::ViewFormsBar, Cmd::TbForms},
    {&MainToolbars::javaScript, "JavaScript", false, Cmd::ViewJavaScriptBar, Cmd::TbJavaScript},
    {&MainToolbars::externalApps, "ExternalApps", true, Cmd::ViewExternalAppsBar, Cmd::TbExternalApps},
    {&MainToolbars::colour, "Colour", true, Cmd::ViewColourBar, Cmd::TbColours},
};

} // namespace

// The order matters: menus and toolbars exist before bindCommands and the extensions use them, and
// EditorTimer starts only after FormCreate, so its first tick sees the settings already read.
TMainForm::TMainForm(const QStringList& arguments, TSplashFrm* splash, QWidget* parent)
    : QMainWindow(parent), m_arguments(arguments), m_commands(this)
{
    setObjectName(QStringLiteral("MainForm"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setWindowTitle(platform::ProductName + QLatin1Char(' ') + platform::VersionText);
    // Default geometry; restorePlacement in FormCreate overrides each stored part of it.
    move(106, 107);
    resize(696, 509);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setDocumentMode(true);
    PageControl1->setUsesScrollButtons(true);
    PageControl1->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(PageControl1);

    m_status = new TStatusBar(this);
    setStatusBar(m_status);

    // Built before the context-menu lambda below, which pops up m_menus.editor.
    m_menus = buildMenus(this, m_commands);
    m_toolbars = buildToolbars(this, m_commands);
    connect(PageControl1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { m_menus.editor->popup(PageControl1->mapToGlobal(pos)); });

    TrayIcon = new platform::TrayIcon(this);
    TrayIcon->setHint(QStringLiteral("Tavrel Edit Professional (Right click for menu)"));
    TrayIcon->setIcon(programIcon());
    TrayIcon->setMenu(m_menus.tray);
    // Double-clicking the tray icon restores and activates the window, like the tray Show command.
    connect(TrayIcon, &platform::TrayIcon::doubleClicked, this, &TMainForm::showFromTray);

    EditorTimer = new QTimer(this);
    EditorTimer->setObjectName(QStringLiteral("EditorTimer"));
    // Every 300 ms EditorTimerTimer recomputes which commands are enabled.
    EditorTimer->setInterval(300);
    connect(EditorTimer, &QTimer::timeout, this, &TMainForm::EditorTimerTimer);
    AutoSaveCounter = new QTimer(this);
    AutoSaveCounter->setObjectName(QStringLiteral("AutoSaveCounter"));

    QClipboard* clipboard = QApplication::clipboard();
    // The clipboard state is cached on each dataChanged, so timer ticks read a flag instead of the
    // clipboard; clipboard text that is empty counts as no text.
    const auto readClipboard = [this, clipboard] {
        const QMimeData* data = clipboard->mimeData();
        m_clipboardHasText = data && data->hasText() && !data->text().isEmpty();
    };
    connect(clipboard, &QClipboard::dataChanged, this, readClipboard);
    // Called once by hand so the flag is right before the first change signal.
    readClipboard();

    // Extensions run after the commands are bound and before FormCreate, so handlers they add with
    // onHook are called by the start-up hooks.
    bindCommands();
    for (const Extension& extend : extensions())
        extend(*this);
    // Drops stay off until the end of FormActivate, after the start-up files are open.
    setAcceptDrops(false);
    FormCreate(splash);
    EditorTimer->start();
}

TMainForm::~TMainForm()
{
    // The focus connection is to qApp, which outlives this window; without the disconnect a late
    // focus change would call UpdateMainMenu on a destroyed window.
    QObject::disconnect(m_focusHandler);
    setErrorOwner(nullptr);
}

// --- Start-up -------------------------------------------------------------

void TMainForm::FormCreate(TSplashFrm* splash)
{
    // 1. The exception handler reports errors with this window as their owner.
    setErrorOwner(this);

    // 2. Point the automation server's registration at this program.
    registerAutomationServer();

    // 3. The find and replace commands start with no remembered search.
    runHook(Hook::StartupFindReplace);

    // 4. The program's own version.
    guarded(this, [] {
        // The version is rewritten on every start, so the stored value follows the running
        // program.
        WriteSetting(ConfigurationKey, QStringLiteral("Version"), SettingKind::String, platform::fileVersion(),
                     QStringLiteral("Current Version"));
    });

    // 5. Placement.
    processPendingEvents();
    restorePlacement();

    // 6. - 8.
    guarded(this, [this] {
        // The default templates directory applies when no value is stored.
        TemplatesDir = readConfig(QStringLiteral("Directories"), QStringLiteral("Templates"),
                                  platform::paths::defaultTemplatesDir());
    });
    guarded(this, [this] {
        // A missing SysTray value defaults to SettingTrue, so the tray icon is active unless a
        // different value is stored.
        const QString tray = readConfig(QStringLiteral("Editor"), QStringLiteral("SysTray"), SettingTrue);
        TrayIcon->setActive(tray == SettingTrue);
    });
    // Set here so showEvent and changeEvent start FormActivate, which clears it on entry.
    FirstActivation = true;
    // The first numbered tab gets untitledCaption(1); CreateNewTab increments the counter for each
    // numbered tab.
    UntitledCounter = 1;
    processPendingEvents();

    // 9. The remaining steps, shown on the splash.
    auto status = [splash](const QString& text) {
        // Both helpers accept a null splash, so start-up works without a splash screen.
        if (splash)
            splash->setStatus(text);
    };
    auto step = [splash] {
        if (splash) {
            splash->step();
            splash->repaintNow();
        }
    };
    if (splash) {
        // Nine steps in all, counting the conditional one in the menu step; when Bitmaps is
        // missing or true only eight run, so the bar ends at 8 of 9.
        splash->progressBar()->setRange(0, 9);
        splash->progressBar()->setValue(0);
        splash->progressBar()->show();
    }
    processPendingEvents();

    status(QStringLiteral("Checking Tavrel Edit configuration..."));
    step();

    status(QStringLiteral("Checking Tavrel Edit Sound Events..."));
    step();
    guarded(this, [this] {
        // No default is given, so a sound event with no stored value is read without one.
        const auto sound = [](const char* name) {
            return readConfig(QStringLiteral("Sounds"), QString::fromLatin1(name));
        };
        Sounds.closeDoc = sound("CloseDoc");
        Sounds.openDoc = sound("OpenDoc");
        Sounds.startup = sound("Startup");
        Sounds.shutDown = sound("ShutDown");
        Sounds.initFtp = sound("InitFTP");
        Sounds.completeFtp = sound("CompleteFTP");
        Sounds.transComplete = sound("TransComplete");
        Sounds.downloadComplete = sound("DownloadComplete");
    });
    // Every focus change refreshes the main menu; the handle is kept so the destructor and
    // FormDestroy can disconnect it.
    m_focusHandler = connect(qApp, &QApplication::focusChanged, this, [this] { UpdateMainMenu(); });
    step();

    status(QStringLiteral("Checking Available Browsers..."));
    runHook(Hook::StartupBrowsers);
    processPendingEvents();
    step();

    runHook(Hook::StartupToolbarPositions);

    status(QStringLiteral("Assigning Menus..."));
    guarded(this, [&] {
        // Missing Bitmaps or a stored SettingTrue shows menu pictures with no extra step; any
        // other stored value hides them and advances the splash once.
        const auto bitmaps = storedSetting(ConfigurationKey + QStringLiteral("\\Customise"), QStringLiteral("Menus"),
                                           QStringLiteral("Bitmaps"));
        if (bitmaps && *bitmaps != SettingTrue)
            step();
        showMenuPictures(m_commands, !bitmaps || *bitmaps == SettingTrue);
    });

    status(QStringLiteral("Checking for Zariz Erozove information..."));
    runHook(Hook::StartupZariz);
    processPendingEvents();
    step();

    status(QStringLiteral("Checking for Wheel Mouse support..."));
    step();

    status(QStringLiteral("Assigning help topics..."));
    QFileInfo::exists(platform::paths::dataFile(QStringLiteral("help/index.html")));
    step();

    status(QStringLiteral("Initialising Spell Checker..."));
    runHook(Hook::StartupSpellChecker);
    step();

    status(QStringLiteral("Continuing to load..."));
    runHook(Hook::StartupPlugins);
}

// Handlers are appended and never removed, so they run in registration order at every later hook.
void TMainForm::onHook(QObject* context, std::function<void(Hook)> handler)
{
    m_hooks.push_back({context, std::move(handler)});
}

// A handler runs only while its context is non-null, each inside its own guarded call.
void TMainForm::runHook(Hook point)
{
    // A copy: a handler may add handlers, or close what another one serves.
    const std::vector<HookHandler> handlers = m_hooks;
    // Copy taken for the reason above: iterating m_hooks directly would break if a handler
    // appended to it.
    for (const HookHandler& h : handlers)
        if (h.context)
            guarded(this, [&] { h.run(point); });
}

// Any exception from the registry shows an error prompt and start-up goes on.
void TMainForm::registerAutomationServer()
{
    try {
        auto& registry = platform::Registry::instance();
        if (registry.keyExists(platform::RegistryRoot::ClassesRoot, AutomationServerKey))
            registry.writeValue(platform::RegistryRoot::ClassesRoot, AutomationServerKey, QString(),
                                platform::paths::programPath());
    } catch (...) {
        platform::Prompts::instance().error(
            QStringLiteral("There was an error updating the registry!  Tavrel Edit's API cannot initialise!"));
    }
}

// Applied in order height, width, left, top; a value that is missing or not a number leaves that
// part of the geometry as it was.
void TMainForm::restorePlacement()
{
    // Each stored value is applied on its own, so one bad value keeps the others.
    struct Item { const char* name; void (*apply)(QWidget*, int); };
    const Item items[] = {
        {"MainHeight", [](QWidget* w, int v) { w->resize(w->width(), v); }},
        {"MainWidth", [](QWidget* w, int v) { w->resize(v, w->height()); }},
        {"MainLeft", [](QWidget* w, int v) { w->move(v, w->y()); }},
        {"MainTop", [](QWidget* w, int v) { w->move(w->x(), v); }},
    };
    for (const Item& item : items) {
        guarded(this, [&] {
            if (const auto n = storedNumber(ConfigurationKey, QStringLiteral("Screen"), QString::fromLatin1(item.name)))
                item.apply(this, *n);
        });
    }
}

void TMainForm::savePlacement()
{
    // A maximized or minimized window stores its normal geometry, so the next start restores the
    // unmaximized size; otherwise the current position and size are stored.
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : QRect(pos(), size());
    const auto write = [](const char* name, int value) {
        WriteSetting(ConfigurationKey, QStringLiteral("Screen"), SettingKind::String, QString::number(value),
                     QString::fromLatin1(name));
    };
    write("MainHeight", normal.height());
    write("MainWidth", normal.width());
    write("MainLeft", normal.x());
    write("MainTop", normal.y());
}

void TMainForm::showEvent(QShowEvent* event)
{
    // The zero-delay timer runs FormActivate after the show has finished; if changeEvent already
    // ran it, the flag makes this call return at once.
    QMainWindow::showEvent(event);
    // A shown window that the desktop does not activate still gets its first activation.
    if (FirstActivation)
        QTimer::singleShot(0, this, &TMainForm::FormActivate);
}

void TMainForm::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only gaining activation counts, and only before the first activation has run.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && FirstActivation)
        FormActivate();
}

void TMainForm::FormActivate()
{
    // Every later activation returns here, so the steps below run once per window.
    if (!FirstActivation)
        return;
    // Cleared first: dialogs shown below activate the window again.
    FirstActivation = false;

    // 1.
    setWindowTitle(platform::ProductName + QLatin1Char(' ') + platform::VersionText);

    // 2. Auto-save timer.
    runHook(Hook::ActivationAutoSaveTimer);

    // 3.
    guarded(this, [this] { readToolbarVisibility(); });

    // 4. - 5.
    guarded(this, [this] {
        // No defaults: a directory with no stored value is read without one.
        DocumentsDir = readConfig(QStringLiteral("Directories"), QStringLiteral("Documents"));
        GraphicsDir = readConfig(QStringLiteral("Directories"), QStringLiteral("Graphics"));
        AutoSaveDir = readConfig(QStringLiteral("Directories"), QStringLiteral("AutoSave"));
        // Saving into the stored directories stays on unless a different value is stored.
        SaveDirsEnabled = readConfig(QStringLiteral("Saving"), QStringLiteral("SaveDirs"), SettingTrue) == SettingTrue;
    });

    // 6.
    guarded(this, [] { RegisterEditVerb(); });

    // 7.
    runHook(Hook::ActivationUsedFiles);

    // 8. - 9.
    guarded(this, [this] {
        // Backup is off unless SettingTrue is stored.
        BackupEnabled = readConfig(QStringLiteral("Saving"), QStringLiteral("Backup")) == SettingTrue;
        // The Configure dialog's "HTML4" check box turns the switch on as well.
        UseHtml4Tags = ReadSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::Boolean, QString(),
                                   QStringLiteral("UseHTML")) == SettingTrue
            || storedSetting(ConfigurationKey, QStringLiteral("Editor"), QStringLiteral("HTML4")) == SettingTrue;
    });

    // 10. Start-up action.
    guarded(this, [this] {
        const QString action = readConfig(QStringLiteral("Startup"), QStringLiteral("Tabs"));
        // "NewDoc" opens a numbered tab; "OpenDoc" triggers FileOpen only if an action is bound to
        // it; any other value does nothing.
        if (action == QLatin1String("NewDoc"))
            CreateNewTab(true);
        else if (action == QLatin1String("OpenDoc") && m_commands.isBound(Cmd::FileOpen))
            m_commands.action(Cmd::FileOpen)->trigger();
    });

    // 11. Crash recovery.
    runHook(Hook::ActivationRecovery);

    // 12.
    runHook(Hook::ActivationRecentFiles);

    // 13. First run.
    guarded(this, [this] {
        // Any stored FirstRun value, whatever it says, marks the first run as done.
        if (storedSetting(ConfigurationKey, QStringLiteral("Editor"), QStringLiteral("FirstRun")))
            return;
        // Written before the history file loads, so a failed load does not make the next start
        // count as a first run again.
        WriteSetting(ConfigurationKey, QStringLiteral("Editor"), SettingKind::String, QStringLiteral("NO"),
                     QStringLiteral("FirstRun"));
        const QString history = platform::paths::dataFile(QStringLiteral("betahistory.html"));
        if (QFileInfo::exists(history)) {
            // An unnumbered tab, because it gets the file's long path as its caption instead of an
            // untitled number.
            CreateNewTab(false);
            activeDocument()->loadFromFile(history);
            PageControl1->setTabText(PageControl1->currentIndex(), longPathName(history));
        }
    });

    // 14.
    runHook(Hook::ActivationRecentLists);

    // 15. (FirstActivation was cleared on entry.)

    // 16. Files named on the command line.
    for (const QString& file : commandLineFiles(m_arguments))
        guarded(this, [&] { openOutsideFile(file); });

    // 17.
    setAcceptDrops(true);
    // Menu and command states are refreshed now instead of waiting up to 300 ms for the next timer
    // tick.
    UpdateMainMenu();
    EditorTimerTimer();
}

void TMainForm::readToolbarVisibility()
{
    for (const ToolbarSwitch& s : toolbarSwitches) {
        const auto value = storedSetting(ConfigurationKey + QStringLiteral("\\Toolbars"), QStringLiteral("Visible"),
                                         QString::fromLatin1(s.value));
        // With no stored value the table default applies; a stored value other than SettingTrue
        // hides the bar.
        const bool shown = value ? *value == SettingTrue : s.shownWhenMissing;
        QToolBar* bar = m_toolbars.*(s.bar);
        bar->setVisible(shown);
        m_commands.action(s.viewItem)->setChecked(shown);
        m_commands.action(s.contextItem)->setChecked(shown);
    }
}

// Only the table entry for this toolbar acts; a toolbar not in the table is neither shown, hidden
// nor stored.
void TMainForm::setToolbarVisible(QToolBar* toolbar, bool visible)
{
    for (const ToolbarSwitch& s : toolbarSwitches) {
        if (m_toolbars.*(s.bar) != toolbar)
            continue;
        toolbar->setVisible(visible);
        m_commands.action(s.viewItem)->setChecked(visible);
        m_commands.action(s.contextItem)->setChecked(visible);
        // Stored at once, so readToolbarVisibility on the next start restores this choice.
        WriteSetting(ConfigurationKey + QStringLiteral("\\Toolbars"), QStringLiteral("Visible"), SettingKind::String,
                     visible ? SettingTrue : SettingFalse, QString::fromLatin1(s.value));
    }
}

QMenu* TMainForm::createPopupMenu()
{
    // Qt deletes the menu it gets here; the items are the shared toolbar switches.
    auto* menu = new QMenu(this);
    menu->addActions(m_menus.toolbars->actions());
    return menu;
}

// --- Documents ------------------------------------------------------------

void TMainForm::CreateNewTab(bool numbered)
{
    // Settings first: a stored value that is not a number leaves no half-made tab.
    const EditorSettings settings = readEditorSettings();

    auto* tab = new DocumentTab(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet"));
    // Insert position: with tabs [doc, doc, preview] the count is 3 and the last page is the
    // preview, so the index drops to 2 and the new tab goes before it.
    int index = PageControl1->count();
    if (index > 0 && !qobject_cast<DocumentTab*>(PageControl1->widget(index - 1))
        && PageControl1->tabText(index - 1) == PreviewCaption)
        --index; // the preview tab stays last
    QString caption;
    // Numbered tabs use and advance the untitled counter; unnumbered ones start with an empty
    // caption.
    if (numbered)
        caption = untitledCaption(UntitledCounter++);
    PageControl1->insertTab(index, tab, tabImage(0), caption);

    TSyntaxMemo* memo = tab->editor();
    memo->setScheme(&m_scheme);
    // The font is checked only when a name was stored; each missing name is reported once per
    // session.
    if (settings.fontNameStored) {
        bool missing = false;
        installedFontFamily(settings.fontName, &missing);
        if (missing)
            warnMissingFont(settings.fontName);
    }
    applyEditorSettings(*memo, settings);
    // Marked clean after the settings are applied, so a fresh tab starts unchanged.
    tab->setClean(true);

    // Typing and key presses update the Line/Col panel for this editor.
    connect(memo, &TSyntaxMemo::textChanged, this, [this, memo] { updateCaretStatus(memo); });
    connect(memo, &TSyntaxMemo::keyDown, this, [this, memo] { updateCaretStatus(memo); });
    // The caret has moved once the key was handled.
    connect(memo, &TSyntaxMemo::keyUp, this, [this, memo] { updateCaretStatus(memo); });
    // Gutter clicks toggle a bookmark on the clicked line.
    connect(memo, &TSyntaxMemo::gutterClicked, this, [this, memo](int line) { toggleBookmark(memo, line); });
    memo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(memo, &QWidget::customContextMenuRequested, this,
            [this, memo](const QPoint& pos) { m_menus.editor->popup(memo->mapToGlobal(pos)); });

    PageControl1->setCurrentWidget(tab);
    memo->SetFocus();
    // Emitted last, so listeners get a tab that is current, focused and fully set up.
    guarded(this, [&] { Q_EMIT documentCreated(tab); });
}

void TMainForm::warnMissingFont(const QString& name)
{
    // Names are compared without case, so each font is warned about once, however it is spelled.
    if (m_warnedFonts.contains(name, Qt::CaseInsensitive))
        return;
    m_warnedFonts << name;
    // The second name is the family installedFontFamily gives back for the missing font, the one
    // actually shown.
    platform::Prompts::instance().warning(
        QStringLiteral("The editor font \"%1\" is not installed. The documents are shown in \"%2\" instead.")
            .arg(name, installedFontFamily(name)));
}

void TMainForm::CloseTab(int index)
{
    try {
        QWidget* page = PageControl1->widget(index);
        // An index with no page throws, which lands in the catch below: a beep and an error naming
        // the index.
        if (!page)
            throw platform::Error(QStringLiteral("EListError"),
                                  QStringLiteral("List index out of bounds (%1)").arg(index));
        if (auto* doc = qobject_cast<DocumentTab*>(page))
            Q_EMIT documentClosing(doc);
        PageControl1->removeTab(index);
        // removeTab does not delete the page, so it is deleted here.
        delete page;

        if (PageControl1->count() > 0)
            PageControl1->setCurrentIndex(index > 0 ? index - 1 : PageControl1->count() - 1);

        Q_EMIT tabClosed();

        // A preview tab left alone is deleted too; deleting its widget takes it out of the tab
        // widget, so the count check below sees zero.
        if (PageControl1->count() == 1 && !documentAt(0) && PageControl1->tabText(0) == PreviewCaption)
            delete PageControl1->widget(0);
        if (PageControl1->count() == 0) {
            // Panel 1 holds Line/Col and panel 2 the Modified mark; both are emptied once no tab
            // is left.
            m_status->setPanelText(1, QString());
            m_status->setPanelText(2, QString());
        }
        UpdateMainMenu();
    } catch (...) {
        platform::Prompts::instance().beep();
        platform::Prompts::instance().error(QStringLiteral("An error occured when trying to close Tab No.: ")
                                            + QString::number(index));
    }
}

DocumentTab* TMainForm::documentAt(int index) const
{
    // Null for the preview page or an index with no widget.
    return qobject_cast<DocumentTab*>(PageControl1->widget(index));
}

DocumentTab* TMainForm::activeDocument() const
{
    return qobject_cast<DocumentTab*>(PageControl1->currentWidget());
}

TSyntaxMemo* TMainForm::activeEditor() const
{
    DocumentTab* doc = activeDocument();
    return doc ? doc->editor() : nullptr;
}

void TMainForm::openOutsideFile(const QString& path)
{
    ::openOutsideFile(*this, path);
}

void TMainForm::updateCaretStatus(TSyntaxMemo* memo)
{
    const int start = memo->SelStart();
    const int line = memo->LineFromChar(start);
    const int column = start - memo->LineIndex(line);
    m_status->setPanelText(1, QStringLiteral("Line: ") + QString::number(line + 1) + QStringLiteral(" Col: ")
                                  + QString::number(column + 1));
}

void TMainForm::toggleBookmark(TSyntaxMemo* memo, int line)
{
    // The lines of bookmarks 0 to 9 are gathered so toggleBookmarkAt can choose which one to clear
    // or set.
    std::array<int, 10> lines;
    for (int n = 0; n < 10; ++n)
        lines[n] = memo->bookmarkLine(n);
    const BookmarkToggle toggle = toggleBookmarkAt(lines, line);
    if (toggle.action == BookmarkToggle::Clear)
        memo->clearBookmark(toggle.bookmark);
    else
        memo->setBookmark(toggle.bookmark, line);
}

// --- Commands -------------------------------------------------------------

void TMainForm::bindCommands()
{
    MainCommands& c = m_commands;
    // Wraps an editor command so it does nothing when the current tab is not a document.
    const auto withEditor = [this](auto fn) {
        return [this, fn] {
            if (TSyntaxMemo* memo = activeEditor())
                fn(memo);
        };
    };

    c.bind(Cmd::BtnNew, [this] { CreateNewTab(true); });

    const auto undo = withEditor([](TSyntaxMemo* m) { if (m->CanUndo()) m->Undo(); });
    c.bind(Cmd::EditUndo, undo);
    c.bind(Cmd::BtnUndo, undo);
    c.bind(Cmd::BtnRedo, withEditor([](TSyntaxMemo* m) { if (m->CanRedo()) m->Redo(); }));
    for (Cmd cmd : {Cmd::EditCut, Cmd::EdCut, Cmd::BtnCut})
        c.bind(cmd, withEditor([](TSyntaxMemo* m) { m->CutToClipboard(); }));
    for (Cmd cmd : {Cmd::EditCopy, Cmd::EdCopy, Cmd::BtnCopy})
        c.bind(cmd, withEditor([](TSyntaxMemo* m) { m->CopyToClipboard(); }));
    for (Cmd cmd : {Cmd::EditPaste, Cmd::EdPaste, Cmd::BtnPaste}) {
        c.bind(cmd, [this] {
            // Pasting with no tabs first opens a numbered tab; with only the preview tab open
            // there is no editor and nothing is pasted.
            if (PageControl1->count() == 0)
                CreateNewTab(true);
            if (TSyntaxMemo* memo = activeEditor())
                memo->PasteFromClipboard();
        });
    }
    c.bind(Cmd::EditDelete,
           withEditor([](TSyntaxMemo* m) { m->ReplaceSelection(QString(), platform::UndoKind::Delete); }));
    c.bind(Cmd::EditSelectAll, withEditor([](TSyntaxMemo* m) {
               m->SelectAll();
               m->SetFocus();
           }));

    for (Cmd cmd : {Cmd::FileExit, Cmd::EdExit, Cmd::BtnExit, Cmd::TrayExit})
        c.bind(cmd, [this] { close(); });
    c.bind(Cmd::HelpHelp, [this] { showHelp(); });
    c.bind(Cmd::HelpAbout, [this] { showAbout(); });
    c.bind(Cmd::TrayAbout, [this] { showAbout(); });
    c.bind(Cmd::TrayShow, [this] { showFromTray(); });
    c.bind(Cmd::TrayHide, [this] { hideToTray(); });

    for (const ToolbarSwitch& s : toolbarSwitches) {
        for (Cmd cmd : {s.viewItem, s.contextItem}) {
            QToolBar* MainToolbars::*bar = s.bar;
            // The member pointer is captured, and the action's checked state is read when the
            // command fires.
            c.bind(cmd, [this, bar, cmd] { setToolbarVisible(m_toolbars.*bar, m_commands.action(cmd)->isChecked()); });
        }
    }
}

void TMainForm::showHelp()
{
    const QString index = platform::paths::dataFile(QStringLiteral("help/index.html"));
    // One error covers both a missing index file and a failure to open it.
    if (!QFileInfo::exists(index) || !platform::openFile(index))
        platform::Prompts::instance().error(QStringLiteral("There was an error trying to find the help file!"));
}

void TMainForm::showAbout()
{
    TAboutBox about(this);
    about.exec();
}

void TMainForm::showFromTray()
{
    showNormal();
    raise();
    activateWindow();
}

void TMainForm::hideToTray()
{
    hide();
}

void TMainForm::UpdateMainMenu()
{
    // Menu state depends only on the tab count, not on the document.
    m_commands.apply(mainMenuState(PageControl1->count()));
}

void TMainForm::EditorTimerTimer()
{
    CommandStateInput in;
    in.tabCount = PageControl1->count();
    DocumentTab* doc = activeDocument();
    // Tabs open but no document current means the preview page is showing.
    in.previewActive = in.tabCount > 0 && !doc;
    if (doc) {
        TSyntaxMemo* memo = doc->editor();
        in.clean = doc->isClean();
        in.canUndo = memo->CanUndo();
        in.canRedo = memo->CanRedo();
        // The length only: the refresh must not copy the selected text.
        in.hasSelection = memo->SelLength() > 0;
    }
    in.clipboardHasText = m_clipboardHasText;

    const CommandRefresh refresh = refreshCommandState(in);
    // The callback says, for the font, forms and JavaScript command groups, whether their toolbar
    // is shown; every other group counts as shown.
    m_commands.apply(refresh.states, [this](Cmd group) {
        switch (group) {
        case Cmd::FontUnderline: return m_toolbars.font->isVisibleTo(this);
        case Cmd::FormsReset: return m_toolbars.forms->isVisibleTo(this);
        case Cmd::JsBrowserInfo: return m_toolbars.javaScript->isVisibleTo(this);
        default: return true;
        }
    });
    // The Modified panel is written only when the refresh asks for it.
    if (refresh.setModifiedPanel)
        m_status->setPanelText(2, refresh.modified ? QStringLiteral("Modified") : QString());
}

// --- Window events --------------------------------------------------------

bool TMainForm::event(QEvent* event)
{
    // The hint of the item under the mouse goes to status panel 0.
    if (event->type() == QEvent::StatusTip) {
        m_status->setPanelText(0, static_cast<QStatusTipEvent*>(event)->tip());
        // Returning true stops QMainWindow from sending the tip to its own status-bar handling.
        return true;
    }
    return QMainWindow::event(event);
}

void TMainForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Panels are laid out again after the base class has applied the new size.
    m_status->layoutPanels();
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags carrying URLs are accepted; openDroppedFiles then skips any that are not local
    // files.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    openDroppedFiles(urls);
}

void TMainForm::openDroppedFiles(const QList<QUrl>& urls)
{
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            guarded(this, [&] { openOutsideFile(platform::localFileOfUrl(url)); });
    }
}

void TMainForm::addDockedPanel(QDockWidget* panel, Qt::DockWidgetArea area)
{
    panel->setAllowedAreas(area);
    addDockWidget(area, panel);
    // Moving or floating the panel reapplies the size rule.
    connect(panel, &QDockWidget::dockLocationChanged, this, [this, panel] { applyDockRule(panel); });
    connect(panel, &QDockWidget::topLevelChanged, this, [this, panel] { applyDockRule(panel); });
    applyDockRule(panel);
}

void TMainForm::applyDockRule(QDockWidget* panel)
{
    if (panel->isFloating())
        return;
    // A docked panel takes a third of the window: 232 px at the default width of 696 on the left,
    // a third of the height at the bottom; other areas keep their size.
    if (dockWidgetArea(panel) == Qt::LeftDockWidgetArea)
        resizeDocks({panel}, {width() / 3}, Qt::Horizontal);
    else if (dockWidgetArea(panel) == Qt::BottomDockWidgetArea)
        resizeDocks({panel}, {height() / 3}, Qt::Vertical);
}

// --- Shutdown -------------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent* event)
{
    // A refused close keeps the window and skips FormDestroy.
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormDestroy();
    event->accept();
}

bool TMainForm::FormCloseQuery()
{
    // A close query set in m_closeQuery replaces the check below.
    if (m_closeQuery)
        return m_closeQuery();
    // Until documents can be saved from here, changed ones are never dropped without asking.
    QStringList changed;
    for (int i = 0; i < PageControl1->count(); ++i)
        if (DocumentTab* doc = documentAt(i); doc && !doc->isClean())
            changed << PageControl1->tabText(i);
    if (changed.isEmpty())
        return true;
    return platform::Prompts::instance().message(
               platform::Prompts::Kind::Confirmation,
               QStringLiteral("These documents have changes that are not saved:\n\n") + changed.join(QLatin1Char('\n'))
                   + QStringLiteral("\n\nExit and lose the changes?"),
               platform::Prompts::Yes | platform::Prompts::No)
        == platform::Prompts::Yes;
}

void TMainForm::FormDestroy()
{
    // Runs once; a second close or call returns without repeating the shutdown steps.
    if (m_destroyed)
        return;
    m_destroyed = true;

    // 1.
    runHook(Hook::ShutdownPreview);

    // 2.
    if (TrayIcon->isActive())
        TrayIcon->setActive(false);

    // 3. Temporary preview files.
    guarded(this, [] {
        // Temporary files listed under TempFiles are removed one by one, then the whole key is
        // deleted.
        const QStringList files = ReadSettingList(ConfigurationKey, QStringLiteral("TempFiles"), 1);
        for (const QString& file : files)
            platform::removeFile(platform::fileOfStoredName(file));
        DeleteSettingsKey(ConfigurationKey + QStringLiteral("\\TempFiles"));
    });

    // 4.
    guarded(this, [this] { savePlacement(); });

    // 5.
    runHook(Hook::ShutdownToolbarPositions);

    // 6.
    runHook(Hook::ShutdownRecovery);

    // 7.
    QObject::disconnect(m_focusHandler);
    // The timer is stopped so no refresh runs on a window that is shutting down.
    EditorTimer->stop();
    QCoreApplication::quit();
}

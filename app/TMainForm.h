#pragma once

#include "app/MainCommands.h"
#include "app/MainMenu.h"
#include "platform/HtmlScheme.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <QToolBar>
#include <vector>

class DocumentTab;
class QDockWidget;
class QTabWidget;
class QTimer;
class QUrl;
class TSplashFrm;
class TStatusBar;

namespace platform {
class TSyntaxMemo;
class TrayIcon;
}

// The sound files of the program's events, read once at start.
struct SoundFiles {
    QString closeDoc, openDoc, startup, shutDown, initFtp, completeFtp, transComplete, downloadComplete;
};

// The points of start-up, first activation and shutdown where subsystems join
// in (see hook()), in the order they come.
enum class Hook {
    StartupFindReplace,      // window creation: no remembered search yet
    StartupBrowsers,         // "Checking Available Browsers..."
    StartupToolbarPositions, // toolbar positions restored
    StartupZariz,            // "Checking for Zariz Erozove information..."
    StartupSpellChecker,     // "Initialising Spell Checker..."
    StartupPlugins,          // "Continuing to load...": the plug-ins menu
    ActivationAutoSaveTimer, // first activation: the auto-save timer is switched on or off
    ActivationUsedFiles,     // first activation: the Used Files submenu
    ActivationRecovery,      // first activation: documents of a run that did not end properly
    ActivationRecentFiles,   // first activation: the Recently Used Files dialog
    ActivationRecentLists,   // first activation: the recent-documents drop-downs
    ShutdownPreview,         // shutdown: the browser preview's connections close
    ShutdownToolbarPositions, // shutdown: toolbar positions saved
    ShutdownRecovery,        // shutdown: the crash recovery copies are removed
    ConfigurationWritten     // the Configure dialog has written its pages: re-read what changed
};

// The main window: the document tabs, menus, toolbars, status bar and the
// program's run state, from start-up to shutdown. Subsystems extend it
// (app/Extensions.h): they bind their commands and follow its hooks.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Creating the window runs the start-up steps, reporting them on the splash when given.
    explicit TMainForm(const QStringList& arguments, TSplashFrm* splash = nullptr, QWidget* parent = nullptr);
    ~TMainForm() override;

    // Run state
    int UntitledCounter = 1;
    bool FirstActivation = true;
    QString TemplatesDir;
    QString DocumentsDir;
    QString GraphicsDir;
    QString AutoSaveDir;
    bool BackupEnabled = false;
    bool SaveDirsEnabled = true;
    bool UseHtml4Tags = false;
    SoundFiles Sounds;

    QTabWidget* PageControl1 = nullptr;
    QTimer* EditorTimer = nullptr;
    QTimer* AutoSaveCounter = nullptr;
    platform::TrayIcon* TrayIcon = nullptr;

    TStatusBar* statusPanels() const { return m_status; }
    MainCommands& commands() { return m_commands; }
    const MainMenus& menus() const { return m_menus; }
    const MainToolbars& toolbars() const { return m_toolbars; }
    platform::HtmlScheme& scheme() { return m_scheme; }

    // Documents
    void CreateNewTab(bool numbered);
    void CloseTab(int index);
    DocumentTab* documentAt(int index) const;
    // The active tab when it is a document tab, else null.
    DocumentTab* activeDocument() const;
    platform::TSyntaxMemo* activeEditor() const;
    // Opens a file given from outside (command line, dropped): into the active
    // tab when it is an empty document, else into a new numbered one.
    void openOutsideFile(const QString& path);
    // Opens files dropped on the window, in the order given.
    void openDroppedFiles(const QList<QUrl>& urls);

    // Command state
    void UpdateMainMenu();
    void EditorTimerTimer();

    // Docking sites: the left area hosts the local files panel, the bottom one
    // the validator results; a panel docked there takes a third of the window.
    void addDockedPanel(QDockWidget* panel, Qt::DockWidgetArea area);

    void setToolbarVisible(QToolBar* toolbar, bool visible);

    // The window's life
    void FormActivate();
    bool FormCloseQuery();
    void FormDestroy();
    void showFromTray();
    void hideToTray();

    // Decides whether the window may close, in place of the built-in question
    // about changed documents (the exit dialog sets this).
    void setCloseQuery(std::function<bool()> query) { m_closeQuery = std::move(query); }

    // Has `handler` run at every start-up, activation or shutdown point while
    // `context` lives; handlers run in the order they were added.
    void onHook(QObject* context, std::function<void(Hook)> handler);
    // Runs every handler of the point; each one's failure is reported and the
    // next handler runs all the same. Used by the window's own steps and by
    // dialogs that change what others read (ConfigurationWritten).
    void runHook(Hook point);

Q_SIGNALS:
    // A document tab was made and set up; it is the active tab.
    void documentCreated(DocumentTab* document);
    // A document tab is about to be removed and deleted.
    void documentClosing(DocumentTab* document);
    // A tab was closed; the remaining tabs and the command state are updated.
    void tabClosed();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMenu* createPopupMenu() override;

private:
    void FormCreate(TSplashFrm* splash);
    void restorePlacement();
    void savePlacement();
    void registerAutomationServer();
    void readToolbarVisibility();
    void bindCommands();
    void updateCaretStatus(platform::TSyntaxMemo* memo);
    void toggleBookmark(platform::TSyntaxMemo* memo, int line);
    void applyDockRule(QDockWidget* panel);
    void showAbout();
    void showHelp();
    void warnMissingFont(const QString& name);

    QStringList m_arguments;
    TStatusBar* m_status = nullptr;
    MainCommands m_commands;
    MainMenus m_menus;
    MainToolbars m_toolbars;
    platform::HtmlScheme m_scheme;
    QMetaObject::Connection m_focusHandler;
    QStringList m_warnedFonts;
    struct HookHandler {
        QPointer<QObject> context;
        std::function<void(Hook)> run;
    };
    std::vector<HookHandler> m_hooks;
    std::function<bool()> m_closeQuery;
    bool m_destroyed = false;
    bool m_clipboardHasText = false; // kept from the clipboard's change signal, not asked every refresh
};

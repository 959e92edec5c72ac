/*
 * Opens floating local file panels on the main window and gives them one shared context menu. Each
 * panel first lists the current folder and raises signals that this object turns into opening a
 * document, popping up the menu, or recording that no panel is left. The menu's view, filter, file
 * manager and terminal items act on target(): the panel the menu was last opened on, else the
 * newest one still alive. Whether a panel was open is kept in the Resource section of the
 * configuration, and installLocalFiles reopens one panel after the window's first activation when
 * it was. The terminal program comes from the External Applications settings or the desktop's
 * default.
 */
#include "preview/LocalFiles.h"

#include "app/DocumentFiles.h"
#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "platform/Process.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "preview/FileListModel.h"
#include "preview/TFileResPanel.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QMenu>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

const QString ResourceSection = QStringLiteral("Resource");
const QString VisibleValue = QStringLiteral("FileResVisible");
const QString TerminalValue = QStringLiteral("Terminal");

} // namespace

const QList<QStringList>& LocalFiles::filterPatterns()
{
    // The lists follow the order of the Filter submenu's items, whose index selects them; index 4
    // is the one checked at start.
    static const QList<QStringList> patterns = {
        {QStringLiteral("*.HTML"), QStringLiteral("*.HTM"), QStringLiteral("*.ASP"), QStringLiteral("*.CMF")},
        {QStringLiteral("*.CSS")},
        {QStringLiteral("*.JAVA"), QStringLiteral("*.JS")},
        {QStringLiteral("*.TXT")},
        {QStringLiteral("*.HTML"), QStringLiteral("*.HTM"), QStringLiteral("*.ASP"), QStringLiteral("*.JAVA"),
         QStringLiteral("*.JS"), QStringLiteral("*.TXT")},
        {QStringLiteral("*.*")},
    };
    return patterns;
}

QString configuredTerminal()
{
    // Surrounding spaces are dropped, so a value made only of spaces counts as no setting.
    return readConfig(ExternalApplicationsSection, TerminalValue).trimmed();
}

void setConfiguredTerminal(const QString& program)
{
    // Stored trimmed, so what configuredTerminal reads back matches what was written.
    WriteSetting(ConfigurationKey, ExternalApplicationsSection, SettingKind::String, program.trimmed(), TerminalValue);
}

QString terminalProgram()
{
    const QString configured = configuredTerminal();
    if (!configured.isEmpty())
        return configured;
    // Empty when no such program is on the search path, which terminalHere reports as an error.
    return QStandardPaths::findExecutable(QStringLiteral("x-terminal-emulator"));
}

LocalFiles::LocalFiles(TMainForm& form) : QObject(&form), m_form(form)
{
    setObjectName(QStringLiteral("LocalFiles"));
}

LocalFiles* LocalFiles::of(TMainForm& form)
{
    // Found by the object name the constructor sets, among the form's direct children only.
    return form.findChild<LocalFiles*>(QStringLiteral("LocalFiles"), Qt::FindDirectChildrenOnly);
}

void LocalFiles::buildMenu()
{
    // Each item acts on whichever panel is the target at the moment it is triggered.
    m_menu = new QMenu(&m_form);
    m_menu->setObjectName(QStringLiteral("FilePopupMenu"));
    const auto add = [this](QMenu* menu, const QString& caption, const QString& hint, auto handler) {
        QAction* item = menu->addAction(caption);
        item->setStatusTip(hint);
        connect(item, &QAction::triggered, this, handler);
        return item;
    };
    QAction* refresh = add(m_menu, QStringLiteral("&Refresh"), QStringLiteral("Redraw the display"), [this] {
        if (TFileResPanel* p = target())
            p->refresh();
    });
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    m_menu->addSeparator();

    m_views = new QActionGroup(this);
    const struct {
        QString caption, hint;
        TFileResPanel::ViewStyle style;
    } views[] = {
        {QStringLiteral("&Large Icons"), QStringLiteral("Display the icons in Large format"), TFileResPanel::ViewStyle::LargeIcons},
        {QStringLiteral("&Small Icons"), QStringLiteral("Display the small icons in small format"), TFileResPanel::ViewStyle::SmallIcons},
        {QStringLiteral("L&ist"), QStringLiteral("Display the icons in a list format"), TFileResPanel::ViewStyle::List},
        {QStringLiteral("&Details"), QStringLiteral("Display the icons displaying details"), TFileResPanel::ViewStyle::Details},
    };
    // The items are added in the order of the ViewStyle values, since syncChecks finds an item by
    // int(viewStyle()).
    for (const auto& view : views) {
        const TFileResPanel::ViewStyle style = view.style;
        QAction* item = add(m_menu, view.caption, view.hint, [this, style] {
            if (TFileResPanel* p = target())
                p->setViewStyle(style);
        });
        item->setCheckable(true);
        // The action group is exclusive, so checking one view item unchecks the others.
        m_views->addAction(item);
    }
    // The first item, large icons, stays checked until a panel's state is synced.
    m_views->actions().first()->setChecked(true);

    QMenu* filter = m_menu->addMenu(QStringLiteral("&Filter"));
    filter->setObjectName(QStringLiteral("FilterMenu"));
    m_filters = new QActionGroup(this);
    const QStringList captions = {QStringLiteral("&HTML Files"), QStringLiteral("&CSS Files"),
                                  QStringLiteral("&Java Files"), QStringLiteral("&Text Files"),
                                  QStringLiteral("All &Types"),  QStringLiteral("&All Files")};
    for (int n = 0; n < captions.size(); ++n) {
        // n is both the item's place in the submenu and the index into filterPatterns, which the
        // panel keeps as its filter item.
        QAction* item = add(filter, captions.at(n), QString(), [this, n] {
            if (TFileResPanel* p = target())
                p->setFilter(n, filterPatterns().at(n));
        });
        item->setCheckable(true);
        m_filters->addAction(item);
    }
    // Index 4, "All Types", is checked at start.
    m_filters->actions().at(4)->setChecked(true);

    m_menu->addSeparator();
    add(m_menu, QStringLiteral("Explore from &here"), QStringLiteral("Open the current folder in the file manager"),
        [this] { guarded(&m_form, [this] { exploreHere(); }); });
    add(m_menu, QStringLiteral("&Terminal here"), QStringLiteral("Open a terminal in the current folder"),
        [this] { guarded(&m_form, [this] { terminalHere(); }); });
}

TFileResPanel* LocalFiles::openPanel()
{
    // The menu exists only from the first panel on, which is why syncChecks tests m_menu.
    if (!m_menu)
        buildMenu();
    auto* panel = new TFileResPanel(&m_form);
    m_form.addDockedPanel(panel, Qt::LeftDockWidgetArea);
    panel->setFloating(true);
    panel->resize(386, 341);
    // Each panel opens 24 pixels further down and right than the one before, wrapping after eight,
    // and m_panels still counts closed panels. Example: the third panel opened has two before it
    // and lands at the window's corner plus (88, 128).
    panel->move(m_form.geometry().topLeft() + QPoint(40, 80) + QPoint(24, 24) * int(m_panels.size() % 8));
    m_panels << panel;
    // The newest panel becomes the target.
    m_target = panel;
    connect(panel, &TFileResPanel::fileOpened, this, [this](const QString& path) {
        guarded(&m_form, [&] { openFile(path); });
    });
    connect(panel, &TFileResPanel::contextMenuWanted, this, [this, panel](const QPoint& at) {
        // The panel the menu opens on becomes the target, and the menu's checks are set to its
        // view and filter before the menu pops up.
        setTarget(panel);
        m_menu->popup(at);
    });
    connect(panel, &TFileResPanel::closedByUser, this, [this] {
        // Shown again at the next start only while a panel is open.
        for (const QPointer<TFileResPanel>& p : std::as_const(m_panels))
            if (p && p->isVisible())
                return;
        // Written only when no tracked panel is visible any more, so the next start reopens
        // nothing.
        WriteSetting(ConfigurationKey, ResourceSection, SettingKind::String, QStringLiteral("False"), VisibleValue);
    });
    panel->show();
    panel->showFolder(QDir::currentPath());
    return panel;
}

QList<TFileResPanel*> LocalFiles::panels() const
{
    QList<TFileResPanel*> list;
    // Deleted panels leave null guarded pointers, which are skipped.
    for (const QPointer<TFileResPanel>& p : m_panels)
        if (p)
            list << p.data();
    return list;
}

TFileResPanel* LocalFiles::target() const
{
    // m_target turns null when its panel is deleted, and the newest surviving panel is used then.
    if (m_target)
        return m_target;
    const QList<TFileResPanel*> list = panels();
    return list.isEmpty() ? nullptr : list.last();
}

void LocalFiles::setTarget(TFileResPanel* panel)
{
    m_target = panel;
    syncChecks();
}

void LocalFiles::syncChecks()
{
    TFileResPanel* p = target();
    // There is nothing to sync without a panel or before the menu exists.
    if (!p || !m_menu)
        return;
    m_views->actions().at(int(p->viewStyle()))->setChecked(true);
    // filterItem() is used as an index into the six filter items.
    m_filters->actions().at(p->filterItem())->setChecked(true);
}

void LocalFiles::openFile(const QString& path)
{
    // When revertToOpenDocument reports that it dealt with the path, no second copy is opened.
    if (revertToOpenDocument(m_form, path))
        return;
    m_form.openOutsideFile(path);
}

void LocalFiles::exploreHere()
{
    TFileResPanel* p = target();
    // Uses the target panel's folder, or the process's current folder when there is no panel or
    // the panel shows none.
    const QString folder = p && !p->folder().isEmpty() ? p->folder() : QDir::currentPath();
    // The folder is handed over as a file URL, so the desktop opens it with its handler for
    // folders.
    if (!platform::openUrl(QUrl::fromLocalFile(folder)))
        platform::Prompts::instance().error(QStringLiteral("No file manager could be opened for ") + folder);
}

void LocalFiles::terminalHere()
{
    TFileResPanel* p = target();
    const QString folder = p && !p->folder().isEmpty() ? p->folder() : QDir::currentPath();
    const QString terminal = terminalProgram();
    // A missing terminal and a failed start both lead to the same prompt.
    if (terminal.isEmpty() || !platform::startProgram(terminal, {}, folder))
        platform::Prompts::instance().error(
            QStringLiteral("No terminal could be started. Name the terminal program as \"Terminal\" under "
                           "\"External Applications\" in the editor's settings."));
}

void installLocalFiles(TMainForm& form)
{
    auto* local = new LocalFiles(form);
    form.commands().bind(Cmd::ViewLocalFiles, [local] {
        // Written before the panel opens, so a run that ends with a panel open reopens one at the
        // next start.
        WriteSetting(ConfigurationKey, ResourceSection, SettingKind::String, QStringLiteral("True"), VisibleValue);
        local->openPanel();
    });
    // A panel open at the end of the last run opens again once the window is
    // idle after its first activation; nothing is read before.
    form.onHook(local, [local](Hook point) {
        if (point != Hook::ActivationRecentLists)
            return;
        // Only the exact text "True" reopens a panel, and only one, however many were open.
        if (readConfig(ResourceSection, VisibleValue) == QLatin1String("True"))
            QTimer::singleShot(0, local, [local] { local->openPanel(); });
    });
}

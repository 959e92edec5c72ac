/*
 * Builds the main window's menu bar, its three pop-up menus and its six toolbars from the commands
 * in MainCommands, and returns handles to the pieces the window fills or places later. Every item
 * is a command's QAction, so a menu item and a toolbar button for the same command share one
 * action and its enabled state. Submenus and the Edit, Insert and Tools menus are tied to commands
 * through setMenu, which replaces the command's action with the menu's own. For that reason
 * buildMenus must run before handlers are bound to those commands.
 */
#include "app/MainMenu.h"

#include "app/Icons.h"
#include "app/MainCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace {

// Cmd::Count lies past every real command, so it can mark a separator in the item lists without
// clashing with any command.
constexpr Cmd Sep = Cmd::Count;

void addItems(QMenu* menu, MainCommands& commands, const QList<Cmd>& items)
{
    for (Cmd cmd : items) {
        if (cmd == Sep)
            menu->addSeparator();
        else
            menu->addAction(commands.action(cmd));
    }
}

QMenu* addSubmenu(QMenu* parent, MainCommands& commands, Cmd cmd, const QList<Cmd>& items = {})
{
    // The submenu's caption comes from the command table. After setMenu the command's action is
    // the submenu's own, so switching the command enables or disables the whole submenu.
    QMenu* sub = parent->addMenu(commandInfo(cmd).caption);
    commands.setMenu(cmd, sub);
    addItems(sub, commands, items);
    return sub;
}

QMenu* addTopMenu(QMenuBar* bar, const QString& caption, const char* name)
{
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QToolBar* makeToolbar(QMainWindow* window, MainCommands& commands, const char* name, const QString& title,
                      const QList<Cmd>& buttons)
{
    auto* bar = new QToolBar(title, window);
    bar->setObjectName(QString::fromLatin1(name));
    // This matches the 16 by 16 pixel colour pictures drawn for the Colour toolbar's buttons.
    bar->setIconSize(QSize(16, 16));
    // Pictures only: the caption stays the tooltip, and a disabled button shows its picture greyed.
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (Cmd cmd : buttons) {
        if (cmd == Sep)
            bar->addSeparator();
        else
            bar->addAction(commands.action(cmd));
    }
    return bar;
}

} // namespace

MainMenus buildMenus(QMainWindow* window, MainCommands& c)
{
    MainMenus menus;
    QMenuBar* bar = window->menuBar();
    // The commands get their pictures before any of them is added to a menu or toolbar.
    applyCommandIcons(c);

    QMenu* file = addTopMenu(bar, QStringLiteral("&File"), "FileMenu");
    addItems(file, c, {Cmd::FileNew, Cmd::FileOpen, Cmd::FileOpenNet});
    // This submenu gets no items here; only its handle is returned in MainMenus.
    menus.usedFiles = addSubmenu(file, c, Cmd::FileUsedFiles);
    addItems(file, c, {Cmd::FileInsert, Sep, Cmd::FileClose, Cmd::FileCloseAll, Sep, Cmd::FileSave, Cmd::FileSaveAs});
    addSubmenu(file, c, Cmd::FileOtherSave, {Cmd::FileSaveTemplate, Cmd::FileSaveRTF});
    addItems(file, c, {Sep, Cmd::FilePrint, Sep, Cmd::FileExit});

    QMenu* edit = addTopMenu(bar, QStringLiteral("&Edit"), "EditMenu");
    // The Edit menu itself is a command, so it can be switched like one. The File, View, Options,
    // Plug-ins and Help menus have no command behind them.
    c.setMenu(Cmd::MenuEdit, edit);
    addItems(edit, c, {Cmd::EditUndo, Sep, Cmd::EditCut, Cmd::EditCopy, Cmd::EditPaste, Cmd::EditDelete, Sep,
                       Cmd::EditSelectAll, Sep, Cmd::EditFind, Cmd::EditReplace, Sep, Cmd::EditIndent,
                       Cmd::EditUnindent});

    QMenu* view = addTopMenu(bar, QStringLiteral("&View"), "ViewMenu");
    addSubmenu(view, c, Cmd::ViewToolbars,
               {Cmd::ViewEditorBar, Cmd::ViewFontBar, Cmd::ViewJavaScriptBar, Cmd::ViewFormsBar,
                Cmd::ViewExternalAppsBar, Cmd::ViewColourBar});
    addSubmenu(view, c, Cmd::ViewResource,
               {Cmd::ViewLocalFiles, Sep, Cmd::ViewValidatorResults, Cmd::ViewTagList});

    QMenu* insert = addTopMenu(bar, QStringLiteral("&Insert"), "InsertMenu");
    c.setMenu(Cmd::MenuInsert, insert);
    addSubmenu(insert, c, Cmd::InsStructure, commandRange(Cmd::InsHead, Cmd::InsTable));
    addSubmenu(insert, c, Cmd::InsBlockStyle, commandRange(Cmd::InsAddress, Cmd::InsParagraph));
    addSubmenu(insert, c, Cmd::InsFonts, commandRange(Cmd::InsAttributes, Cmd::InsFontSizeDown));
    addSubmenu(insert, c, Cmd::InsForms, commandRange(Cmd::InsForm, Cmd::InsSubmitButton));
    addSubmenu(insert, c, Cmd::InsMiscTags, commandRange(Cmd::InsNoBreak, Cmd::InsBackgroundSound));
    addItems(insert, c, commandRange(Cmd::InsJava, Cmd::InsEmail));

    QMenu* tools = addTopMenu(bar, QStringLiteral("&Tools"), "ToolsMenu");
    c.setMenu(Cmd::MenuTools, tools);
    addItems(tools, c, {Cmd::ToolsStyleSheet, Sep, Cmd::ToolsSpell});

    QMenu* options = addTopMenu(bar, QStringLiteral("&Options"), "OptionsMenu");
    addItems(options, c, {Cmd::OptConfigure, Cmd::OptCustomise, Sep, Cmd::OptBareHtml, Cmd::OptRemoveTag});

    // The Plug-ins menu gets no items here; only its handle is returned.
    menus.plugins = addTopMenu(bar, QStringLiteral("&Plug-ins"), "PluginsMenu");

    QMenu* help = addTopMenu(bar, QStringLiteral("&Help"), "HelpMenu");
    addItems(help, c, {Cmd::HelpHelp, Sep, Cmd::HelpCheckUpdate});
    menus.internetLinks = addSubmenu(help, c, Cmd::HelpInternetLinks);
    addItems(help, c, {Sep, Cmd::HelpAbout});

    // The editor, toolbar and tray menus are parented to the window but not added to the bar. They
    // are reached only through the returned handles.
    menus.editor = new QMenu(window);
    menus.editor->setObjectName(QStringLiteral("EditorMenu"));
    addItems(menus.editor, c, {Cmd::EdNew, Cmd::EdOpen, Sep, Cmd::EdClose, Cmd::EdCloseAll, Sep, Cmd::EdSave,
                               Cmd::EdSaveAll, Sep, Cmd::EdCut, Cmd::EdCopy, Cmd::EdPaste, Sep, Cmd::EdExit});

    menus.toolbars = new QMenu(window);
    menus.toolbars->setObjectName(QStringLiteral("ToolbarMenu"));
    addItems(menus.toolbars, c, commandRange(Cmd::TbEditor, Cmd::TbColours));

    menus.tray = new QMenu(window);
    menus.tray->setObjectName(QStringLiteral("TrayMenu"));
    addItems(menus.tray, c, {Cmd::TrayShow, Cmd::TrayHide, Sep, Cmd::TrayAbout, Sep, Cmd::TrayExit});
    // QMenu draws its default action in bold.
    menus.tray->setDefaultAction(c.action(Cmd::TrayShow));
    return menus;
}

MainToolbars buildToolbars(QMainWindow* window, MainCommands& c)
{
    MainToolbars bars;
    bars.editor = makeToolbar(window, c, "EditorToolbar", QStringLiteral("Editor Toolbar"), commandRange(Cmd::BtnNew, Cmd::BtnExit));
    bars.font = makeToolbar(window, c, "FontToolbar", QStringLiteral("Font Toolbar"),
                            commandRange(Cmd::FontUnderline, Cmd::FontSubscript));
    bars.javaScript = makeToolbar(window, c, "JavaScriptToolbar", QStringLiteral("JavaScript Toolbar"), {Cmd::JsBrowserInfo});
    bars.forms = makeToolbar(window, c, "FormsToolbar", QStringLiteral("Forms Toolbar"), commandRange(Cmd::FormsReset, Cmd::FormsHidden));
    bars.externalApps = makeToolbar(window, c, "ExternalAppsToolbar", QStringLiteral("External Applications"),
                                    {Cmd::ExtStylist, Sep, Cmd::ExtValidator});
    bars.colour = makeToolbar(window, c, "ColourToolbar", QStringLiteral("Colour Toolbar"), commandRange(Cmd::Colour0, Cmd::Colour15));

    // Design places: the Editor toolbar alone on the top row, the Font,
    // JavaScript and Forms toolbars on the second; External Applications and
    // Colour at the bottom.
    window->addToolBar(Qt::TopToolBarArea, bars.editor);
    // The break ends the first row. The Font, JavaScript and Forms toolbars then fill a second row
    // in the order they are added, which differs from the order of the MainToolbars fields.
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, bars.font);
    window->addToolBar(Qt::TopToolBarArea, bars.javaScript);
    window->addToolBar(Qt::TopToolBarArea, bars.forms);
    window->addToolBar(Qt::BottomToolBarArea, bars.externalApps);
    window->addToolBar(Qt::BottomToolBarArea, bars.colour);

    // Buttons with a drop-down menu show it on their arrow.
    for (Cmd cmd : {Cmd::BtnNew, Cmd::BtnOpen, Cmd::BtnOpenNet, Cmd::BtnValidate, Cmd::BtnUndo, Cmd::BtnRedo,
                    Cmd::BtnPreview}) {
        // widgetForAction finds a button only because the action was added to the Editor toolbar
        // above. For an action that is not on that toolbar it returns null, and the command is
        // passed over.
        if (auto* button = qobject_cast<QToolButton*>(bars.editor->widgetForAction(c.action(cmd)))) {
            // With MenuButtonPopup, a click on the button's face triggers the action, and only the
            // arrow opens the menu.
            button->setPopupMode(QToolButton::MenuButtonPopup);
            // The "Button" suffix keeps the button's object name apart from the action's, which
            // carries the command's own name.
            button->setObjectName(QString::fromLatin1(commandInfo(cmd).objectName) + QStringLiteral("Button"));
        }
    }
    return bars;
}

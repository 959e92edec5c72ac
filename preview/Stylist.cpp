/*
 * Starts the external stylist program or, when its folder is not recorded in the settings, the CSS
 * editor the user set. It also fills the toolbar button's drop-down with the style sheets that
 * program lists as recent. installStylist binds the command, attaches the menu and fills it at a
 * start-up hook. runStylist and openInStylist both look up the program folder first and fall back
 * to runConfiguredEditor when it is empty. Every failure ends in failure(): a beep, then an error
 * box.
 */
#include "preview/Stylist.h"

#include "app/ExceptionHandler.h"
#include "app/TMainForm.h"
#include "platform/Process.h"
#include "platform/Prompts.h"
#include "platform/TextFile.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

using platform::Prompts;

namespace {

const QString ProgramFileName = QStringLiteral("SheetStylist.exe");

void failure(const QString& text)
{
    Prompts& prompts = Prompts::instance();
    prompts.beep();
    prompts.error(text);
}

// The site and contact address come from the configuration with built-in defaults, so they can be
// changed in the settings.
QString notInstalledText()
{
    const QString site = readConfig(ExternalApplicationsSection, QStringLiteral("StylistWebSite"),
                                    QStringLiteral("http://www.quillmere.example/"));
    const QString author = readConfig(ExternalApplicationsSection, QStringLiteral("StylistAuthor"),
                                      QStringLiteral("author@quillmere.example"));
    return QStringLiteral("Error: Can't find Zariz Erozove Registry setting, make sure Zariz Erozove is installed on "
                          "this system.\n\nYou can download the latest version from Zariz Erozove web site at: ")
        + site + QStringLiteral("\n\nOr you can contact the author at: ") + author
        + QStringLiteral("\n\nNo other CSS editor is set either: name one as \"CSSEditor\" under \"")
        + ExternalApplicationsSection + QStringLiteral("\" in the editor's settings to use it instead.");
}

// Starts the CSS editor the user set when Zariz Erozove is not recorded.
void runConfiguredEditor(const QStringList& arguments)
{
    // A blank setting counts as none, since configuredCssEditor trims. The user is then told both
    // that the stylist is missing and how to name another editor.
    const QString editor = configuredCssEditor();
    if (editor.isEmpty()) {
        failure(notInstalledText());
        return;
    }
    if (!platform::startProgram(editor, arguments))
        failure(QStringLiteral("Error: Can't start the CSS editor: ") + editor);
}

} // namespace

QString stylistFolder()
{
    return ReadSetting(StylistKey, QStringLiteral("Settings"), SettingKind::String, QString(),
                       QStringLiteral("ProgramPath"));
}

QString stylistProgramFile(const QString& folder)
{
    return folder + QLatin1Char('/') + ProgramFileName;
}

QStringList stylistRecentFiles()
{
    QStringList files;
    // Reads F0, F1, ... until the first empty value. A missing value also reads as empty, so a gap
    // stops the list: with F0 and F2 set but not F1, only F0 is returned.
    for (int n = 0;; ++n) {
        const QString value = ReadSetting(StylistKey, QStringLiteral("MRU Items"), SettingKind::String, QString(),
                                          QStringLiteral("F") + QString::number(n));
        if (value.isEmpty())
            return files;
        files << value;
    }
}

QString stylistFilePath(const QString& caption)
{
    // Only the ends are cut. A tab, then "/x/a b.css", a space and a carriage return give "/x/a
    // b.css", keeping the inner blank.
    const auto blankOrControl = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    qsizetype from = 0, to = caption.size();
    while (from < to && blankOrControl(caption.at(from)))
        ++from;
    while (to > from && blankOrControl(caption.at(to - 1)))
        --to;
    return caption.mid(from, to - from);
}

QString configuredCssEditor()
{
    return readConfig(ExternalApplicationsSection, QStringLiteral("CSSEditor")).trimmed();
}

void setConfiguredCssEditor(const QString& program)
{
    // Stored trimmed, so a blank entry writes an empty value that configuredCssEditor reads as
    // none.
    WriteSetting(ConfigurationKey, ExternalApplicationsSection, SettingKind::String, program.trimmed(), QStringLiteral("CSSEditor"));
}

void buildStylistMenu(TMainForm& form, QMenu* menu)
{
    const QStringList files = stylistRecentFiles();
    for (const QString& file : files) {
        QAction* item = menu->addAction(file);
        item->setStatusTip(QStringLiteral("Load ") + file);
        // Each item captures its file by value. The form is captured by reference, and the menu is
        // a child of the form.
        QObject::connect(item, &QAction::triggered, menu, [&form, file] {
            guarded(&form, [&] { openInStylist(file); });
        });
    }
    // An empty list still gets a disabled item, so the drop-down never opens empty.
    if (files.isEmpty()) {
        QAction* none = menu->addAction(QStringLiteral("No CSS Files Found."));
        none->setStatusTip(QStringLiteral("There where no CSS Files found from Zariz Erozove."));
        none->setEnabled(false);
    }
}

void runStylist()
{
    const QString folder = stylistFolder();
    if (folder.isEmpty()) {
        runConfiguredEditor({});
        return;
    }
    const QString program = stylistProgramFile(folder);
    // Unlike openInStylist, the program file is checked before starting. A missing file is
    // reported rather than falling back to the CSS editor.
    if (!platform::fileExists(program)) {
        failure(QStringLiteral("Error: Can't find Zariz Erozove's Application file: ") + program
                + QStringLiteral(".\nMake sure that the file is located in the specified location above, else "
                                 "reinstall Zariz Erozove again."));
        return;
    }
    if (!platform::startProgram(program, {}))
        failure(QStringLiteral("Error: Can't start Zariz Erozove's Application file: ") + program);
}

void openInStylist(const QString& caption)
{
    // An argument list, not a command line: the path arrives as one argument
    // whatever its blanks or quotes, and it is never cut short.
    const QString path = stylistFilePath(caption);
    const QString folder = stylistFolder();
    if (folder.isEmpty()) {
        runConfiguredEditor({path});
        return;
    }
    const QString program = stylistProgramFile(folder);
    if (!platform::startProgram(program, {path}))
        failure(QStringLiteral("Error: Can't start Zariz Erozove's Application file: ") + program);
}

void installStylist(TMainForm& form)
{
    form.commands().bind(Cmd::ExtStylist, [] { runStylist(); });
    // The button keeps a drop-down of the style sheets Zariz Erozove opened last.
    auto* menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("StylistPopupMenu"));
    QToolBar* bar = form.toolbars().externalApps;
    // The command's widget is a QToolButton only when the action sits on this toolbar; otherwise
    // the menu stays unattached but is still filled. MenuButtonPopup keeps a click on the button
    // running the command while its arrow opens the menu.
    if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(form.commands().action(Cmd::ExtStylist)))) {
        button->setPopupMode(QToolButton::MenuButtonPopup);
        button->setObjectName(QStringLiteral("ExtStylistButton"));
        button->setMenu(menu);
    }
    // Filling waits for the start-up hook point; every other hook point is ignored.
    form.onHook(menu, [&form, menu](Hook point) {
        if (point == Hook::StartupZariz)
            buildStylistMenu(form, menu);
    });
}

/*
 * Wires the new-document features into the main window. installNewItems binds File New and the
 * editor's New command to the modal New dialog, "Save as Template" to saveAsTemplate, and the
 * JavaScript insert command to the library dialog. It also hangs a menu of one-kind new files on
 * the New button and gives the start-up dialog a starter for the Personal Web Page wizard. Each
 * dialog lives on the stack and is destroyed when exec returns.
 */
#include "wizards/NewItems.h"

#include "app/TMainForm.h"
#include "app/TRecentFiles.h"
#include "wizards/NewDocuments.h"
#include "wizards/TJavaScripts.h"
#include "wizards/Templates.h"
#include "wizards/WizardStart.h"

#include <QAction>
#include <QMenu>

namespace {

// The New button's menu: new files of one kind each.
QMenu* newFilesMenu(TMainForm& form)
{
    // The form owns the menu, and every action's slot captures the form by reference, so the form
    // outlives any trigger.
    auto* menu = new QMenu(&form);
    menu->setObjectName(QStringLiteral("NewFilesMenu"));
    const struct {
        const char* name;
        const char* caption;
        void (*make)(TMainForm&);
    } items[] = {
        {"NewHtmlFile", "New HTML File", newHtmlFile},
        {"NewCssFile", "New CSS File", newOneLineFile},
        {"NewJavaScriptFile", "New JavaScript File", newOneLineFile},
        {"NewVbScript", "New VBScript", newOneLineFile},
        {"NewAspFile", "New ASP File", newOneLineFile},
        {"NewTextFile", "New Text File", newOneLineFile},
    };
    // Each row becomes one action whose object name and caption come from the table and whose slot
    // calls that row's maker on the form.
    for (const auto& item : items) {
        QAction* a = menu->addAction(QString::fromLatin1(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        QObject::connect(a, &QAction::triggered, &form, [&form, make = item.make] { make(form); });
    }
    return menu;
}

} // namespace

void runNewItems(TMainForm& form, TNewItems::Page page)
{
    TNewItems dialog(form);
    dialog.showPage(page);
    dialog.exec();
}

void runJavaScripts(TMainForm& form)
{
    TJavaScripts dialog(form);
    dialog.exec();
}

void installNewItems(TMainForm& form)
{
    MainCommands& c = form.commands();
    c.bind(Cmd::FileNew, [&form] { runNewItems(form); });
    c.bind(Cmd::EdNew, [&form] { runNewItems(form); });
    c.bind(Cmd::FileSaveTemplate, [&form] { saveAsTemplate(form); });
    c.bind(Cmd::InsJava, [&form] { runJavaScripts(form); });
    c.action(Cmd::BtnNew)->setMenu(newFilesMenu(form));
    // The start-up dialog's wizard choice: the Personal Web Page wizard.
    TRecentFiles::setWizardStarter(
        [](TMainForm& main, QWidget* parent) { startNewItem(main, NewItem::PersonalPage, parent); });
}

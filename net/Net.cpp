/*
 * Wires the Internet commands into the main form. Both Open from the Net commands share one lambda
 * that runs the modal dialog. The update check is bound, the Internet Links submenu is filled, and
 * choosing a recent web address opens that page.
 */
#include "net/Net.h"

#include "app/ExceptionHandler.h"
#include "app/RecentFiles.h"
#include "app/TMainForm.h"
#include "net/HttpClient.h"
#include "net/InternetLinks.h"
#include "net/OpenFromNet.h"
#include "net/TOpenFromNet.h"
#include "net/UpdateCheck.h"

#include <QAction>

void installNet(TMainForm& form)
{
    MainCommands& c = form.commands();
    const auto openDialog = [&form] {
        TOpenFromNet dialog(form);
        dialog.exec();
    };
    c.bind(Cmd::FileOpenNet, openDialog);
    c.bind(Cmd::BtnOpenNet, openDialog);
    c.bind(Cmd::HelpCheckUpdate, [&form] { checkForUpdate(form); });
    buildInternetLinksMenu(form.menus().internetLinks);

    // Without a RecentFiles for the form, picking a web address is never hooked up.
    if (RecentFiles* recent = RecentFiles::of(form))
        QObject::connect(recent, &RecentFiles::webAddressChosen, &form, [&form](const QString& caption) {
            guarded(&form, [&] { openWebPage(form, webAddress(caption.trimmed()), WebOpenWay::Recent); });
        });
}

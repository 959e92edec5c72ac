/*
 * Binds the Insert commands for tables, frames and frame sets so that each runs its dialog modally
 * over the main window, writing into the window's active editor.
 */
#include "dialogs/TableDialogs.h"

#include "app/TMainForm.h"
#include "dialogs/TFrameDlg.h"
#include "dialogs/TFrameSetDlg.h"
#include "dialogs/TTableWiz.h"

void installTableDialogs(TMainForm& form)
{
    MainCommands& c = form.commands();
    c.bind(Cmd::InsTable, [&form] { runTagDialog<TTableWiz>(form); });
    c.bind(Cmd::InsFrame, [&form] { runTagDialog<TFrameDlg>(form); });
    c.bind(Cmd::InsFrameSet, [&form] { runTagDialog<TFrameSetDlg>(form); });
}

/*
 * Binds eleven Insert commands, each to a lambda that runs runTagDialog for its dialog class
 * against the main form; the table, media, picker, form and style-sheet groups then bind their own
 * commands on the same form. The lambdas capture the form by reference, so they must not run after
 * the form is gone.
 */
#include "dialogs/Dialogs.h"

#include "app/TMainForm.h"
#include "dialogs/FormDialogs.h"
#include "dialogs/MediaDialogs.h"
#include "dialogs/Pickers.h"
#include "dialogs/StyleSheetEditor.h"
#include "dialogs/TAutoRedirectDlg.h"
#include "dialogs/TBaseDlg.h"
#include "dialogs/TCommentDlg.h"
#include "dialogs/TDateTimeDlg.h"
#include "dialogs/TDivisionDlg.h"
#include "dialogs/TDocTypeDlg.h"
#include "dialogs/TEmailDlg.h"
#include "dialogs/THeadingsDlg.h"
#include "dialogs/TIsIndexDlg.h"
#include "dialogs/TListsDlg.h"
#include "dialogs/TTitleDlg.h"
#include "dialogs/TableDialogs.h"

void installDialogs(TMainForm& form)
{
    // A reference to the form's own command table, so every bind below lands on the form and not
    // on a copy.
    MainCommands& c = form.commands();
    c.bind(Cmd::InsTitle, [&form] { runTagDialog<TTitleDlg>(form); });
    c.bind(Cmd::InsDateTime, [&form] { runTagDialog<TDateTimeDlg>(form); });
    c.bind(Cmd::InsBase, [&form] { runTagDialog<TBaseDlg>(form); });
    c.bind(Cmd::InsDivision, [&form] { runTagDialog<TDivisionDlg>(form); });
    c.bind(Cmd::InsIsIndex, [&form] { runTagDialog<TIsIndexDlg>(form); });
    c.bind(Cmd::InsHeadings, [&form] { runTagDialog<THeadingsDlg>(form); });
    c.bind(Cmd::InsLists, [&form] { runTagDialog<TListsDlg>(form); });
    c.bind(Cmd::InsComment, [&form] { runTagDialog<TCommentDlg>(form); });
    c.bind(Cmd::InsDocType, [&form] { runTagDialog<TDocTypeDlg>(form); });
    c.bind(Cmd::InsAutoRedirect, [&form] { runTagDialog<TAutoRedirectDlg>(form); });
    c.bind(Cmd::InsEmail, [&form] { runTagDialog<TEmailDlg>(form); });
    // Each of these group installers takes the same form and binds its commands through the form's
    // commands().
    installTableDialogs(form);
    installMediaDialogs(form);
    installPickers(form);
    installFormDialogs(form);
    installStyleSheetEditor(form);
}

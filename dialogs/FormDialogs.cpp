/*
 * Binds the ten form-element commands, each to a lambda that runs its tag dialog through
 * runTagDialog on the main form.
 */
#include "dialogs/FormDialogs.h"

#include "app/TMainForm.h"
#include "dialogs/TCheckBoxDlg.h"
#include "dialogs/TCreateFormDlg.h"
#include "dialogs/TFormOptionsDlg.h"
#include "dialogs/THiddenFieldDlg.h"
#include "dialogs/TInputFormDlg.h"
#include "dialogs/TPasswordDlg.h"
#include "dialogs/TResetButtonDlg.h"
#include "dialogs/TSelectFormsDlg.h"
#include "dialogs/TSubmitButtonDlg.h"
#include "dialogs/TTextAreaDlg.h"

void installFormDialogs(TMainForm& form)
{
    // The toolbar's buttons follow these commands (see the tag commands).
    MainCommands& c = form.commands();
    c.bind(Cmd::InsForm, [&form] { runTagDialog<TCreateFormDlg>(form); });
    c.bind(Cmd::InsTextBox, [&form] { runTagDialog<TInputFormDlg>(form); });
    c.bind(Cmd::InsHiddenField, [&form] { runTagDialog<THiddenFieldDlg>(form); });
    c.bind(Cmd::InsPassword, [&form] { runTagDialog<TPasswordDlg>(form); });
    // The radio-button command opens TFormOptionsDlg.
    c.bind(Cmd::InsRadioButton, [&form] { runTagDialog<TFormOptionsDlg>(form); });
    c.bind(Cmd::InsCheckBox, [&form] { runTagDialog<TCheckBoxDlg>(form); });
    c.bind(Cmd::InsSelect, [&form] { runTagDialog<TSelectFormsDlg>(form); });
    c.bind(Cmd::InsTextArea, [&form] { runTagDialog<TTextAreaDlg>(form); });
    c.bind(Cmd::InsResetButton, [&form] { runTagDialog<TResetButtonDlg>(form); });
    c.bind(Cmd::InsSubmitButton, [&form] { runTagDialog<TSubmitButtonDlg>(form); });
}

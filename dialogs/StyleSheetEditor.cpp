/*
 * Binds Tools > Style Sheet to a modal style sheet dialog aimed at the active editor. It passes a
 * callback that opens a new tab and returns that tab's editor.
 */
#include "dialogs/StyleSheetEditor.h"

#include "app/TMainForm.h"
#include "dialogs/TStyleSheetDlg.h"

void installStyleSheetEditor(TMainForm& form)
{
    form.commands().bind(Cmd::ToolsStyleSheet, [&form] {
        // The QPointer lets the callback return null if the form is gone.
        QPointer<TMainForm> window(&form);
        TStyleSheetDlg dialog(TagDialog::windowOf(form), TagDialog::activeEditorOf(form),
                              [window]() -> platform::TSyntaxMemo* {
                                  if (!window)
                                      return nullptr;
                                  window->CreateNewTab(true);
                                  return window->activeEditor();
                              });
        dialog.exec();
    });
}
